// The fixed-width number writers of the listing, object and pass file
// records and the status counters: each must write what the printf
// conversion it stands for writes.
#include "common/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "asmlib/dialogs.h"

namespace {

using namespace asmlib;

// The conversion's star takes the width, so one format string serves for each width tried. Taking
// the value as long matches the l in the conversions passed in.
std::string Printf(const char* conversion, int width, long value) {
  char text[32];
  std::snprintf(text, sizeof text, conversion, width, value);
  return text;
}

// PutHex's result marks where the string stops, so the buffer needs no terminating null.
std::string Hex(uint32_t value, int width) {
  char text[16];
  return std::string(text, PutHex(text, value, width));
}

std::string Decimal(int32_t value, int width) {
  char text[16];
  return std::string(text, PutDecimal(text, value, width));
}

// The width is a minimum: 0x10000 at width 4 still prints five digits, and 0 at width 0 prints
// "0".
TEST(Format, HexWritersMatchPrintf) {
  for (int width : {0, 1, 2, 4, 6, 8}) {
    for (uint32_t value = 0; value < 0x11000; value += 7)
      ASSERT_EQ(Hex(value, width), Printf("%0*lX", width, static_cast<long>(value)))
          << value << " " << width;
    for (uint32_t value :
         {0u, 0xFu, 0x10u, 0xFFu, 0x100u, 0xFFFFu, 0x10000u, 0xFFFFFFu, 0x1000000u, 0xFFFFFFFFu})
      EXPECT_EQ(Hex(value, width), Printf("%0*lX", width, static_cast<long>(value)))
          << value << " " << width;
  }
}

// The sign counts towards the width: -1 at width 4 is "-001", and INT32_MIN fills width 11
// exactly.
TEST(Format, DecimalWritersMatchPrintf) {
  for (int width : {0, 1, 4, 6, 11}) {
    for (int32_t value = -20000; value < 120000; value += 3)
      ASSERT_EQ(Decimal(value, width), Printf("%0*ld", width, value)) << value << " " << width;
    // Zero has to be listed here, because steps of 3 from -20000 go from -2 to 1.
    for (int32_t value : {INT32_MIN, INT32_MIN + 1, -10000, -9999, -1, 0, 9, 10, 99999, 100000,
                          999999999, 1000000000, INT32_MAX})
      EXPECT_EQ(Decimal(value, width), Printf("%0*ld", width, value)) << value << " " << width;
  }
}

TEST(Format, AppendingWritersAddToTheText) {
  std::string text = "row ";
  AppendHex(text, 0x3F, 4);
  text += ' ';
  AppendDecimal(text, 12, 4);
  EXPECT_EQ(text, "row 003F 0012");
}

TEST(Format, StatusCountsShowTheirDigits) {
  asmlib::TStatic count(nullptr, asmlib::TStatusField::TotalLines);
  // Counting on by one, across every carry, and starting again anywhere.
  for (int32_t value = 0; value <= 100500; ++value) {
    count.SetNumber(value);
    ASSERT_EQ(count.GetText(), std::to_string(value));
  }
  // One counter takes all these values in turn, so each is written over the digits of the one
  // before, with changes of sign and length.
  for (int32_t value : {7, 8, -1, 0, 1, 999, 1000, -5, -4, 42, INT32_MAX - 1, INT32_MAX, INT32_MIN,
                        INT32_MIN + 1, 12}) {
    count.SetNumber(value);
    EXPECT_EQ(count.GetText(), std::to_string(value));
  }
  // Adding one to the last character in place would show "Pass 2" here.
  count.SetText("Pass 1");
  count.SetNumber(13);
  EXPECT_EQ(count.GetText(), "13");
  // The last number set was also 13, so skipping an unchanged number would leave "12" showing.
  count.SetText("12");
  count.SetNumber(13);
  EXPECT_EQ(count.GetText(), "13");
}

}  // namespace
