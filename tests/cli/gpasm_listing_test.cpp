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
// the line's number or M, the text; or a row of the words that do not fit
// on the statement's own.
const std::regex kRow(R"(^(?:[ 0-9A-F]{22}(?: {4}M|\d{5}) .*| {7}[ 0-9A-F]{15})$)");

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

// The rows of a listing whose line number and text are a line of the main
// source `source` (a processor header's rows are not), with the rows of
// words under them; comments and blank lines are left out, which headers
// share with any source.
std::vector<std::string> MainRows(const std::string& listing, const std::string& source) {
  const std::vector<std::string> lines = Lines(source);
  auto listed = [](const std::string& line) {
    std::string out;
    for (char c : line) {
      if (c == '\t')
        out.append(8 - out.size() % 8, ' ');
      else if (c != '\r')
        out.push_back(c);
    }
    return out.substr(0, out.find_last_not_of(' ') + 1);
  };
  std::vector<std::string> rows;
  bool keeping = false;
  for (const std::string& row : Rows(listing)) {
    if (row.size() < 28) {
      if (keeping) rows.push_back(row);
      continue;
    }
    const std::string number = row.substr(22, 5);
    const std::string text = listed(row.substr(28));
    if (number == "    M") {
      if (keeping) rows.push_back(row);
      continue;
    }
    const size_t n = static_cast<size_t>(std::stoi(number));
    const size_t first = text.find_first_not_of(' ');
    keeping = n >= 1 && n <= lines.size() && listed(lines[n - 1]) == text &&
              first != std::string::npos && text[first] != ';';
    if (keeping) rows.push_back(row);
  }
  return rows;
}

// The PIC18 as gpasm lists it: addresses of six digits, both words of a
// two-word instruction, three words (five bytes in the data EEPROM) to a
// row and the rest on rows of their own, forward references filled in,
// CONFIG and a PAGESEL that needs none without words, a __CONFIG or
// __IDLOCS byte as the word it completes, the memory map and its count in
// bytes.  The 14-bit core's rows of several words alike (but not its RES,
// whose row gpasm gives twice the address).
constexpr const char* kPic18Program =
    "\tlist\tp=18f452\n"
    "\tconfig\tOSC = HS, WDT = OFF\n"
    "\t__idlocs 0x200000, 5\n"
    "\t__idlocs 0x200003, 0x12\n"
    "\t__idlocs 0x200005, 7\n"
    "cnt\tequ\t0x20\n"
    "\torg\t0\n"
    "start\tgoto\tmain\n"
    "\torg\t0x18\n"
    "\tretfie\t1\n"
    "main\tmovff\tcnt, later\n"
    "\tlfsr\t0, 0x100\n"
    "\tbanksel\t0x2C0\n"
    "\tpagesel\tlater\n"
    "\tcall\tlater, 1\n"
    "\tdw\t1, later, 2, far, 5, 6, 7\t; a comment long enough to run past the row's "
    "hundred and thirty-two columns, so that it is continued\n"
    "\tdb\t1, 2, 3, 4, 5, 6, 7, 8, 9\n"
    "\tdata\t\"abc\", later\n"
    "\tdt\t\"abcdefgh\"\n"
    "\tres\t4\n"
    "\tfill\t0x1234, 8\n"
    "later\tbra\tmain\n"
    "\torg\t0x7000\n"
    "far\tnop\n"
    "\torg\t0xF00000\n"
    "\tde\t1, 2, 3\n"
    "\tde\t\"abc\", 0, later, far\n"
    "\torg\t0x200006\n"
    "\tdb\t1, 2, 3\n"
    "\tend\n";
constexpr const char* kPic18Config =
    "\tlist\tp=18f4550\n"
    "\t__config 0x300002, 0x0F\n"
    "\t__config 0x300003, 0x0E\n"
    "\t__config 0x300001, 0x22\n"
    "\t__config 0x300006, 0x81\n"
    "\tnop\n"
    "\tend\n";
constexpr const char* kMidRangeWords =
    "\tlist\tp=16f84a\n"
    "\tdw\t1, later, 2, 3, 4, later\n"
    "\tdt\t\"abcdefg\"\n"
    "\tfill\t0x3FFF, 4\n"
    "\tconfig\tFOSC = XT, WDTE = OFF\n"
    "later\tgoto\tlater\n"
    "\tend\n";

// A word-addressed part's data EEPROM as gpasm lists it: each word as its
// two bytes, low byte first, at addresses counted in bytes from the area's
// start (labels' rows too), forward references filled in byte by byte even
// where a word's bytes fall on two rows, in a macro's expansion too; a
// statement that starts past the first half of the area's cells is listed
// in words at its own address, and one that runs past it turns to words
// from the row that would start there.  The enhanced core's EEPROM at
// 0xF000 and a 12-bit part's flash data alike.  (No RES: gpasm's row gives
// it twice the address there as well.)
constexpr const char* kEeprom84 =
    "\tlist\tp=16f84a\n"
    "\torg\t0\n"
    "start\tgoto\tmain\n"
    "main\tmovlw\tlow later\n"
    "\tgoto\tmain\n"
    "\torg\t0x2100\n"
    "table\n"
    "\tde\t1, 2, 3, 4, 5, 6\n"
    "\tde\t\"abcdefg\", later\n"
    "\tdw\t0x1234, 5, later\n"
    "mid\tdt\t1, 2\n"
    "\tfill\t0x55, 3\n"
    "later\tde\t9\n"
    "\tde\tlater, far, 0\n"
    "\tdw\tfar, later, far, far, later\n"
    "put\tmacro\tv\n"
    "\tde\tv, v\n"
    "\tendm\n"
    "\tnoexpand\n"
    "\tput\tfar\n"
    "\texpand\n"
    "\tput\tlater\n"
    "far\tde\t0xAA\n"
    "\tend\n";
constexpr const char* kEepromPastHalf =
    "\tlist\tp=16f628a, r=dec\n"
    "\torg\t0x2100\n"
    "\tfill\t0x11, 62\n"
    "\tde\t1, 2, 3, 4, 5, 6, 7\n"
    "\tde\t8, 9, 10, 11, 12, 13\n"
    "\tde\t\"past the first half of the cells\"\n"
    "\tend\n";
constexpr const char* kEepromEnhanced =
    "\tlist\tp=16f1827\n"
    "\torg\t0xF000\n"
    "\tde\t\"abc\", 0, last\n"
    "last\tde\t0xFF\n"
    "\tend\n";
constexpr const char* kFlashData12 =
    "\tlist\tp=12f519\n"
    "\torg\t0x400\n"
    "\tdw\t1, 2, next\n"
    "next\tdw\t0x0AB\n"
    "\tend\n";

TEST_F(GpasmListingTest, Pic18RowsAndMemoryMapAreGpasms) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  struct Case {
    const char* name;
    std::string source;
  };
  const fs::path corpus = PICMAC_CORPUS_DIR;
  const std::vector<Case> cases = {
      {"prog18.asm", kPic18Program},
      {"config18.asm", kPic18Config},
      {"words14.asm", kMidRangeWords},
      {"eeprom84.asm", kEeprom84},
      {"eeprom628.asm", kEepromPastHalf},
      {"eeprom1827.asm", kEepromEnhanced},
      {"flash519.asm", kFlashData12},
      {"core18_18f452.asm", ReadFile(corpus / "core18_18f452.asm")},
      {"core18_data.asm", ReadFile(corpus / "core18_data.asm")},
  };
  fs::create_directories(work / "theirs");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.source.empty());
    WriteFile(work / c.name, c.source);
    WriteFile(work / "theirs" / c.name, c.source);
    Outcome ours = Picmac({"--syntax=gpasm", c.name});
    ASSERT_EQ(ours.status, 0) << ours.err;
    ASSERT_EQ(Run({"/bin/sh", "-c", "cd theirs && " + gpasm + " " + c.name}).status, 0);
    const std::string base = fs::path(c.name).stem().string() + ".lst";
    const std::string listing = ReadFile(work / base);
    const std::string theirs = ReadFile(work / "theirs" / base);
    const std::vector<std::string> rows = MainRows(listing, c.source);
    EXPECT_GT(rows.size(), 5u) << listing;
    EXPECT_EQ(rows, MainRows(theirs, c.source)) << listing << theirs;
    EXPECT_EQ(ProgramSymbols(listing), ProgramSymbols(theirs)) << listing << theirs;
    EXPECT_EQ(MemoryMap(listing), MemoryMap(theirs)) << listing << theirs;
  }
}

}  // namespace
