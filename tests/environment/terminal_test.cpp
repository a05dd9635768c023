// What picmac does only on a terminal, seen through a pseudo-terminal: the
// live status line, redrawn in place and left showing the final status, and
// colours, which NO_COLOR turns off unless --color asks for them.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "program_run.h"
#include "run_fixture.h"

namespace {

using picmac_env::Program;
using picmac_env::RunProgram;
using picmac_env::TProgramRun;

const char kGood[] = "        DEVICE  P16C54\n        MOVLW   1\n        END\n";
const char kBad[] = "        DEVICE  P16C54\n        MOVF\n        END\n";

// Any colour (SGR) sequence; the erase to the line's end is no colour.
const std::regex kColour("\x1b\\[[0-9;]*m");
// The live line: a carriage return, the status, and an erase to the end.
const std::regex kLiveLine("\r[^\r\n\x1b]+\x1b\\[K");

TEST(Terminal, ColoursFollowNoColorAndTheOption) {
  struct Case {
    const char* name;
    bool terminal;
    const char* noColor;  // nullptr: not set
    const char* option;   // nullptr: none
    bool coloured;
  };
  const Case cases[] = {
      {"terminal", true, nullptr, nullptr, true},
      {"terminal, NO_COLOR=1", true, "1", nullptr, false},
      {"terminal, NO_COLOR empty", true, "", nullptr, true},
      {"terminal, NO_COLOR=1, --color=always", true, "1", "--color=always", true},
      {"terminal, --color=never", true, nullptr, "--color=never", false},
      {"file", false, nullptr, nullptr, false},
      {"file, --color=always", false, nullptr, "--color=always", true},
  };
  for (const Case& c : cases) {
    picmac_test::TempDir dir;
    picmac_test::WriteFile(dir.File("bad.asm"), kBad);
    TProgramRun run = Program({PICMAC_BINARY}, dir.Path());
    run.terminal = c.terminal;
    run.env["TERM"] = "xterm";
    run.env["NO_COLOR"] = c.noColor ? std::optional<std::string>(c.noColor) : std::nullopt;
    if (c.option) run.argv.push_back(c.option);
    run.argv.push_back("bad.asm");
    const auto result = RunProgram(run);
    EXPECT_EQ(result.status, 1) << c.name << "\n" << result.err;
    EXPECT_NE(result.err.find("bad.asm:2:"), std::string::npos) << c.name << "\n" << result.err;
    EXPECT_EQ(std::regex_search(result.err, kColour), c.coloured)
        << c.name << "\n"
        << testing::PrintToString(result.err);
  }
}

// What the terminal shows at the end on the line the status was drawn on:
// the text after the last carriage return, erase sequences dropped.
std::string LastShown(const std::string& terminal) {
  std::string text = terminal;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const size_t cr = text.rfind('\r');
  if (cr != std::string::npos) text.erase(0, cr + 1);
  return std::regex_replace(text, std::regex("\x1b\\[K"), "");
}

TEST(Terminal, TheStatusLineIsLiveOnATerminalAndSilentElsewhereOnSuccess) {
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("good.asm"), kGood);
  TProgramRun run = Program({PICMAC_BINARY, "good.asm"}, dir.Path());
  run.terminal = true;
  run.env["NO_COLOR"] = "1";
  const auto live = RunProgram(run);
  EXPECT_EQ(live.status, 0);
  EXPECT_TRUE(std::regex_search(live.err, kLiveLine)) << testing::PrintToString(live.err);
  EXPECT_EQ(live.err.back(), '\n') << "the final status is left on a line of its own";
  EXPECT_TRUE(
      std::regex_match(LastShown(live.err), std::regex("Success! - 3 lines, 0 warnings, 0 errors")))
      << testing::PrintToString(live.err);

  run.terminal = false;
  const auto quiet = RunProgram(run);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "") << "a good run says nothing when stderr is no terminal";

  run.terminal = true;
  run.argv = {PICMAC_BINARY, "-q", "good.asm"};
  EXPECT_EQ(RunProgram(run).err, "") << "-q draws no status line";
}

TEST(Terminal, TheLiveLineFitsTheTerminalsWidth) {
  picmac_test::TempDir dir;
  const std::string name = std::string(120, 'n') + ".asm";
  picmac_test::WriteFile(dir.File(name), kBad);
  TProgramRun run = Program({PICMAC_BINARY, "-fno-caret-diagnostics", name}, dir.Path());
  run.terminal = true;
  run.env["NO_COLOR"] = "1";
  const auto result = RunProgram(run);
  EXPECT_EQ(result.status, 1);
  int drawn = 0;
  for (std::sregex_iterator it(result.err.begin(), result.err.end(), kLiveLine), end; it != end;
       ++it) {
    ++drawn;
    // The carriage return and the erase aside, less than the 80 columns, so
    // the terminal never wraps the line.
    EXPECT_LT(it->length() - 4, 80) << testing::PrintToString(it->str());
  }
  EXPECT_GT(drawn, 0) << testing::PrintToString(result.err);
  // The diagnostic itself is never cut.
  EXPECT_NE(result.err.find(name + ":2: error:"), std::string::npos) << result.err;
}

}  // namespace
