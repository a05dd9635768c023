// Number forms in every radix, with the values gpasm gives them.
#include "gpasm/numbers.h"

#include <gtest/gtest.h>

namespace {

using asmlib::gpasm::ConvertNumberWord;
using asmlib::gpasm::ConvertQuotedNumber;
using asmlib::gpasm::RadixFromName;

// When `bad` is set, it is the character the conversion must report as the one it could not take,
// and `value` is not compared.
struct TWordCase {
  const char* word;
  int radix;
  int32_t value;
  char bad;  // '\0': converts
};

// In radix 16 the letters b and d are digits, so 101b is 0x101B there but binary 5 in radix 10.
// Values too large keep their low 32 bits: 99999999999 is 0x174876E7FF, which leaves 0x4876E7FF. A
// 0x prefix rules out the suffix, so the h of 0x1Fh is refused.
TEST(GpasmNumbers, UnquotedWords) {
  const TWordCase cases[] = {
      {"10", 16, 0x10, 0},        {"10", 10, 10, 0},        {"17", 8, 15, 0},
      {"0x1F", 10, 31, 0},        {"0X1f", 8, 31, 0},       {"1Fh", 10, 31, 0},
      {"0FFh", 16, 255, 0},       {"17o", 16, 15, 0},       {"17q", 10, 15, 0},
      {"101b", 10, 5, 0},         {"101b", 16, 0x101B, 0},  {"10d", 10, 10, 0},
      {"10d", 16, 0x10D, 0},      {"0b101", 16, 0xB101, 0}, {"1e", 16, 0x1E, 0},
      {"019", 16, 0x19, 0},       {"4294967296", 10, 0, 0}, {"99999999999", 10, 0x4876E7FF, 0},
      {"0xFFFFFFFFF", 16, -1, 0}, {"08", 8, 0, '8'},        {"0x", 16, 0, 'x'},
      {"0xg", 16, 0, 'g'},        {"0x1Fh", 16, 0, 'h'},    {"0o17", 16, 0, 'o'},
      {"1fh", 10, 31, 0},         {"0ah", 10, 10, 0},
  };
  for (const TWordCase& c : cases) {
    asmlib::gpasm::TGpNumber n = ConvertNumberWord(c.word, c.radix);
    SCOPED_TRACE(std::string(c.word) + " in radix " + std::to_string(c.radix));
    EXPECT_EQ(n.ok, c.bad == 0);
    if (c.bad == 0)
      EXPECT_EQ(n.value, c.value);
    else
      EXPECT_EQ(n.badChar, c.bad);
  }
}

// The letter before the quote sets the base, in either case, whatever the current radix. A minus
// sign is accepted, a plus sign is not, and at least one digit is required.
TEST(GpasmNumbers, QuotedDigits) {
  struct TCase {
    char kind;
    const char* digits;
    bool ok;
    int32_t value;
  };
  const TCase cases[] = {
      {'D', "10", true, 10}, {'d', "-5", true, -5},  {'H', "1F", true, 31},  {'h', "-1", true, -1},
      {'O', "17", true, 15}, {'q', "17", true, 15},  {'B', "0101", true, 5}, {'b', "-1", true, -1},
      {'D', "1A", false, 0}, {'B', "102", false, 0}, {'H', "", false, 0},    {'D', "+5", false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.kind) + "'" + c.digits + "'");
    asmlib::gpasm::TGpNumber n = ConvertQuotedNumber(c.kind, c.digits);
    EXPECT_EQ(n.ok, c.ok);
    // A refused number has no value worth checking, so only `ok` is compared for it.
    if (c.ok) {
      EXPECT_EQ(n.value, c.value);
    }
  }
}

// Names match in any case, short or long; bin and the empty name give no radix.
TEST(GpasmNumbers, RadixNames) {
  EXPECT_EQ(RadixFromName("hex"), 16);
  EXPECT_EQ(RadixFromName("HEXADECIMAL"), 16);
  EXPECT_EQ(RadixFromName("Dec"), 10);
  EXPECT_EQ(RadixFromName("decimal"), 10);
  EXPECT_EQ(RadixFromName("oct"), 8);
  EXPECT_EQ(RadixFromName("octal"), 8);
  EXPECT_FALSE(RadixFromName("bin"));
  EXPECT_FALSE(RadixFromName(""));
}

}  // namespace
