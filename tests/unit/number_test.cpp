// Number formats: every written form of a number, the wrapping of large
// values and the messages for malformed numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/opcode_token.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

// Reads each text of the two tables as one token, converts it, and checks the value or the
// refusal. A good row must give its 16-bit value with an stOk status and an empty error queue; a
// bad row must give -1, stSyntaxError and its one message. The scanner accepts malformed texts as
// numbers too, so it is the converter that judges the digits. The tests therefore check the
// token's kind and spelling first and stop there if the scanner cut the text elsewhere. The last
// two tests cover evaluation after a bad number and the static binary converter.
struct TNumberRow {
  const char* text;
  // Signed 16 bits, so a row states the wrapped result: 32768 stands as -32768 and 65535 as -1.
  int16_t value;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of the row type.
void PrintTo(const TNumberRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.text); }

// A closing radix letter outranks what the text looks like from the left: 0b1h is hex B1, 177, and
// 1dH is hex 1D, 29. Wrapping keeps the low 16 bits, so 70000 gives 70000 - 65536 = 4464.
const TNumberRow kGoodNumbers[] = {
    {"123", 123},
    {"0123", 123},
    {"0", 0},
    {"0x1F", 31},
    {"0X1F", 31},
    {"0x1f", 31},
    {"1Fh", 31},
    {"1FH", 31},
    {"0ABh", 171},
    {"1bh", 27},
    {"0Bh", 11},
    {"0b1h", 177},
    {"1dH", 29},
    {"h'1F'", 31},
    {"H'1f'", 31},
    {"17o", 15},
    {"17O", 15},
    {"17q", 15},
    {"17Q", 15},
    {"\\17", 15},
    {"o'17'", 15},
    {"q'17'", 15},
    {"101b", 5},
    {"101B", 5},
    {"b'101'", 5},
    {"B'101'", 5},
    {"d'12'", 12},
    {"D'12'", 12},
    {"'A'", 65},
    {"a'A'", 65},
    {"A'A'", 65},
    {"' '", 32},
    {"''''", 39},
    {"a''''", 39},
    {"'\xE9'", 233},
    {"#5", 5},
    {"#0x10", 16},
    {"#'A'", 65},
    {"#b'11'", 3},
    {"#\\7", 7},
    // Values that do not fit 16 bits wrap.
    {"32767", 32767},
    {"32768", -32768},
    {"65535", -1},
    {"65536", 0},
    {"70000", 4464},
    {"0xFFFF", -1},
    {"0x12345", 0x2345},
    {"11111111111111111b", -1},
    {"10000000000000000b", 0},
    // Texts longer than 20 characters are judged whole.
    {"0000000000000000000000012", 12},
    {"0x00000000000000000000FF", 255},
    {"00000000000000000000001b", 1},
    // An empty digit string: no value, no error.
    {"0x", -1},
};

class GoodNumber : public ::testing::TestWithParam<TNumberRow> {};

TEST_P(GoodNumber, ConvertsToItsValue) {
  unit::TUnitContext unit;
  // The blank keeps the text out of column 1, where a letter or digit would start a labelled line.
  TOpcodeToken tok(&unit.ctx, std::string(" ") + GetParam().text);
  ASSERT_EQ(tok.GetToken(), NumberTok);
  ASSERT_EQ(tok.Token(), GetParam().text);
  EXPECT_EQ(tok.CvtToken2Number(), GetParam().value);
  EXPECT_EQ(tok.Status(), stOk);
  // The value alone cannot show success, because -1 is also the right answer for 65535, 0xFFFF and
  // a bare 0x.
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, GoodNumber, ::testing::ValuesIn(kGoodNumbers));

struct TBadNumberRow {
  const char* text;
  const char* message;
};

void PrintTo(const TBadNumberRow& row, std::ostream* os) {
  *os << ::testing::PrintToString(row.text);
}

// The radix is chosen first and the digits are judged afterwards: 2b is taken as binary because of
// its last letter, then refused for the 2. Neither a leading 0b nor a trailing d names a radix, so
// 0b101 and 12d are refused as decimal numbers.
const TBadNumberRow kBadNumbers[] = {
    {"12d", "Illegal digit in decimal number <12d>"},
    {"0b101", "Illegal digit in decimal number <0b101>"},
    {"5$3", "Illegal digit in decimal number <5$3>"},
    {"1A", "Illegal digit in decimal number <1A>"},
    {"d'1A'", "Illegal digit in decimal number <d'1A'>"},
    {"2b", "Illegal digit in binary number <2b>"},
    {"b'102'", "Illegal digit in binary number <b'102'>"},
    {"8o", "Illegal digit in octal number <8o>"},
    {"19q", "Illegal digit in octal number <19q>"},
    {"\\18", "Illegal digit in octal number <\\18>"},
    {"o'8'", "Illegal digit in octal number <o'8'>"},
    {"0xh", "Illegal digit in hex number <0xh>"},
    {"0x1x", "Illegal digit in hex number <0x1x>"},
    {"h'1G'", "Illegal digit in hex number <h'1G'>"},
    {"0x000000000000000000000000q", "Illegal digit in hex number <0x000000000000000000000000q>"},
    {"'AB'", "Illegal character format in <'AB'>"},
    {"a'AB'", "Illegal character format in <a'AB'>"},
    {"1'5'", "Unrecognized number format in <1'5'>"},
    {"0'5'", "Unrecognized number format in <0'5'>"},
    // The message names the token as written, with its immediate mark.
    {"#12d", "Illegal digit in decimal number <#12d>"},
};

class BadNumber : public ::testing::TestWithParam<TBadNumberRow> {};

TEST_P(BadNumber, IsRefusedWithItsMessage) {
  unit::TUnitContext unit;
  TOpcodeToken tok(&unit.ctx, std::string(" ") + GetParam().text);
  ASSERT_EQ(tok.GetToken(), NumberTok);
  ASSERT_EQ(tok.Token(), GetParam().text);
  EXPECT_EQ(tok.CvtToken2Number(), -1);
  EXPECT_EQ(tok.Status(), stSyntaxError);
  // A malformed number shows in the status and the queue, not in the expression error.
  EXPECT_EQ(tok.ExpressionError(), xErrOk);
  EXPECT_EQ(unit.ctx.errors.ErrorIsQueued(), 1);
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 1);
  // Comparing the whole list also fails when a second message is reported.
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(Forms, BadNumber, ::testing::ValuesIn(kBadNumbers));

// Evaluation stops at the bad number: the current token is still 12d, so +1 has not been read, and
// the one report is not followed by others about the rest of the line.
TEST(Number, BadNumberEndsTheExpressionAfterIt) {
  unit::TUnitContext unit;
  TOpcodeToken tok(&unit.ctx, " 12d+1,5");
  EXPECT_EQ(tok.GetValue(0), -1);
  EXPECT_EQ(tok.Status(), stSyntaxError);
  EXPECT_EQ(tok.ExpressionError(), xErrOk);
  EXPECT_EQ(tok.Token(), "12d");
  EXPECT_EQ(unit.TakeReports().size(), 1u);
}

// Digits are shifted in from the right and other characters are passed over, so 1x0y1 reads as
// 101, which is 5. In the row of 1, 1, zeros and 1, the two leading ones end above bit 15 and only
// the last 1 is left.
TEST(Number, BinaryDigitStringSkipsOtherCharacters) {
  const std::pair<const char*, int16_t> rows[] = {
      {"", 0},
      {"101", 5},
      {"1x0y1", 5},
      {"1111111111111111", -1},
      {"10000000000000000", 0},  // the 17th bit is shifted out
      {"110000000000000001", 1},
      {"0111111111111111", 32767},
  };
  for (const auto& [digits, value] : rows)
    EXPECT_EQ(TOpcodeToken::CvtBinaryStr2Number(digits), value) << digits;
}

}  // namespace
