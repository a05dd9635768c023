// The record element offsets, the bit field masks and the shape of an
// enumeration entry.
#include <gtest/gtest.h>

#include "macro_fixture.h"

namespace {

using asmlib::FAILED;
using asmlib::PASSED;

struct OffsetCase {
  int16_t counter;
  const char* expr;
  asmlib::tagPass pass;
  int16_t element;
  int16_t counterAfter;
};

TEST(EvalRecOffsetExpr, PlacesTheElementAndAdvancesTheCounter) {
  const OffsetCase cases[] = {
      {3, "", PASSED, 3, 4},      {3, "$", PASSED, 3, 3},      {3, "$+2", PASSED, 5, 3},
      {3, "$ + 2", PASSED, 5, 3}, {3, "$-2", PASSED, 1, 3},    {3, "$ -  10", PASSED, -7, 3},
      {3, "DUP 4", PASSED, 3, 7}, {3, "DUP 0", PASSED, 3, 3},  {0, "DUP 12", PASSED, 0, 12},
      {3, "5", FAILED, 0, 3},     {3, "dup 4", FAILED, 0, 3},  // DUP is matched in upper case
      {3, "DUP", FAILED, 0, 3},   {3, "DUPx 4", FAILED, 0, 3}, {3, "$*2", FAILED, 0, 3},
      {3, "$+", FAILED, 0, 3},    {3, "$+x", FAILED, 0, 3},    {3, "$2", FAILED, 0, 3},
  };
  for (const OffsetCase& c : cases) {
    macro_test::MacroTables t;
    int16_t counter = c.counter, element = 0;
    EXPECT_EQ(t.mData->EvalRecOffsetExpr(counter, element, 1, c.expr), c.pass) << c.expr;
    if (c.pass == PASSED) {
      EXPECT_EQ(element, c.element) << c.expr;
    }
    EXPECT_EQ(counter, c.counterAfter) << c.expr;
    std::vector<std::string> expected;
    if (c.pass == FAILED) expected.push_back("E: Bad record element offset expression");
    EXPECT_EQ(t.Messages(), expected) << c.expr;
  }
}

TEST(EvalRecOffsetExpr, ScalesDupByTheElementSize) {
  macro_test::MacroTables t;
  int16_t counter = 1, element = 0;
  EXPECT_EQ(t.mData->EvalRecOffsetExpr(counter, element, 2, "DUP 3"), PASSED);
  EXPECT_EQ(element, 1);
  EXPECT_EQ(counter, 7);
  EXPECT_EQ(t.mData->EvalRecOffsetExpr(counter, element, 2, ""), PASSED);
  EXPECT_EQ(counter, 9);
}

struct FieldCase {
  std::vector<int> widths;
  std::vector<uint16_t> masks;
};

TEST(LayOutFields, GivesTheFirstFieldTheHighBits) {
  const FieldCase cases[] = {
      {{1, 2, 3}, {0x20, 0x18, 0x07}},
      {{1}, {0x01}},
      {{4, 4}, {0xF0, 0x0F}},
      {{8, 8}, {0xFF00, 0x00FF}},
      {{16}, {0xFFFF}},
      {{20}, {0xFFFF}},             // 16 or more: all bits
      {{0, 3}, {0x08, 0x07}},       // a width of 0 is a mask of 1 and takes no room
      {{1, 16}, {0x0000, 0xFFFF}},  // a position of 16 or more gives 0
      {{2, 15}, {0x8000, 0x7FFF}},  // bits past the word are lost
      {{}, {}},
  };
  for (const FieldCase& c : cases)
    EXPECT_EQ(asmlib::TMacData::LayOutFields(c.widths), c.masks)
        << ::testing::PrintToString(c.widths);
}

TEST(IsEnumEntryLine, RecognisesNameEqualsValue) {
  const std::pair<const char*, bool> cases[] = {
      {"RED     = 1\n", true},   {"  GREEN = RED+1 ; note\n", true},
      {"BLUE=3\n", true},        {"GREY =\n", true},  // an entry still, reported as a bad item
      {"; a comment\n", false},  {"\n", false},
      {"        ENDE\n", false}, {"X EQU 5\n", false},
      {"= 5\n", false},
  };
  for (const auto& [line, entry] : cases)
    EXPECT_EQ(asmlib::TMacData::IsEnumEntryLine(line), entry) << line;
}

}  // namespace
