// Every example of docs/gpasm-syntax.md, assembled by gpasm and by picmac.
// A block fenced ```asm must assemble cleanly with both, to the same words;
// ```asm refused must be refused by both, each with an error on the line
// marked "; refused"; ```asm picmac-refuses is one that gpasm takes and
// picmac refuses on purpose, with an error on the line so marked; ```asm
// extended assembles cleanly with both given -y, the PIC18's extended set.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "annotations.h"
#include "both.h"
#include "required_tool.h"

namespace {

using namespace gpasm_oracle;

struct TDocExample {
  int line = 0;  // where the block starts in the page
  std::string kind;
  std::string text;
  int refusedLine = 0;  // 1-based within the block
};

std::vector<TDocExample> ReadExamples(const std::string& doc) {
  std::vector<TDocExample> examples;
  std::istringstream in(doc);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.starts_with("```asm")) continue;
    TDocExample e;
    e.line = number;
    e.kind = line.size() > 7 ? line.substr(7) : "";
    int inner = 0;
    while (std::getline(in, line) && line != "```") {
      ++number;
      ++inner;
      if (line.find("; refused") != std::string::npos) e.refusedLine = inner;
      e.text += line + "\n";
    }
    ++number;
    examples.push_back(e);
  }
  return examples;
}

bool ErrorOnLine(const picmac_test::TRunResult& run, const std::string& name, int line) {
  for (const asmlib::TDiagnostic& d : run.host.diagnostics)
    if (d.severity == asmlib::TDiagSeverity::Error && d.line == line && d.file.ends_with(name))
      return true;
  return false;
}

TEST(GpasmSyntaxPage, EveryExampleAssemblesAsThePageSays) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::vector<TDocExample> examples = ReadExamples(picmac_test::ReadFile(GPASM_SYNTAX_DOC));
  ASSERT_GE(examples.size(), 8u);
  for (const TDocExample& e : examples) {
    const std::string what = "docs/gpasm-syntax.md:" + std::to_string(e.line);
    TBothRuns runs = AssembleWithBoth(gpasm, "example.asm", e.text, e.kind == "extended");
    const std::map<int, std::vector<std::string>> gpasmSays =
        ReportedMessages(runs.gpasm.output, "example.asm");
    if (e.kind.empty() || e.kind == "extended") {
      EXPECT_EQ(runs.gpasm.status, 0) << what << "\n" << runs.gpasm.output;
      EXPECT_NE(runs.picmac.rc, 2) << what << "\n" << runs.picmac.err;
      ExpectSameWords(runs, what);
      continue;
    }
    ASSERT_NE(e.refusedLine, 0) << what << ": no line is marked \"; refused\"";
    EXPECT_EQ(runs.picmac.rc, 2) << what << ": picmac took it";
    EXPECT_TRUE(ErrorOnLine(runs.picmac, "example.asm", e.refusedLine))
        << what << ": picmac's errors\n"
        << runs.picmac.err;
    bool gpasmError = false;
    if (auto it = gpasmSays.find(e.refusedLine); it != gpasmSays.end())
      for (const std::string& m : it->second) gpasmError = gpasmError || m[0] == 'E';
    if (e.kind == "refused") {
      EXPECT_EQ(runs.gpasm.status, 1) << what << ": gpasm took it";
      EXPECT_TRUE(gpasmError) << what << ": gpasm's errors\n" << runs.gpasm.output;
    } else {
      ASSERT_EQ(e.kind, "picmac-refuses") << what;
      EXPECT_EQ(runs.gpasm.status, 0) << what << ": gpasm refused it\n" << runs.gpasm.output;
    }
  }
}

}  // namespace
