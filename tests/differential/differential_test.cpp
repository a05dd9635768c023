// Each seed draws a program of the gpasm syntax (program_grammar.h); gpasm
// and picmac assemble it, and they must agree on the line of the first error
// and, when there is none, on every word, the configuration word included.
// A program with a deliberate error must have gpasm's first error on that
// line, which keeps the grammar honest.
//
// The fixed seeds run in every test run, in blocks that ctest runs side by
// side.  `Differential.LongRun` draws new seeds for PICMAC_DIFFERENTIAL_SECONDS
// seconds (from PICMAC_DIFFERENTIAL_FIRST, else under CI from a fixed seed
// and elsewhere from a seed it prints), as
// `make fuzz` runs it, and prints each disagreement with its program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gpasm_oracle.h"
#include "program_grammar.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using differential::TProgram;

// Seeds whose programs show a difference that is not mended yet; each is
// described, with a minimal program, in the notes of the change that
// listed it.  They are left out of the fixed set.
const std::set<std::uint64_t> kKnownDifferences = {};

constexpr std::uint64_t kBlocks = 24, kSeedsPerBlock = 10;

struct TComparison {
  bool agree = true;
  std::string why;
  // What kind of difference, with the text of the lines each assembler
  // first refused: a smaller program shows the same fault when it keeps it.
  std::string signature;
};

std::string LineOf(const std::string& text, int number) {
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < number && std::getline(in, line);) ++i;
  return number > 0 ? line : std::string();
}

int FirstGpasmError(const gpasm_oracle::TGpasmRun& run) {
  for (const auto& [line, report] : run.byLine)
    for (const std::string& m : report.messages)
      if (m[0] == 'E') return line;
  return 0;
}

int FirstPicmacError(const picmac_test::TRunResult& run) {
  int first = 0;
  for (const asmlib::TDiagnostic& d : run.host.diagnostics)
    if (d.severity == asmlib::TDiagSeverity::Error && d.file.ends_with("prog.asm") &&
        (first == 0 || d.line < first))
      first = d.line;
  return first;
}

TComparison Compare(const std::string& gpasm, const TProgram& program) {
  TComparison result;
  auto differ = [&](const std::string& why) {
    if (result.agree) result.why = why;
    result.agree = false;
  };
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.asm"), program.text);
  const gpasm_oracle::TGpasmRun oracle =
      gpasm_oracle::RunGpasm(gpasm, dir.Path(), dir.File("prog.asm"));
  const int gpasmError = FirstGpasmError(oracle);
  if (oracle.status != 0 && gpasmError == 0)
    differ("gpasm failed without an error of its own:\n" + oracle.output);

  picmac_test::TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
    host.Settings().SetMaxErrorsAllowed(32767);
  };
  const picmac_test::TRunResult run = picmac_test::Assemble(program.text, options);
  const int picmacError = FirstPicmacError(run);
  result.signature = LineOf(program.text, gpasmError) + "|" + LineOf(program.text, picmacError);
  if (picmacError != gpasmError)
    differ("the first error: gpasm's on line " + std::to_string(gpasmError) +
           ", picmac's on line " + std::to_string(picmacError) + "\ngpasm:\n" + oracle.output +
           "picmac:\n" + run.err);
  if (program.errorLine != 0 && gpasmError != program.errorLine)
    differ("the grammar's deliberate error (" + program.error + ") is on line " +
           std::to_string(program.errorLine) + ", gpasm's first on line " +
           std::to_string(gpasmError) + ", and picmac's too\n" + oracle.output);
  if (gpasmError != 0 || !result.agree) return result;
  if (!oracle.words) {
    differ("gpasm wrote no hex file");
    return result;
  }
  if (!run.objExists) {
    differ("picmac kept no object file (result " + std::to_string(run.rc) + ")\n" + run.err);
    return result;
  }
  const std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(run.obj);
  std::ostringstream diff;
  diff << std::hex;
  for (const auto& [address, word] : *oracle.words) {
    auto it = words.find(address);
    if (it == words.end())
      diff << "  at " << address << ": gpasm " << word << ", picmac nothing\n";
    else if (it->second != word)
      diff << "  at " << address << ": gpasm " << word << ", picmac " << it->second << "\n";
  }
  for (const auto& [address, word] : words)
    if (!oracle.words->count(address))
      diff << "  at " << address << ": gpasm nothing, picmac " << word << "\n";
  if (!diff.str().empty()) {
    differ("the words differ:\n" + diff.str());
    result.signature = "words";
  }
  return result;
}

// The program with as many of its lines taken out as keep picmac and gpasm
// apart, one line at a time until none can go: the program to look at.
std::string Minimised(const std::string& gpasm, const TProgram& program) {
  std::vector<std::string> lines;
  std::istringstream in(program.text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  TProgram trial = program;
  trial.errorLine = 0;
  const std::string signature = Compare(gpasm, trial).signature;
  for (bool shrunk = true; shrunk;) {
    shrunk = false;
    for (size_t i = lines.size() - 1; i-- > 1;) {
      std::vector<std::string> fewer = lines;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
      trial.text.clear();
      for (const std::string& l : fewer) trial.text += l + "\n";
      const TComparison c = Compare(gpasm, trial);
      if (!c.agree && c.signature == signature) {
        lines = fewer;
        shrunk = true;
      }
    }
  }
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

std::string Numbered(const std::string& text) {
  std::string out;
  int line = 0;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out += std::to_string(++line) + ":\t" + l + "\n";
  return out;
}

class DifferentialSeeds : public testing::TestWithParam<std::uint64_t> {};

TEST_P(DifferentialSeeds, PicmacAndGpasmAgree) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  for (std::uint64_t seed = GetParam() * kSeedsPerBlock; seed < (GetParam() + 1) * kSeedsPerBlock;
       ++seed) {
    if (kKnownDifferences.count(seed)) continue;
    const TProgram program = differential::Generate(seed);
    const TComparison c = Compare(gpasm, program);
    if (c.agree) continue;
    ADD_FAILURE() << "seed " << seed << " (p" << program.processor << "): " << c.why << "\n"
                  << Numbered(program.text)
                  << (std::getenv("PICMAC_DIFFERENTIAL_MINIMISE")
                          ? "minimised:\n" + Minimised(gpasm, program)
                          : std::string());
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, DifferentialSeeds, testing::Range<std::uint64_t>(0, kBlocks));

// The grammar draws what it promises: over the fixed seeds every processor,
// programs with and without a deliberate error.
TEST(DifferentialGrammar, TheFixedSeedsCoverEveryProcessorAndBothKindsOfProgram) {
  std::set<std::string> processors;
  int withError = 0;
  for (std::uint64_t seed = 0; seed < kBlocks * kSeedsPerBlock; ++seed) {
    const TProgram program = differential::Generate(seed);
    processors.insert(program.processor);
    if (program.errorLine != 0) ++withError;
    EXPECT_EQ(differential::Generate(seed).text, program.text) << "seed " << seed << " draws alike";
  }
  EXPECT_EQ(processors.size(), 23u);
  EXPECT_GT(withError, 20);
  EXPECT_LT(withError, static_cast<int>(kBlocks * kSeedsPerBlock) - 20);
}

TEST(Differential, LongRun) {
  const char* seconds = std::getenv("PICMAC_DIFFERENTIAL_SECONDS");
  if (seconds == nullptr) GTEST_SKIP() << "set PICMAC_DIFFERENTIAL_SECONDS to run it (make fuzz)";
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const char* first = std::getenv("PICMAC_DIFFERENTIAL_FIRST");
  // Under CI the same seeds every time (checked when the grammar last
  // changed), so that a run's verdict does not depend on the draw; elsewhere
  // new ones.
  std::uint64_t seed = first                           ? std::strtoull(first, nullptr, 10)
                       : picmac_test::RunningUnderCi() ? 12000000
                                                       : (std::random_device()() | 1ull << 32);
  std::printf("differential: seeds from %llu\n", static_cast<unsigned long long>(seed));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
  int runs = 0, differences = 0;
  for (; std::chrono::steady_clock::now() < end; ++seed, ++runs) {
    const TProgram program = differential::Generate(seed);
    const TComparison c = Compare(gpasm, program);
    if (c.agree) continue;
    ++differences;
    ADD_FAILURE() << "seed " << seed << " (p" << program.processor << "): " << c.why << "\n"
                  << Numbered(program.text) << "minimised:\n"
                  << Minimised(gpasm, program);
  }
  std::printf("differential: %d programs, %d differences\n", runs, differences);
}

// One program from a file (PICMAC_DIFFERENTIAL_FILE), compared the same way:
// for looking at a program the long run printed.
TEST(Differential, OneFile) {
  const char* path = std::getenv("PICMAC_DIFFERENTIAL_FILE");
  if (path == nullptr) GTEST_SKIP() << "set PICMAC_DIFFERENTIAL_FILE to compare that program";
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  TProgram program;
  program.text = picmac_test::ReadFile(path);
  const TComparison c = Compare(gpasm, program);
  EXPECT_TRUE(c.agree) << c.why << "minimised:\n" << (c.agree ? "" : Minimised(gpasm, program));
}

}  // namespace
