// The substitution of a body line: references by parameter, LOCAL name and
// call label, what ends a name, comments, and lines that grow too long.
#include <gtest/gtest.h>

#include "macro_fixture.h"

namespace {

using macro_test::MacroTables;
using Strings = std::vector<std::string>;

// The cases are run in order against one fixture. Where a reference is refused or must not be
// seen, expected simply repeats line.
struct SubstitutionCase {
  const char* line;
  const char* expected;
  // The complete list the case must produce, in order. The loop clears nothing between cases, so
  // an empty list after a failing case holds only if Messages() returns just what came since its
  // last call.
  Strings messages;
};

// M &a, &b with LOCAL &loop, called as "HERE: M 1, 2".
class Substitution : public ::testing::Test {
 protected:
  void SetUp() override {
    // The third formal is exactly 20 characters long after the '&', so the reference with XYZ
    // behind it, once cut, still matches and yields "long".
    t.Define("M", "M MACRO &a, &b, &" + std::string(20, 'n'), "  LOCAL &loop");
    t.macros.mParmProc->SetupActualMacroParms("HERE: M 1, 2, long\n");
    // Gives &loop its generated label. Each TEST_F starts with a new fixture, which is why the
    // cases can count on the number 00000.
    t.macros.mParmProc->SetupLocalLabelArgs();
  }
  MacroTables t;
};

TEST_F(Substitution, ReplacesEveryReferenceOnce) {
  const SubstitutionCase cases[] = {
      {"        movlw   &a+&b\n", "        movlw   1+2\n", {}},
      {"        movlw   &A\n", "        movlw   1\n", {}},     // case is ignored
      {"        data    &a&b\n", "        data    12\n", {}},  // '&' ends a name
      {"&loop   decfsz  &a, 1\n", "$L00000   decfsz  1, 1\n", {}},
      {"        goto    &LOOP\n", "        goto    $L00000\n", {}},
      {"        goto    &0\n", "        goto    HERE:\n", {}},   // the label as written
      {"        goto    &0x\n", "        goto    HERE:\n", {}},  // &0 begins the label
      {"        movlw   &a ; &b stays\n", "        movlw   1 ; &b stays\n", {}},
      {"; &a in a comment line\n", "; &a in a comment line\n", {}},
      {"  :  ; &a after blanks and colons\n", "  :  ; &a after blanks and colons\n", {}},
      {"        movlw   (&a)-(&b)\n", "        movlw   (1)-(2)\n", {}},
      {"        movlw   &a%&b#&a=&b<&a>&b\n", "        movlw   1%2#1=2<1>2\n", {}},
      {"        movlw   &a*2\n", "        movlw   &a*2\n", {"E: Parameter <&a*2> not defined"}},
      {"        movlw   &a/2\n", "        movlw   &a/2\n", {"E: Parameter <&a/2> not defined"}},
      {"        movlw   &a.b\n", "        movlw   &a.b\n", {"E: Parameter <&a.b> not defined"}},
      {"        movlw   &a$\n", "        movlw   &a$\n", {"E: Parameter <&a$> not defined"}},
      {"        movlw   & 1\n", "        movlw   & 1\n", {"E: Parameter <&> not defined"}},
      {"        movlw   &zz+&a\n", "        movlw   &zz+1\n", {"E: Parameter <&zz> not defined"}},
      // A name longer than 20 characters is cut, and its rest dropped.
      {"        retlw   &nnnnnnnnnnnnnnnnnnnnXYZ+1\n", "        retlw   long+1\n", {}},
      {"no references at all\n", "no references at all\n", {}},
  };
  for (const SubstitutionCase& c : cases) {
    std::string line = c.line;
    // An undefined name is reported but is no failure: the result stays true and the rest of the
    // line is still replaced, as in "&zz+&a", which becomes "&zz+1".
    EXPECT_TRUE(t.macros.mParmProc->SubstituteActualParameters(line)) << c.line;
    EXPECT_EQ(line, c.expected) << c.line;
    EXPECT_EQ(t.Messages(), c.messages) << c.line;
  }
}

TEST_F(Substitution, ValuesAreNotSearchedAgain) {
  // Makes the value of &a look like a reference itself. &b has the value 2, so a second pass over
  // the result would give "movlw 2".
  t.macros.mMacArgs->ActParm(0, 0) = "&b";
  std::string line = "  movlw &a\n";
  EXPECT_TRUE(t.macros.mParmProc->SubstituteActualParameters(line));
  EXPECT_EQ(line, "  movlw &b\n");
}

TEST_F(Substitution, LeavesTheKeptPlaceholderAsWritten) {
  std::string line = "  movwf &reg+&a ; &reg\n";
  // &reg is no formal of M, so without the second argument it would be reported as not defined.
  EXPECT_TRUE(t.macros.mParmProc->SubstituteActualParameters(line, "&reg"));
  EXPECT_EQ(line, "  movwf &reg+1 ; &reg\n");
  EXPECT_TRUE(t.Messages().empty());
}

TEST_F(Substitution, RefusesALineThatWouldBeTooLong) {
  t.macros.mMacArgs->ActParm(0, 0) = std::string(40, 'v');
  // 5 + 2 x 40 + 14 blanks: 99 characters and the line end, the most a line
  // holds.
  std::string fits = "  dw &a&a" + std::string(14, ' ') + "\n";
  // One blank more makes 101 characters with the line end. As written the line has only 25, so the
  // limit must be applied to the substituted length.
  std::string longer = "  dw &a&a" + std::string(15, ' ') + "\n";
  std::string original = longer;
  EXPECT_TRUE(t.macros.mParmProc->SubstituteActualParameters(fits));
  EXPECT_EQ(fits.size(), 100u);
  EXPECT_TRUE(t.Messages().empty());
  EXPECT_FALSE(t.macros.mParmProc->SubstituteActualParameters(longer));
  // A refused line must come back untouched, not half replaced.
  EXPECT_EQ(longer, original);
  EXPECT_EQ(t.Messages(),
            Strings{"E: Line too long after substitution in macro <M> (max. of 99 characters)."});
}

TEST(SubstitutionLabel, ReportsAReferenceToAMissingCallLabel) {
  MacroTables t;
  t.Define("M", "M MACRO &0");  // a formal named &0 does not take the label's place
  // The call starts with blanks, so it has no label. The 5 goes to the formal named &0, yet the
  // reference below must not turn into 5.
  t.macros.mParmProc->SetupActualMacroParms("  M 5\n");
  std::string line = "  goto &0\n";
  EXPECT_TRUE(t.macros.mParmProc->SubstituteActualParameters(line));
  EXPECT_EQ(line, "  goto &0\n");
  EXPECT_EQ(t.Messages(), Strings{"E: Reference to a non-existent label"});
}

TEST(SubstitutionLevels, UsesTheValuesOfTheCurrentLevel) {
  MacroTables t;
  t.Define("M", "M MACRO &a");
  t.macros.mParmProc->SetupActualMacroParms("  M outer\n");
  // The depth selects the set of values, both when a call is set up and when a line is
  // substituted. The inner call is set up last, so "outer" survives only if the levels are stored
  // apart.
  t.ctx.macroCallDepth = 1;
  t.macros.mParmProc->SetupActualMacroParms("  M inner\n");
  std::string inner = "  &a\n";
  t.macros.mParmProc->SubstituteActualParameters(inner);
  t.ctx.macroCallDepth = 0;
  std::string outer = "  &a\n";
  t.macros.mParmProc->SubstituteActualParameters(outer);
  EXPECT_EQ(inner, "  inner\n");
  EXPECT_EQ(outer, "  outer\n");
}

}  // namespace
