// Diagnostics as an editor reads them: every line in the form VS Code's
// `$gcc` problem matcher takes (its own regular expression), the column
// under the culprit, and "In file included from" before an included file's
// diagnostic; in the gpasm syntax on the lines gpasm names.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "picmac_fixture.h"
#include "required_tool.h"

namespace {

using namespace picmac_cli;

// VS Code's $gcc problem matcher: file, line, column, severity, message.
const std::regex kGccMatcher(R"(^(.*?):(\d+):(\d*):?\s+(?:fatal\s+)?(warning|error):\s+(.*)$)");

struct TMatch {
  std::string file;
  int line = 0;
  int column = 0;  // 0: none given
  std::string severity, message;
};

// The lines of `err` the matcher takes, by their order.
std::vector<TMatch> Matched(const std::string& err) {
  std::vector<TMatch> found;
  for (const std::string& line : Lines(err)) {
    std::smatch m;
    if (!std::regex_match(line, m, kGccMatcher)) continue;
    found.push_back({m[1], std::stoi(m[2]), m[3].length() ? std::stoi(m[3]) : 0, m[4], m[5]});
  }
  return found;
}

// The text at `column` (from 1) of line `line` (from 1) of `text`.
std::string At(const std::string& text, int line, int column) {
  std::vector<std::string> lines = Lines(text);
  if (line < 1 || line > static_cast<int>(lines.size())) return "";
  const std::string& l = lines[line - 1];
  return column < 1 || column > static_cast<int>(l.size()) ? "" : l.substr(column - 1);
}

class DiagnosticsTest : public PicmacTest {};

// Each culprit line ends with the culprit after "; at ".
constexpr const char* kGpasmProgram =
    "\tlist\tp=16f84a\n"
    "\tfooz\t3\t\t; at fooz\n"
    "\tmovwf\tnowhere\t\t; at nowhere\n"
    "\taddwf\t0x20 1\t\t; at 1\n"
    "\tmovlw\t\"ab\"\t\t; at \"ab\"\n"
    "\tbsf\t0x20, 9\t\t; at 9\n"
    "\tmovwf\t0x88\t\t; at 0x88\n"
    "\t#include \"part.inc\"\n"
    "\tend\n";
constexpr const char* kGpasmPart =
    "\tnop\n"
    "\tgoto\tmissing\t\t; at missing\n";

TEST_F(DiagnosticsTest, TheGpasmSyntaxPointsAtTheCulpritOnGpasmsLine) {
  WriteFile(work / "g.asm", kGpasmProgram);
  WriteFile(work / "part.inc", kGpasmPart);
  Outcome run = Picmac({"--syntax=gpasm", "--color=never", "g.asm"});
  EXPECT_EQ(run.status, 1);
  const std::map<std::string, std::string> sources = {{"g.asm", kGpasmProgram},
                                                      {"part.inc", kGpasmPart}};
  std::set<std::string> ours;
  for (const TMatch& m : Matched(run.err)) {
    SCOPED_TRACE(m.file + ":" + std::to_string(m.line));
    ASSERT_TRUE(sources.contains(m.file));
    ASSERT_GT(m.column, 0) << m.message;
    const std::string line = At(sources.at(m.file), m.line, 1);
    const std::string culprit = line.substr(line.find("; at ") + 5);
    EXPECT_TRUE(At(sources.at(m.file), m.line, m.column).starts_with(culprit))
        << "column " << m.column << " of: " << line;
    ours.insert(m.file + ":" + std::to_string(m.line) + ":" + m.severity);
  }
  EXPECT_EQ(ours.size(), 7u) << run.err;
  // The included file's diagnostic says where it was included from.
  EXPECT_NE(run.err.find("In file included from g.asm:8:\npart.inc:2:7: error: "),
            std::string::npos)
      << run.err;

  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  Outcome theirs = Run({gpasm, "-I.", "g.asm"});
  std::set<std::string> expected;
  const std::regex kGpasmLine(R"(^(.*?):(\d+):(Error|Warning|Message)\[\d+\].*$)");
  for (const std::string& line : Lines(theirs.out + theirs.err)) {
    std::smatch m;
    if (std::regex_match(line, m, kGpasmLine))
      expected.insert(m[1].str() + ":" + m[2].str() + ":" +
                      (m[3] == "Error" ? "error" : "warning"));
  }
  EXPECT_EQ(ours, expected) << theirs.out << theirs.err;
}

// -Wbank-tracking: message 302 knows the bank the last BANKSEL chose on a
// straight path, quiet where it is the register's; without it, 302 stands
// where gpasm puts it.  The words are the same either way.
TEST_F(DiagnosticsTest, BankTrackingKeepsMessage302WhereTheBankIsNotKnownOrWrong) {
  WriteFile(work / "b.asm",
            "\tlist\tp=16f877a\n"
            "\t#include <p16f877a.inc>\n"
            "\tbanksel\tTRISB\n"
            "\tmovwf\tTRISB\t\t; the bank chosen: quiet\n"
            "\tmovwf\tTRISC\n"
            "\tbanksel\tPORTB\n"
            "\tmovwf\tTRISB\t\t; the wrong bank\n"
            "\tbanksel\tTRISB\n"
            "here\tmovwf\tTRISB\t\t; a label: reached from elsewhere too\n"
            "\tbanksel\tTRISB\n"
            "\tcall\tsub\n"
            "\tmovwf\tTRISB\t\t; after a call\n"
            "\tbanksel\tTRISB\n"
            "\tbcf\tSTATUS, RP0\n"
            "\tmovwf\tTRISB\t\t; the bank bits written\n"
            "\tbanksel\t0x120\n"
            "\tmovwf\t0x1A0\t\t; bank 3 while bank 2 is chosen\n"
            "\tmovwf\t0x120\n"
            "\tbanksel\tlater\n"
            "\tmovwf\tlater\t\t; a bank known in pass 2 only\n"
            "sub\treturn\n"
            "later\tequ\t0xA0\n"
            "\tend\n");
  auto lines302 = [](const std::string& err) {
    std::set<int> found;
    for (const TMatch& m : Matched(err))
      if (m.message.ends_with("[302]")) found.insert(m.line);
    return found;
  };
  fs::create_directory(work / "tracked");
  Outcome plain = Picmac({"-q", "b.asm"});
  Outcome tracked = Picmac({"-q", "-Wbank-tracking", "-o", "tracked/b.hex", "b.asm"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(tracked.status, 0) << tracked.err;
  EXPECT_EQ(lines302(tracked.err), (std::set<int>{7, 9, 12, 15, 17, 20})) << tracked.err;
  EXPECT_NE(tracked.err.find("b.asm:7:8: warning: Register 0x86 is in bank 1, but BANKSEL chose "
                             "bank 0 [302]"),
            std::string::npos)
      << tracked.err;
  EXPECT_EQ(ReadFile(work / "b.hex"), ReadFile(work / "tracked/b.hex"));

  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  fs::create_directory(work / "theirs");
  Outcome theirs = Run({gpasm, "-o", "theirs/b.hex", "b.asm"});
  std::set<int> expected;
  const std::regex kMessage(R"(^b\.asm:(\d+):Message\[302\].*$)");
  for (const std::string& line : Lines(theirs.out + theirs.err)) {
    std::smatch m;
    if (std::regex_match(line, m, kMessage)) expected.insert(std::stoi(m[1]));
  }
  EXPECT_EQ(lines302(plain.err), expected) << plain.err << theirs.out;
  EXPECT_EQ(ReadFile(work / "b.hex"), ReadFile(work / "theirs/b.hex"));
}

TEST_F(DiagnosticsTest, PicmacsSyntaxGivesTheColumnAndTheIncludeToo) {
  WriteFile(work / "p.asm", "\tDEVICE\tP16C54\n\tINCLUDE\t\"sub.inc\"\n\tEND\n");
  WriteFile(work / "sub.inc", "\tNOP\n\tGOTO\tNOWHERE\n\tEND\n");
  Outcome run = Picmac({"--color=never", "p.asm"});
  EXPECT_EQ(run.status, 1);
  std::vector<TMatch> found = Matched(run.err);
  ASSERT_EQ(found.size(), 1u) << run.err;
  EXPECT_EQ(found[0].file, "sub.inc");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(At("\tNOP\n\tGOTO\tNOWHERE\n", 2, found[0].column), "NOWHERE");
  EXPECT_NE(run.err.find("In file included from p.asm:2:\nsub.inc:2:"), std::string::npos)
      << run.err;
}

}  // namespace
