// Reading processor definition files: the mnemonic file and the predefined
// symbol file, well formed and malformed.
#include <gtest/gtest.h>

#include <string>

#include "symbols/core_table.h"
#include "symbols/symbol_table.h"
#include "unit_support.h"

namespace {

using namespace asmlib;
using picmac_test::WriteFile;

// A table with no processor yet, and a directory for definition files.
class DefinitionFiles : public ::testing::Test {
 protected:
  // The table is made on first use by loading processor code 0, and later calls return that same
  // table. A test can therefore load a file and then query the result through Table() without
  // keeping a reference.
  TSymbolTable& Table() {
    if (!unit.ctx.mSymbols) unit.LoadProcessor(0);
    return *unit.ctx.mSymbols;
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir.File(name);
    WriteFile(path, text);
    return path;
  }
  // The path is kept in mnPath because the expected messages quote it and one test loads the same
  // file a second time. LoadSymbols does the same with pdsPath.
  tagPass LoadMnemonics(const std::string& text) {
    mnPath = Write("test.mn", text);
    return Table().LoadMnemonics(mnPath);
  }
  tagPass LoadSymbols(const std::string& text) {
    pdsPath = Write("test.pds", text);
    return Table().LoadPredefinedSymbols(pdsPath);
  }

  unit::TUnitContext unit;
  picmac_test::TempDir dir;
  std::string mnPath, pdsPath;
};

// The first line is the word size and takes no index, so NOP is opcode 0, movlw 1 and Bsf 2. Names
// keep the case they were written in, while the lookup ignores case: "MOVLW" finds the entry
// stored as "movlw".
TEST_F(DefinitionFiles, MnemonicsAreReadInFileOrder) {
  ASSERT_EQ(LoadMnemonics("12\nNOP 000000000000 1\nmovlw 1100kkkkkkkk 3\nBsf 0101bbbfffff 4\n"),
            PASSED);
  TSymbolTable& table = Table();
  EXPECT_EQ(unit.ctx.instructionSize, 12);
  EXPECT_EQ(table.OpcodeCount(), 3);
  EXPECT_EQ(table.OpcodeAt(1).id, "movlw");
  EXPECT_EQ(table.OpcodeAt(1).field, "1100kkkkkkkk");
  EXPECT_EQ(table.OpcodeAt(1).type, 3);
  EXPECT_EQ(table.IsIdentInTable("MOVLW", opcodeSymbol), 1);
  EXPECT_EQ(table.IsIdentInTable("bsf", opcodeSymbol), 2);
  EXPECT_EQ(table.IsIdentInTable("NOP", opcodeSymbol), 0);
  // A successful load leaves its progress text as the last status, whereas a failed one replaces
  // it with the reason.
  EXPECT_EQ(unit.StatusText(), "Loading the Mnemonics File");
}

// With a word size of 16 the template must come back with all 16 characters, including one made of
// zeros alone, which shows that it is held as text and not as a number.
TEST_F(DefinitionFiles, SixteenBitTemplateIsKeptWhole) {
  ASSERT_EQ(LoadMnemonics("16\nMOVLW 10110000kkkkkkkk 3\nNOP 0000000000000000 1\n"), PASSED);
  EXPECT_EQ(Table().OpcodeAt(0).field, "10110000kkkkkkkk");
  EXPECT_EQ(Table().OpcodeAt(1).field, "0000000000000000");
  EXPECT_EQ(Table().OpcodeAt(1).id, "NOP");
}

// Blank lines take no index, so CLRW is opcode 1 although it stands on the fifth line. The symbol
// file has no word size line, and a blank line may even come first. Both loads go to one table, as
// each kind of file is accepted once.
TEST_F(DefinitionFiles, BlankLinesAndDosLineEndsAreAccepted) {
  ASSERT_EQ(LoadMnemonics("12\r\n\r\nNOP 000000000000 1\r\n\nCLRW 000001000000 1\r\n\n"), PASSED);
  EXPECT_EQ(Table().OpcodeCount(), 2);
  EXPECT_EQ(Table().OpcodeAt(1).field, "000001000000");
  ASSERT_EQ(LoadSymbols("\r\n98 INDF 0\r\n\r\n98 FSR 4\r\n"), PASSED);
  EXPECT_EQ(Table().EntryAt(kPredefStart + 1).id, "FSR");
  EXPECT_EQ(Table().EntryAt(kPredefStart + 1).value, 4);
}

// One hundred records is the highest accepted count, the last one getting index 99. The
// MoreThanHundred row below tests the other side of this limit.
TEST_F(DefinitionFiles, HundredMnemonicsFit) {
  std::string text = "12\n";
  for (int i = 0; i < 100; ++i) text += "M" + std::to_string(i) + " 000000000000 1\n";
  ASSERT_EQ(LoadMnemonics(text), PASSED);
  EXPECT_EQ(Table().OpcodeCount(), 100);
  EXPECT_EQ(Table().IsIdentInTable("M99", opcodeSymbol), 99);
}

// The name becomes part of the test's name, and line is the line the message must give, counted
// from 1.
struct TMalformedRow {
  const char* name;
  std::string text;
  int line;
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it a row would be
// shown as raw bytes of the struct.
void PrintTo(const TMalformedRow& row, std::ostream* os) {
  *os << ::testing::PrintToString(row.name);
}

std::string ManyMnemonics(int count) {
  std::string text = "12\n";
  for (int i = 0; i < count; ++i) text += "M" + std::to_string(i) + " 000000000000 1\n";
  return text;
}

const TMalformedRow kBadMnemonicFiles[] = {
    {"IncompleteRecord", "12\nNOP 000000000000\n", 2},
    {"MissingTemplate", "12\nNOP\n", 2},
    {"TextAfterRecord", "12\nNOP 000000000000 1 extra\n", 2},
    {"TemplateTooShort", "12\nNOP 00000000000 1\n", 2},
    {"TemplateTooLong", "12\nNOP 0000000000000 1\n", 2},
    {"TemplateBadCharacter", "12\nNOP 00000000000_ 1\n", 2},
    {"TemplateDigitTwo", "12\nNOP 000000000002 1\n", 2},
    {"TypeZero", "12\nNOP 000000000000 0\n", 2},
    {"TypePastTheHighestPattern",
     "12\nNOP 000000000000 " + std::to_string(asmlib::HighestOperandPattern() + 1) + "\n", 2},
    {"TypeNotANumber", "12\nNOP 000000000000 x\n", 2},
    {"LaterLineBad", "12\nNOP 000000000000 1\nCLRW 0 1\n", 3},
    {"LineCountsBlankLines", "12\n\nNOP 000000000000 1\n\nCLRW 0 1\n", 5},
    {"WordSizeNotANumber", "abc\nNOP 000000000000 1\n", 1},
    {"WordSizeTooLarge", "17\n", 1},
    {"TextAfterWordSize", "12 13\nNOP 000000000000 1\n", 1},
    {"MnemonicTooLong", "12\nABCDEFGHIJKLMNOPQRSTU 000000000000 1\n", 2},
    {"MoreThanHundred", ManyMnemonics(101), 102},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one inherited from DefinitionFiles.
class BadMnemonicFile : public DefinitionFiles,
                        public ::testing::WithParamInterface<TMalformedRow> {};

// The wording of the reason is left open: the message must begin with the file and line and have
// something after them. The count of 1 shows that the cursor was restored once for the failure.
TEST_P(BadMnemonicFile, IsRefusedNamingFileAndLine) {
  EXPECT_EQ(LoadMnemonics(GetParam().text), FAILED);
  std::string prefix =
      "Invalid mnemonics file " + mnPath + ", line " + std::to_string(GetParam().line) + ": ";
  EXPECT_EQ(unit.StatusText().substr(0, prefix.size()), prefix) << unit.StatusText();
  EXPECT_GT(unit.StatusText().size(), prefix.size());
  EXPECT_EQ(unit.host.restored, 1);
}

// GoogleTest builds test names from these strings, so the row names have to be unique within the
// table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, BadMnemonicFile, ::testing::ValuesIn(kBadMnemonicFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty file lacks even the word size. The test asks for the malformed-file message but leaves
// open which line number it gives.
TEST_F(DefinitionFiles, EmptyMnemonicFileIsRefused) {
  EXPECT_EQ(LoadMnemonics(""), FAILED);
  std::string prefix = "Invalid mnemonics file " + mnPath + ", line ";
  EXPECT_EQ(unit.StatusText().substr(0, prefix.size()), prefix);
}

// The path is built but no file is written there, so this reaches the message for a file that
// can't be opened, which names no line.
TEST_F(DefinitionFiles, MissingMnemonicFile) {
  std::string path = dir.File("absent.mn");
  EXPECT_EQ(Table().LoadMnemonics(path), FAILED);
  EXPECT_EQ(unit.StatusText(), "Can't find mnemonics file " + path);
  EXPECT_EQ(unit.host.restored, 1);
}

// The same valid file is refused the second time, so the refusal comes from the table's state and
// not from the content. The opcode of the first load stays in place.
TEST_F(DefinitionFiles, SecondMnemonicLoadIsRefused) {
  ASSERT_EQ(LoadMnemonics("12\nNOP 000000000000 1\n"), PASSED);
  EXPECT_EQ(Table().LoadMnemonics(mnPath), FAILED);
  EXPECT_EQ(unit.StatusText(), "Processor type already defined");
  EXPECT_EQ(Table().OpcodeCount(), 1);
}

// Values are kept as signed 16-bit numbers while the file may use either the signed or the
// unsigned form: 65535 is stored as 65535 - 65536 = -1, and -32768 is kept as it is. Types 97 and
// 99 become symLabel and symVariable. The five rows occupy kPredefStart to kPredefStart + 4, so
// user symbols begin at kPredefStart + 5.
TEST_F(DefinitionFiles, PredefinedSymbolsAreStoredAsWritten) {
  ASSERT_EQ(LoadSymbols("98 INDF 0\n99 MixedCase 5\n97 Lab -1\n98 Big 65535\n98 Low -32768\n"),
            PASSED);
  TSymbolTable& table = Table();
  EXPECT_EQ(table.UserIdStart(), kPredefStart + 5);
  EXPECT_EQ(table.UserIdEnd(), kPredefStart + 5);
  const TSymbolTableEntry& mixed = table.EntryAt(kPredefStart + 1);
  EXPECT_EQ(mixed.id, "MixedCase");
  EXPECT_EQ(mixed.key, symVariable);
  EXPECT_EQ(mixed.value, 5);
  EXPECT_EQ(table.IsIdentInTable("MIXEDCASE", definedSymbol), kPredefStart + 1);
  EXPECT_EQ(table.EntryAt(kPredefStart + 2).key, symLabel);
  EXPECT_EQ(table.EntryAt(kPredefStart + 2).value, -1);
  EXPECT_EQ(table.EntryAt(kPredefStart + 3).value, -1);
  EXPECT_EQ(table.EntryAt(kPredefStart + 4).value, -32768);
  EXPECT_EQ(unit.StatusText(), "Loading the Predefined Symbols File");
  // User symbols follow the predefined ones.
  EXPECT_EQ(table.AddIdentToTable("mine", 1, symLabel), kPredefStart + 5);
}

// A repeated name is no error in this file, even when it differs in case. The lookup returns the
// first row, so the value 1 of REG is the one in effect.
TEST_F(DefinitionFiles, FirstOfTwoEqualNamesWins) {
  ASSERT_EQ(LoadSymbols("98 REG 1\n98 reg 2\n"), PASSED);
  EXPECT_EQ(Table().IsIdentInTable("Reg", definedSymbol), kPredefStart);
}

std::string ManySymbols(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "98 S" + std::to_string(i) + " " + std::to_string(i) + "\n";
  return text;
}

// The 241 rows run from kPredefStart to kSymbolRows - 1, which leaves no room for a user symbol.
// AddIdentToTable then returns 0 as its sign of failure and queues the overflow error.
TEST_F(DefinitionFiles, TwoHundredFortyOneSymbolsFillTheTable) {
  ASSERT_EQ(LoadSymbols(ManySymbols(241)), PASSED);
  EXPECT_EQ(Table().UserIdEnd(), kSymbolRows);
  EXPECT_EQ(Table().IsIdentInTable("S240", definedSymbol), kSymbolRows - 1);
  EXPECT_EQ(Table().AddIdentToTable("MORE", 0, symLabel), 0);
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{"Symbol table overflow"});
}

// Types 97 to 99 are accepted, so 96 and 100 lie just outside. -32769 is one below the lowest
// value, and 70000 is above the highest, 65535. LaterLineBad and MoreThan241 have good records
// ahead of the bad one, which gives the test below something to find if a partial load were kept.
const TMalformedRow kBadSymbolFiles[] = {
    {"IncompleteRecord", "98 X\n", 1},
    {"TextAfterRecord", "98 X 1 2\n", 1},
    {"TypeBelowRange", "96 X 1\n", 1},
    {"TypeAboveRange", "100 X 1\n", 1},
    {"TypeNotANumber", "b X 1\n", 1},
    {"ValueTooLarge", "98 X 70000\n", 1},
    {"ValueTooSmall", "98 X -32769\n", 1},
    {"ValueNotANumber", "98 X abc\n", 1},
    {"NameTooLong", "98 ABCDEFGHIJKLMNOPQRSTUV 1\n", 1},
    {"LaterLineBad", "98 A 1\n\n98 B\n", 3},
    {"MoreThan241", ManySymbols(242), 242},
};

class BadSymbolFile : public DefinitionFiles,
                      public ::testing::WithParamInterface<TMalformedRow> {};

TEST_P(BadSymbolFile, IsRefusedNamingFileAndLineAndLeavesNothing) {
  EXPECT_EQ(LoadSymbols(GetParam().text), FAILED);
  std::string prefix = "Invalid pre-defined symbols file " + pdsPath + ", line " +
                       std::to_string(GetParam().line) + ": ";
  EXPECT_EQ(unit.StatusText().substr(0, prefix.size()), prefix) << unit.StatusText();
  EXPECT_EQ(unit.host.restored, 1);
  // "A" comes from LaterLineBad and "S0" from MoreThan241, both read before the faulty line. An
  // index of -1 means not found, and the unchanged UserIdStart shows that the rows are free again.
  EXPECT_EQ(Table().IsIdentInTable("A", definedSymbol), -1);
  EXPECT_EQ(Table().IsIdentInTable("S0", definedSymbol), -1);
  EXPECT_EQ(Table().UserIdStart(), kPredefStart);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSymbolFile, ::testing::ValuesIn(kBadSymbolFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The two files fail independently: a missing symbol file leaves the mnemonics loaded before it in
// the table.
TEST_F(DefinitionFiles, MissingSymbolFileAfterGoodMnemonics) {
  ASSERT_EQ(LoadMnemonics("12\nNOP 000000000000 1\n"), PASSED);
  std::string path = dir.File("absent.pds");
  EXPECT_EQ(Table().LoadPredefinedSymbols(path), FAILED);
  EXPECT_EQ(unit.StatusText(), "Can't find pre-defined symbols file " + path);
  EXPECT_EQ(Table().IsIdentInTable("NOP", opcodeSymbol), 0);
}

// The refusal keeps the one symbol of the first load, so user symbols still start one row after
// kPredefStart.
TEST_F(DefinitionFiles, SecondSymbolLoadIsRefused) {
  ASSERT_EQ(LoadSymbols("98 A 1\n"), PASSED);
  EXPECT_EQ(Table().LoadPredefinedSymbols(pdsPath), FAILED);
  EXPECT_EQ(unit.StatusText(), "Processor type already defined");
  EXPECT_EQ(Table().UserIdStart(), kPredefStart + 1);
}

// The shipped files themselves must pass the reader's checks.
TEST(ShippedDefinitionFiles, AllPairsLoad) {
  // A table takes its definition files once, so each processor code gets a context of its own.
  for (int16_t code : {5, 30, 60}) {
    unit::TUnitContext unit;
    TSymbolTable& table = unit.LoadProcessor(code);
    EXPECT_EQ(table.IsOk(), 1) << code << ": " << unit.StatusText();
    for (int16_t i = 0; i < table.OpcodeCount(); ++i) {
      const tagMnemonic& m = table.OpcodeAt(i);
      // These two checks tie the file to the code that uses it: a template must have one character
      // for each bit of the instruction word, and its type must have an operand pattern.
      EXPECT_EQ(static_cast<int>(m.field.size()), unit.ctx.instructionSize) << m.id;
      EXPECT_NE(FindOperandPattern(m.type), nullptr) << m.id;
    }
  }
}

}  // namespace
