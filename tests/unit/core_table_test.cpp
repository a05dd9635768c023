// The encoder's data: the bit template's fields, and the description of each
// core, which must agree with the mnemonic file it describes.
#include "symbols/core_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "asmlib/processors.h"
#include "assembler/word_template.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

// A template has one character per bit: 0 and 1 are fixed, and a letter marks a bit of the operand
// with that letter. The operands are filled in the order given.
struct TFillCase {
  const char* name;
  const char* field;
  int size;
  std::vector<std::pair<char, int16_t>> operands;
  uint16_t word;
};

// In RegisterAndDestination f = 12 is 01100 and d = 1, so 000111dfffff becomes 000111101100, or
// 0x1EC. Values too wide are cut to their low bits: 300 is 0x12C and leaves 0x2C in eight bits. A
// letter missing from the template changes nothing, and a letter's second run stays zero.
const TFillCase kFillCases[] = {
    {"TemplateAlone", "000000000011", 12, {}, 0x003},
    {"RegisterAndDestination", "000111dfffff", 12, {{'f', 12}, {'d', 1}}, 0x1EC},
    {"ValueKeepsItsLowBits", "1100kkkkkkkk", 12, {{'k', 300}}, 0xC2C},
    {"NegativeFillsTheField", "000111dfffff", 12, {{'f', -1}}, 0x1DF},
    {"LetterNotInTemplate", "0000011fffff", 12, {{'f', 3}, {'d', 1}}, 0x063},
    {"FirstRunOfALetterOnly", "kkkk0000kkkk", 12, {{'k', 0xF}}, 0xF00},
    {"SixteenBitField", "kkkkkkkkkkkkkkkk", 16, {{'k', -2}}, 0xFFFE},
    {"TwoFieldsOfOneWord", "011fffffpppppppp", 16, {{'p', 0x13}, {'f', 0x1F}}, 0x7F13},
    {"LetterAfterAnother", "00bbbfffffffbbbb", 16, {{'b', 5}, {'f', 0x7F}}, 0x2FF0},
};

class WordTemplate : public ::testing::TestWithParam<TFillCase> {};

TEST_P(WordTemplate, LaysOperandsOverTheTemplate) {
  const TFillCase& c = GetParam();
  std::string field = c.field;
  TWordTemplate word(field, c.size);
  for (const auto& [letter, value] : c.operands) word.Fill(letter, value);
  EXPECT_EQ(word.Word(), c.word);
  // A mnemonic's template compiled when it is loaded gives the same word
  // and the same field widths.
  tagMnemonic mnemonic;
  mnemonic.field = field;
  // Compile works from field, so field has to be set first.
  mnemonic.Compile();
  EXPECT_TRUE(mnemonic.compiled);
  TWordTemplate compiled(mnemonic, c.size);
  for (const auto& [letter, value] : c.operands) compiled.Fill(letter, value);
  EXPECT_EQ(compiled.Word(), c.word);
  for (char letter : field) {
    // Fixed bits belong to no operand and have no width to compare.
    if (letter == '0' || letter == '1') continue;
    EXPECT_EQ(compiled.Width(letter), FieldWidth(field, letter)) << letter;
  }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fills, WordTemplate, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long operand laid over every run of its letter, low bits first or last,
// the same from the template's text and from its compiled form.
struct TRunsCase {
  const char* name;
  const char* field;
  char letter;
  uint32_t value;
  bool lowFirst;
  // For a template of 32 bits the first word is in the upper half; one of 16 bits uses the lower
  // half only.
  uint32_t words;
};

// The runs are 8 and 12 bits wide in the first two rows. With the low bits first, 0x12345 puts
// 0x45 in the first run and 0x123 in the second; with them last it is 0x12 and 0x345. Only the
// first four runs take bits, so in the last row the fifth k stays zero.
const TRunsCase kRunsCases[] = {
    {"LowBitsInTheFirstWord", "11101111kkkkkkkk1111kkkkkkkkkkkk", 'k', 0x12345, true, 0xEF45F123},
    {"LowBitsInTheLastWord", "11101111kkkkkkkk1111kkkkkkkkkkkk", 'k', 0x12345, false, 0xEF12F345},
    {"OneRunOfTwo", "1100ffffffffffff1111gggggggggggg", 'f', 0xABC, true, 0xCABCF000},
    {"ThreeRunsLowLast", "kk00kk00kkkk0000", 'k', 0x96, false, 0x8460},
    {"ThreeRunsLowFirst", "kk00kk00kkkk0000", 'k', 0x96, true, 0x8490},
    {"FiveRunsFillTheFirstFour", "k0k0k0k0k0000000", 'k', 0x1F, false, 0xAA00},
};

class WordTemplateRuns : public ::testing::TestWithParam<TRunsCase> {};

TEST_P(WordTemplateRuns, LayALongOperandOverEveryRun) {
  const TRunsCase& c = GetParam();
  const std::string field = c.field;
  TWordTemplate word(field, 16);
  word.FillRuns(c.letter, c.value, c.lowFirst);
  EXPECT_EQ(word.Words(), c.words);
  EXPECT_EQ(word.AllWidth(c.letter), AllRunsWidth(field, c.letter));
  tagMnemonic mnemonic;
  mnemonic.field = field;
  mnemonic.Compile();
  ASSERT_TRUE(mnemonic.compiled);
  TWordTemplate compiled(mnemonic, 16);
  compiled.FillRuns(c.letter, c.value, c.lowFirst);
  EXPECT_EQ(compiled.Words(), c.words);
  EXPECT_EQ(compiled.AllWidth(c.letter), AllRunsWidth(field, c.letter));
  // A letter that is not in the template has width 0.
  EXPECT_EQ(compiled.AllWidth('z'), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, WordTemplateRuns, ::testing::ValuesIn(kRunsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Type 0 and the type just above the highest have no pattern. Type 1 has one with no fields, which
// is not the same as a null result.
TEST(OperandPatterns, AreFoundByTheirTypeOnly) {
  EXPECT_EQ(FindOperandPattern(0), nullptr);
  EXPECT_EQ(FindOperandPattern(static_cast<int16_t>(HighestOperandPattern() + 1)), nullptr);
  ASSERT_NE(FindOperandPattern(1), nullptr);
  EXPECT_EQ(FindOperandPattern(1)->count, 0u);
  for (const TOperandPattern& pattern : OperandPatterns()) {
    std::set<char> letters;
    for (const TOperandField& field : pattern.Fields())
      EXPECT_TRUE(letters.insert(field.letter).second)
          << "type " << pattern.type << " names " << field.letter << " twice";
  }
}

// Every processor's mnemonic file has a core description, and what the
// description says of the fields is what the templates hold.
TEST(CoreDescriptions, AgreeWithTheirMnemonicFiles) {
  std::set<std::string> seen;
  for (const TProcessorInfo& processor : Processors()) {
    // Processors may share a mnemonic file; each file is checked once, with the first processor
    // that names it.
    if (!seen.insert(processor.mnemonics).second) continue;
    SCOPED_TRACE(processor.mnemonics);
    const TCoreDescription* core = FindCore(processor.mnemonics);
    ASSERT_NE(core, nullptr);
    // The core is found by the file's name, whatever directory stands before it.
    EXPECT_EQ(FindCore(std::string("/lib/") + processor.mnemonics), core);
    unit::TUnitContext unit;
    TSymbolTable& table = unit.LoadProcessor(HostCodeOf(processor));
    ASSERT_EQ(table.IsOk(), 1) << unit.StatusText();
    EXPECT_STREQ(table.Core().mnemonics, core->mnemonics);
    // These collect the widest register and address fields over all instructions of the file, to
    // be compared with the description after the loop.
    int registerBits = 0, pageBits = 0;
    for (int16_t i = 0; i < table.OpcodeCount(); ++i) {
      const tagMnemonic& m = table.OpcodeAt(i);
      const TOperandPattern* pattern = FindOperandPattern(m.type);
      // Ends the test at once, because the pattern is dereferenced next.
      ASSERT_NE(pattern, nullptr) << m.id;
      for (const TOperandField& field : pattern->Fields()) {
        const bool longAddress = field.kind == TOperandKind::LongAddress;
        // A long address may be split over several runs of its letter, so all of them are counted.
        int width =
            longAddress ? AllRunsWidth(m.field, field.letter) : FieldWidth(m.field, field.letter);
        EXPECT_GT(width, 0) << m.id << " has no field " << field.letter;
        if (field.kind == TOperandKind::Register) registerBits = std::max(registerBits, width);
        if (field.kind == TOperandKind::Address || longAddress)
          pageBits = std::max(pageBits, width);
      }
    }
    // The widths must match exactly: a description that is too wide fails just as one that is too
    // narrow.
    EXPECT_EQ(core->registerBits, registerBits);
    EXPECT_EQ(core->pageBits, pageBits);
    // Word addressed, or byte addressed with the long jumps of two words.
    EXPECT_TRUE(core->addressUnit == 1 || core->addressUnit == 2);
  }
}

// An extra letter before a name is not a directory: without a slash "xpic16c5x.mn" is simply
// another name.
TEST(CoreDescriptions, AnUnknownMnemonicFileHasNone) {
  EXPECT_EQ(FindCore("other.mn"), nullptr);
  EXPECT_EQ(FindCore("xpic16c5x.mn"), nullptr);
}

}  // namespace
