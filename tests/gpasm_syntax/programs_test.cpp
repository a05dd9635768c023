// Whole programs written as PIC programs in the gpasm syntax are written
// (blinkers, an LCD driver, bit-banged serial and I2C, interrupt routines,
// tables over page boundaries, EEPROM data, libraries included twice, ...),
// each assembled by gpasm and by the picmac binary, as a user runs them, in
// a directory that holds the programs and their include files:
//  - a program gpasm takes, picmac takes too, with the same words
//    (configuration word included);
//  - on each line the warnings and messages gpasm gives there, by number
//    (231, which gpasm reports a line late, aside);
//  - a typo in one of them that gpasm refuses: picmac refuses it too, its
//    first error on gpasm's first error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "both.h"
#include "oracle.h"
#include "required_tool.h"

namespace {

namespace fs = std::filesystem;
using namespace gpasm_oracle;

std::vector<std::string> Programs() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GPASM_PROGRAMS_DIR))
    if (entry.path().extension() == ".asm") names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// picmac's diagnostics for `file`, by line: "E", "E113", "W202", "M302".
std::map<int, std::vector<TMessage>> PicmacMessages(const std::string& output,
                                                    const std::string& file) {
  std::map<int, std::vector<TMessage>> byLine;
  static const std::regex kLine(R"(^(.*?):(\d+):(?:\d+:)? (error|warning): .*?(?:\[(\d+)\])?$)");
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, kLine) || fs::path(m[1].str()).filename() != file) continue;
    const std::string number = m[4].str();
    TMessage message = m[3] == "error"                          ? "E" + number
                       : number.size() == 3 && number[0] == '3' ? "M" + number
                                                                : "W" + number;
    byLine[std::stoi(m[2])].push_back(message);
  }
  return byLine;
}

// The warnings and messages of each line, in order, without 231.
std::map<int, std::string> Cautions(const std::map<int, std::vector<TMessage>>& byLine) {
  std::map<int, std::string> cautions;
  for (const auto& [line, messages] : byLine)
    for (const TMessage& m : messages)
      if (m[0] != 'E' && m != "W231") cautions[line] += m + " ";
  return cautions;
}

int FirstErrorLine(const std::map<int, std::vector<TMessage>>& byLine) {
  for (const auto& [line, messages] : byLine)
    for (const TMessage& m : messages)
      if (m[0] == 'E') return line;
  return 0;
}

// Both assemblers' runs of `name` in a directory that holds the programs.
struct TProgramRuns {
  TGpasmRun theirs;
  picmac_oracle::TToolResult ours;
  std::map<int, std::vector<TMessage>> ourMessages, theirMessages;
};

TProgramRuns AssembleInCopy(const std::string& gpasm, const picmac_test::TempDir& dir,
                            const std::string& name) {
  TProgramRuns runs;
  runs.theirs = RunGpasm(gpasm, dir.Path(), dir.File(name));
  // gpasm's object file is kept aside: picmac writes its own under the same
  // name, in the same default format.
  const fs::path hex = fs::path(dir.File(name)).replace_extension(".hex");
  if (fs::exists(hex)) fs::rename(hex, fs::path(hex).replace_extension(".gpasm-hex"));
  runs.ours = picmac_oracle::RunTool(
      {PICMAC_PATH, "--syntax=gpasm", "-fno-caret-diagnostics", "--color=never", name}, dir.Path());
  runs.ourMessages = PicmacMessages(runs.ours.output, name);
  runs.theirMessages = ReportedMessages(runs.theirs.output, name);
  return runs;
}

class GpasmProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(GpasmProgram, PicmacAssemblesItAsGpasmDoes) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string name = GetParam();
  picmac_test::TempDir dir;
  fs::copy(GPASM_PROGRAMS_DIR, dir.Path(), fs::copy_options::recursive);
  const TProgramRuns both = AssembleInCopy(gpasm, dir, name);
  const TGpasmRun& theirs = both.theirs;
  const picmac_oracle::TToolResult& ours = both.ours;
  const std::map<int, std::vector<TMessage>>& ourMessages = both.ourMessages;
  const std::map<int, std::vector<TMessage>>& theirMessages = both.theirMessages;

  ASSERT_EQ(theirs.status, 0) << theirs.output;
  ASSERT_EQ(ours.exitCode, 0) << ours.output;
  TBothRuns runs;
  runs.gpasm = theirs;
  const fs::path object = fs::path(dir.File(name)).replace_extension(".hex");
  runs.picmac.objExists = fs::exists(object);
  runs.picmac.obj = picmac_test::ReadFile(object.string());
  ExpectSameWords(runs, name);
  // Not only the same words: the same file, record for record, in the
  // format the program's LIST F= chooses.
  EXPECT_EQ(runs.picmac.obj,
            picmac_test::ReadFile(fs::path(object).replace_extension(".gpasm-hex").string()))
      << name;

  const std::map<int, std::string> expected = Cautions(theirMessages);
  const std::map<int, std::string> got = Cautions(ourMessages);
  for (const auto& [line, messages] : expected) {
    auto it = got.find(line);
    EXPECT_EQ(it == got.end() ? "" : it->second, messages) << name << ":" << line;
  }
  for (const auto& [line, messages] : got)
    if (!expected.count(line))
      ADD_FAILURE() << name << ":" << line << ": gpasm gives no " << messages;
}

INSTANTIATE_TEST_SUITE_P(Programs, GpasmProgram, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param.substr(0, info.param.size() - 4);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// A typo made in one of the programs: the first occurrence of `was` in it
// becomes `becomes`.
struct TTypo {
  const char* name;
  const char* program;
  const char* was;
  const char* becomes;
};

const TTypo kTypos[] = {
    {"refused_blink_undefined", "blink84a.asm", "\tbcf\tLED\n", "\tbcf\tLED\n\tcall\tdelay_typo\n"},
    {"refused_keypad_label", "keypad84a.asm", "dblp\tdecfsz\tdbnc,F\n\tgoto\tdblp\n",
     "db\tdecfsz\tdbnc,F\n\tgoto\tdb\n"},
    {"refused_lcd_no_endc", "lcd84.asm", "\tendc\n", ""},
    {"refused_macros_no_endm", "macros84.asm", "\tendm\n", ""},
    {"refused_uart_no_operand", "uart17.asm", "movlw   BAUD\n", "movlw\n"},
};

class GpasmTypo : public ::testing::TestWithParam<TTypo> {};

TEST_P(GpasmTypo, PicmacRefusesItOnGpasmsLine) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const TTypo& typo = GetParam();
  picmac_test::TempDir dir;
  fs::copy(GPASM_PROGRAMS_DIR, dir.Path(), fs::copy_options::recursive);
  std::string text = picmac_test::ReadFile(dir.File(typo.program));
  const size_t at = text.find(typo.was);
  ASSERT_NE(at, std::string::npos) << typo.program << " no longer holds the text of the typo";
  text.replace(at, std::string(typo.was).size(), typo.becomes);
  const std::string name = std::string(typo.name) + ".asm";
  picmac_test::WriteFile(dir.File(name), text);
  const TProgramRuns both = AssembleInCopy(gpasm, dir, name);

  EXPECT_NE(both.theirs.status, 0) << "gpasm took it\n" << both.theirs.output;
  EXPECT_NE(both.ours.exitCode, 0) << "picmac took it\n" << both.ours.output;
  EXPECT_EQ(FirstErrorLine(both.ourMessages), FirstErrorLine(both.theirMessages))
      << "gpasm:\n"
      << both.theirs.output << "picmac:\n"
      << both.ours.output;
}

INSTANTIATE_TEST_SUITE_P(Typos, GpasmTypo, ::testing::ValuesIn(kTypos),
                         [](const ::testing::TestParamInfo<TTypo>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
