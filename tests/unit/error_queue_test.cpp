// Diagnostics: the queue of a statement, the counts, the reports to the
// error file and the listing, abandoning a run, and the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diag/errors.h"
#include "unit_support.h"

namespace {

using namespace asmlib;
using picmac_test::Assemble;
using picmac_test::ListingBody;
using picmac_test::TRunOptions;

// Runs `report` and returns the value the run is abandoned with, or -1 when
// it is not abandoned.
template <typename F>
int AbandonValue(F report) {
  // Only TFatalShutdown is caught, so any other exception still fails the test. The tests below
  // expect 1 after an internal error and 2 after a fatal item or too many errors, which leaves -1
  // free to mean that the run goes on.
  try {
    report();
  } catch (const TFatalShutdown& shutdown) {
    return shutdown.value;
  }
  return -1;
}

struct TStockRow {
  tagErrCode code;
  const char* text;
};

// QueueStockError gets a code and no text, so these strings are the wording that the code alone
// must produce.
const TStockRow kStockTexts[] = {
    {EXTRANEOUS_TEXT, "Illegal text follows mnemonic (too many operands?)"},
    {UNEXPECTED_END_OF_LINE, "Unexpected end of line (operand(s) required)"},
    {ATTEMPTED_OPCODE_REDEFINITION, "Illegal use of an opcode in a directive"},
    {ILLEGAL_USE_OF_OPCODE, "Cannot use opcode as an operand"},
    {SYMBOL_TABLE_FULL, "Symbol table overflow"},
    {DUPLICATE_LABEL, "Duplicate Label"},
    {UNDEFINED_VALUE, "Undefined value"},
    {BAD_OPERAND, "Bad operand"},
    {BAD_MNEMONIC_DIRECTIVE, "Unknown directive, or missing field"},
    {PARSING_ERROR, "Syntax error in operand field"},
    {DIVIDE_BY_ZERO, "Divide by zero"},
    {EXPRESSION_UNRESOLVABLE, "Expression Error - Bad Label/Symbol"},
    {CONSTANT_REDEFINITION, "Labels and constants can't be redefined"},
    {DEVICE_TOO_LATE, "DEVICE directive must appear prior to this point"},
};

// Each code gets a fresh context, so the reports taken hold that code's text alone and the error
// limit can't be reached by adding up rows.
TEST(ErrorQueue, StockTexts) {
  for (const TStockRow& row : kStockTexts) {
    unit::TUnitContext unit;
    unit.ctx.errors.QueueStockError(row.code, CRITICAL);
    EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{row.text}) << row.code;
  }
}

// A code without a stock text is a mistake in the caller, not in the source being assembled. It is
// shown in a box and ends the run with 1 before anything is queued, which is why the critical
// count and the queue both stay at 0.
TEST(ErrorQueue, CodeWithoutStockTextIsAnInternalError) {
  for (tagErrCode code : {ARG_NAME_TOO_LONG, NO_FILE, SyntaxError, BAD_IF_CONDITION, EOF_SOURCE,
                          DEVICE_NOT_DEFINED}) {
    unit::TUnitContext unit;
    EXPECT_EQ(AbandonValue([&] { unit.ctx.errors.QueueStockError(code, CRITICAL); }), 1) << code;
    ASSERT_EQ(unit.host.boxes.size(), 1u);
    EXPECT_EQ(unit.host.boxes[0].text, "Internal Error 1, File MERRS, Line 84");
    EXPECT_EQ(unit.host.boxes[0].caption, "ERROR");
    EXPECT_EQ(unit.host.boxes[0].icon, TIcon::Stop);
    EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 0);
    EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
  }
}

// Counting happens in QueueError, so the totals are right before anything is reported. Reporting
// empties the queue in the order the items came in and leaves the totals alone.
TEST(ErrorQueue, ItemsAreCountedWhenQueued) {
  unit::TUnitContext unit;
  TErrors& errors = unit.ctx.errors;
  errors.QueueError(WARNING, NULL_ARG, "w1");
  errors.QueueError(WARNING, NULL_ARG, "w2");
  errors.QueueError(CRITICAL, USER_DEFINED, "e1");
  EXPECT_EQ(errors.Count(WARNING), 2);
  EXPECT_EQ(errors.Count(CRITICAL), 1);
  EXPECT_EQ(errors.Count(FATAL), 0);
  EXPECT_EQ(errors.QueuedItems(), 3);
  EXPECT_EQ(unit.TakeReports(), (std::vector<std::string>{"w1", "w2", "e1"}));
  EXPECT_EQ(errors.QueuedItems(), 0);
  // Counts only grow.
  EXPECT_EQ(errors.Count(WARNING), 2);
  EXPECT_EQ(errors.Count(CRITICAL), 1);
}

// The answer is about the latest item, not about the queue as a whole: an error followed by a
// warning gives 0 although the error is still waiting. Critical and fatal items both count as
// errors.
TEST(ErrorQueue, ErrorIsQueuedFollowsTheLastItem) {
  struct Row {
    std::vector<tagErrType> queued;
    int16_t expected;
  };
  const Row rows[] = {
      {{}, 0},
      {{WARNING}, 0},
      {{CRITICAL}, 1},
      {{FATAL}, 1},
      {{CRITICAL, WARNING}, 0},
      {{WARNING, CRITICAL}, 1},
      {{CRITICAL, CRITICAL, WARNING, FATAL}, 1},
  };
  for (const Row& row : rows) {
    unit::TUnitContext unit;
    for (tagErrType type : row.queued) unit.ctx.errors.QueueError(type, USER_DEFINED, "x");
    EXPECT_EQ(unit.ctx.errors.ErrorIsQueued(), row.expected)
        << ::testing::PrintToString(row.queued);
  }
}

// ErrorIsQueued covers what is waiting to be reported, while ErrorsFound covers the run. After a
// report the first falls back to 0 and the second stays 1.
TEST(ErrorQueue, ReportClearsErrorIsQueued) {
  unit::TUnitContext unit;
  unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "x");
  ASSERT_EQ(unit.ctx.errors.ErrorIsQueued(), 1);
  unit.TakeReports();
  EXPECT_EQ(unit.ctx.errors.ErrorIsQueued(), 0);
  EXPECT_EQ(unit.ctx.errors.ErrorsFound(), 1);
}

TEST(ErrorQueue, ErrorsFoundIgnoresWarnings) {
  unit::TUnitContext unit;
  EXPECT_EQ(unit.ctx.errors.ErrorsFound(), 0);
  unit.ctx.errors.QueueError(WARNING, NULL_ARG, "w");
  EXPECT_EQ(unit.ctx.errors.ErrorsFound(), 0);
  unit.ctx.errors.QueueError(FATAL, EOF_SOURCE, "f");
  EXPECT_EQ(unit.ctx.errors.ErrorsFound(), 1);
}

// An accepted warning after an error would turn ErrorIsQueued to 0, as the rows above show. A
// suppressed one must return before it touches that flag, the count, the queue or the display. The
// status is cleared first, so that whatever the error put there can't hide a change made by the
// warning.
TEST(ErrorQueue, SuppressedWarningLeavesEverythingUnchanged) {
  unit::TUnitContext unit;
  unit.ctx.mOptions->SetSuppressWarnings(1);
  TErrors& errors = unit.ctx.errors;
  errors.QueueError(CRITICAL, USER_DEFINED, "error");
  unit.host.status.clear();
  errors.QueueError(WARNING, NULL_ARG, "warning");
  EXPECT_EQ(errors.ErrorIsQueued(), 1);  // still the error's
  EXPECT_EQ(errors.Count(WARNING), 0);
  EXPECT_EQ(errors.QueuedItems(), 1);
  EXPECT_TRUE(unit.host.status.empty());
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{"error"});
}

// The error total adds critical and fatal items, here 1 + 1 = 2, and warnings have a field of
// their own. The display is updated when an item is queued, without waiting for a report.
TEST(ErrorQueue, StatusDisplayShowsTheTotals) {
  unit::TUnitContext unit;
  TErrors& errors = unit.ctx.errors;
  auto field = [&](TStatusField f) { return unit.host.status[f]; };
  errors.QueueError(WARNING, NULL_ARG, "w");
  EXPECT_EQ(field(TStatusField::TotalWarnings), "1");
  errors.QueueError(CRITICAL, USER_DEFINED, "e");
  EXPECT_EQ(field(TStatusField::TotalErrors), "1");
  errors.QueueError(FATAL, EOF_SOURCE, "f");
  EXPECT_EQ(field(TStatusField::TotalErrors), "2");
  errors.QueueError(WARNING, NULL_ARG, "w");
  EXPECT_EQ(field(TStatusField::TotalWarnings), "2");
  EXPECT_EQ(field(TStatusField::TotalErrors), "2");
}

// The queue holds eight items. The ninth and tenth raise the critical count to 10, but their texts
// are lost, so the totals can be higher than the number of lines reported. Reporting makes room
// again.
TEST(ErrorQueue, NinthItemIsCountedButItsTextDropped) {
  unit::TUnitContext unit;
  unit.ctx.mOptions->SetMaxErrorsAllowed(100);
  for (int i = 1; i <= 10; ++i)
    unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e" + std::to_string(i));
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 8);
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 10);
  EXPECT_EQ(unit.TakeReports(),
            (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"}));
  // The queue is usable again.
  unit.ctx.errors.QueueError(WARNING, NULL_ARG, "next");
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{"next"});
}

// After w8 the queue is full with e1 to e6, f7 and w8. e9 is dropped; f10 takes the place of w8,
// the last item that isn't fatal; f11 then finds e6 as the last such item and takes its place.
// Hence f11 is reported before f7 although it was queued later.
TEST(ErrorQueue, AFatalItemTakesThePlaceOfTheLastNonFatalOneInAFullQueue) {
  unit::TUnitContext unit;
  unit.ctx.mOptions->SetMaxErrorsAllowed(100);
  for (int i = 1; i <= 6; ++i)
    unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e" + std::to_string(i));
  unit.ctx.errors.QueueError(FATAL, IF_MISMATCH, "f7");
  unit.ctx.errors.QueueError(WARNING, NULL_ARG, "w8");
  unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e9");  // dropped
  unit.ctx.errors.QueueError(FATAL, EOF_SOURCE, "f10");      // replaces w8
  unit.ctx.errors.QueueError(FATAL, EOF_SOURCE, "f11");      // replaces e6
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 8);
  // Dropped and replaced items stay in the totals: e9 makes seven critical errors, and w8 is still
  // the one warning.
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 7);
  EXPECT_EQ(unit.ctx.errors.Count(FATAL), 3);
  EXPECT_EQ(unit.ctx.errors.Count(WARNING), 1);
  EXPECT_EQ(AbandonValue([&] { unit.ctx.errors.ReportQueueErrors(); }), 2);
  // The fatal items end the run during the report, so the texts are read from what the host
  // recorded up to then.
  std::vector<std::string> texts;
  for (const auto& d : unit.host.diagnostics) texts.push_back(d.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5", "f11", "f7", "f10"}));
  EXPECT_EQ(unit.host.boxes.size(), 3u);
}

// A longer text is shortened and not refused, so a message that quotes a long name loses its end.
TEST(ErrorQueue, MessageIsCutAt127Characters) {
  unit::TUnitContext unit;
  std::string longText(300, 'm');
  unit.ctx.errors.QueueError(CRITICAL, NO_FILE, longText);
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{std::string(127, 'm')});
}

// InitErrs throws away what is queued without reporting it and sets the totals back to 0. A
// report, by contrast, empties the queue but keeps the totals.
TEST(ErrorQueue, InitErrsStartsAFreshRun) {
  unit::TUnitContext unit;
  unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "x");
  unit.ctx.errors.QueueError(WARNING, NULL_ARG, "x");
  unit.ctx.errors.InitErrs();
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
  EXPECT_EQ(unit.ctx.errors.ErrorIsQueued(), 0);
  EXPECT_EQ(unit.ctx.errors.ErrorsFound(), 0);
  EXPECT_EQ(unit.ctx.errors.Count(WARNING), 0);
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{});
}

// The limit is compared with critical and fatal items together, and reaching it is enough: with a
// limit of 2 the second error ends the run. Both errors are still written first, and no box is
// shown, since boxes belong to fatal items.
TEST(ErrorQueue, ReachingTheMaximumAbandonsTheRun) {
  unit::TUnitContext unit;
  unit.ctx.mOptions->SetMaxErrorsAllowed(3);
  TErrors& errors = unit.ctx.errors;
  errors.QueueError(CRITICAL, USER_DEFINED, "1");
  errors.QueueError(WARNING, NULL_ARG, "w");  // warnings never count
  EXPECT_EQ(AbandonValue([&] { errors.ReportQueueErrors(); }), -1);
  errors.QueueError(FATAL, USER_DEFINED, "2");
  // With the limit at 100 and two errors counted, only the fatal item can be the reason for the
  // shutdown that follows.
  unit.ctx.mOptions->SetMaxErrorsAllowed(100);
  EXPECT_EQ(AbandonValue([&] { errors.ReportQueueErrors(); }), 2);  // the fatal item
  unit::TUnitContext other;
  other.ctx.mOptions->SetMaxErrorsAllowed(2);
  other.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "1");
  other.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "2");
  EXPECT_EQ(AbandonValue([&] { other.ctx.errors.ReportQueueErrors(); }), 2);
  EXPECT_EQ(other.host.diagnostics.size(), 2u);
  EXPECT_TRUE(other.host.boxes.empty());
}

// ReportQueueErrors compares the run's totals with the limit even when there is nothing to write.
// Here both errors were already reported under a limit of 5, and lowering it to 2 makes the next
// call end the run.
TEST(ErrorQueue, MaximumIsTestedAlsoWithAnEmptyQueue) {
  unit::TUnitContext unit;
  unit.ctx.mOptions->SetMaxErrorsAllowed(5);
  unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "1");
  unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "2");
  unit.TakeReports();
  unit.ctx.mOptions->SetMaxErrorsAllowed(2);
  EXPECT_EQ(AbandonValue([&] { unit.ctx.errors.ReportQueueErrors(); }), 2);
}

// Each error is reported as soon as it is queued, so the queue never fills and the total alone
// decides. Eleven errors pass and the twelfth ends the run, which puts the default limit at 12.
TEST(ErrorQueue, DefaultMaximumStopsAtTheTwelfthError) {
  unit::TUnitContext unit;
  for (int i = 1; i <= 11; ++i) {
    unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e");
    ASSERT_EQ(AbandonValue([&] { unit.ctx.errors.ReportQueueErrors(); }), -1) << i;
  }
  unit.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e");
  EXPECT_EQ(AbandonValue([&] { unit.ctx.errors.ReportQueueErrors(); }), 2);
}

// A fatal item doesn't end the report where it stands. The whole queue is written first, here
// three lines with a box for each of the two fatal ones, and the shutdown follows, so the user
// sees the second cause as well.
TEST(ErrorQueue, EveryFatalItemIsShownBeforeTheRunEnds) {
  unit::TUnitContext unit;
  unit.ctx.errors.QueueError(FATAL, IF_MISMATCH, "first");
  unit.ctx.errors.QueueError(WARNING, NULL_ARG, "between");
  unit.ctx.errors.QueueError(FATAL, EOF_SOURCE, "second");
  EXPECT_EQ(AbandonValue([&] { unit.ctx.errors.ReportQueueErrors(); }), 2);
  ASSERT_EQ(unit.host.diagnostics.size(), 3u);
  ASSERT_EQ(unit.host.boxes.size(), 2u);
  EXPECT_EQ(unit.host.boxes[0].text, "first");
  EXPECT_EQ(unit.host.boxes[1].text, "second");
  for (const auto& box : unit.host.boxes) {
    EXPECT_EQ(box.caption, "ERROR");
    EXPECT_EQ(box.icon, TIcon::Stop);
  }
  // The user's cursor is shown for each box and the wait cursor set again.
  EXPECT_EQ(unit.host.restored, 2);
  EXPECT_EQ(unit.host.busy, 2);
}

// The pass 2 report uses the same box and the same shutdown value as pass 1. Only the caption
// tells the user which pass failed.
TEST(ErrorQueue, FatalBoxOfPassTwo) {
  unit::TUnitContext unit;
  unit.ctx.errors.QueueError(FATAL, EOF_SOURCE, "late");
  EXPECT_EQ(AbandonValue([&] { unit.ctx.errors.ReportPass2Errors("x.asm", 4); }), 2);
  ASSERT_EQ(unit.host.boxes.size(), 1u);
  EXPECT_EQ(unit.host.boxes[0].caption, "ERROR, Pass 2");
}

// An internal error goes round the queue: it is shown in a box, isn't added to the totals, and
// leaves the waiting warning unreported. It ends the run with 1 instead of the 2 used for errors
// in the source.
TEST(ErrorQueue, InternalErrorReport) {
  unit::TUnitContext unit;
  unit.ctx.errors.QueueError(WARNING, NULL_ARG, "w");
  EXPECT_EQ(
      AbandonValue([&] { unit.ctx.errors.ReportInternalError(ieInconsistentState, "MASS", 99); }),
      1);
  ASSERT_EQ(unit.host.boxes.size(), 1u);
  EXPECT_EQ(unit.host.boxes[0].text, "Internal Error 2, File MASS, Line 99");
  EXPECT_EQ(unit.host.boxes[0].caption, "ERROR");
  EXPECT_EQ(unit.ctx.errors.Count(CRITICAL), 0);
  EXPECT_EQ(unit.ctx.errors.Count(FATAL), 0);
  EXPECT_TRUE(unit.host.diagnostics.empty());
  // The text is at most 64 characters.
  unit::TUnitContext other;
  // The fixed start of the text, "Internal Error 1, File ", takes 23 characters, so 41 of the 80
  // letters fit within 64. The line number falls off the end, which is why the expected string
  // leaves it out.
  std::string module(80, 'M');
  // The returned value isn't needed here. AbandonValue is used to catch the shutdown, so that the
  // test can go on and look at the box.
  AbandonValue([&] { other.ctx.errors.ReportInternalError(ieImpossibleLogic, module.c_str(), 1); });
  ASSERT_EQ(other.host.boxes.size(), 1u);
  EXPECT_EQ(other.host.boxes[0].text, ("Internal Error 1, File " + module).substr(0, 64));
}

// ---- the error file and the listing ----

class ErrorReports : public ::testing::Test {
 protected:
  // Two lines are read so that the current source line is 2, the number the pass 1 reports below
  // must show. GoogleTest skips the test body when an ASSERT fails here, so the tests can rely on
  // open files.
  void SetUp() override {
    ASSERT_EQ(files.ctx.mFiles->IsOk(), 1);
    files.OpenListing();
    std::string line;
    ASSERT_TRUE(files.ctx.mFiles->fgets(line));
    ASSERT_TRUE(files.ctx.mFiles->fgets(line));
  }
  std::string ListingAfterHeader() { return picmac_test::ListingBody(files.Listing()); }

  unit::TFileContext files{"L1\nL2\nL3\n"};
};

// The same three items are written in two forms: the error file names the source and line, while
// the listing marks each with asterisks, as it stands near its statement there. A fatal item is
// labelled ERROR like a critical one.
TEST_F(ErrorReports, PassOneLinesNameTheSourceAndItsLine) {
  TErrors& errors = files.ctx.errors;
  errors.QueueError(CRITICAL, DUPLICATE_LABEL, "Duplicate Label");
  errors.QueueError(WARNING, NULL_ARG, "Null macro argument encountered.");
  errors.QueueError(FATAL, EOF_SOURCE, "Unexpected end");
  files.ctx.mOptions->SetMaxErrorsAllowed(100);
  AbandonValue([&] { errors.ReportQueueErrors(); });
  std::string name = files.source;
  EXPECT_EQ(files.ErrorFile(), "(" + name + ") 2: ERROR: Duplicate Label\n" + "(" + name +
                                   ") 2: WARNING: Null macro argument encountered.\n" + "(" + name +
                                   ") 2: ERROR: Unexpected end\n");
  // The fatal item ends the run, and that adds the summary to the listing. The comparison stops
  // just before it.
  std::string body = ListingAfterHeader();
  EXPECT_EQ(body.substr(0, body.find("\n\nSummary:")),
            "**** ERROR: Duplicate Label\n"
            "**** WARNING: Null macro argument encountered.\n"
            "**** ERROR: Unexpected end\n");
}

// The warning is queued while warnings are still allowed and suppression is switched on
// afterwards. So the option has to be looked at when writing too, not just in QueueError.
TEST_F(ErrorReports, SuppressedWarningsAreNotWritten) {
  files.ctx.errors.QueueError(WARNING, NULL_ARG, "w");
  files.ctx.mOptions->SetSuppressWarnings(1);
  files.ctx.errors.ReportQueueErrors();
  EXPECT_EQ(files.ErrorFile(), "");
  EXPECT_EQ(ListingAfterHeader(), "");
}

TEST_F(ErrorReports, PassTwoLinesNameThePatchRecord) {
  // Pass 2 has moved back into the listing to fill in a value.
  std::fseek(files.ctx.mFiles->ListFile(), 0, SEEK_SET);
  files.ctx.errors.QueueError(CRITICAL, PARSING_ERROR, "Syntax error in operand field");
  files.ctx.errors.QueueError(WARNING, NULL_ARG, "w");
  files.ctx.errors.ReportPass2Errors("inc/part.inc", 57);
  std::string expected =
      "(inc/part.inc) 57: ERROR, Pass 2: Syntax error in operand field\n"
      "(inc/part.inc) 57: WARNING, Pass 2: w\n";
  EXPECT_EQ(files.ErrorFile(), expected);
  std::string listing = files.Listing();
  // Had the report been written at the current position, it would have overwritten the page title
  // at the start of the listing. An intact title and the lines at the end show that the writer
  // moves to the end first.
  EXPECT_EQ(listing.substr(0, files.ctx.mPage->StandardTitle().size()),
            files.ctx.mPage->StandardTitle());
  EXPECT_EQ(ListingAfterHeader(), expected);
}

// Each figure of the summary is set up with a different value, so that a mixed-up counter would
// show. The errors are queued but not reported, and they count all the same: 2 warnings and 1
// critical error give 3 in total.
TEST_F(ErrorReports, SummaryOfTheRun) {
  TSymbolTable& symbols = files.LoadProcessor(5);
  // The loop watches UserIdEnd and not its own counter, because the processor's predefined symbols
  // already take up rows and are part of the capacity used.
  for (int i = 0; symbols.UserIdEnd() < 150; ++i)
    ASSERT_NE(symbols.AddIdentToTable("S" + std::to_string(i), 0, symLabel), 0);
  TMacroContext& macros = files.frontEnd->Macros();
  for (int i = 0; i < 74; ++i)
    ASSERT_EQ(macros.mMNT->InsertNewName("M" + std::to_string(i)), PASSED);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(macros.mMDT->AppendToMacroDefinition(" NOP", {}), PASSED);
  // The number of calls is set directly, which spares the test from expanding real macros.
  macros.numberOfMacroCalls = 7;
  files.ctx.mPage->PrintPlainSource("a\n");
  files.ctx.mPage->PrintPlainSource("b\n");
  files.ctx.errors.QueueError(WARNING, NULL_ARG, "w");
  files.ctx.errors.QueueError(WARNING, NULL_ARG, "w");
  files.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "e");
  // The start value is none of the codes ReportTotals gives, so a result that was never written
  // would be noticed.
  int16_t rc = -1;
  files.ctx.errors.ReportTotals(rc);
  EXPECT_EQ(rc, 2);
  std::string listing = files.Listing();
  size_t at = listing.find("\n\nSummary:\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(listing.substr(at),
            "\n\nSummary:\n"
            "   2 Warnings\n"
            "   1 Critical errors\n"
            "   0 Fatal errors\n"
            "   3 Total errors\n"
            "   2 Lines written\n"
            " 50% symbol table capacity used\n"
            "  74 Macros defined (98% capacity used)\n"
            "  10 Macro definition source lines (1% capacity used)\n"
            "   7 Macro calls\n");
  // The summary printed 2 for the two source lines; read after the summary, the counter stands at
  // 3.
  EXPECT_EQ(files.ctx.mFiles->TotalLinesWritten(), 3);
}

// The code isn't a rising scale: 3 means warnings alone and 2 means at least one critical or fatal
// item, so 2 takes precedence when both kinds occur.
TEST(ErrorTotals, ReturnCodeBySeverity) {
  struct Row {
    std::vector<tagErrType> queued;
    int16_t rc;
  };
  const Row rows[] = {{{}, 0},         {{WARNING}, 3}, {{WARNING, WARNING}, 3},
                      {{CRITICAL}, 2}, {{FATAL}, 2},   {{WARNING, CRITICAL}, 2}};
  for (const Row& row : rows) {
    unit::TUnitContext unit;
    for (tagErrType type : row.queued) unit.ctx.errors.QueueError(type, USER_DEFINED, "x");
    int16_t rc = -1;
    unit.ctx.errors.ReportTotals(rc);
    EXPECT_EQ(rc, row.rc) << ::testing::PrintToString(row.queued);
  }
}

// PrintPlainSource writes its line first and reports the queue after it, which puts an error below
// the statement it belongs to. The limit of 1 then ends the run within the second call, and the
// summary still follows the error line.
TEST_F(ErrorReports, AbandonedRunWritesTheSummaryAfterTheErrorLines) {
  files.ctx.mOptions->SetMaxErrorsAllowed(1);
  files.ctx.mPage->PrintPlainSource("L2\n");  // reports nothing yet
  files.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "ERR directive encountered");
  EXPECT_EQ(AbandonValue([&] { files.ctx.mPage->PrintPlainSource("L3\n"); }), 2);
  std::string body = ListingAfterHeader();
  EXPECT_EQ(body.substr(0, body.find("Summary:")),
            "             0001.      L2\n"
            "             0002.      L3\n"
            "**** ERROR: ERR directive encountered\n"
            "\n\n");
}

// ---- through whole runs ----

TEST(ErrorFileOfARun, LineNamesTheSourceAndTheLineRead) {
  auto run = Assemble("\tNOP\nLOOP\tNOP\nLOOP\tNOP\n\tEND\n");
  ASSERT_EQ(run.rc, 2);
  std::string err = run.err;
  ASSERT_FALSE(err.empty());
  // The directory of the source differs from run to run, so the line is compared from the closing
  // bracket on, and the file name is checked separately below.
  EXPECT_EQ(err.substr(err.find(") ")), ") 3: ERROR: Duplicate Label\n");
  EXPECT_NE(err.find("/prog.asm) 3"), std::string::npos);
  EXPECT_NE(run.lst.find("\tNOP\n**** ERROR: Duplicate Label\n"), std::string::npos);
}

TEST(ErrorFileOfARun, PassTwoErrorNamesTheIncludedFileAndTheListingLine) {
  TRunOptions options;
  options.extraFiles["part.inc"] = "\tNOP\n\tGOTO\tNOWHERE\n\tEND\n";
  auto run = Assemble("\tNOP\n\tINCLUDE\t\"part.inc\"\n\tNOP\n\tEND\n", options);
  EXPECT_EQ(run.rc, 2);
  const std::string line = "/part.inc) 4: ERROR, Pass 2: Expression Error - Bad Label/Symbol\n";
  // This guards the subtraction below, which would wrap round to a huge position if the error file
  // were shorter than the expected line.
  ASSERT_GT(run.err.size(), line.size());
  EXPECT_EQ(run.err.substr(run.err.size() - line.size()), line) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);  // the only line
  // The listing has the same line after the statements, before the summary.
  size_t at = run.lst.find(line);
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(run.lst.find("\tEND\n"), at);
  EXPECT_LT(at, run.lst.find("Summary:"));
  EXPECT_FALSE(run.objExists);
}

// A run abandoned at the limit returns 1, unlike the 2 of a run that reaches its end with errors.
// The listing stops after the first statement, so the NOP below it is absent, yet the summary is
// written. Neither an object file nor a temporary file is left behind.
TEST(ErrorFileOfARun, MaximumOfOneErrorEndsTheRunAtTheFirst) {
  TRunOptions options;
  options.setup = [](picmac_test::TRecordingHost& host) { host.Settings().SetMaxErrorsAllowed(1); };
  auto run = Assemble("X\tFOO\n\tNOP\n\tEND\n", options);
  EXPECT_EQ(run.rc, 1);
  std::string body = ListingBody(run.lst);
  // A statement whose classification failed is listed marked '-'.
  EXPECT_EQ(body.substr(0, body.find("Summary:")),
            "             0001.  -   X\tFOO\n"
            "**** ERROR: Invalid Opcode, Directive, or Expression\n"
            "\n\n");
  EXPECT_FALSE(run.objExists);
  EXPECT_FALSE(run.tmpExists);
}

// The gpasm syntax's summary counts warnings as warnings only.
TEST(ErrorFileOfARun, TheGpasmSyntaxsTotalErrorsLeavesWarningsOut) {
  // The processor code is 0 because the source names its processor itself in the list directive.
  TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  // The two values of 0x1FF give a warning each and fooz gives the one error, so the summary shows
  // 1 and 2 side by side. The other syntax would add them up to 3, as the last test shows.
  auto run = Assemble("\tlist\tp=16c54\n\tmovlw\t0x1FF\n\tmovlw\t0x1FF\n\tfooz\n\tend\n", options);
  EXPECT_EQ(run.rc, 2);
  EXPECT_NE(run.lst.find("Errors   :     1\nWarnings :     2 reported,     0 suppressed\n"
                         "Messages :     0 reported,     0 suppressed\n"),
            std::string::npos)
      << run.lst;
}

TEST(ErrorFileOfARun, TheGpasmSyntaxCountsItsMessagesApart) {
  // A bank warning is one of gpasm's messages; a value out of range one of
  // its warnings; with -w 2 neither is reported, and both are counted so.
  for (int16_t suppress : {0, 1}) {
    // The options are built anew for each round, since the host is set up with a different
    // suppression value each time.
    TRunOptions options;
    options.code = 0;
    options.setup = [suppress](picmac_test::TRecordingHost& host) {
      host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
      host.Settings().SetSuppressWarnings(suppress);
    };
    auto run = Assemble("\tlist\tp=16f84a\n\tmovwf\t0x86\n\tmovlw\t0x1FF\n\tend\n", options);
    // Suppression moves each item from the reported column to the suppressed one and doesn't drop
    // it from the summary: 1 and 0 become 0 and 1 in both lines. The error count is 0 either way.
    const char* expected = suppress
                               ? "Errors   :     0\nWarnings :     0 reported,     1 suppressed\n"
                                 "Messages :     0 reported,     1 suppressed\n"
                               : "Errors   :     0\nWarnings :     1 reported,     0 suppressed\n"
                                 "Messages :     1 reported,     0 suppressed\n";
    EXPECT_NE(run.lst.find(expected), std::string::npos) << run.lst;
  }
}

// Here "Total errors" is the sum of all three severities, 2 + 1 + 0 = 3, so it can be above 0 in a
// run that had warnings alone. The return code is 2 because of the unknown word.
TEST(ErrorFileOfARun, TotalErrorsCountsWarnings) {
  // Two processor redefinitions (warnings) and one unknown word (an error).
  auto run = Assemble("\tDEVICE\tP16C54\n\tDEVICE\tP16C54\nX\tFOO\n\tEND\n");
  EXPECT_EQ(run.rc, 2);
  EXPECT_NE(
      run.lst.find("   2 Warnings\n   1 Critical errors\n   0 Fatal errors\n   3 Total errors\n"),
      std::string::npos)
      << run.lst;
}

}  // namespace
