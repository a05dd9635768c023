// The names a macro's LOCAL labels take in the COD file, read back by gpvc:
// every expansion's label under a name of its own, at its own address, in
// both syntaxes, so that a debugger tells the expansions apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using picmac_oracle::RunTool;

// The COD file the run left in `dir`, whatever the case of its extension.
std::string CodFileIn(const std::string& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string ext = entry.path().extension().string();
    if (ext == ".COD" || ext == ".cod") return entry.path().filename().string();
  }
  return "";
}

struct TLocalCase {
  const char* name;
  std::vector<std::string> options;
  const char* source;
  std::vector<std::string> symbols;  // as gpvc shows them
};

TEST(CodLocalLabels, EachExpansionNamesItsLabelApart) {
  const std::string gpvc = picmac_test::RequireTool("gpvc");
  if (gpvc.empty()) return;
  const TLocalCase cases[] = {
      {"picmac syntax",
       {"-p", "16C84"},
       "WAIT    MACRO\n"
       "        LOCAL   &LOOP\n"
       "&LOOP   GOTO    &LOOP\n"
       "        ENDM\n"
       "START   WAIT\n"
       "        WAIT\n"
       "        END\n",
       {"$L00000 = 0, type = address", "$L00001 = 1, type = address", "START = 0, type = address"}},
      {"gpasm syntax",
       {"--syntax=gpasm"},
       "\tlist\tp=16f84a\n"
       "wait\tmacro\n"
       "\tlocal\tloop\n"
       "loop\tgoto\tloop\n"
       "\tendm\n"
       "start\twait\n"
       "\twait\n"
       "\tend\n",
       {"loop#L1 = 0, type = address", "loop#L2 = 1, type = address", "start = 0, type = address"}},
  };
  for (const TLocalCase& c : cases) {
    picmac_test::TempDir dir;
    picmac_test::WriteFile(dir.File("prog.asm"), c.source);
    std::vector<std::string> argv{PICMAC_PATH, "-q", "--cod"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back("prog.asm");
    auto assembled = RunTool(argv, dir.Path());
    ASSERT_EQ(assembled.exitCode, 0) << c.name << "\n" << assembled.output;
    const std::string cod = CodFileIn(dir.Path());
    ASSERT_FALSE(cod.empty()) << c.name << ": no COD file";
    auto shown = RunTool({gpvc, "-s", cod}, dir.Path());
    ASSERT_EQ(shown.exitCode, 0) << c.name << "\n" << shown.output;
    for (const std::string& symbol : c.symbols)
      EXPECT_NE(shown.output.find(symbol), std::string::npos) << c.name << ": " << symbol << "\n"
                                                              << shown.output;
  }
}

}  // namespace
