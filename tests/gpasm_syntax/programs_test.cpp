// Whole programs written as PIC programs in the gpasm syntax are written
// (blinkers, an LCD driver, bit-banged serial and I2C, interrupt routines,
// tables over page boundaries, EEPROM data, libraries included twice, ...),
// each assembled by gpasm and by the picmac binary, as a user runs them, in
// a directory that holds the programs and their include files:
//  - a program gpasm takes, picmac takes too, with the same words
//    (configuration word included);
//  - on each line the warnings and messages gpasm gives there, by number
//    (231, which gpasm reports a line late, aside);
//  - a program named refused_* is a typo gpasm refuses: picmac refuses it
//    too, its first error on gpasm's first error line.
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
  static const std::regex kLine(R"(^(.*):(\d+): (error|warning): .*?(?:\[(\d+)\])?$)");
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

class GpasmProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(GpasmProgram, PicmacAssemblesItAsGpasmDoes) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string name = GetParam();
  const bool refused = name.rfind("refused_", 0) == 0;
  picmac_test::TempDir dir;
  fs::copy(GPASM_PROGRAMS_DIR, dir.Path(), fs::copy_options::recursive);

  const TGpasmRun theirs = RunGpasm(gpasm, dir.Path(), dir.File(name));
  picmac_oracle::TToolResult ours =
      picmac_oracle::RunTool({PICMAC_PATH, "--syntax=gpasm", "--format", "inhx32",
                              "-fno-caret-diagnostics", "--color=never", name},
                             dir.Path());
  const std::map<int, std::vector<TMessage>> ourMessages = PicmacMessages(ours.output, name);
  const std::map<int, std::vector<TMessage>> theirMessages = ReportedMessages(theirs.output, name);

  if (refused) {
    EXPECT_NE(theirs.status, 0) << "gpasm took it\n" << theirs.output;
    EXPECT_NE(ours.exitCode, 0) << "picmac took it\n" << ours.output;
    EXPECT_EQ(FirstErrorLine(ourMessages), FirstErrorLine(theirMessages))
        << "gpasm:\n"
        << theirs.output << "picmac:\n"
        << ours.output;
    return;
  }
  ASSERT_EQ(theirs.status, 0) << theirs.output;
  ASSERT_EQ(ours.exitCode, 0) << ours.output;
  TBothRuns runs;
  runs.gpasm = theirs;
  const fs::path object = fs::path(dir.File(name)).replace_extension(".OBJ");
  runs.picmac.objExists = fs::exists(object);
  runs.picmac.obj = picmac_test::ReadFile(object.string());
  ExpectSameWords(runs, name);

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

}  // namespace
