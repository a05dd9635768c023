// The order of a run's diagnostics: those found when a statement is read
// and those found when it is completed, once every name is known, come in
// the order of their statements, in the gpasm syntax as gpasm orders them;
// in picmac's syntax an error that stops the run before its words are
// completed still lets what completing them would find be told.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "picmac_fixture.h"
#include "required_tool.h"

namespace {

using namespace picmac_cli;

// "file:line" of each line of `text` that `pattern` takes (file and line
// its first two groups), in order.
std::vector<std::string> Places(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> places;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_match(line, m, pattern)) places.push_back(m[1].str() + ":" + m[2].str());
  }
  return places;
}

const std::regex kConsoleLine(R"(^([^ :]+):(\d+):(?:\d+:)? (?:warning|error): .*$)");
// An error file's line, in picmac's form "(file) line: ..." or in gpasm's
// "file:line:Error[...] ...".
const std::regex kErrorFileLine(R"(^\(?([^ :()]+)\)?:? ?(\d+):.*$)");

class DiagnosticOrderTest : public PicmacTest {};

// Diagnostics of both kinds, in the main source, an included file and a
// macro's expansion: an unknown opcode and a value out of range are found
// as the line is read, a name never defined only at the end.
constexpr const char* kGpasmProgram =
    "\tlist\tp=16f84a\n"
    "put\tmacro\tv\n"
    "\tmovlw\tv\n"
    "\tgoto\tv\n"
    "\tendm\n"
    "\tgoto\tnowhere\n"
    "\tmovlw\t300\n"
    "\tinclude\t\"part.inc\"\n"
    "\tbogus\t1\n"
    "\tput\tnothere\n"
    "\tgoto\tlater\n"
    "\tmovwf\t0x86\n"
    "later\tgoto\tmissing\n"
    "\tend\n";
constexpr const char* kGpasmPart =
    "\tcall\tundone\n"
    "\tfooz\n";

TEST_F(DiagnosticOrderTest, TheGpasmSyntaxTellsBothPassesInGpasmsOrder) {
  WriteFile(work / "g.asm", kGpasmProgram);
  WriteFile(work / "part.inc", kGpasmPart);
  Outcome run = Picmac({"--syntax=gpasm", "--color=never", "g.asm"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> shown = Places(run.err, kConsoleLine);
  const std::vector<std::string> filed = Places(ReadFile(work / "g.err"), kErrorFileLine);
  // Of each kind and from each file, not only what is read first.
  for (const char* place : {"g.asm:6", "g.asm:7", "part.inc:1", "part.inc:2", "g.asm:13"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), place), shown.end()) << place << run.err;
  EXPECT_EQ(filed, shown) << run.err;

  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  // gpasm tells them on its standard streams, the outputs already read.
  Outcome theirs = Run({gpasm, "g.asm"});
  const std::regex kGpasmLine(R"(^(.*?):(\d+):(?:Error|Warning|Message)\[\d+\].*$)");
  EXPECT_EQ(shown, Places(theirs.out + theirs.err, kGpasmLine)) << run.err << theirs.err;
}

TEST_F(DiagnosticOrderTest, PicmacsSyntaxTellsWhatAnErrorInPass1WouldHide) {
  WriteFile(work / "p.asm",
            "\tDEVICE\tP16F84A\n"
            "\tGOTO\tNOWHERE\n"
            "\tBOGUS\t1\n"
            "\tGOTO\tLATER\n"
            "\tGOTO\tALSONOT\n"
            "LATER\tNOP\n"
            "\tEND\n");
  Outcome run = Picmac({"--color=never", "p.asm"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Places(run.err, kConsoleLine),
            (std::vector<std::string>{"p.asm:2", "p.asm:3", "p.asm:5"}))
      << run.err;
  // The error file and the listing are a run's that stopped after pass 1:
  // one error, placeholders left as they were, no object file.
  EXPECT_EQ(ReadFile(work / "p.ERR"), "(p.asm) 3: ERROR: Syntax error\n");
  const std::string listing = ReadFile(work / "p.LST");
  EXPECT_EQ(listing.find("Pass 2"), std::string::npos) << listing;
  EXPECT_NE(listing.find("0001  2800 f 0004."), std::string::npos) << listing;
  EXPECT_NE(listing.find("   1 Total errors"), std::string::npos) << listing;
  EXPECT_FALSE(fs::exists(work / "p.OBJ"));
}

}  // namespace
