// Statement classification: what kind of statement a line is, its label,
// operation word and key, and where the scan stands afterwards.
#include <gtest/gtest.h>

#include <string>

#include "parse/opcode_token.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

// The 12-bit processor's tables and two macros, one of them named like a
// directive and one like a mnemonic.
class Classifier : public ::testing::Test {
 protected:
  // The order of the insertions matters: macro keys are indexes into this table, so MYMAC is 0 and
  // ORG is 1, and the tests below expect those numbers.
  void SetUp() override {
    unit.LoadProcessor(5);
    TMacMNT& mnt = unit.MacroTables();
    ASSERT_EQ(mnt.InsertNewName("MYMAC"), PASSED);
    ASSERT_EQ(mnt.InsertNewName("ORG"), PASSED);
    ASSERT_EQ(mnt.InsertNewName("NOP"), PASSED);
    // The member was first built without macro tables; this replaces it with one that can find the
    // macros just added.
    statement = TOpcodeToken(&unit.ctx, &mnt);
  }

  // Returns the fixture's one shared statement, so a result holds only until the next call.
  TOpcodeToken& Classify(const std::string& line) {
    statement.SetSource(line);
    statement.ParseToOpcode();
    return statement;
  }

  // Looks the type up in the loaded table, so the rows need not repeat its numbers. An unknown
  // name gives -100, which does not match the -1 of a statement without a key.
  int16_t MnemonicType(const char* name) const {
    int16_t index = unit.ctx.mSymbols->IsIdentInTable(name, opcodeSymbol);
    return index < 0 ? -100 : unit.ctx.mSymbols->OpcodeAt(index).type;
  }

  // Declared before statement, whose initializer takes the address of unit.ctx.
  unit::TUnitContext unit;
  TOpcodeToken statement{&unit.ctx};
};

// One source line with everything the classifier should say about it. The label and opcode are
// expected as written in the source, in its own case and with a label's colon kept.
struct TKindRow {
  const char* line;
  TSourceKind kind;
  const char* label;
  const char* opcode;
  int16_t key;       // the directive key or macro index; kMnemonicKey: the mnemonic's type
  const char* next;  // text of the token read right after classification
};

// Marks a row whose expected key is fetched with MnemonicType when the test runs; it is not itself
// a key to compare.
constexpr int16_t kMnemonicKey = -100;

// Leading blanks can change the result: "X EQU 5" defines a symbol, while "  X EQU 5" is kOther
// with no key. The key 0 in the two macro rows is MYMAC's index, not a directive key. Directives
// that define a symbol give kSymboledDirective after a name, others such as END give
// kLabeledDirective.
const TKindRow kKindRows[] = {
    {"", kComment, "", "", -1, ""},
    {"; only a comment\n", kComment, "", "", -1, ";"},
    {"   ; indented comment", kComment, "", "", -1, ";"},
    {"\n", kComment, "", "", -1, "\n"},
    {"LOOP", kLabel, "LOOP", "", -1, ""},
    {"LOOP\n", kLabel, "LOOP", "\n", -1, "\n"},
    {"LOOP ; note", kLabel, "LOOP", ";", -1, ";"},
    {"LOOP: NOP", kLabeledOpcode, "LOOP:", "NOP", kMnemonicKey, ""},
    {"LOOP MOVLW 5", kLabeledOpcode, "LOOP", "MOVLW", kMnemonicKey, "5"},
    {"loop movlw 5", kLabeledOpcode, "loop", "movlw", kMnemonicKey, "5"},
    {"  MOVLW 5", kOpcode, "", "MOVLW", kMnemonicKey, "5"},
    // A mnemonic wins over a label, and over a macro of the same name.
    {"MOVLW 5", kOpcode, "", "MOVLW", kMnemonicKey, "5"},
    {"  NOP", kOpcode, "", "NOP", kMnemonicKey, ""},
    {"X EQU 5", kSymboledDirective, "X", "EQU", dEQU, "5"},
    {"X equ 5", kSymboledDirective, "X", "equ", dEQU, "5"},
    {"X SET 2", kSymboledDirective, "X", "SET", dSET, "2"},
    {"REG RECORD AT 0x20 NAMED BASE", kSymboledDirective, "REG", "RECORD", dRECORD, "AT"},
    {"M MACRO A,B", kSymboledDirective, "M", "MACRO", dMACRO, "A"},
    {"E ENUM", kSymboledDirective, "E", "ENUM", dENUM, ""},
    {"F FIELD 2", kSymboledDirective, "F", "FIELD", dFIELD, "2"},
    {"P PROC", kSymboledDirective, "P", "PROC", dPROC, ""},
    {"P ENDP", kSymboledDirective, "P", "ENDP", dENDP, ""},
    {"  X EQU 5", kOther, "X", "EQU", -1, "5"},
    {"  end", kDirective, "", "end", dEND, ""},
    {"  INCLUDE \"x.inc\"", kDirective, "", "INCLUDE", dINCLUDE, "x.inc"},
    {"L END", kLabeledDirective, "L", "END", dEND, ""},
    {"R ENDR", kLabeledDirective, "R", "ENDR", dENDR, ""},
    {"L MYMAC 1,2", kLabeledMacroCall, "L", "MYMAC", 0, "1"},
    {"  mymac 1,2", kMacroCall, "", "mymac", 0, "1"},
    {"$L00003 NOP", kLabeledOpcode, "$L00003", "NOP", kMnemonicKey, ""},
    {"5 + 3", kOther, "5", "+", -1, "3"},
    {"  + 3", kOther, "+", "3", -1, ""},
};

TEST_F(Classifier, KindsLabelsAndKeys) {
  for (const TKindRow& row : kKindRows) {
    TOpcodeToken& s = Classify(row.line);
    SCOPED_TRACE(row.line);
    EXPECT_EQ(s.KindOfSource(), row.kind);
    EXPECT_EQ(s.CurrentLabel(), row.label);
    EXPECT_EQ(s.FirstSymbol(), row.label);
    EXPECT_EQ(s.CurrentOpcode(), row.opcode);
    int16_t key = row.key == kMnemonicKey ? MnemonicType(row.opcode) : row.key;
    EXPECT_EQ(s.OpcodeKey(), key);
    // This moves the scan on, so it comes after the checks of the classification; it shows that
    // the operands are still unread.
    s.GetToken();
    EXPECT_EQ(s.Token(), row.next);
    // Every row must classify without a report. Taking the reports also empties them, so one row's
    // errors cannot show up under the next.
    EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{});
  }
}

TEST_F(Classifier, InstructionCarriesItsMnemonicIndex) {
  TOpcodeToken& s = Classify("LOOP GOTO NEXT");
  int16_t index = unit.ctx.mSymbols->IsIdentInTable("GOTO", opcodeSymbol);
  // Stops the test here, since a negative index must not reach OpcodeAt below.
  ASSERT_GE(index, 0);
  EXPECT_EQ(s.OpcodeSymbolIndex(), index);
  EXPECT_EQ(s.OpcodeKey(), unit.ctx.mSymbols->OpcodeAt(index).type);
}

TEST_F(Classifier, DirectiveCarriesItsRow) {
  TOpcodeToken& s = Classify("  END");
  // The row number is fixed on purpose: moving END within the directive table fails this test.
  EXPECT_EQ(s.OpcodeSymbolIndex(), 35);
  EXPECT_EQ(s.OpcodeKey(), dEND);
  EXPECT_EQ(s.IsTheDirective(dEND), 1);
  EXPECT_EQ(s.IsTheDirective(dORG), 0);
}

TEST_F(Classifier, OnlyInstructionsAndDirectivesCarryARow) {
  const std::pair<const char*, bool> rows[] = {
      {"  MYMAC", false},   {"L MYMAC", false}, {"LOOP", false}, {"LOOP FOO", false},
      {"  X EQU 1", false}, {"; c", false},     {"L NOP", true}, {"X EQU 1", true},
  };
  // A negative index means that no row was found. Macro calls have none, as their key refers to
  // the macro names instead.
  for (const auto& [line, hasRow] : rows) {
    TOpcodeToken& s = Classify(line);
    EXPECT_EQ(s.OpcodeSymbolIndex() >= 0, hasRow) << line;
  }
  // "LOOP FOO" leaves an error behind; it is taken without comparing, since only the row matters
  // here.
  unit.TakeReports();
}

// ORG is also a directive, yet the macro is found first.
TEST_F(Classifier, MacroWinsOverDirective) {
  TOpcodeToken& s = Classify("ORG 0");
  EXPECT_EQ(s.KindOfSource(), kMacroCall);
  EXPECT_EQ(s.OpcodeKey(), 1);  // index of ORG in the macro name table
}

// Stays off the fixture because its ORG macro would hide the directive. The word may start in the
// first column or after blanks or a tab, with the same result.
TEST(ClassifierPlain, DirectiveWithoutMacros) {
  unit::TUnitContext unit;
  unit.LoadProcessor(5);
  for (const char* line : {"ORG 0", "  org 0", "\tORG\t0"}) {
    TOpcodeToken s(&unit.ctx, line);
    s.ParseToOpcode();
    EXPECT_EQ(s.KindOfSource(), kDirective) << line;
    EXPECT_EQ(s.OpcodeKey(), dORG) << line;
    EXPECT_EQ(s.OpcodeSymbolIndex(), 0) << line;
  }
}

// The line falls back to kLabel but keeps the unknown word as its opcode, and exactly one critical
// error is queued. The queue is examined before TakeReports empties it.
TEST_F(Classifier, UnknownSecondWordAfterALabelIsAnError) {
  TOpcodeToken& s = Classify("LOOP FOO 5");
  EXPECT_EQ(s.KindOfSource(), kLabel);
  EXPECT_EQ(s.CurrentLabel(), "LOOP");
  EXPECT_EQ(s.CurrentOpcode(), "FOO");
  EXPECT_EQ(unit.ctx.errors.ErrorIsQueued(), 1);
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 1);
  EXPECT_EQ(unit.TakeReports(),
            std::vector<std::string>{"Invalid Opcode, Directive, or Expression"});
}

TEST_F(Classifier, SymbolBeforeANonDefiningWordIsAnError) {
  // A symbol-defining second word is looked up among the directives only;
  // other words after a label are looked up everywhere.
  for (const char* line : {"X 5", "X +", "X \"text\""}) {
    TOpcodeToken& s = Classify(line);
    EXPECT_EQ(s.KindOfSource(), kLabel) << line;
    EXPECT_EQ(unit.TakeReports(),
              std::vector<std::string>{"Invalid Opcode, Directive, or Expression"})
        << line;
  }
}

// U is the 21st letter. The rest of the name is dropped and not taken for the next word, so NOP is
// still found as the opcode.
TEST_F(Classifier, LongLabelIsCutTo21Characters) {
  TOpcodeToken& s = Classify("ABCDEFGHIJKLMNOPQRSTUVWXYZ NOP");
  EXPECT_EQ(s.KindOfSource(), kLabeledOpcode);
  EXPECT_EQ(s.CurrentLabel(), "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(s.FirstSymbol(), "ABCDEFGHIJKLMNOPQRSTU");
}

// The queries answer 1 for yes and 0 for no. An empty line counts as a comment, and the X of "X
// EQU 1" counts as a label.
TEST_F(Classifier, AvailabilityQueries) {
  struct Row {
    const char* line;
    int16_t noOpcode, noLabel, comment;
  };
  const Row rows[] = {
      {"", 1, 1, 1},      {"; c", 1, 1, 1},   {"LOOP", 1, 0, 0},
      {"  NOP", 0, 1, 0}, {"L NOP", 0, 0, 0}, {"X EQU 1", 0, 0, 0},
  };
  for (const Row& row : rows) {
    TOpcodeToken& s = Classify(row.line);
    EXPECT_EQ(s.NoOpcodeAvailable(), row.noOpcode) << row.line;
    EXPECT_EQ(s.NoLabelAvailable(), row.noLabel) << row.line;
    EXPECT_EQ(s.IsAComment(), row.comment) << row.line;
  }
}

// SetSource alone already drops the old result. Until ParseToOpcode runs the kind is kOther, so
// that value means either "not classified yet" or "fits no other kind"; an empty line becomes
// kComment only once parsed.
TEST_F(Classifier, NewLineClearsTheEarlierClassification) {
  Classify("LOOP MOVLW 5");
  statement.SetSource("");
  EXPECT_EQ(statement.KindOfSource(), kOther);
  EXPECT_EQ(statement.CurrentLabel(), "");
  EXPECT_EQ(statement.CurrentOpcode(), "");
  EXPECT_EQ(statement.OpcodeKey(), -1);
  EXPECT_EQ(statement.OpcodeSymbolIndex(), -1);
  statement.ParseToOpcode();
  EXPECT_EQ(statement.KindOfSource(), kComment);
}

// The constructor only takes the line in; ParseToOpcode must still be called before the kind and
// key mean anything.
TEST_F(Classifier, LineConstructorClassifiesLikeSetSource) {
  TOpcodeToken s(&unit.ctx, "X EQU 5");
  EXPECT_EQ(s.KindOfSource(), kOther);
  EXPECT_EQ(s.OpcodeKey(), -1);
  s.ParseToOpcode();
  EXPECT_EQ(s.KindOfSource(), kSymboledDirective);
  EXPECT_EQ(s.OpcodeKey(), dEQU);
}

TEST_F(Classifier, MessageDirectivesAreRecognisedAsTheFirstWord) {
  struct Row {
    const char* line;
    int16_t key;
  };
  for (const Row& row : {Row{"  .OUT \"hello\"", dOUT}, Row{"\t.out1 \"x\"", dOUT1},
                         Row{"  .OUT2 \"x\"", dOUT2}, Row{"  .ERR \"bad\"", dERR}}) {
    TOpcodeToken& s = Classify(row.line);
    EXPECT_EQ(s.KindOfSource(), kDirective) << row.line;
    EXPECT_EQ(s.OpcodeKey(), row.key) << row.line;
    // The quoted text must come out as one literal token right after the directive.
    EXPECT_EQ(s.GetToken(), LiteralTok) << row.line;
  }
  // Checked once after the loop, so it covers all four lines: none of them may raise a message
  // box.
  EXPECT_TRUE(unit.host.boxes.empty());
}

TEST_F(Classifier, OtherDotWordsStillMeetTheScannerBox) {
  TOpcodeToken& s = Classify("  .LIST");
  EXPECT_EQ(s.KindOfSource(), kOther);
  EXPECT_EQ(unit.host.boxes.size(), 1u);
}

// The answer is 0 for a word that defines a symbol and 1 for any other, near misses such as "EQUX"
// and "EQ" included. With a null context no table can help, so it rests on the word alone, in
// either case.
TEST(ClassifierKindOfDirective, SymbolDefiningDirectives) {
  const std::pair<const char*, int16_t> rows[] = {
      {"EQU", 0},  {"set", 0}, {"Macro", 0}, {"RECORD", 0}, {"enum", 0}, {"FIELD", 0}, {"PROC", 0},
      {"endp", 0}, {"ORG", 1}, {"ENDM", 1},  {"EQUX", 1},   {"EQ", 1},   {"ENDR", 1},  {"", 1},
  };
  for (const auto& [word, expected] : rows) {
    TOpcodeToken s(nullptr, std::string("A ") + word);
    s.ParseToOpcode();
    EXPECT_EQ(s.CurrentOpcode(), word);
    EXPECT_EQ(s.KindOfDirective(), expected) << word;
  }
}

TEST(ClassifierNoTables, LabelsAndCommentsNeedNoTables) {
  // Without a context nothing can be looked up, and nothing is reported.
  TOpcodeToken s(nullptr, "LOOP ; c");
  s.ParseToOpcode();
  EXPECT_EQ(s.KindOfSource(), kLabel);
  s.SetSource("   ");
  s.ParseToOpcode();
  EXPECT_EQ(s.KindOfSource(), kComment);
  // With tables loaded such a line is kLabeledOpcode; without them NOP cannot be recognised and
  // only the label remains.
  s.SetSource("LOOP NOP");
  s.ParseToOpcode();
  EXPECT_EQ(s.KindOfSource(), kLabel);
}

}  // namespace
