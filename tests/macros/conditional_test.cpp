// The comparison of an IF line.
#include <gtest/gtest.h>

#include "macro_fixture.h"

namespace {

using asmlib::FAILED;
using asmlib::PASSED;

// Runs a table of operand pairs through PerformEqualityTest and checks both the returned pass
// status and the 0 or 1 written to the result. A refused operator must give FAILED together with a
// result of 0.
struct EqualityCase {
  const char* lhs;
  const char* op;
  const char* rhs;
  asmlib::tagPass pass;
  int16_t result;
};

TEST(PerformEqualityTest, ComparesTextOverTheShorterOperand) {
  const EqualityCase cases[] = {
      {"1", "=", "1", PASSED, 1},    {"2", "=", "1", PASSED, 0},
      {"10", "=", "1", PASSED, 1},                                    // one character compared
      {"ABC", "=", "AB", PASSED, 1}, {"abc", "=", "ABC", PASSED, 1},  // case is ignored
      {"x", "!=", "y", PASSED, 1},   {"x", "!=", "X", PASSED, 0},
      {"10", "<", "9", PASSED, 1},  // numbers compare as text
      {"9", "<", "10", PASSED, 0},   {"a", "<=", "a", PASSED, 1},
      {"b", "<=", "a", PASSED, 0},   {"b", ">", "a", PASSED, 1},
      {"a", ">", "a", PASSED, 0},    {"a", ">=", "a", PASSED, 1},
      {"a", ">=", "b", PASSED, 0},   {"a", "==", "a", FAILED, 0},
      {"a", "=>", "a", FAILED, 0},   {"a", "!", "a", FAILED, 0},
      {"a", "<>", "a", FAILED, 0},   {"a", ">>", "a", FAILED, 0},
      {"a", "eq", "a", FAILED, 0},
  };
  macro_test::MacroTables t;
  asmlib::TMacroProcessor proc(t.macros, t.pass1);
  for (const EqualityCase& c : cases) {
    // Starting from 7, a value no case expects, shows that the call sets the result even when it
    // fails.
    int16_t result = 7;
    EXPECT_EQ(proc.PerformEqualityTest(c.lhs, c.op, c.rhs, result), c.pass)
        << c.lhs << " " << c.op << " " << c.rhs;
    EXPECT_EQ(result, c.result) << c.lhs << " " << c.op << " " << c.rhs;
  }
}

}  // namespace
