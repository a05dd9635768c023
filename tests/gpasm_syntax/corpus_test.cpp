// The gpasm-syntax corpus: sources that state, line by line, the words they
// assemble to and the messages gpasm reports (see annotations.h).  Here the
// statements are held against gpasm itself, so the corpus says what the
// oracle does.
//
// With GPASM_CORPUS_UPDATE=1 in the environment the sources' announcements
// are rewritten from what gpasm does now, for review in the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "annotations.h"
#include "gpasm_oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using namespace gpasm_oracle;

const char* const kCorpus[] = {
    "core12_16c54.asm", "core12_16c57.asm", "core14_16c71.asm", "core16_17c42.asm",
    "numbers.asm",      "expressions.asm",  "directives.asm",   "data.asm",
    "macros.asm",       "conditionals.asm", "refused.asm",
};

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
  const TGpasmRun run = RunGpasm(gpasm, dir.Path(), dir.File(name));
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

INSTANTIATE_TEST_SUITE_P(Sources, GpasmCorpus, ::testing::ValuesIn(kCorpus),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
