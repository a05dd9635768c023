// The symbol table: directive rows, lookups by class, user symbols, and the
// processor codes that choose the definition files.
#include "symbols/symbol_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "asmlib/processors.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

// One expected directive: its row in the table, the key stored there and its name. Row and key are
// separate numbers; ZERO, for example, is in row 3 with key 7.
struct TDirectiveRow {
  int16_t row;
  int16_t key;
  const char* name;
};

// Row numbers travel in classified statements; keys are what the handlers
// switch on.
const TDirectiveRow kDirectiveRows[] = {
    {0, 0, "ORG"},        {1, 1, "EQU"},       {2, 2, "DATA"},      {3, 7, "ZERO"},
    {4, 3, "RES"},        {5, 8, "SET"},       {6, 5, "PROC"},      {7, 6, "ENDP"},
    {8, 20, "DEVICE"},    {9, 21, "PARALLAX"}, {10, 22, "VERBOSE"}, {11, 23, "COMMENT"},
    {12, 40, "PAGE"},     {13, 41, "TITLE"},   {14, 42, "SUBTTL"},  {15, 43, ".XLIST"},
    {16, 44, ".XLISTI"},  {17, 45, ".XALL"},   {18, 46, ".SALL"},   {19, 47, ".LIST"},
    {20, 48, ".LISTI"},   {21, 49, ".LALL"},   {22, 50, ".OUT"},    {23, 51, ".OUT1"},
    {24, 52, ".OUT2"},    {25, 70, ".ERR"},    {26, 71, ".ERRB"},   {27, 72, ".ERRDEF"},
    {28, 73, ".ERRDIF"},  {29, 74, ".ERRE"},   {30, 75, ".ERRIDN"}, {31, 76, ".ERRNB"},
    {32, 77, ".ERRNDEF"}, {33, 78, ".ERRNZ"},  {34, 90, "INCLUDE"}, {35, 91, "END"},
    {36, 100, "REPT"},    {37, 101, "IRP"},    {38, 102, "IRPC"},   {39, 103, "MACRO"},
    {40, 104, "LOCAL"},   {41, 105, "EXITM"},  {42, 106, "ENDM"},   {43, 110, "IF"},
    {44, 111, "IFB"},     {45, 112, "IFDEF"},  {46, 113, "IFDIF"},  {47, 114, "IFE"},
    {48, 115, "IFIDN"},   {49, 116, "IFNB"},   {50, 117, "IFNDEF"}, {51, 118, "ELSE"},
    {52, 119, "ENDIF"},   {53, 130, "RECORD"}, {54, 131, "ENDR"},   {55, 132, "ENUM"},
    {56, 133, "ENDE"},    {57, 134, "FIELD"},
};

TEST(SymbolTable, DirectiveRowsKeysAndLookups) {
  unit::TUnitContext unit;
  // Code 0 loads no processor, so this also shows that the directive rows are there without one.
  TSymbolTable& table = unit.LoadProcessor(0);
  for (const TDirectiveRow& d : kDirectiveRows) {
    EXPECT_EQ(table.EntryAt(d.row).id, d.name);
    EXPECT_EQ(table.EntryAt(d.row).key, d.key) << d.name;
    EXPECT_EQ(table.EntryAt(d.row).value, 0) << d.name;
    // The lookup returns the row, not the key. For ZERO that is 3, and the key 7 has to be fetched
    // through EntryAt.
    EXPECT_EQ(table.IsIdentInTable(d.name, directiveSymbol), d.row) << d.name;
    std::string lower = d.name;
    // tolower is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(table.IsIdentInTable(lower, directiveSymbol), d.row) << lower;
  }
}

TEST(SymbolTable, DirectiveLookupIgnoresCaseAndWantsTheWholeName) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  // A miss is -1 and not 0, because row 0 is a real directive, ORG. "OR" and "ORGX" rule out
  // matching by prefix in either direction, and MOVLW and STATUS exist in the table but belong to
  // other classes.
  const std::pair<const char*, int16_t> rows[] = {
      {"org", 0}, {"Org", 0},   {"field", 57}, {"EndIf", 52},  {"", -1},
      {"OR", -1}, {"ORGX", -1}, {"MOVLW", -1}, {"STATUS", -1},
  };
  for (const auto& [name, row] : rows)
    EXPECT_EQ(table.IsIdentInTable(name, directiveSymbol), row) << name;
}

TEST(SymbolTable, EachClassSearchesOnlyItsOwnRows) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  // Adding reports refusal with 0, unlike a lookup. Row 0 belongs to ORG, so it can never be the
  // row of a user symbol.
  ASSERT_NE(table.AddIdentToTable("LOOP", 7, symLabel), 0);
  EXPECT_EQ(table.IsIdentInTable("ORG", definedSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("ORG", opcodeSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("MOVLW", definedSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("STATUS", opcodeSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("LOOP", directiveSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("LOOP", opcodeSymbol), -1);
  // The counterpart to the misses above: the same names are found when their own class is asked
  // for, so those misses come from the class and not from an absent name.
  EXPECT_GE(table.IsIdentInTable("movlw", opcodeSymbol), 0);
  EXPECT_GE(table.IsIdentInTable("status", definedSymbol), kPredefStart);
  // ORG has a row, yet a lookup with class value 3 must not fall through to the directive search.
  EXPECT_EQ(table.IsIdentInTable("ORG", static_cast<tagSymbolClass>(3)), -1);
  EXPECT_EQ(table.IsIdentInTable("", definedSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("", opcodeSymbol), -1);
}

TEST(SymbolTable, UserSymbolIsStoredInUpperCaseAfterThePredefinedRows) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  int16_t start = table.UserIdStart();
  // The loaded definition file has filled the rows from kPredefStart on, so user rows begin
  // further up.
  EXPECT_GT(start, kPredefStart);
  // The end is one past the last user row, so equal bounds mean that there are no user symbols
  // yet.
  EXPECT_EQ(table.UserIdEnd(), start);
  int16_t row = table.AddIdentToTable("loop", 0x12, symLabel);
  EXPECT_EQ(row, start);
  EXPECT_EQ(table.UserIdEnd(), start + 1);
  EXPECT_EQ(table.EntryAt(row).id, "LOOP");
  // For user rows the key holds the symbol class passed in, where directive rows hold the
  // handler's key.
  EXPECT_EQ(table.EntryAt(row).key, symLabel);
  EXPECT_EQ(table.EntryAt(row).value, 0x12);
  EXPECT_EQ(table.IsIdentInTable("Loop", definedSymbol), row);
  int16_t next = table.AddIdentToTable("count", -5, symVariable);
  EXPECT_EQ(next, start + 1);
  EXPECT_EQ(table.EntryAt(next).key, symVariable);
  EXPECT_EQ(table.EntryAt(next).value, -5);
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

TEST(SymbolTable, LongNameIsStoredAsItsFirst21Characters) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  // 25 letters are given and U is the 21st, so V to Y are dropped without any report.
  int16_t row = table.AddIdentToTable("abcdefghijklmnopqrstuvwxy", 1, symConstant);
  ASSERT_NE(row, 0);
  EXPECT_EQ(table.EntryAt(row).id, "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(table.IsIdentInTable("abcdefghijklmnopqrstu", definedSymbol), row);
}

TEST(SymbolTable, DuplicatesOfPredefinedAndUserSymbolsAreRefused) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  ASSERT_NE(table.AddIdentToTable("LOOP", 1, symLabel), 0);
  int16_t end = table.UserIdEnd();
  // Three spellings of a predefined name and two of the user symbol: the duplicate test covers
  // both groups of rows and ignores case.
  for (const char* name : {"status", "STATUS", "Status", "loop", "LOOP"}) {
    EXPECT_EQ(table.AddIdentToTable(name, 9, symConstant), 0) << name;
    // Taking the reports empties the queue, so each round must find exactly its own one.
    EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{"Duplicate Label"}) << name;
  }
  EXPECT_EQ(table.UserIdEnd(), end);
  // The refused calls passed 9; the first definition's value must still be there.
  EXPECT_EQ(table.EntryAt(table.IsIdentInTable("LOOP", definedSymbol)).value, 1);
  // The count by severity is not reset by taking the reports, so it adds up one for each of the
  // five refusals.
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 5);
}

TEST(SymbolTable, SymbolsBeforeAnyProcessorAreRefused) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(0);
  EXPECT_EQ(table.ProcessorKind(), procUNDEFINED);
  EXPECT_EQ(table.AddIdentToTable("LOOP", 0, symLabel), 0);
  EXPECT_EQ(unit.TakeReports(),
            std::vector<std::string>{"DEVICE directive must appear prior to this point"});
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 1);
  // After a start with code 0 the processor can still be named once, and that lifts the refusal
  // for the very same symbol.
  ASSERT_EQ(table.DefineProcessor(P16C57), PASSED);
  EXPECT_EQ(table.ProcessorKind(), P16C57);
  EXPECT_NE(table.AddIdentToTable("LOOP", 0, symLabel), 0);
  // The earlier report was already taken, so an empty list shows that the second attempt added
  // none.
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{});
}

TEST(SymbolTable, FullTableRefusesTheNextSymbol) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  int added = 0;
  // Ends only because each accepted symbol moves the end up by one. The fatal check inside keeps a
  // refused symbol from turning this into an endless loop.
  while (table.UserIdEnd() < kSymbolRows) {
    ASSERT_NE(table.AddIdentToTable("S" + std::to_string(added), static_cast<int16_t>(added),
                                    symConstant),
              0);
    ++added;
  }
  // Every row from the first user row to the last row of the table is usable; none is held back.
  EXPECT_EQ(added, kSymbolRows - table.UserIdStart());
  EXPECT_EQ(table.EntryAt(kSymbolRows - 1).id, "S" + std::to_string(added - 1));
  EXPECT_EQ(table.AddIdentToTable("ONEMORE", 0, symLabel), 0);
  // The capacity test comes before the duplicate test.
  EXPECT_EQ(table.AddIdentToTable("S0", 0, symLabel), 0);
  // S0 already exists, yet its report is the overflow and not "Duplicate Label", which fixes the
  // order of the two tests.
  EXPECT_EQ(unit.TakeReports(),
            (std::vector<std::string>{"Symbol table overflow", "Symbol table overflow"}));
  EXPECT_EQ(table.UserIdEnd(), kSymbolRows);
  EXPECT_EQ(table.IsIdentInTable("ONEMORE", definedSymbol), -1);
}

TEST(SymbolTable, SetValueChangesUserRowsOnly) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  int16_t row = table.AddIdentToTable("V", 1, symVariable);
  ASSERT_NE(row, 0);
  EXPECT_EQ(table.SetValue(row, 42), PASSED);
  EXPECT_EQ(table.EntryAt(row).value, 42);
  // Not a user row: predefined rows, directive rows, the free row and beyond.
  int16_t status = table.IsIdentInTable("STATUS", definedSymbol);
  // The rows at each edge of the user range: the last predefined row just below it and the free
  // row just above it, which is still empty and so not writable. Row 0 is ORG, and -1 is what a
  // failed lookup returns, so passing that on unchecked must not write anywhere.
  const int16_t others[] = {status,     int16_t(kPredefStart), int16_t(table.UserIdStart() - 1),
                            int16_t(0), table.UserIdEnd(),     int16_t(kSymbolRows - 1),
                            int16_t(-1)};
  for (int16_t other : others) {
    EXPECT_EQ(table.SetValue(other, 99), FAILED) << other;
  }
  // Still the value from the definition file and not the 99 that was tried.
  EXPECT_EQ(table.EntryAt(status).value, 3);
  EXPECT_EQ(table.EntryAt(0).value, 0);
  // A refused SetValue shows only in its result; nothing is reported to the user.
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

TEST(SymbolTable, NamesAreSignificantTo21Characters) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  const std::string name = "LONG_NAME_OF_A_SYMBOL_X";  // 23 characters
  int16_t row = table.AddIdentToTable(name, 1, symConstant);
  ASSERT_NE(row, 0);
  EXPECT_EQ(table.IsIdentInTable(name, definedSymbol), row);
  // Differs from the stored name in case and in its 23rd character only, which is past the cut, so
  // it finds the same row. Lookups must shorten the name just as adding does.
  EXPECT_EQ(table.IsIdentInTable("long_name_of_a_symbol_Y", definedSymbol), row);
  EXPECT_EQ(table.IsIdentInTable("LONG_NAME_OF_A_SYMBOL", definedSymbol), row);
  // Cut to 21 characters this is LONG_NAME_OF_A_SYMBOL again, so it counts as a duplicate although
  // the full spellings differ.
  EXPECT_EQ(table.AddIdentToTable("LONG_NAME_OF_A_SYMBOL_QQ", 2, symConstant), 0);
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{"Duplicate Label"});
  EXPECT_EQ(table.UserIdEnd(), row + 1);
}

// A processor code and the state expected after loading it. Code 0 is fine but loads nothing, so
// ok is 1 with word size 0; an unknown code also loads nothing but gives ok 0.
struct TCodeRow {
  int16_t code;
  TProcKind kind;
  int16_t ok;
  int16_t wordSize;  // bits per instruction word; 0: nothing loaded
};

// Found by the test framework through the argument's type, so it must stay in the same namespace
// as TCodeRow. A failing case is then named by its code instead of a dump of bytes.
void PrintTo(const TCodeRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.code); }

// Mostly the two ends of each accepted range with the codes just outside. Codes 5 to 25 run
// through five kinds without a gap, so 9 and 10 are on either side of a border. In the later rows
// the kind is the code less 63 from 70 to 75 (73 gives 10) and the code less 67 from 80 to 83 (83
// gives 16).
const TCodeRow kCodes[] = {
    {0, procUNDEFINED, 1, 0},
    {5, P16C54, 1, 12},
    {7, P16C54, 1, 12},
    {9, P16C54, 1, 12},
    {10, P16C55, 1, 12},
    {13, P16C55, 1, 12},
    {14, P16C56, 1, 12},
    {17, P16C56, 1, 12},
    {18, P16C57, 1, 12},
    {21, P16C57, 1, 12},
    {22, P16C58, 1, 12},
    {25, P16C58, 1, 12},
    {30, P16C71, 1, 14},
    {31, P16C71, 1, 14},
    {40, P16C71, 1, 14},
    {50, P16C71, 1, 14},
    {60, P17C42, 1, 16},
    {61, P17C42, 1, 16},
    {1, procUNDEFINED, 0, 0},
    {4, procUNDEFINED, 0, 0},
    {26, procUNDEFINED, 0, 0},
    {29, procUNDEFINED, 0, 0},
    {32, procUNDEFINED, 0, 0},
    {41, procUNDEFINED, 0, 0},
    {62, procUNDEFINED, 0, 0},
    {-1, procUNDEFINED, 0, 0},
    {255, procUNDEFINED, 0, 0},
    // The processors after the first seven, one code each.
    {70, TProcKind(7), 1, 12},
    {73, TProcKind(10), 1, 12},
    {75, TProcKind(12), 1, 12},
    {80, TProcKind(13), 1, 14},
    {83, TProcKind(16), 1, 14},
    {69, procUNDEFINED, 0, 0},
    {76, procUNDEFINED, 0, 0},
    {79, procUNDEFINED, 0, 0},
    {84, procUNDEFINED, 0, 0},
};

// Carries no state of its own; each case builds its own context from its row.
class ProcessorCode : public ::testing::TestWithParam<TCodeRow> {};

TEST_P(ProcessorCode, ChoosesKindAndFiles) {
  const TCodeRow& row = GetParam();
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(row.code);
  EXPECT_EQ(table.IsOk(), row.ok);
  EXPECT_EQ(table.ProcessorKind(), row.kind);
  EXPECT_EQ(unit.ctx.instructionSize, row.wordSize);
  // A word size other than 0 stands for a load. The opcode count, the start of the user rows and
  // the lookup of NOP must all agree with it, so a partial load would fail one of them.
  bool loaded = row.wordSize != 0;
  EXPECT_EQ(table.OpcodeCount() > 0, loaded);
  EXPECT_EQ(table.UserIdStart() > kPredefStart, loaded);
  EXPECT_EQ(table.IsIdentInTable("NOP", opcodeSymbol) >= 0, loaded);
  if (loaded) {
    EXPECT_EQ(unit.StatusText(), "Loading the Predefined Symbols File");
  }
}

// Without this the parameterized test would have no rows to run on.
INSTANTIATE_TEST_SUITE_P(Codes, ProcessorCode, ::testing::ValuesIn(kCodes));

TEST(SymbolTable, DefineProcessorAfterALoadFailsSilently) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(5);
  // Loading has left its own status message; clearing it first makes an empty text below prove
  // that the refused call wrote nothing.
  unit.host.status.clear();
  EXPECT_EQ(table.DefineProcessor(P16C56), FAILED);
  // A refusal must leave the first processor whole, both its kind and its mnemonics.
  EXPECT_EQ(table.ProcessorKind(), P16C54);
  EXPECT_GE(table.IsIdentInTable("MOVLW", opcodeSymbol), 0);
  EXPECT_TRUE(unit.host.status.empty());
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

TEST(SymbolTable, DefineProcessorBeforeALoad) {
  // The processor asked for, the result, and the kind and word size left behind. After a failure
  // the last two must be as if nothing had been asked.
  struct Row {
    TProcKind asked;
    tagPass result;
    TProcKind kind;
    int16_t wordSize;
  };
  // P17C42 is refused here although code 60 loads it at the start. The last row uses the size of
  // the processor list, which is one past its last index, to test the upper bound.
  for (const Row& row :
       {Row{P16C54, PASSED, P16C54, 12}, Row{P16C56, PASSED, P16C56, 12},
        Row{P16C58, PASSED, P16C58, 12}, Row{P16C71, PASSED, P16C71, 14},
        Row{P17C42, FAILED, procUNDEFINED, 0}, Row{procUNDEFINED, FAILED, procUNDEFINED, 0},
        Row{TProcKind(9), PASSED, TProcKind(9), 12}, Row{TProcKind(16), PASSED, TProcKind(16), 14},
        Row{TProcKind(17), PASSED, TProcKind(17), 12},
        Row{static_cast<TProcKind>(asmlib::Processors().size()), FAILED, procUNDEFINED, 0}}) {
    // A new context for each row, because a table accepts only one processor this way.
    unit::TUnitContext unit;
    TSymbolTable& table = unit.LoadProcessor(0);
    EXPECT_EQ(table.DefineProcessor(row.asked), row.result) << row.asked;
    EXPECT_EQ(table.ProcessorKind(), row.kind) << row.asked;
    EXPECT_EQ(unit.ctx.instructionSize, row.wordSize) << row.asked;
    EXPECT_EQ(table.OpcodeCount() > 0, row.result == PASSED) << row.asked;
  }
}

TEST(SymbolTable, SecondDefineProcessorFails) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(0);
  ASSERT_EQ(table.DefineProcessor(P16C71), PASSED);
  // The first choice came from DefineProcessor and not from a start code, and it is just as final:
  // kind and word size stay those of P16C71.
  EXPECT_EQ(table.DefineProcessor(P16C54), FAILED);
  EXPECT_EQ(table.ProcessorKind(), P16C71);
  EXPECT_EQ(unit.ctx.instructionSize, 14);
}

TEST(SymbolTable, DefinitionFilesComeFromTheLibrarysDirectory) {
  std::string dir = TSymbolTable::LibraryDirectory();
  ASSERT_FALSE(dir.empty());
  // File names are appended directly to this directory, so it has to end in a slash.
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(picmac_test::FileExists(dir + "pic16c5x.mn"));
  // A file of the same name in the current directory is not used.
  picmac_test::TempDir elsewhere;
  // A decoy that defines just the opcode ONLY. If it were read in place of the real file, ONLY
  // would be found and MOVLW would not.
  picmac_test::WriteFile(elsewhere.File("pic16c5x.mn"), "12\nONLY 000000000000 1\n");
  unit::TUnitContext unit;
  // A pointer, because the table has to be loaded inside the block, where the other directory is
  // current, but is examined after it.
  TSymbolTable* loaded = nullptr;
  {
    picmac_test::TWorkingDirectory inElsewhere(elsewhere.Path());
    loaded = &unit.LoadProcessor(5);
  }
  TSymbolTable& table = *loaded;
  EXPECT_EQ(table.IsOk(), 1);
  EXPECT_EQ(table.IsIdentInTable("ONLY", opcodeSymbol), -1);
  EXPECT_GE(table.IsIdentInTable("MOVLW", opcodeSymbol), 0);
}

TEST(SymbolTable, PredefinedSymbolsOfTheSixteenC71) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(30);
  // A register the 12-bit parts do not have.
  EXPECT_GE(table.IsIdentInTable("INTCON", definedSymbol), kPredefStart);
  // A second context, since the first one already has its processor and would refuse another.
  unit::TUnitContext other;
  EXPECT_EQ(other.LoadProcessor(5).IsIdentInTable("INTCON", definedSymbol), -1);
}

}  // namespace

// A syntax's own rules: names in their case and of any length, 32-bit
// values, more rows, and no predefined names (the processor named after
// the first symbols).
namespace {

// The rules are changed on a table that already has a processor loaded, so the test also shows
// what SetRules drops and what it keeps.
TEST(SymbolTable, RulesOfAnotherSyntax) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(30);
  ASSERT_NE(table.IsIdentInTable("STATUS", definedSymbol), -1);
  TSymbolRules rules;
  rules.foldCase = false;
  // npos means no cut at all, so names count in full length.
  rules.significant = std::string::npos;
  rules.rows = 1000;
  rules.predefinedNames = false;
  table.SetRules(rules);
  EXPECT_EQ(table.IsIdentInTable("STATUS", definedSymbol), -1);  // forgotten
  EXPECT_NE(table.IsIdentInTable("movlw", opcodeSymbol), -1);    // mnemonics stay, in any case

  const std::string longName = "a_name_much_longer_than_twenty_one_characters";
  int16_t lab = table.AddIdentToTable("lab", 1, symLabel);
  int16_t Lab = table.AddIdentToTable("Lab", 2, symLabel);
  // Needs more than 16 bits, so a value narrowed on its way into the table would come back
  // changed.
  int16_t big = table.AddIdentToTable(longName, 0x12345678, symConstant);
  EXPECT_NE(lab, Lab);
  EXPECT_EQ(table.IsIdentInTable("lab", definedSymbol), lab);
  EXPECT_EQ(table.IsIdentInTable("Lab", definedSymbol), Lab);
  // With case folding off, a third spelling matches neither of the two symbols stored above.
  EXPECT_EQ(table.IsIdentInTable("LAB", definedSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable(longName, definedSymbol), big);
  // The first 21 characters no longer stand for the whole name.
  EXPECT_EQ(table.IsIdentInTable(longName.substr(0, 21), definedSymbol), -1);
  EXPECT_EQ(table.EntryAt(big).id, longName);
  EXPECT_EQ(table.EntryAt(big).value, 0x12345678);

  // The row limit now comes from the rules and counts the whole table, not just the user symbols:
  // filling stops when the end reaches 1000, and the next symbol is refused with 0.
  for (int i = 0; table.UserIdEnd() < 1000; ++i)
    ASSERT_NE(table.AddIdentToTable("n" + std::to_string(i), i, symConstant), 0) << i;
  EXPECT_EQ(table.AddIdentToTable("one_too_many", 0, symConstant), 0);

  // Changes the processor after one is loaded, and to a kind that DefineProcessor refuses. Only
  // the mnemonics are replaced, so symbols defined earlier keep their rows.
  EXPECT_EQ(table.LoadProcessorMnemonics(P17C42), PASSED);
  EXPECT_EQ(table.ProcessorKind(), P17C42);
  EXPECT_NE(table.IsIdentInTable("MOVFP", opcodeSymbol), -1);
  EXPECT_EQ(table.IsIdentInTable("lab", definedSymbol), lab);  // the user symbols stay
}

TEST(SymbolTable, WithoutPredefinedNamesSymbolsComeBeforeAnyProcessor) {
  unit::TUnitContext unit;
  TSymbolTable& table = unit.LoadProcessor(0);
  EXPECT_EQ(table.AddIdentToTable("early", 1, symConstant), 0);  // picmac's rule: after DEVICE
  TSymbolRules rules;
  // With no predefined names there is nothing a later load could add that would clash with user
  // symbols, and the demand for a processor first is dropped. The same call that just returned 0
  // now succeeds.
  rules.predefinedNames = false;
  table.SetRules(rules);
  EXPECT_NE(table.AddIdentToTable("early", 1, symConstant), 0);
}

}  // namespace
