// The listing: page headers, the statement printers and their columns, the
// hiding of included files, and the placeholders that pass 2 fills in.
#include "output/listing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assembler/assemble.h"
#include "unit_support.h"

namespace {

using namespace asmlib;
using picmac_test::Assemble;
using picmac_test::ListingBody;
using picmac_test::TRunOptions;

// Fixture for tests that call the page's printers directly. The first page's header is written
// when the listing is opened, and Body() leaves that header out, so expected texts begin with the
// first thing a test prints. Headers of later pages stay in Body() and are built with Header().
class Listing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(files.ctx.mFiles->IsOk(), 1);
    page = &files.OpenListing();
  }
  std::string Body() { return ListingBody(files.Listing()); }
  // Builds the first line of a page header only; the blank lines and any titles after it are
  // spelled out by each test. The number is right-aligned in five columns, so page 2 ends in "Page
  // 2".
  std::string Header(int pageNumber) {
    char number[16];
    std::snprintf(number, sizeof number, "%5d", pageNumber);
    return page->StandardTitle() + "   Page " + number + "\n";
  }
  // Makes part.inc the current source file, so lines printed from here on count as included ones
  // until that file is closed.
  void EnterInclude() {
    std::string inc = files.dir.File("part.inc");
    picmac_test::WriteFile(inc, "\tNOP\n\tEND\n");
    ASSERT_EQ(files.ctx.mFiles->OpenNestedSourceFile(inc), PASSED);
  }
  // Classifies a line and hands it to pass 1, as the driver does.
  void AssembleLine(const std::string& line) {
    TOpcodeToken statement(&files.ctx, line);
    statement.ParseToOpcode();
    files.frontEnd->ScanLineForPass1(statement);
  }

  unit::TFileContext files{"\tNOP\n\tEND\n"};
  // Points at the page that OpenListing() returns by reference from files; the fixture does not
  // own it.
  TListPage* page = nullptr;
};

TEST_F(Listing, FirstPageHeader) {
  const std::string& title = page->StandardTitle();
  EXPECT_EQ(title.rfind(ProgramVersion(), 0), 0u) << title;
  EXPECT_NE(title.find(files.source), std::string::npos) << title;
  EXPECT_NE(title.find("01/01/70"), std::string::npos) << title;
  EXPECT_NE(title.find("00:00:00"), std::string::npos) << title;
  // The title line and two blank lines make up the three lines counted below.
  EXPECT_EQ(files.Listing(), Header(1) + "\n\n");
  EXPECT_EQ(page->LinesOnPage(), 3);
  EXPECT_EQ(page->PageWidth(), 103);
  EXPECT_EQ(page->MaxLines(), 60);
}

// Eject(1) writes a form feed and a header, Eject(0) the form feed alone. The bare one still uses
// up a page number: page 3 has no header, and the next header says 4.
TEST_F(Listing, EjectStartsTheNextPage) {
  page->PrintPlainSource("\tPAGE\n");
  page->Eject(1);
  page->Eject(0);
  page->Eject(1);
  EXPECT_EQ(Body(),
            "             0001.      \tPAGE\n\f" + Header(2) + "\n\n\f\f" + Header(4) + "\n\n");
}

// The titles are set after page 1 was begun, so they first show on page 2. Its count of 5 is the
// header line, title, subtitle and two blank lines.
TEST_F(Listing, TitleAndSubtitleFollowTheHeaderOfLaterPages) {
  page->SetTitle("Timer module");
  page->SetSubtitle("Interrupts");
  page->Eject(1);
  EXPECT_EQ(page->LinesOnPage(), 5);
  EXPECT_EQ(Body(), "\f" + Header(2) + "Timer module\nInterrupts\n\n\n");
}

// An unset subtitle takes no line: only the two usual blank lines follow the cut title.
TEST_F(Listing, LongTitleIsCutTo99Characters) {
  page->SetTitle(std::string(150, 'T'));
  page->Eject(1);
  EXPECT_EQ(Body(), "\f" + Header(2) + std::string(99, 'T') + "\n\n\n");
}

// Needs a context of its own, since the fixture fixes its source name. The name alone has 124
// characters, more than the page width of 103, yet neither it nor the page number after it may be
// cut.
TEST(ListingHeader, LongSourceNameIsPrintedWhole) {
  std::string name(120, 'n');
  unit::TFileContext files("\tEND\n", name + ".asm");
  ASSERT_EQ(files.ctx.mFiles->IsOk(), 1);
  files.OpenListing();
  std::string first = files.Listing().substr(0, files.Listing().find('\n'));
  EXPECT_NE(first.find(files.source), std::string::npos);
  EXPECT_EQ(first.substr(first.size() - 13), "   Page     1");
}

// One printer call and the exact line it must give as the first line listed from the main file;
// the tests for included files and diagnostics derive their expectations from the same line.
struct TPrinterRow {
  const char* name;
  std::function<void(TListPage&)> print;
  const char* line;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row by its name;
// otherwise it would dump the bytes of the struct.
void PrintTo(const TPrinterRow& row, std::ostream* os) {
  *os << ::testing::PrintToString(row.name);
}

// Counting columns from 0, the location is at 0, the instruction word at 6, the line number at 13,
// the macro symbol at 20, the IF value at 22 and the source text at 24. A symbol's value follows
// "=" at column 4 as four hex digits, so -1 shows as FFFF.
const TPrinterRow kPrinters[] = {
    {"PlainSource", [](TListPage& p) { p.PrintPlainSource("\tNOP\n"); },
     "             0001.      \tNOP\n"},
    {"Comment", [](TListPage& p) { p.PrintComment("; note\n"); },
     "             0001.      ; note\n"},
    {"Label", [](TListPage& p) { p.PrintLabel("LOOP\n", 0x1A); }, "001A         0001.      LOOP\n"},
    {"MacroTextWithSymbol", [](TListPage& p) { p.PrintMacroText('+', "\tNOP\n"); },
     "             0001.  +   \tNOP\n"},
    {"MacroText", [](TListPage& p) { p.PrintMacroText("\tM\n", std::nullopt); },
     "             0001.      \tM\n"},
    {"MacroIfStmt", [](TListPage& p) { p.PrintMacroIfStmt("\tIF 1\n", 0, std::nullopt); },
     "             0001.    0 \tIF 1\n"},
    {"SymDef", [](TListPage& p) { p.PrintSymDef("X\tEQU\t5\n", 5, stOk); },
     "  = 0005     0001.      X\tEQU\t5\n"},
    {"SymDefNegative", [](TListPage& p) { p.PrintSymDef("X\tEQU\t-1\n", -1, stOk); },
     "  = FFFF     0001.      X\tEQU\t-1\n"},
    {"Instruction", [](TListPage& p) { p.PrintInstruction("\tMOVLW\t5\n", 0x1A, 0x0C05, stOk); },
     "001A  0C05   0001.      \tMOVLW\t5\n"},
    {"InstructionHighWord", [](TListPage& p) { p.PrintInstruction("\tX\n", 0x1A, 0xFFFF, stOk); },
     "001A  FFFF   0001.      \tX\n"},
};

class Printer : public Listing, public ::testing::WithParamInterface<TPrinterRow> {};

TEST_P(Printer, ColumnsOfAResolvedLine) {
  GetParam().print(*page);
  EXPECT_EQ(Body(), GetParam().line);
  std::string line = GetParam().line;
  EXPECT_EQ(line.substr(13, 5), "0001.");  // every printer puts the number after 13 columns
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 1);
}

TEST_P(Printer, IncludedFileShowsItsLetter) {
  EnterInclude();
  GetParam().print(*page);
  std::string expected = GetParam().line;
  // Column 18 is the one right after "0001.", which fills columns 13 to 17; the rest of the line
  // must not shift.
  expected[18] = 'a';
  EXPECT_EQ(Body(), expected);
}

// The error is queued before the line is printed, yet must come out below it. Printing the line
// also empties the queue.
TEST_P(Printer, DiagnosticsFollowTheirLine) {
  files.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "ERR directive encountered");
  GetParam().print(*page);
  std::string body = Body();
  EXPECT_EQ(body.substr(body.find('\n') + 1), "**** ERROR: ERR directive encountered\n");
  EXPECT_EQ(files.ctx.errors.QueuedItems(), 0);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Printers, Printer, ::testing::ValuesIn(kPrinters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Listing, MacroLineOfALabelledStatementShowsTheLocation) {
  files.LoadProcessor(5);
  // The counter is set before the label is processed, as LabelAddress() is then expected to give
  // 0x22. With std::nullopt, as in the printer table, the location columns stay blank.
  files.ctx.mAss->SetPC(0x22);
  files.ctx.mAss->ProcessLabel("HERE");
  page->PrintMacroText("HERE\tM\n", files.ctx.mAss->LabelAddress());
  page->PrintMacroIfStmt("HERE\tIF 1\n", 0, files.ctx.mAss->LabelAddress());
  EXPECT_EQ(Body(),
            "0022         0001.      HERE\tM\n"
            "0022         0002.    0 HERE\tIF 1\n");
}

TEST_F(Listing, LinesAreNumberedInOrderAndRawTextTakesNoNumber) {
  page->PrintPlainSource("a\n");
  page->PrintRawText("raw text\n");
  page->PrintComment("; b\n");
  EXPECT_EQ(page->OtherLinesWritten(), 1);
  EXPECT_EQ(Body(),
            "             0001.      a\n"
            "raw text\n"
            "             0002.      ; b\n");
  // Three header lines and three printed ones: raw text takes up room on the page although it has
  // no number.
  EXPECT_EQ(page->LinesOnPage(), 6);  // no page is ever broken automatically
}

// Four digits are the least width, not a limit. The fifth digit moves the source text one column
// to the right and nothing is cut.
TEST_F(Listing, TenThousandthLineHasFiveDigits) {
  for (int i = 0; i < 9999; ++i) page->PrintPlainSource("x\n");
  page->PrintPlainSource("last\n");
  EXPECT_TRUE(Body().ends_with("             9999.      x\n             10000.      last\n"));
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 10000);
}

TEST_F(Listing, SuppressedCommentsAreNotListed) {
  files.ctx.mOptions->SetSuppressComments(1);
  files.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "waits");
  page->PrintComment("; hidden\n");
  // The hidden line is done: its items are reported at once.
  EXPECT_EQ(Body(), "**** ERROR: waits\n");
  EXPECT_EQ(files.ctx.errors.QueuedItems(), 0);
  // This line gets 0001, so the hidden comment used up no number.
  page->PrintPlainSource("next\n");
  EXPECT_EQ(Body(), "**** ERROR: waits\n             0001.      next\n");
}

TEST_F(Listing, SuppressedMacrosHideTheMarkedMacroLines) {
  files.ctx.mOptions->SetSuppressMacros(1);
  page->PrintMacroText('+', "\tNOP\n");
  page->PrintMacroText("\tM\n", std::nullopt);
  page->PrintMacroIfStmt("\tIF 1\n", 0, std::nullopt);
  // In the main file only the marked lines are hidden.
  EXPECT_EQ(Body(), "             0001.      \tM\n             0002.    0 \tIF 1\n");
}

struct THideRow {
  const char* name;
  std::function<void(TListPage&)> print;
  bool shownInInclude;  // with suppressInclude and no errors
};

void PrintTo(const THideRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.name); }

// Hiding included files leaves the macro call and the macro IF visible; the macro line with a
// symbol goes with the ordinary lines.
const THideRow kHideRows[] = {
    {"PlainSource", [](TListPage& p) { p.PrintPlainSource("x\n"); }, false},
    {"Comment", [](TListPage& p) { p.PrintComment("; x\n"); }, false},
    {"Label", [](TListPage& p) { p.PrintLabel("L\n", 0); }, false},
    {"SymDef", [](TListPage& p) { p.PrintSymDef("X EQU 1\n", 1, stOk); }, false},
    {"Instruction", [](TListPage& p) { p.PrintInstruction("\tNOP\n", 0, 0, stOk); }, false},
    {"MacroTextWithSymbol", [](TListPage& p) { p.PrintMacroText('+', "x\n"); }, false},
    {"MacroText", [](TListPage& p) { p.PrintMacroText("\tM\n", std::nullopt); }, true},
    {"MacroIfStmt", [](TListPage& p) { p.PrintMacroIfStmt("\tIF 1\n", 0, std::nullopt); }, true},
};

class HiddenInclude : public Listing, public ::testing::WithParamInterface<THideRow> {
 protected:
  // The base must run first, as it opens the source and the listing; the option is set only once
  // the first header is written.
  void SetUp() override {
    Listing::SetUp();
    files.ctx.mOptions->SetSuppressInclude(1);
  }
};

TEST_P(HiddenInclude, MainFileIsAlwaysListed) {
  GetParam().print(*page);
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 1);
}

// Only the severity differs from the error case below: a warning does not bring the hidden lines
// back. Each row must still report it exactly once, to the listing and to the host.
TEST_P(HiddenInclude, IncludedFileWithoutErrors) {
  EnterInclude();
  files.ctx.errors.QueueError(WARNING, NULL_ARG, "a warning is no error");
  GetParam().print(*page);
  bool shown = GetParam().shownInInclude;
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), shown ? 1 : 0);
  // A hidden line's warning is reported all the same, when the line is done.
  EXPECT_EQ(Body().starts_with("**** WARNING"), !shown) << Body();
  // Counted on top of the three header lines: 3 + 1 for the warning alone, 3 + 2 with the line
  // shown.
  EXPECT_EQ(page->LinesOnPage(), shown ? 5 : 4);  // the line and its warning
  EXPECT_EQ(files.ctx.errors.QueuedItems(), 0);
  EXPECT_EQ(files.host.diagnostics.size(), 1u);
}

TEST_P(HiddenInclude, IncludedFileAfterAnError) {
  EnterInclude();
  files.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e");
  // Reporting now empties the queue, so the error belongs to an earlier line. From then on
  // included lines are listed in spite of the option.
  files.ctx.errors.ReportQueueErrors();
  GetParam().print(*page);
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 1);
}

// The two rows that hiding included files leaves visible disappear when both options are on. In
// the main file the macro option alone keeps them.
TEST_P(HiddenInclude, MacroSuppressionHidesTheRestInIncludedFiles) {
  EnterInclude();
  files.ctx.mOptions->SetSuppressMacros(1);
  GetParam().print(*page);
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 0);
}

INSTANTIATE_TEST_SUITE_P(Printers, HiddenInclude, ::testing::ValuesIn(kHideRows),
                         [](const auto& info) { return std::string(info.param.name); });

// NEXT is not yet defined, so the word is listed with address 0 as 0A00 and marked "f". The pass
// file keeps the source text, file, line and the place in the listing where the word can be
// overwritten.
TEST_F(Listing, UnresolvedInstructionLeavesAPlaceholderAndAPatchRecord) {
  files.LoadProcessor(5);
  AssembleLine("\tGOTO\tNEXT\n");
  ASSERT_EQ(files.ctx.mAss->Status(), stUnresolved);
  std::string body = Body();
  EXPECT_EQ(body, "0000  0A00 f 0001.      \tGOTO\tNEXT\n");
  std::string listing = files.Listing();
  // The size difference is the length of the first header, where the body starts; 6 more skips
  // "0000  " to reach the word itself.
  long position = static_cast<long>(listing.size() - body.size() + 6);
  EXPECT_EQ(files.TempFile(),
            "$ \tGOTO\tNEXT\n" + files.source + " 1 " + std::to_string(position) + "\n< 0 0 \n");
  EXPECT_EQ(listing.substr(static_cast<size_t>(position), 4), "0A00");
}

// Nothing was listed, so the pass file holds -1 in place of a listing position. The line is still
// counted, unlike a suppressed comment.
TEST_F(Listing, HiddenUnresolvedLineStillTakesANumber) {
  files.LoadProcessor(5);
  files.ctx.mOptions->SetSuppressInclude(1);
  EnterInclude();
  AssembleLine("\tGOTO\tNEXT\n");
  EXPECT_EQ(Body(), "");
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 1);
  std::string include = files.dir.File("part.inc");
  EXPECT_EQ(files.TempFile(), "$ \tGOTO\tNEXT\n" + include + " 1 -1\n< 0 0 \n");
  // The next listed line follows that number.
  files.ctx.mFiles->CloseCurrentSourceFile();
  page->PrintPlainSource("x\n");
  EXPECT_EQ(Body(), "             0002.      x\n");
}

// ---- through whole runs ----

TEST(ListingOfARun, ForwardReferenceIsFilledInByPassTwo) {
  // NEXT lies after two one-word instructions, at address 2, so 0A00 becomes 0A02. The "f" stays
  // as a mark of the forward reference.
  auto run = Assemble("\tGOTO\tNEXT\n\tNOP\nNEXT\tNOP\n\tEND\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  std::string body = ListingBody(run.lst);
  EXPECT_EQ(body.substr(0, body.find('\n') + 1), "0000  0A02 f 0001.      \tGOTO\tNEXT\n");
}

TEST(ListingOfARun, PageDirectiveIsListedOnTheOldPage) {
  auto run = Assemble("\tNOP\n\tPAGE\n\tNOP\n\tEND\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  std::string body = ListingBody(run.lst);
  size_t feed = body.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(body.substr(0, feed),
            "0000  0000   0001.      \tNOP\n"
            "             0002.      \tPAGE\n");
  // Takes the rest of the header line after the form feed, its newline included; that is why 14
  // characters are compared below, 13 for "   Page     2" and one for the newline.
  std::string next = body.substr(feed + 1, body.find('\n', feed) - feed);
  EXPECT_EQ(next.substr(next.size() - 14), "   Page     2\n");
  EXPECT_EQ(body.substr(body.find('\n', feed) + 1, 2), "\n\n");
}

// Line numbers run on through both files: INCLUDE is 1, the included NOP and END are 2 and 3, and
// the main file goes on at 4. The included END closes only its own file, so the second NOP is
// still assembled, at address 1.
TEST(ListingOfARun, IncludedLinesShowTheirLetter) {
  TRunOptions options;
  options.extraFiles["part.inc"] = "\tNOP\n\tEND\n";
  auto run = Assemble("\tINCLUDE\t\"part.inc\"\n\tNOP\n\tEND\n", options);
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_NE(run.lst.find("0000  0000   0002.a     \tNOP\n"), std::string::npos) << run.lst;
  EXPECT_NE(run.lst.find("0001  0000   0004.      \tNOP\n"), std::string::npos) << run.lst;
}

// The level stands at the macro symbol's column: 1 for the body of OUTER, 2 for that of INNER.
// Each search starts at the dot after the line number, so the numbers themselves do not matter.
TEST(ListingOfARun, MacroLevelColumn) {
  auto run = Assemble(
      "INNER\tMACRO\n\tCLRW\n\tENDM\n"
      "OUTER\tMACRO\n\tNOP\n\tINNER\n\tENDM\n"
      "\tOUTER\n\tEND\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_NE(run.lst.find(".  1   \tNOP\n"), std::string::npos) << run.lst;
  EXPECT_NE(run.lst.find(".  2   \tCLRW\n"), std::string::npos) << run.lst;
  // The call is listed once its expansion has begun; the line after it
  // comes from the file again.
  EXPECT_NE(run.lst.find(".  1   \tOUTER\n"), std::string::npos) << run.lst;
  EXPECT_NE(run.lst.find(".  2   \tINNER\n"), std::string::npos) << run.lst;
  EXPECT_NE(run.lst.find(".      \tEND\n"), std::string::npos) << run.lst;
}

}  // namespace
