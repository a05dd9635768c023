// The processor definition files are read at run time by a loader that
// accepts no slack, so their layout is checked here, together with their
// agreement with the instruction sets the test suite expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen_sources.h"

#ifndef PICMAC_PROCDEFS_DIR
#error "PICMAC_PROCDEFS_DIR must name the procdefs directory"
#endif

namespace {

namespace fs = std::filesystem;
using gpasm_gen::Family;

// Predefined symbols share the symbol rows with the program's own; this
// leaves most of the 241 rows to the program.
constexpr std::size_t kMaxPredefined = 80;
// These limits are inclusive: a file with exactly 100 mnemonics, or a mnemonic of exactly 20
// characters, still passes.
constexpr std::size_t kMaxMnemonics = 100;
constexpr std::size_t kMnemonicLength = 20;
constexpr std::size_t kNameLength = 21;

// The cast is needed because toupper is undefined for negative char values other than EOF. Both
// tests use the result as a map key, so names that differ only in case count as duplicates.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Rejects the empty string, signs and hex prefixes, so the stoi and stol calls made after this
// check see digits alone.
bool IsDecimal(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Splits on runs of whitespace. A blank line gives an empty vector, and a carriage return counts
// as whitespace, which is why ReadLines has to look for it separately.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The file's lines; the test fails unless the text ends right after the
// newline of its last line and has no blank line.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // EXPECT is used throughout because a failing ASSERT returns without a value and so cannot be
  // used in a non-void function. The lines read are returned even after a failure.
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream buf;
  buf << in.rdbuf();
  const std::string text = buf.str();
  EXPECT_FALSE(text.empty()) << path;
  // Tested on the raw text, since getline returns the last line the same way with or without its
  // newline.
  EXPECT_TRUE(text.empty() || text.back() == '\n') << path << " does not end with a newline";
  std::vector<std::string> lines;
  std::istringstream lines_in(text);
  for (std::string line; std::getline(lines_in, line);) {
    EXPECT_FALSE(Words(line).empty()) << path << ": blank line " << lines.size() + 1;
    EXPECT_EQ(line.find('\r'), std::string::npos) << path << ": carriage return";
    lines.push_back(line);
  }
  return lines;
}

// One line of a mnemonic file after the header: the name, the bit pattern with one character per
// bit, and the operand pattern type.
struct MnRecord {
  std::string mnemonic;
  std::string pattern;
  int type;
};

class ProcDefs : public ::testing::TestWithParam<Family> {
 protected:
  fs::path Dir() const { return fs::path(PICMAC_PROCDEFS_DIR); }
};

// Compares the file with the instruction table in both directions. The first loop checks the form
// of each record and collects it, the second looks up every expected instruction, and the last one
// looks for surplus records.
TEST_P(ProcDefs, MnemonicFileHasTheExpectedInstructionSet) {
  const Family& family = GetParam();
  const std::vector<std::string> lines = ReadLines(Dir() / family.mnFile);
  ASSERT_FALSE(lines.empty());
  ASSERT_EQ(Words(lines[0]), std::vector<std::string>{std::to_string(family.wordBits)})
      << "first line must be the word size alone";

  std::map<std::string, MnRecord> records;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(family.mnFile + " line " + std::to_string(i + 1) + ": " + lines[i]);
    const std::vector<std::string> w = Words(lines[i]);
    // Ends the test on a wrong word count, because w[1] and w[2] are read next.
    ASSERT_EQ(w.size(), 3u);
    ASSERT_TRUE(IsDecimal(w[2]));
    MnRecord rec{w[0], w[1], std::stoi(w[2])};
    EXPECT_LE(rec.mnemonic.size(), kMnemonicLength);
    EXPECT_EQ(rec.pattern.size(), static_cast<std::size_t>(family.wordBits));
    const std::optional<std::string_view> letters = gpasm_gen::PatternLetters(rec.type);
    ASSERT_TRUE(letters.has_value()) << "operand pattern type out of range";

    for (char c : rec.pattern) {
      if (c == '0' || c == '1') continue;
      EXPECT_TRUE(letters->find(c) != std::string_view::npos)
          << "'" << c << "' is not an operand letter of type " << rec.type;
    }
    // Each operand lands in the first run of its letter only, so a letter
    // split over two runs would leave the second run unwritten.
    for (char letter : *letters) {
      // For letter k, the pattern 00kk11kk gives first 2 and end 4, and the search from 4 finds
      // another k at 6, so it fails. With 0011kkkk, end is npos and the check passes.
      const std::size_t first = rec.pattern.find(letter);
      EXPECT_TRUE(first != std::string::npos) << "no field for operand '" << letter << "'";
      if (first == std::string::npos) continue;
      const std::size_t end = rec.pattern.find_first_not_of(letter, first);
      EXPECT_TRUE(end == std::string::npos || rec.pattern.find(letter, end) == std::string::npos)
          << "operand '" << letter << "' has more than one run";
    }
    EXPECT_TRUE(records.emplace(Upper(rec.mnemonic), rec).second) << "duplicate mnemonic";
  }
  EXPECT_LE(records.size(), kMaxMnemonics);

  std::set<std::string> expected;
  for (const gpasm_gen::Instruction& insn : family.instructions) {
    expected.insert(insn.mnemonic);
    // The keys of records are upper case while this name is looked up as it stands, so the table
    // must spell its mnemonics in upper case.
    const auto it = records.find(insn.mnemonic);
    if (it == records.end()) {
      ADD_FAILURE() << insn.mnemonic << " is missing from " << family.mnFile;
      continue;
    }
    const MnRecord& rec = it->second;
    EXPECT_EQ(rec.type, insn.type) << insn.mnemonic;
    // With a different type the letters would be paired with the wrong operands.
    if (rec.type != insn.type) continue;
    // Every value the instruction takes must fit the field it lands in.
    const std::string_view letters = *gpasm_gen::PatternLetters(rec.type);
    for (std::size_t i = 0; i < insn.operands.size() && i < letters.size(); ++i) {
      const std::size_t first = rec.pattern.find(letters[i]);
      if (first == std::string::npos) continue;
      const std::size_t end = rec.pattern.find_first_not_of(letters[i], first);
      const std::size_t width = (end == std::string::npos ? rec.pattern.size() : end) - first;
      // An 8-bit field takes a maximum of 255, as 255 >> 8 is 0, but not 256, as 256 >> 8 is 1.
      EXPECT_EQ(insn.operands[i].max >> width, 0u)
          << insn.mnemonic << " operand " << i + 1 << " does not fit " << width << " bits";
    }
  }
  for (const auto& [name, rec] : records)
    EXPECT_TRUE(expected.count(name)) << name << " is not an instruction of " << family.id;
  // After the lookups in both directions, this still catches an instruction listed twice in the
  // table, which those lookups treat as one.
  EXPECT_EQ(records.size(), family.instructions.size());
}

TEST_P(ProcDefs, SymbolFileIsWellFormed) {
  const Family& family = GetParam();
  const std::vector<std::string> lines = ReadLines(Dir() / family.pdsFile);
  std::set<std::string> mnemonics;
  for (const gpasm_gen::Instruction& insn : family.instructions) mnemonics.insert(insn.mnemonic);

  std::map<std::string, long> values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(family.pdsFile + " line " + std::to_string(i + 1) + ": " + lines[i]);
    const std::vector<std::string> w = Words(lines[i]);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], "98") << "every predefined symbol is a constant";
    const std::string& name = w[1];
    EXPECT_LE(name.size(), kNameLength);
    // Words yields no empty strings, so name[0] exists.
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_');
    EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                            [](unsigned char c) { return std::isalnum(c) || c == '_'; }));
    EXPECT_FALSE(mnemonics.count(Upper(name))) << "name is also a mnemonic";
    ASSERT_TRUE(IsDecimal(w[2])) << "value must be decimal";
    const long value = std::stol(w[2]);
    EXPECT_LE(value, 0xFFFF);
    EXPECT_TRUE(values.emplace(Upper(name), value).second) << "duplicate name";
  }
  EXPECT_LE(values.size(), kMaxPredefined);
  // This is an ASSERT because at() below throws for a missing key.
  ASSERT_TRUE(values.count("W") && values.count("F")) << "W and F must be predefined";
  // PIC instructions encode their destination as 0 for W and 1 for the file register.
  EXPECT_EQ(values.at("W"), 0);
  EXPECT_EQ(values.at("F"), 1);
}

// GoogleTest needs unique test names made of letters, digits and underscores, so the family ids
// must keep to these; 12f508 becomes PIC12f508.
INSTANTIATE_TEST_SUITE_P(Families, ProcDefs, ::testing::ValuesIn(gpasm_gen::Families()),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return "PIC" + info.param.id;
                         });

}  // namespace
