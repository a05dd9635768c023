// The example programs of examples/gpasm: each assembles cleanly with gpasm
// and with picmac to the same words, and the PIC16F84 one runs on gpsim to
// the registers it must leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "both.h"
#include "oracle.h"
#include "required_tool.h"

namespace {

namespace fs = std::filesystem;
using namespace gpasm_oracle;

std::vector<std::string> Examples() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GPASM_EXAMPLES_DIR))
    if (entry.path().extension() == ".asm") names.push_back(entry.path().filename());
  // Directory iteration has no specified order; sorting keeps the order of the test instances the
  // same on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

class GpasmExample : public ::testing::TestWithParam<std::string> {};

TEST_P(GpasmExample, BothAssemblersWriteTheSameWords) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string name = GetParam();
  const std::string text = picmac_test::ReadFile(std::string(GPASM_EXAMPLES_DIR) + "/" + name);
  TBothRuns runs = AssembleWithBoth(gpasm, name, text);
  EXPECT_EQ(runs.gpasm.status, 0) << runs.gpasm.output;
  // Stricter than "no error": picmac's result is 3 when it has only warned, so an example that
  // draws a warning fails here too.
  EXPECT_EQ(runs.picmac.rc, 0) << runs.picmac.err;
  ExpectSameWords(runs, name);
}

INSTANTIATE_TEST_SUITE_P(Examples, GpasmExample, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // Drops the four characters of ".asm", which Examples() guarantees are
                           // there. The rest is reduced to letters, digits and underscores because
                           // GoogleTest accepts no others in a test name, and the results must
                           // stay unique.
                           std::string n = info.param.substr(0, info.param.size() - 4);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// gpsim's register dump: "0000:  00 00 1a ..." rows.
std::map<int, int> Registers(const std::string& output) {
  std::map<int, int> registers;
  // A row is four lower-case hex digits, a colon and one to sixteen cells, each two hex digits or
  // "--". Other output of the simulator does not match and is skipped.
  static const std::regex kRow(R"(^([0-9a-f]{4}):((?:\s+(?:[0-9a-f]{2}|--)){1,16}))");
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, kRow)) continue;
    int address = std::stoi(m[1], nullptr, 16);
    std::istringstream cells(m[2]);
    // The address advances on "--" as well, so later cells keep their place: "0008:  -- 1a" stores
    // nothing for 8 and 0x1a for 9.
    for (std::string cell; cells >> cell; ++address)
      if (cell != "--") registers[address] = std::stoi(cell, nullptr, 16);
  }
  return registers;
}

// Needs gpsim but not gpasm: the hex file it runs is the one picmac assembled.
TEST(GpasmExample, TheSixteenF84ProgramRunsOnGpsim) {
  const std::string gpsim = picmac_test::RequireTool("gpsim");
  if (gpsim.empty()) return;
  const std::string name = "config_16f84.asm";
  picmac_test::TRunOptions options;
  options.code = 0;
  options.name = name;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  picmac_test::TRunResult run = picmac_test::Assemble(
      picmac_test::ReadFile(std::string(GPASM_EXAMPLES_DIR) + "/" + name), options);
  ASSERT_EQ(run.rc, 0) << run.err;
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.hex"), run.obj);
  // The command file and the hex file are named relative to the temporary directory, which is why
  // RunTool is given that directory. The closing quit ends the simulator once the registers are
  // dumped.
  picmac_test::WriteFile(dir.File("run.stc"), "step 2000\ndump r\nquit\n");
  picmac_oracle::TToolResult sim = picmac_oracle::RunTool(
      {gpsim, "-i", "-p", "p16f84", "-c", "run.stc", "prog.hex"}, dir.Path());
  ASSERT_FALSE(sim.timedOut) << sim.output;
  // Indexing the map yields 0 for a register the dump did not show. The values expected below are
  // all nonzero, so an empty or unreadable dump fails rather than passes.
  std::map<int, int> r = Registers(sim.output);
  // The checksum of 200, 150, 100, 30, 20 and 2: 0x01F6, low byte first.
  EXPECT_EQ(r[0x0D], 0xF6) << sim.output;
  EXPECT_EQ(r[0x0E], 0x01);
  EXPECT_EQ(r[0x0C], 6);     // index: every entry read
  EXPECT_EQ(r[0x05], 0x06);  // PORTA: the checksum's low four bits
}

}  // namespace
