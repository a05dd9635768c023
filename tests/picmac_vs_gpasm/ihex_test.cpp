/*
 * Checks the hex reader on small literal images, with two tables of cases and one separate test.
 * Good images go through ParseText and ToWords and are compared as whole word maps, so a surplus
 * word fails as well as a wrong one. Bad images go through ParseText alone and must raise
 * ParseError on the stated line.
 */
#include "ihex.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct GoodCase {
  const char* name;
  const char* text;
  ihex::WordImage words;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class IhexGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(IhexGood, Parses) {
  EXPECT_EQ(ihex::ToWords(ihex::ParseText(GetParam().text)), GetParam().words);
}

// The expected keys are word addresses: in ExtendedLinearAddress the base 0x10000 plus offset 4 is
// byte 0x10004, which is word 0x8002.
INSTANTIATE_TEST_SUITE_P(
    Records, IhexGood,
    ::testing::Values(
        // One record per word, low byte first, byte address = 2 * word address.
        GoodCase{"Inhx8mWordPerRecord",
                 ":020000003412B8\n:0200020078562E\n:00000001FF\n",
                 {{0, 0x1234}, {1, 0x5678}}},
        GoodCase{"SeveralWordsInOneRecord",
                 ":0400100001020304E2\n:00000001FF\n",
                 {{8, 0x0201}, {9, 0x0403}}},
        GoodCase{"ExtendedLinearAddress",
                 ":020000040001F9\n:02000400CDAB82\n:00000001FF\n",
                 {{0x8002, 0xABCD}}},
        GoodCase{"ExtendedSegmentAddress",
                 ":020000021000EC\n:02000000FFFF00\n:00000001FF\n",
                 {{0x8000, 0xFFFF}}},
        GoodCase{"LowerCaseAndCrLf", ":02000000ab1241\r\n:00000001ff\r\n\r\n", {{0, 0x12AB}}},
        GoodCase{"RepeatedIdenticalByte",
                 ":020000003412B8\n:020000003412B8\n:00000001FF\n",
                 {{0, 0x1234}}},
        GoodCase{"EmptyImage", ":00000001FF\n", {}}),
    [](const ::testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

struct BadCase {
  const char* name;
  const char* text;
  int line;  // line the error is reported on (0: the image as a whole)
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class IhexBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(IhexBad, IsRejected) {
  try {
    ihex::ParseText(GetParam().text);
    // Reached only when nothing was thrown. An exception of another type is not caught here and
    // fails the test too.
    FAIL() << "accepted";
  } catch (const ihex::ParseError& e) {
    EXPECT_EQ(e.Line(), GetParam().line) << e.what();
  }
}

// LengthFieldTooLong, UnknownType and ConflictingData carry correct checksums, so the checksum
// test cannot be what rejects them.
INSTANTIATE_TEST_SUITE_P(
    Records, IhexBad,
    ::testing::Values(BadCase{"BadChecksum", ":020000003412B9\n:00000001FF\n", 1},
                      BadCase{"LengthFieldTooLong", ":030000003412B7\n:00000001FF\n", 1},
                      BadCase{"NoColon", "020000003412B8\n:00000001FF\n", 1},
                      BadCase{"OddDigitCount", ":020000003412B\n:00000001FF\n", 1},
                      BadCase{"NonHexDigit", ":0200000034G2B8\n:00000001FF\n", 1},
                      BadCase{"UnknownType", ":00000007F9\n:00000001FF\n", 1},
                      BadCase{"ConflictingData", ":020000003412B8\n:020000003512B7\n:00000001FF\n",
                              2},
                      BadCase{"DataAfterEnd", ":00000001FF\n:020000003412B8\n", 2},
                      BadCase{"NoEndRecord", ":020000003412B8\n", 0}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// The first image has byte 0 with nothing after it, the second starts at odd byte 1. Both parse,
// so the error comes from ToWords.
TEST(IhexWords, ByteWithoutPartnerIsRejected) {
  EXPECT_THROW(ihex::ToWords(ihex::ParseText(":0100000034CB\n:00000001FF\n")), ihex::ParseError);
  EXPECT_THROW(ihex::ToWords(ihex::ParseText(":0100010034CA\n:00000001FF\n")), ihex::ParseError);
}

}  // namespace
