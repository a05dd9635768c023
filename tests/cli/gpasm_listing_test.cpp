// The gpasm syntax's listing read against gpasm's own on the same program:
// the same rows (address, value or word, each line's number in its own
// file, M on a macro's expansion, the text with its tabs expanded), the
// headings TITLE and SUBTITLE set, the pages PAGE starts, SPACE's blank
// lines, the program's rows of the symbol table and the memory map with the
// words used and free.  The heading's program, date and version differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "picmac_fixture.h"
#include "required_tool.h"

namespace {

using namespace picmac_cli;

constexpr const char* kProgram =
    "\tlist\tp=16f84a\n"
    "\ttitle\t\"Blink\"\n"
    "\tsubtitle \"the main loop\"\n"
    "STATUS\tequ\t3\n"
    "cnt\tequ\t0x20\n"
    "put\tmacro\tv\n"
    "\tmovlw\tv\n"
    "\tmovwf\tcnt\n"
    "\tendm\n"
    "\torg\t0\n"
    "start\tput\t3\n"
    "\tif 0\n"
    "\tnop\n"
    "\telse\n"
    "\tclrw\n"
    "\tendif\n"
    "\tinclude\t\"part.inc\"\n"
    "\tnoexpand\n"
    "\tput\t4\n"
    "\texpand\n"
    "\tgoto\tlater\n"
    "\tspace\t2\n"
    "\tpage\n"
    "\torg\t0x45\n"
    "later\tgoto\tstart\n"
    "\tend\n";
constexpr const char* kPart =
    "incv\tequ\t5\n"
    "\tmovlw\tincv\t; from the include\n";

// A statement's row: the address and word, value or blanks (22 columns),
// the line's number or M, the text.
const std::regex kRow(R"(^[ 0-9A-F]{22}(?: {4}M|\d{5}) .*$)");

std::vector<std::string> Rows(const std::string& listing) {
  std::vector<std::string> rows;
  for (const std::string& line : Lines(listing.substr(0, listing.find("SYMBOL TABLE"))))
    if (std::regex_match(line, kRow)) rows.push_back(line);
  return rows;
}

// The rows of the symbol table whose names the program chose (lower case).
std::vector<std::string> ProgramSymbols(const std::string& listing) {
  std::vector<std::string> rows;
  const size_t from = listing.find("SYMBOL TABLE");
  if (from == std::string::npos) return rows;
  for (const std::string& line : Lines(listing.substr(from, listing.find("MEMORY USAGE") - from)))
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') rows.push_back(line);
  return rows;
}

std::string MemoryMap(const std::string& listing) {
  const size_t from = listing.find("MEMORY USAGE MAP");
  const size_t to = listing.find("Program Memory Words Free");
  if (from == std::string::npos || to == std::string::npos) return "";
  return listing.substr(from, listing.find('\n', to) - from);
}

// The lines that follow each page's heading: title, subtitle, columns.
std::vector<std::string> Headings(const std::string& listing) {
  std::vector<std::string> headings;
  const std::vector<std::string> lines = Lines(listing);
  for (size_t i = 0; i + 3 < lines.size(); ++i)
    if (lines[i].find("PAGE ") != std::string::npos && lines[i + 3].starts_with("LOC "))
      headings.push_back(lines[i + 1] + "|" + lines[i + 2]);
  return headings;
}

class GpasmListingTest : public PicmacTest {};

TEST_F(GpasmListingTest, RowsTablesAndPagesAreGpasms) {
  WriteFile(work / "prog.asm", kProgram);
  WriteFile(work / "part.inc", kPart);
  Outcome ours = Picmac({"--syntax=gpasm", "prog.asm"});
  ASSERT_EQ(ours.status, 0) << ours.err;
  const std::string listing = ReadFile(work / "prog.lst");
  const std::vector<std::string> rows = Rows(listing);
  // What gpasm cannot judge: the include's own numbers, the marked
  // expansion, NOEXPAND's hidden one, the forward word filled in.
  for (const char* row : {"  00000005            00001 incv    equ     5",
                          "0000   3003               M         movlw   3",
                          "0006   2845           00021         goto    later"})
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row << "\n" << listing;
  EXPECT_EQ(listing.find("movlw   4"), std::string::npos) << listing;
  EXPECT_NE(listing.find("\n\n\n                      00022         space   2\n"),
            std::string::npos)
      << listing;

  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  fs::create_directory(work / "theirs");
  WriteFile(work / "theirs" / "prog.asm", kProgram);
  WriteFile(work / "theirs" / "part.inc", kPart);
  ASSERT_EQ(Run({"/bin/sh", "-c", "cd theirs && " + gpasm + " prog.asm"}).status, 0);
  const std::string theirs = ReadFile(work / "theirs" / "prog.lst");
  EXPECT_EQ(rows, Rows(theirs)) << listing << theirs;
  EXPECT_EQ(Headings(listing), Headings(theirs)) << listing << theirs;
  EXPECT_EQ(ProgramSymbols(listing), ProgramSymbols(theirs)) << listing << theirs;
  EXPECT_EQ(MemoryMap(listing), MemoryMap(theirs)) << listing << theirs;
}

TEST_F(GpasmListingTest, ExpandOffLeavesEveryExpansionOut) {
  WriteFile(work / "prog.asm", kProgram);
  WriteFile(work / "part.inc", kPart);
  Outcome ours = Picmac({"--syntax=gpasm", "-e", "OFF", "prog.asm"});
  ASSERT_EQ(ours.status, 0) << ours.err;
  const std::vector<std::string> rows = Rows(ReadFile(work / "prog.lst"));
  for (const std::string& row : rows) EXPECT_NE(row.substr(22, 5), "    M") << row;
  EXPECT_NE(std::find(rows.begin(), rows.end(), "0000                  00011 start   put     3"),
            rows.end());
}

// The statements' pages, each heading's program, date and version left out.
std::string Pages(const std::string& listing) {
  static const std::regex kHeading(R"(^(\f?).*(PAGE +\d+)$)");
  std::string pages;
  for (const std::string& line : Lines(listing.substr(0, listing.find("SYMBOL TABLE"))))
    pages += std::regex_replace(line, kHeading, "$1$2") + "\n";
  return pages;
}

// Pages as long and rows as wide as gpasm's by default and as LIST N= and
// C= set them (in decimal, whatever the radix): a long row goes on in the
// source text's column, a page break may fall inside it.
TEST_F(GpasmListingTest, PagesAndWidthsAreGpasms) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  std::string body;
  for (int i = 1; i <= 70; ++i)
    body += "\tmovlw\t" + std::to_string(i) +
            "\t; a comment long enough to pass one hundred and thirty-two columns, so that "
            "gpasm's default width wraps it too\n";
  for (const char* options : {"", ", n=12, c=50", ", n=60", ", c=200"}) {
    SCOPED_TRACE(options);
    const std::string source = std::string("\tlist\tp=16f84a") + options + "\n" + body + "\tend\n";
    WriteFile(work / "long.asm", source);
    ASSERT_EQ(Picmac({"--syntax=gpasm", "long.asm"}).status, 0);
    const std::string ours = ReadFile(work / "long.lst");
    fs::create_directories(work / "theirs");
    WriteFile(work / "theirs" / "long.asm", source);
    ASSERT_EQ(Run({"/bin/sh", "-c", "cd theirs && " + gpasm + " long.asm"}).status, 0);
    EXPECT_EQ(Pages(ours), Pages(ReadFile(work / "theirs" / "long.lst")));
  }
}

// What is found only at the end (a name never defined) stands under its
// statement's row, as what is found at once does, and the words pass 2
// fills in are in place around it.
TEST_F(GpasmListingTest, LateDiagnosticsStandUnderTheirRows) {
  WriteFile(work / "late.asm",
            "\tlist\tp=16f84a\n"
            "\tgoto\tnowhere\n"
            "\tmovlw\t300\n"
            "\tgoto\tlater\n"
            "later\tcall\tmissing\n"
            "\tend\n");
  Outcome run = Picmac({"--syntax=gpasm", "late.asm"});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string listing = ReadFile(work / "late.lst");
  EXPECT_NE(listing.find("0000   2800           00002         goto    nowhere\n"
                         "**** ERROR: Symbol not defined: \"nowhere\" [113]\n"
                         "0001   3000           00003         movlw   300\n"
                         "**** WARNING: Argument out of range"),
            std::string::npos)
      << listing;
  EXPECT_NE(listing.find("00005 later   call    missing\n"
                         "**** ERROR: Symbol not defined: \"missing\" [113]\n"
                         "                      00006         end\n"),
            std::string::npos)
      << listing;
  // No line of them is left for the end of the listing.
  EXPECT_EQ(listing.find("Pass 2"), std::string::npos) << listing;

  // What pass 2 finds as it fills a word in stands under it too.
  WriteFile(work / "fill.asm",
            "\tlist\tp=16f84a\n\tmovlw\tlater\n\tgoto\tlater\n\torg\t0x345\nlater\tnop\n\tend\n");
  EXPECT_EQ(Picmac({"--syntax=gpasm", "fill.asm"}).status, 0);
  const std::string filled = ReadFile(work / "fill.lst");
  EXPECT_NE(filled.find("0000   3045           00002         movlw   later\n"
                        "**** WARNING: Argument out of range; its low bits are used: 837 (0x345)"),
            std::string::npos)
      << filled;
  EXPECT_NE(filled.find("\n0001   2B45           00003         goto    later\n"), std::string::npos)
      << filled;
}

}  // namespace
