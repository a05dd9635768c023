// Golden runs of the macro processor, the conditionals, the repeat blocks and
// the data layout declarations.
//
// Each golden/NAME.asm is assembled as NAME.asm in a fresh directory that is
// the working directory for the run, so the error file names the source as
// written, and compared with:
//
//   NAME.lst     the listing without its first header
//   NAME.err     the error file
//   NAME.result  "rc N", "status TEXT", then "box CAPTION | TEXT" for each
//                message box in the order shown
//
// A first line "; options ..." sets assembly options: force-macro-expansion,
// suppress-macros, max-errors N.  The processor code is 0: every fixture names
// its processor with DEVICE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using picmac_test::ReadFile;
using picmac_test::TRecordingHost;

std::vector<std::string> Fixtures() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(MACROS_GOLDEN_DIR))
    if (entry.is_regular_file() && entry.path().extension() == ".asm")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The options of the first line; `problem` names one it does not know.
std::function<void(TRecordingHost&)> ReadOptions(const std::string& source, std::string& problem) {
  std::istringstream first(source.substr(0, source.find('\n')));
  std::string semicolon, word;
  first >> semicolon >> word;
  std::vector<std::function<void(TRecordingHost&)>> steps;
  if (semicolon == ";" && word == "options") {
    while (first >> word) {
      if (word == "force-macro-expansion") {
        steps.push_back([](TRecordingHost& h) { h.Settings().SetForceMacroExpansion(1); });
      } else if (word == "suppress-macros") {
        steps.push_back([](TRecordingHost& h) { h.Settings().SetSuppressMacros(1); });
      } else if (word == "max-errors") {
        int16_t n = 0;
        first >> n;
        steps.push_back([n](TRecordingHost& h) { h.Settings().SetMaxErrorsAllowed(n); });
      } else {
        problem = "unknown option <" + word + ">";
      }
    }
  }
  return [steps](TRecordingHost& h) {
    for (const auto& step : steps) step(h);
  };
}

// Names the first line where two texts differ and shows the actual text.
::testing::AssertionResult SameText(const std::string& what, const std::string& expected,
                                    const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  std::istringstream e(expected), a(actual);
  std::string el, al;
  int line = 1;
  for (;; ++line) {
    bool moreExpected = static_cast<bool>(std::getline(e, el));
    bool moreActual = static_cast<bool>(std::getline(a, al));
    if (!moreExpected) el = "(end)";
    if (!moreActual) al = "(end)";
    if (el != al || !moreExpected || !moreActual) break;
  }
  return ::testing::AssertionFailure() << what << " differs at line " << line
                                       << "\n  expected: " << el << "\n  actual:   " << al
                                       << "\n--- actual " << what << " ---\n"
                                       << actual << "--- end ---";
}

class MacroGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(MacroGolden, MatchesExpectedOutputs) {
  const std::string name = GetParam();
  const fs::path golden(MACROS_GOLDEN_DIR);
  const std::string source = ReadFile((golden / (name + ".asm")).string());
  std::string problem;
  auto setup = ReadOptions(source, problem);
  ASSERT_TRUE(problem.empty()) << name << ".asm: " << problem;
  for (const char* ext : {".lst", ".err", ".result"})
    ASSERT_TRUE(fs::exists(golden / (name + ext))) << name << ext << " is missing";

  picmac_test::TempDir dir;
  fs::copy_file(golden / (name + ".asm"), fs::path(dir.Path()) / (name + ".asm"));
  const fs::path here = fs::current_path();
  fs::current_path(dir.Path());
  picmac_test::TRunResult run = picmac_test::AssemblePath(name + ".asm", 0, setup);
  fs::current_path(here);

  EXPECT_TRUE(SameText(name + ".lst", ReadFile((golden / (name + ".lst")).string()),
                       picmac_test::ListingBody(run.lst)));
  EXPECT_TRUE(SameText(name + ".err", ReadFile((golden / (name + ".err")).string()), run.err));
  std::string result = "rc " + std::to_string(run.rc) + "\nstatus " +
                       run.Status(asmlib::TStatusField::Status) + "\n";
  for (const picmac_test::TMessageBoxCall& box : run.host.boxes)
    result += "box " + box.caption + " | " + box.text + "\n";
  EXPECT_TRUE(SameText(name + ".result", ReadFile((golden / (name + ".result")).string()), result));
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Runs, MacroGolden, ::testing::ValuesIn(Fixtures()), TestName);

}  // namespace
