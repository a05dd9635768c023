// Runs the programs under programs/ on gpsim: each is assembled by the
// picmac binary, its object file loaded into gpsim for the processor of its
// DEVICE line, run for a fixed number of instructions, and the registers it
// must leave compared with gpsim's own register dump.
//
// A program states what it must leave in comment lines:
//   ; expect 0x0C = 0x2A     file register 0x0C holds 0x2A
//   ; expect W = 0x05        the working register
//   ; steps 3000             instructions to run (default 2000)
// Each program ends in a `GOTO` to itself, so running longer changes nothing.
// A program in picmac's syntax names its processor with DEVICE; one in the
// gpasm syntax with `LIST P=` or `PROCESSOR`, and is assembled as such.
//
// MACRO PROGRAMS: a program built from MACRO, REPT, IRP or IRPC blocks
// belongs here as well, once picmac has them: drop it into programs/ with
// its expectations and the harness runs it like the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using picmac_oracle::DeviceOf;
using picmac_oracle::RunTool;

constexpr int kDefaultSteps = 2000;
constexpr int kWorkingRegister = -1;  // the key of W in the tables below

struct TExpectation {
  int reg;  // file register address, or kWorkingRegister
  int value;
  std::string line;
};

struct TProgramPlan {
  std::vector<TExpectation> expectations;
  int steps = kDefaultSteps;
  std::string device;
  bool gpasmSyntax = false;
  std::vector<std::string> problems;  // lines that look like directives but do not parse
};

// 0x2A or 42.
std::optional<int> ParseNumber(const std::string& text) {
  bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  for (char c : digits)
    if (!(hex ? std::isxdigit(static_cast<unsigned char>(c))
              : std::isdigit(static_cast<unsigned char>(c))))
      return std::nullopt;
  return static_cast<int>(std::stol(digits, nullptr, hex ? 16 : 10));
}

// The processor of a source in the gpasm syntax, from its `LIST P=16F628A`
// or `PROCESSOR 16F628A` line, in gpsim's spelling ("p16f628a"); empty when
// it has neither.
std::string GpasmProcessorOf(const std::string& source) {
  static const std::regex selection(
      R"(^\s+(?:list\s+.*\bp\s*=\s*|processor\s+)(?:pic|p)?([0-9a-z]+))", std::regex::icase);
  std::istringstream in(source);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find(';'));
    if (!std::regex_search(line, m, selection)) continue;
    std::string name = "p" + m[1].str();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }
  return {};
}

TProgramPlan ParsePlan(const std::string& source) {
  TProgramPlan plan;
  plan.device = DeviceOf(source);
  if (plan.device.empty()) {
    plan.device = GpasmProcessorOf(source);
    plan.gpasmSyntax = !plan.device.empty();
  }
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string semicolon, keyword;
    if (!(words >> semicolon >> keyword) || semicolon != ";") continue;
    if (keyword == "expect") {
      std::string target, equals, value;
      words >> target >> equals >> value;
      std::optional<int> reg =
          target == "W" ? std::optional<int>(kWorkingRegister) : ParseNumber(target);
      std::optional<int> number = ParseNumber(value);
      if (!reg || !number || equals != "=" || *number < 0 || *number > 0xFF)
        plan.problems.push_back(line);
      else
        plan.expectations.push_back({*reg, *number, line});
    } else if (keyword == "steps") {
      std::string count;
      words >> count;
      std::optional<int> steps = ParseNumber(count);
      if (!steps || *steps <= 0)
        plan.problems.push_back(line);
      else
        plan.steps = *steps;
    }
  }
  return plan;
}

// gpsim's `dump r` rows ("0080:  00 ff 0e 18 ... --") and its "W = 0f" line.
std::map<int, int> ParseGpsimState(const std::string& output) {
  std::map<int, int> state;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("W = ", 0) == 0) {
      state[kWorkingRegister] = static_cast<int>(std::stoul(line.substr(4), nullptr, 16));
      continue;
    }
    if (line.size() < 6 || line[4] != ':' ||
        !std::all_of(line.begin(), line.begin() + 4, [](char c) { return std::isxdigit(c); }))
      continue;
    int base = static_cast<int>(std::stoul(line.substr(0, 4), nullptr, 16));
    std::istringstream cells(line.substr(5));
    std::string cell;
    for (int i = 0; i < 16 && cells >> cell; ++i) {
      if (cell.size() == 2 && std::isxdigit(cell[0]) && std::isxdigit(cell[1]))
        state[base + i] = static_cast<int>(std::stoul(cell, nullptr, 16));
    }
  }
  return state;
}

std::string Hex(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%02X", value);
  return buf;
}

std::vector<std::string> Programs() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(PICMAC_SIM_PROGRAMS))
    if (entry.path().extension() == ".asm") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// ---------------------------------------------------------------------------
// The harness's own parsing, on small inputs.

TEST(SimHarness, ParsesExpectationsStepsAndDevice) {
  TProgramPlan plan = ParsePlan(
      "; expect 0x0C = 0x2A   comment\n"
      "; expect W = 0x05\n"
      "; steps 0300\n"
      "        DEVICE  P16C71\n"
      ";   expect 0x86 = 0xFF\n");
  EXPECT_EQ(plan.device, "p16c71");
  EXPECT_EQ(plan.steps, 300);
  ASSERT_EQ(plan.expectations.size(), 3u);
  EXPECT_EQ(plan.expectations[0].reg, 0x0C);
  EXPECT_EQ(plan.expectations[0].value, 0x2A);
  EXPECT_EQ(plan.expectations[1].reg, kWorkingRegister);
  EXPECT_EQ(plan.expectations[2].reg, 0x86);
  EXPECT_TRUE(plan.problems.empty());
}

TEST(SimHarness, ReportsMalformedExpectations) {
  TProgramPlan plan = ParsePlan(
      "; expect 0x0C == 0x2A\n"
      "; expect 0x0C = 0x12A\n"
      "; expect X = 1\n"
      "; expect 0x0C = 2A\n"
      "; steps many\n");
  EXPECT_EQ(plan.problems.size(), 5u);
  EXPECT_TRUE(plan.expectations.empty());
}

TEST(SimHarness, ReadsDumpRowsAndW) {
  std::map<int, int> state = ParseGpsimState(
      "**gpsim> 0x0000000000000008 p16c71 0x000B 0x200D call\t0x000d\n"
      "       00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n"
      "0000:  00 00 0e 18 00 00 00 -- 00 00 00 00 55 00 00 00    ............U...\n"
      "0080:  00 ff 0e 18 00 3f ff -- 00 -- 00 00 55 00 00 00    .....?......U...\n"
      "W = 0f\n");
  EXPECT_EQ(state.at(0x0C), 0x55);
  EXPECT_EQ(state.at(0x81), 0xFF);
  EXPECT_EQ(state.count(0x07), 0u);  // "--": not implemented
  EXPECT_EQ(state.at(kWorkingRegister), 0x0F);
}

TEST(SimHarness, FindsTheGpasmSyntaxProcessor) {
  const struct {
    const char* source;
    const char* processor;
  } kCases[] = {
      {"\tlist\tp=16f628a, r=dec\n", "p16f628a"},
      {"\tLIST R=DEC, P=PIC16F877A\n", "p16f877a"},
      {"\tprocessor 12F675 ; the part\n", "p12f675"},
      {"; list p=16f88 in a comment\n\tnop\n", ""},
  };
  for (const auto& c : kCases) {
    TProgramPlan plan = ParsePlan(c.source);
    EXPECT_EQ(plan.device, c.processor) << c.source;
    EXPECT_EQ(plan.gpasmSyntax, *c.processor != '\0') << c.source;
  }
}

TEST(SimHarness, FindsTheDeviceDirectiveNotAComment) {
  EXPECT_EQ(DeviceOf("; DEVICE P16C71 in a comment\n\tDEVICE\tP16C55 ; the one\n"), "p16c55");
  EXPECT_EQ(DeviceOf("DEVICE  P16C54\n"), "p16c54");  // column 1 is taken too
  EXPECT_EQ(DeviceOf("        ORG 0\n"), "");
}

TEST(SimHarness, RunsAToolAndStopsOneThatHangs) {
  picmac_test::TempDir dir;
  auto done = RunTool({"sh", "-c", "pwd; echo oops >&2; read x; exit 3"}, dir.Path());
  EXPECT_EQ(done.exitCode, 3);  // stdin is empty: `read` does not wait
  EXPECT_FALSE(done.timedOut);
  EXPECT_EQ(done.output, fs::canonical(dir.Path()).string() + "\noops\n");

  auto hung = RunTool({"sh", "-c", "sleep 30"}, dir.Path(), 1);
  EXPECT_TRUE(hung.timedOut);
  EXPECT_EQ(hung.exitCode, -1);
}

// ---------------------------------------------------------------------------
// The programs.

class SimProgram : public testing::TestWithParam<std::string> {};

TEST_P(SimProgram, LeavesTheExpectedRegisters) {
  const std::string gpsim = picmac_test::RequireTool("gpsim");
  if (gpsim.empty()) return;

  const fs::path source = fs::path(PICMAC_SIM_PROGRAMS) / (GetParam() + ".asm");
  const std::string text = picmac_test::ReadFile(source.string());
  TProgramPlan plan = ParsePlan(text);
  for (const std::string& bad : plan.problems) ADD_FAILURE() << "cannot read: " << bad;
  ASSERT_FALSE(plan.device.empty()) << "the program has no DEVICE or LIST P= line";
  ASSERT_FALSE(plan.expectations.empty()) << "the program expects nothing";

  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.asm"), text);
  // The outputs as each syntax names them: prog.OBJ and prog.ERR, or as
  // gpasm does, prog.hex and prog.err.
  const std::string object = plan.gpasmSyntax ? "prog.hex" : "prog.OBJ";
  const std::string errors = plan.gpasmSyntax ? "prog.err" : "prog.ERR";
  std::vector<std::string> command{PICMAC_PATH, "-q", "prog.asm"};
  if (plan.gpasmSyntax) command.insert(command.begin() + 1, "--syntax=gpasm");
  auto assembled = RunTool(command, dir.Path());
  ASSERT_EQ(assembled.exitCode, 0) << assembled.output << picmac_test::ReadFile(dir.File(errors));
  ASSERT_TRUE(picmac_test::FileExists(dir.File(object)));

  picmac_test::WriteFile(dir.File("run.stc"),
                         "step " + std::to_string(plan.steps) + "\ndump r\nquit\n");
  auto run = RunTool({gpsim, "-i", "-p", plan.device, "-c", "run.stc", object}, dir.Path());
  ASSERT_FALSE(run.timedOut) << "gpsim did not finish:\n" << run.output.substr(0, 4000);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::map<int, int> state = ParseGpsimState(run.output);
  ASSERT_TRUE(state.count(kWorkingRegister) && state.count(0x03))
      << "no register dump in gpsim's output:\n"
      << run.output;
  for (const TExpectation& e : plan.expectations) {
    auto it = state.find(e.reg);
    if (it == state.end()) {
      ADD_FAILURE() << "gpsim's dump has no register " << Hex(e.reg) << "\n  " << e.line;
      continue;
    }
    EXPECT_EQ(Hex(it->second), Hex(e.value))
        << (e.reg == kWorkingRegister ? std::string("W") : "register " + Hex(e.reg)) << " after "
        << plan.steps << " steps\n  " << e.line;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, SimProgram, testing::ValuesIn(Programs()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
