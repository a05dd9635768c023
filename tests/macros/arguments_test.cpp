// Argument extraction, the formal and LOCAL name lists, the splitting of a
// call's operands into actual parameters, and the generated local labels.
#include <gtest/gtest.h>

#include "macro_fixture.h"
#include "parse/text_parser.h"

namespace {

using asmlib::FAILED;
using asmlib::PASSED;
using asmlib::TMacParser;
using macro_test::MacroTables;
using Strings = std::vector<std::string>;

// Builds '&' followed by `length` letters that repeat after 'z'; the '&' is not counted, so
// Name(20) is 21 characters long. A shorter name is a prefix of a longer one, which lets the tests
// for cut names compare against Name(20).
std::string Name(int length) {
  std::string name = "&";
  for (int i = 0; i < length; ++i) name.push_back(static_cast<char>('a' + i % 26));
  return name;
}

// --- ExtractArg -----------------------------------------------------------

struct ExtractCase {
  const char* source;
  const char* arg;  // null: no reference
  // Index of the first character after the reference: in "  movlw &a+&b" the '&' stands at 8 and
  // the '+' at 10, so it is 10. Unused when `arg` is null, where npos is expected instead.
  size_t end;
};

TEST(ExtractArg, FindsTheNextReferenceBeforeTheComment) {
  const ExtractCase cases[] = {
      {"  movlw &a+&b", "&a", 10},  {"&reg, &count", "&reg", 4},
      {"x &a*2/3", "&a*2/3", 8},                      // '*' and '/' do not end a name
      {"x &a.b$c", "&a.b$c", 8},                      // nor do '.' and '$'
      {"x &a&b", "&a", 4},                            // '&' ends one reference
      {"x &0 + 1", "&0", 4},        {"x &", "&", 3},  // a lone '&'
      {"x &(a)", "&", 3},           {"x &a\n", "&a", 4},
      {"x ; &a", nullptr, 0},     // after the comment
      {"x ';' &a", nullptr, 0},   // the first ';' counts, quoted or not
      {"x '&a' ; &b", "&a'", 6},  // a quote does not end a name
      {"no reference", nullptr, 0},
  };
  for (const ExtractCase& c : cases) {
    // A sentinel rather than an empty string, so that a search without a result is seen to leave
    // the caller's string alone.
    std::string arg = "untouched";
    size_t end = TMacParser::ExtractArg(c.source, 0, arg);
    if (c.arg == nullptr) {
      EXPECT_EQ(end, TMacParser::npos) << c.source;
      EXPECT_EQ(arg, "untouched") << c.source;
    } else {
      EXPECT_EQ(arg, c.arg) << c.source;
      EXPECT_EQ(end, c.end) << c.source;
    }
  }
}

TEST(ExtractArg, CutsALongNameAfterTwentyCharacters) {
  std::string source = "x " + Name(25) + " y";
  std::string arg;
  // The '&' is at index 2 and 21 characters are taken ('&' and 20 letters), so the end is 23, on
  // the letter 'u'. The remaining letters are not skipped: a caller that goes on from there meets
  // them as plain text.
  size_t end = TMacParser::ExtractArg(source, 0, arg);
  EXPECT_EQ(arg, Name(20));
  EXPECT_EQ(end, 2u + 21u);  // inside the long name
}

// --- Formal and LOCAL names -------------------------------------------------

struct NamesCase {
  std::string line;
  Strings names;
  // Repeated names in the spelling of the repetition, "&A" after "&a". They take no slot in
  // `names` and do not make the call fail.
  Strings duplicates;
  asmlib::tagPass result;
};

// Reads the formals back in slot order, so a comparison with the result checks both their count
// and their positions.
Strings FormalsOf(const MacroTables& t, int16_t macro) {
  Strings names;
  for (int16_t i = 0; i < t.macros.mMacArgs->NumberOfArgsDefined(macro); ++i)
    names.push_back(t.macros.mMacArgs->FormalParm(macro, i));
  return names;
}

TEST(SetupMacroArgList, RecordsTheFormalNames) {
  std::string twelve = "M MACRO", thirteen;
  Strings first12;
  for (int i = 1; i <= 12; ++i) {
    twelve += " &p" + std::to_string(i) + ",";
    first12.push_back("&p" + std::to_string(i));
  }
  // `twelve` ends in a comma and still passes, so a trailing comma adds no name. A thirteenth name
  // turns the result to FAILED, but the first twelve stay recorded.
  thirteen = twelve + " &p13";
  const NamesCase cases[] = {
      {"X MACRO &a, &b, &A", {"&a", "&b"}, {"&A"}, PASSED},
      {"SHIFT MACRO &reg, &count ; uses &tmp", {"&reg", "&count"}, {}, PASSED},
      {"NONE MACRO", {}, {}, PASSED},
      {twelve, first12, {}, PASSED},
      {thirteen, first12, {}, FAILED},
      {"L MACRO " + Name(25), {Name(20)}, {}, PASSED},
      {"Q MACRO '&a', &b", {"&a'", "&b"}, {}, PASSED},
  };
  for (const NamesCase& c : cases) {
    MacroTables t;
    // SetupMacroArgList is given no macro number, so an entry is made first and the names are read
    // back under number 0. The label on the case's line, such as X or SHIFT, need not match the
    // inserted name.
    t.macros.mMNT->InsertNewName("M");
    Strings duplicates;
    EXPECT_EQ(t.macros.mMacArgs->SetupMacroArgList(c.line, 0, duplicates), c.result) << c.line;
    EXPECT_EQ(FormalsOf(t, 0), c.names) << c.line;
    EXPECT_EQ(duplicates, c.duplicates) << c.line;
  }
}

TEST(SetupLocalArgList, RecordsTheLocalNames) {
  const NamesCase cases[] = {
      {"  LOCAL &loop, &done", {"&loop", "&done"}, {}, PASSED},
      {"  LOCAL &a, &x", {"&x"}, {"&a"}, PASSED},  // &a is a formal parameter
      {"  LOCAL &x, &X", {"&x"}, {"&X"}, PASSED},
      {"  LOCAL &l1, &l2, &l3, &l4", {"&l1", "&l2", "&l3", "&l4"}, {}, PASSED},
      {"  LOCAL &l1, &l2, &l3, &l4, &l5", {"&l1", "&l2", "&l3", "&l4"}, {}, FAILED},
  };
  for (const NamesCase& c : cases) {
    MacroTables t;
    // The macro has the formal &a, so a LOCAL &a collides with it and is reported as a duplicate.
    int16_t m = t.Define("M", "M MACRO &a");
    Strings duplicates;
    EXPECT_EQ(t.macros.mMacArgs->SetupLocalArgList(c.line, m, duplicates), c.result) << c.line;
    EXPECT_EQ(t.macros.mMacArgs->NumberOfLocalsDefined(m), static_cast<int16_t>(c.names.size()))
        << c.line;
    // Locals are numbered from 0 without gaps: in "&a, &x" the rejected &a uses no number and &x
    // gets 0. A fifth name fails the call but leaves the first four in place.
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(t.macros.mMacArgs->LocalLabelNumber(c.names[i], m), static_cast<int16_t>(i))
          << c.line;
    EXPECT_EQ(duplicates, c.duplicates) << c.line;
  }
}

TEST(FormalArgNumber, IgnoresCaseAndStopsAfterTheTwelfthName) {
  MacroTables t;
  std::string line = "M MACRO";
  for (int i = 1; i <= 12; ++i) line += " &p" + std::to_string(i) + ",";
  int16_t m = t.Define("M", line + " &p13");
  EXPECT_EQ(t.macros.mMacArgs->FormalArgNumber("&P1", m), 0);
  EXPECT_EQ(t.macros.mMacArgs->FormalArgNumber("&p12", m), 11);
  EXPECT_EQ(t.macros.mMacArgs->FormalArgNumber("&p13", m), -1);
  EXPECT_EQ(t.macros.mMacArgs->FormalArgNumber("&q", m), -1);
  // Macro numbers outside the table, just below and just above its range, give the same -1 as an
  // unknown name.
  EXPECT_EQ(t.macros.mMacArgs->FormalArgNumber("&p1", -1), -1);
  EXPECT_EQ(t.macros.mMacArgs->FormalArgNumber("&p1", asmlib::kMaxMacros), -1);
}

// --- Actual parameters ------------------------------------------------------

struct CallCase {
  const char* formals;  // the MACRO line
  std::string call;
  // One entry per formal, in order; a formal that received no operand is expected as an empty
  // string.
  Strings values;     // the slots of the formal parameters
  const char* label;  // the call's label
  // Expected diagnostics in order, each with its severity in front, "W: " or "E: ".
  Strings messages;
};

TEST(SetupActualMacroParms, SplitsTheOperandsIntoParameters) {
  // Some results are easy to misjudge. "1,,3" gives two parameters and no message, whereas the
  // blank between '>' and ',' in "<a,b> , c" yields an empty parameter and a warning. With two
  // formals, four operands are reported as 3 instead of 2, since the count stops one past the
  // formals. A value of 60 characters is cut to 47.
  const CallCase cases[] = {
      {"M MACRO &a, &b", "        M 1, 2\n", {"1", "2"}, "", {}},
      {"M MACRO &a, &b", "        M 1,,3\n", {"1", "3"}, "", {}},  // adjacent commas
      {"M MACRO &a, &b", "        M <a,b>, c\n", {"a,b", "c"}, "", {}},
      {"M MACRO &a", "        M <a, b>\n", {"a, b"}, "", {}},
      {"M MACRO &a, &b, &c",
       "        M <a,b> , c\n",
       {"a,b", "", "c"},
       "",
       {"W: Null macro argument encountered."}},
      {"M MACRO &a", "        M <1\n", {"1"}, "", {"E: Matching > delimiter not found."}},
      {"M MACRO &a", "        M <1, 2\n", {"1, 2"}, "", {}},  // runs to the end
      {"M MACRO &a, &b",
       "        M 1\n",
       {"1", ""},
       "",
       {"E: Too few arguments provided (1 instead of 2)."}},
      {"M MACRO &a, &b",
       "        M 1, 2, 3, 4\n",
       {"1", "2"},
       "",
       {"E: Too many arguments provided (3 instead of 2)."}},
      {"M MACRO", "        M 1\n", {}, "", {"E: Too many arguments provided (1 instead of 0)."}},
      {"M MACRO", "        M\n", {}, "", {}},
      {"M MACRO &a", "        M :x: ; c, d\n", {"x"}, "", {}},
      {"M MACRO &a", "        M \t 7 \t\n", {"7"}, "", {}},
      {"M MACRO &a", "LBL:    M 1\n", {"1"}, "LBL:", {}},  // as written: LBL: is the name
      {"M MACRO &a", "LBL     M 1\n", {"1"}, "LBL", {}},   // a label without its colon
      {"M MACRO &a", "        m 1\n", {"1"}, "", {}},      // the name in another case
      {"M MACRO &a", "        M " + std::string(60, 'x') + "\n", {std::string(47, 'x')}, "", {}},
  };
  for (const CallCase& c : cases) {
    MacroTables t;
    int16_t m = t.Define("M", c.formals);
    // Leftover text in the first slot: each case with a formal expects its own value there, so a
    // slot that was kept or appended to would fail.
    t.macros.mMacArgs->ActParm(0, 0) = "stale";
    t.macros.mParmProc->SetupActualMacroParms(c.call);
    Strings values;
    for (int16_t i = 0; i < t.macros.mMacArgs->NumberOfArgsDefined(m); ++i)
      values.push_back(t.macros.mMacArgs->ActParm(0, i));
    EXPECT_EQ(values, c.values) << c.call;
    EXPECT_EQ(t.macros.mMNT->ExpandedMacroLabel(), c.label) << c.call;
    EXPECT_EQ(t.Messages(), c.messages) << c.call;
  }
}

TEST(SetupActualMacroParms, FillsTheCurrentLevelOnly) {
  MacroTables t;
  t.Define("M", "M MACRO &a");
  t.macros.mParmProc->SetupActualMacroParms("  M outer\n");
  // The call depth selects the row of slots, the first index of ActParm. The second call uses the
  // same macro one level deeper and must leave the outer call's value intact, as it is needed
  // again when the inner expansion ends.
  t.ctx.macroCallDepth = 1;
  t.macros.mParmProc->SetupActualMacroParms("  M inner\n");
  EXPECT_EQ(t.macros.mMacArgs->ActParm(0, 0), "outer");
  EXPECT_EQ(t.macros.mMacArgs->ActParm(1, 0), "inner");
}

TEST(SetupActualMacroParms, NeverStoresPastTwelveParameters) {
  MacroTables t;
  std::string line = "M MACRO", call = "  M";
  for (int i = 1; i <= 12; ++i) {
    line += " &p" + std::to_string(i) + ",";
    call += " " + std::to_string(i) + ",";
  }
  t.Define("M", line);
  t.macros.mParmProc->SetupActualMacroParms(call + " 13, 14\n");
  // Slot 11 is that of the twelfth and last formal; operand 13 must not replace its value. The
  // message says 13 although 14 operands were passed, again one past the formals.
  EXPECT_EQ(t.macros.mMacArgs->ActParm(0, 11), "12");
  EXPECT_EQ(t.Messages(), Strings{"E: Too many arguments provided (13 instead of 12)."});
}

TEST(SetupActualMacroParms, EmptiesTheLabelOfTheEarlierCall) {
  MacroTables t;
  t.Define("M", "M MACRO");
  t.macros.mParmProc->SetupActualMacroParms("HERE: M\n");
  EXPECT_EQ(t.macros.mMNT->ExpandedMacroLabel(), "HERE:");
  // A call without a label must clear the stored one, or HERE: would be attributed to this call as
  // well.
  t.macros.mParmProc->SetupActualMacroParms("      M\n");
  EXPECT_EQ(t.macros.mMNT->ExpandedMacroLabel(), "");
}

// --- Local labels -------------------------------------------------------------

TEST(SetupLocalLabelArgs, NumbersEveryLocalOfEveryExpansion) {
  MacroTables t;
  int16_t m = t.Define("M", "M MACRO", "  LOCAL &loop, &done");
  // The number runs on from one expansion to the next, so labels from repeated expansions of a
  // macro never clash here. The depth stays 0, so each round overwrites the same two label slots.
  const Strings expected[] = {
      {"$L00000", "$L00001"}, {"$L00002", "$L00003"}, {"$L00004", "$L00005"}};
  for (const Strings& labels : expected) {
    t.macros.mParmProc->SetupLocalLabelArgs();
    EXPECT_EQ((Strings{t.macros.mMacArgs->LabelParmAt(0, 0), t.macros.mMacArgs->LabelParmAt(0, 1)}),
              labels);
  }
  EXPECT_EQ(t.macros.mMacArgs->NumberOfLocalsDefined(m), 2);
  // Counts the labels handed out over all expansions, 3 times 2, while the macro's own number of
  // locals stays 2.
  EXPECT_EQ(t.macros.mMacArgs->LabelCount(), 6);
}

TEST(SetupLocalLabelArgs, TakesNoNumberForAMacroWithoutLocals) {
  MacroTables t;
  t.Define("M", "M MACRO &a");
  // The counter must stay at 0: an expansion without locals leaves no gap in the label numbers.
  t.macros.mParmProc->SetupLocalLabelArgs();
  EXPECT_EQ(t.macros.mMacArgs->LabelCount(), 0);
}

}  // namespace
