// The gpasm-syntax corpus: sources that state, line by line, the words they
// assemble to and the messages gpasm reports (see annotations.h).  The
// statements are held against gpasm itself, so the corpus says what the
// oracle does; then picmac assembles each source in the gpasm syntax and
// must give gpasm's words, configuration word included, and on each line
// the warnings and messages gpasm gives there and an error where gpasm
// has one.
//
// With GPASM_CORPUS_UPDATE=1 in the environment the sources' announcements
// are rewritten from what gpasm does now, for review in the diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "annotations.h"
#include "gpasm_oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using namespace gpasm_oracle;

const char* const kCorpus[] = {
    "core12_16c54.asm",     "core12_16c57.asm",
    "core14_16c71.asm",     "core16_17c42.asm",
    "numbers.asm",          "expressions.asm",
    "directives.asm",       "data.asm",
    "macros.asm",           "conditionals.asm",
    "refused.asm",          "forward.asm",
    "core12_12f508.asm",    "core14_16f84a.asm",
    "endings.asm",          "header_first.asm",
    "arguments.asm",        "config.asm",
    "nesting.asm",          "values.asm",
    "errorlevel.asm",       "config_settings.asm",
    "hostile.asm",          "config_later.asm",
    "latin1.asm",           "locals.asm",
    "config_wide.asm",      "core16_refused.asm",
    "core18_18f452.asm",    "core18_refused.asm",
    "core18_data.asm",      "core14e_12f1501.asm",
    "core14e_16f1823.asm",  "core14e_16f1827.asm",
    "core14e_16f1847.asm",  "core14e_16f1789.asm",
    "core14e_refused.asm",  "after_error.asm",
    "core18_extended.asm",  "core18_extended_refused.asm",
    "selections.asm",       "core14_16c84.asm",
    "later_names.asm",      "phase_errors.asm",
    "core18_config.asm",    "core18_idlocs_refused.asm",
    "undefined_values.asm",
};

// The sources gpasm and picmac assemble with -y, the PIC18's extended
// instruction set.
bool WithExtendedSet(const std::string& name) {
  return name == "core18_extended.asm" || name == "core18_extended_refused.asm";
}

std::vector<std::string> GpasmOptions(const std::string& name) {
  return WithExtendedSet(name) ? std::vector<std::string>{"-y"} : std::vector<std::string>{};
}

// The source with every line's announcement replaced by gpasm's report.
std::string Reannounced(const std::string& text, const TGpasmRun& run) {
  static const std::regex kStart(R"(\s*;\s*(expect\b|[EWM]\d+\b))");
  std::string out;
  int line = 0;
  for (std::string l : SplitLines(text)) {
    ++line;
    std::smatch m;
    if (std::regex_search(l, m, kStart)) l.erase(static_cast<size_t>(m.position(0)));
    const auto it = run.byLine.find(line);
    if (it != run.byLine.end() && (!it->second.words.empty() || !it->second.messages.empty())) {
      std::string clause = it->second.words.empty() ? "" : "expect ";
      clause += Describe(it->second.words, it->second.messages);
      size_t width = AsListed(l).size();
      l += width < 32 ? std::string(4 - width / 8, '\t') : std::string(" ");
      l += "; " + clause;
    }
    out += l + "\n";
  }
  return out;
}

class GpasmCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(GpasmCorpus, GpasmAssemblesItAsAnnounced) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string name = GetParam();
  const std::string text = picmac_test::ReadFile(std::string(GPASM_CORPUS_DIR) + "/" + name);
  ASSERT_FALSE(text.empty()) << name;
  std::vector<std::string> problems;
  const std::vector<TAnnotation> expected = ReadAnnotations(text, problems);
  for (const std::string& p : problems) ADD_FAILURE() << name << ":" << p;

  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File(name), text);
  const TGpasmRun run = RunGpasm(gpasm, dir.Path(), dir.File(name), GpasmOptions(name));
  ASSERT_NE(run.status, -1) << run.output;
  if (std::getenv("GPASM_CORPUS_UPDATE") != nullptr) {
    picmac_test::WriteFile(std::string(GPASM_CORPUS_DIR) + "/" + name, Reannounced(text, run));
    GTEST_SKIP() << name << " rewritten from gpasm's output";
  }

  bool anyError = false;
  for (size_t i = 0; i < expected.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    for (const std::string& m : expected[i].messages) anyError = anyError || m[0] == 'E';
    const auto it = run.byLine.find(line);
    const TLineReport got = it == run.byLine.end() ? TLineReport() : it->second;
    EXPECT_EQ(Describe(got.words, got.messages), Describe(expected[i].words, expected[i].messages))
        << name << ":" << line << ": gpasm (left) and the announcement (right) differ";
  }
  for (const auto& [line, report] : run.byLine)
    EXPECT_LE(line, static_cast<int>(expected.size())) << name << ": gpasm reports line " << line;
  EXPECT_EQ(run.status, anyError ? 1 : 0) << name << ": gpasm's exit status\n" << run.output;
}

// The numbers of picmac's diagnostics on each line of the main source: its
// texts end in gpasm's number, "[302]"; one of picmac's own has none.
std::map<int, std::vector<std::string>> PicmacMessages(const picmac_test::TRunResult& run,
                                                       const std::string& name) {
  static const std::regex kNumber(R"(\[(\d+)\]$)");
  std::map<int, std::vector<std::string>> byLine;
  for (const asmlib::TDiagnostic& d : run.host.diagnostics) {
    if (!d.file.ends_with("/" + name) && d.file != name) continue;
    std::smatch m;
    int number = std::regex_search(d.text, m, kNumber) ? std::stoi(m[1]) : 0;
    char kind = d.severity == asmlib::TDiagSeverity::Error                             ? 'E'
                : (number >= 300 && number < 400) || (number >= 1300 && number < 1400) ? 'M'
                                                                                       : 'W';
    byLine[d.line].push_back(std::string(1, kind) + std::to_string(number));
  }
  return byLine;
}

// Errors count as present or not (picmac may give another number), but
// for too many or too few arguments, which say what to mend; the warnings
// and messages as gpasm numbers them.
std::string Summary(const std::vector<std::string>& messages) {
  std::string out;
  bool error = false;
  for (const std::string& m : messages) {
    if (m[0] != 'E' || m == "E127" || m == "E128") out += " " + m;
    if (m[0] == 'E') error = true;
  }
  return (error ? "error" : "no error") + out;
}

TEST_P(GpasmCorpus, PicmacAssemblesItAsGpasmDoes) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string name = GetParam();
  const std::string text = picmac_test::ReadFile(std::string(GPASM_CORPUS_DIR) + "/" + name);
  std::vector<std::string> problems;
  const std::vector<TAnnotation> expected = ReadAnnotations(text, problems);

  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File(name), text);
  const TGpasmRun oracle = RunGpasm(gpasm, dir.Path(), dir.File(name), GpasmOptions(name));

  picmac_test::TRunOptions options;
  options.code = 0;
  options.name = name;
  options.setup = [&name](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
    host.Settings().SetMaxErrorsAllowed(32767);
    host.GpasmCommandLine().extended = WithExtendedSet(name);
  };
  const picmac_test::TRunResult run = picmac_test::Assemble(text, options);
  std::map<int, std::vector<std::string>> got = PicmacMessages(run, name);
  bool anyError = false, anyWarning = false;
  for (size_t i = 0; i < expected.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    for (const std::string& m : expected[i].messages) (m[0] == 'E' ? anyError : anyWarning) = true;
    EXPECT_EQ(Summary(got[line]), Summary(expected[i].messages))
        << name << ":" << line << ": picmac (left) and gpasm (right) differ";
    got.erase(line);
  }
  for (const auto& [line, messages] : got)
    ADD_FAILURE() << name << ":" << line << ": picmac reports " << Summary(messages);
  EXPECT_EQ(run.rc, anyError ? 2 : anyWarning ? 3 : 0) << name << ": picmac's result\n" << run.err;
  if (anyError || !oracle.words) return;
  ASSERT_TRUE(run.objExists) << name << ": no object file";
  const std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(run.obj);
  for (const auto& [address, word] : *oracle.words) {
    auto it = words.find(address);
    if (it == words.end())
      ADD_FAILURE() << name << ": no word at " << std::hex << address << ", gpasm has " << word;
    else
      EXPECT_EQ(it->second, word) << name << ": the word at " << std::hex << address;
  }
  for (const auto& [address, word] : words)
    EXPECT_TRUE(oracle.words->count(address))
        << name << ": picmac wrote " << std::hex << word << " at " << address << ", gpasm nothing";
}

INSTANTIATE_TEST_SUITE_P(Sources, GpasmCorpus, ::testing::ValuesIn(kCorpus),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// Programs in the layouts MPASM took and gpasm 1.4 refuses.  A line that
// gpasm refuses says beside it what gpasm takes in its place and which of
// MPASM's warnings picmac gives there:
//
//   count   equ     0x20            ; W207 gpasm: count equ 0x20
//
// gpasm assembles the program with those edits; picmac assembles it as it
// stands, to the same words, with gpasm's messages on each line and the
// announced ones beside them.  Lines without an edit are the same for both,
// so a program that is wrong stays refused on gpasm's line.  Each program's
// own directory is searched for its include files.
struct TMpasmEraProgram {
  std::string gpasmText;
  std::map<int, std::vector<std::string>> announced;  // by line
};

TMpasmEraProgram ReadMpasmEraProgram(const std::string& text) {
  static const std::regex kEdit(R"(;\s*((?:[EWM]\d+\s+)*)gpasm:\s?(.*)$)");
  TMpasmEraProgram program;
  int line = 0;
  for (const std::string& l : SplitLines(text)) {
    ++line;
    std::smatch m;
    if (!std::regex_search(l, m, kEdit)) {
      program.gpasmText += l + "\n";
      continue;
    }
    program.gpasmText += m[2].str() + "\n";
    std::istringstream messages(m[1].str());
    for (std::string message; messages >> message;) program.announced[line].push_back(message);
  }
  return program;
}

std::vector<std::string> MpasmEraSources() {
  std::vector<std::string> paths;
  for (const char* dir : {MPASM_ERA_DIR, MPASM_EXAMPLES_DIR})
    for (const std::string& name : picmac_test::Entries(dir))
      if (name.ends_with(".asm")) paths.push_back(std::string(dir) + "/" + name);
  return paths;
}

class MpasmEra : public ::testing::TestWithParam<std::string> {};

TEST_P(MpasmEra, PicmacAssemblesItAsGpasmDoesTheEditedProgram) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string path = GetParam();
  const std::string home = path.substr(0, path.rfind('/'));
  const std::string name = path.substr(home.size() + 1);
  const std::string text = picmac_test::ReadFile(path);
  const TMpasmEraProgram program = ReadMpasmEraProgram(text);

  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File(name), program.gpasmText);
  const TGpasmRun oracle = RunGpasm(gpasm, dir.Path(), dir.File(name), {"-I", home});

  picmac_test::TRunOptions options;
  options.code = 0;
  options.name = name;
  options.setup = [&home](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
    host.Settings().SetMaxErrorsAllowed(32767);
    host.IncludeDirectories().push_back(home);
  };
  const picmac_test::TRunResult run = picmac_test::Assemble(text, options);
  std::map<int, std::vector<std::string>> got = PicmacMessages(run, name);
  std::map<int, std::vector<std::string>> expected = program.announced;
  for (const auto& [line, report] : oracle.byLine)
    expected[line].insert(expected[line].end(), report.messages.begin(), report.messages.end());
  bool anyError = false;
  for (auto& [line, messages] : expected) {
    std::sort(messages.begin(), messages.end());
    std::sort(got[line].begin(), got[line].end());
    for (const std::string& m : messages) anyError = anyError || m[0] == 'E';
    EXPECT_EQ(Summary(got[line]), Summary(messages))
        << name << ":" << line << ": picmac (left) and gpasm with the edits (right) differ";
    got.erase(line);
  }
  for (const auto& [line, messages] : got)
    if (!messages.empty())
      ADD_FAILURE() << name << ":" << line << ": picmac reports " << Summary(messages);
  EXPECT_EQ(oracle.status, anyError ? 1 : 0) << name << ": gpasm's exit status\n" << oracle.output;
  if (anyError || !oracle.words) return;
  ASSERT_TRUE(run.objExists) << name << ": no object file\n" << run.err;
  EXPECT_EQ(picmac_test::ObjectWords(run.obj), *oracle.words) << name << ": the words differ";
}

INSTANTIATE_TEST_SUITE_P(Programs, MpasmEra, ::testing::ValuesIn(MpasmEraSources()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param.substr(0, info.param.size() - 4);
                           n = (n.find("/examples/") != std::string::npos ? "example_" : "") +
                               n.substr(n.rfind('/') + 1);
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
