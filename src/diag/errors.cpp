/*
 * Gathers the diagnostics of the statement in hand in a queue, counts them by severity, and
 * reports them to the error file, the listing and the host. Queuing only stores and counts; the
 * report calls of either pass then empty the queue through one common routine, which also checks
 * the error limit. While holding is on, what the host is told waits in a list and is released in
 * statement order when the totals are written. A run is abandoned by throwing TFatalShutdown, so
 * callers must not expect control back once the limit is reached.
 */
#include "diag/errors.h"

#include <algorithm>
#include <cstdio>

#include "asmlib/dialogs.h"
#include "common/defs.h"
#include "common/format.h"
#include "common/run_context.h"

namespace asmlib {

namespace {

// The N of the last "at column N" of a message; -1 when it has none.
int ColumnNamedIn(const std::string& message) {
  static constexpr char kAtColumn[] = "at column ";
  size_t at = message.rfind(kAtColumn);
  if (at == std::string::npos) return -1;
  // sizeof counts the terminating null, hence the 1 taken off.
  size_t digits = at + sizeof kAtColumn - 1;
  int column = 0;
  size_t end = digits;
  // At most four digits are read, which keeps the result well within int.
  for (; end < message.size() && end < digits + 4 && message[end] >= '0' && message[end] <= '9';
       ++end)
    column = column * 10 + (message[end] - '0');
  return end == digits ? -1 : column;
}

// A warning that gpasm calls a message: its number, at the end of the
// text, is of the 300s.
bool IsGpasmMessage(const std::string& text) {
  // Looks at the last five characters alone: a text ending in "[302]" qualifies, one ending in
  // "[207]" does not. The length test comes first because n - 5 would wrap on a shorter text.
  const size_t n = text.size();
  return n >= 5 && text[n - 1] == ']' && text[n - 5] == '[' && text[n - 4] == '3' &&
         text[n - 3] >= '0' && text[n - 3] <= '9' && text[n - 2] >= '0' && text[n - 2] <= '9';
}

// Both tables are indexed by tagErrType, so their order must follow its values; critical and fatal
// items share a word.
const char* const kPass1Words[3] = {"WARNING", "ERROR", "ERROR"};
const char* const kPass2Words[3] = {"WARNING, Pass 2", "ERROR, Pass 2", "ERROR, Pass 2"};

}  // namespace

// Null means that the code has no stock text, which QueueStockError treats as an internal error.
const char* TErrors::StockText(tagErrCode code) {
  switch (code) {
    case EXTRANEOUS_TEXT:
      return "Illegal text follows mnemonic (too many operands?)";
    case UNEXPECTED_END_OF_LINE:
      return "Unexpected end of line (operand(s) required)";
    case ATTEMPTED_OPCODE_REDEFINITION:
      return "Illegal use of an opcode in a directive";
    case ILLEGAL_USE_OF_OPCODE:
      return "Cannot use opcode as an operand";
    case SYMBOL_TABLE_FULL:
      return "Symbol table overflow";
    case DUPLICATE_LABEL:
      return "Duplicate Label";
    case UNDEFINED_VALUE:
      return "Undefined value";
    case BAD_OPERAND:
      return "Bad operand";
    case BAD_MNEMONIC_DIRECTIVE:
      return "Unknown directive, or missing field";
    case PARSING_ERROR:
      return "Syntax error in operand field";
    case DIVIDE_BY_ZERO:
      return "Divide by zero";
    case EXPRESSION_UNRESOLVABLE:
      return "Expression Error - Bad Label/Symbol";
    case CONSTANT_REDEFINITION:
      return "Labels and constants can't be redefined";
    case DEVICE_TOO_LATE:
      return "DEVICE directive must appear prior to this point";
    default:
      return nullptr;
  }
}

void TErrors::InitErrs() {
  // The queue is emptied by its index alone; old items stay in their slots until overwritten.
  qindex = 0;
  errorIsQueued = 0;
  errorCounts = {0, 0, 0};
}

int16_t TErrors::ErrorsFound() const {
  return (errorCounts[CRITICAL] != 0 || errorCounts[FATAL] != 0) ? 1 : 0;
}

// Without options the limit is 12.
int16_t TErrors::ErrorLimit() const { return ctx.mOptions ? ctx.mOptions->MaxErrorsAllowed() : 12; }

int16_t TErrors::ErrorTotal() const {
  // Added up as int, because two full 16-bit counters would not fit the result.
  int total = errorCounts[CRITICAL] + errorCounts[FATAL];
  return static_cast<int16_t>(total > INT16_MAX ? INT16_MAX : total);
}

void TErrors::QueueError(tagErrType type, tagErrCode code, const std::string& message,
                         int16_t column) {
  // Cut here, so the stored item and every later report show the same text.
  pendingMessage = message.substr(0, messageLimit);
  pendingColumn = column;
  RegisterErrorMessage(type, code);
}

void TErrors::QueueStockError(tagErrCode theError, tagErrType type, int16_t column) {
  const char* text = StockText(theError);
  // ReportInternalError throws, so text is not null below.
  if (text == nullptr) ReportInternalError(ieImpossibleLogic, "MERRS", 84);
  QueueError(type, theError, text, column);
}

void TErrors::RegisterErrorMessage(tagErrType type, tagErrCode code) {
  // A suppressed warning leaves before the queue and errorCounts are touched, so it affects
  // neither the return code nor errorIsQueued.
  if (type == WARNING && ctx.mOptions && ctx.mOptions->SuppressWarnings() != 0) {
    BumpCounter(IsGpasmMessage(pendingMessage) ? messagesSuppressed : warningsSuppressed);
    return;
  }
  // Counted here and again among the warnings below; ReportTotals subtracts it to tell the two
  // apart.
  if (type == WARNING && IsGpasmMessage(pendingMessage)) BumpCounter(messagesReported);
  // A full queue drops the text of further items; they are still counted.
  // A fatal item is never dropped: it takes the place of the last item that
  // is not fatal.
  int slot = qindex;
  if (slot >= queueLimit) {
    // -1 stands for no slot: the item is counted but not stored.
    slot = -1;
    if (type == FATAL)
      for (int i = queueLimit - 1; i >= 0 && slot < 0; --i)
        if (errorQueue[static_cast<size_t>(i)].type != FATAL) slot = i;
  } else if (static_cast<size_t>(slot) >= errorQueue.size()) {
    // Needed when the queue limit was raised above the initial size. The index grows by one at a
    // time, so one new element is enough.
    errorQueue.emplace_back();
  }
  if (slot >= 0) {
    errorQueue[slot].type = type;
    errorQueue[slot].code = code;
    errorQueue[slot].msg = pendingMessage;
    errorQueue[slot].column = pendingColumn;
  }
  BumpCounter(errorCounts[type]);
  // Follows the latest item rather than the whole queue: a warning sets it back to 0.
  errorIsQueued = (type != WARNING) ? 1 : 0;
  // Stops at the limit, so it is also the number of stored items that ReportItems goes through.
  if (qindex < queueLimit) ++qindex;
  if (ctx.gAsmDlg_pC) {
    if (type == WARNING)
      ctx.gAsmDlg_pC->TotalWarnings_pC->SetNumber(errorCounts[WARNING]);
    else
      ctx.gAsmDlg_pC->TotalErrors_pC->SetNumber(ErrorTotal());
  }
}

TDiagnostic TErrors::Diagnostic(const ERRITEM& item, int pass, const std::string& file,
                                int line) const {
  TDiagnostic diagnostic;
  diagnostic.severity = item.type == WARNING ? TDiagSeverity::Warning : TDiagSeverity::Error;
  diagnostic.text = item.msg;
  diagnostic.pass = pass;
  // The statement being assembled names its own place; before the first
  // one, the error file's place serves.
  const TStatementOrigin& origin = ctx.origin;
  if (origin.where.line == 0) {
    diagnostic.file = file;
    diagnostic.line = line;
    return diagnostic;
  }
  diagnostic.file = origin.where.file;
  diagnostic.line = origin.where.line;
  diagnostic.sourceLine = origin.text;
  // A column given by the caller wins over one found in the message text.
  diagnostic.column = item.column >= 0 ? item.column : ColumnNamedIn(item.msg);
  // A column just past the text is the line's end, where an operand was missing.
  if (diagnostic.column > static_cast<int>(origin.text.size())) diagnostic.column = -1;
  if (reportFiles)
    for (const TSourcePosition& include : reportFiles->IncludedFrom(diagnostic.file, pass))
      diagnostic.includedFrom.push_back({include.file, include.line, ""});
  if (origin.expansion)
    for (const TExpansionLevel& level : *origin.expansion)
      diagnostic.notes.push_back(
          {level.call.file, level.call.line, "in expansion of " + level.What()});
  return diagnostic;
}

// `placed` says that the listing has to name file and line itself; otherwise its line starts with
// asterisks and gives the message alone.
void TErrors::ReportItems(int pass, const std::string& file, int line, bool placed) {
  const char* const* words = pass == 1 ? kPass1Words : kPass2Words;
  bool fatal = false;
  errorIsQueued = 0;
  for (int i = 0; i < qindex; ++i) {
    const ERRITEM& item = errorQueue[i];
    // A warning still in the queue was stored while suppression was off; it is skipped here but
    // stays in the count.
    if (item.type == WARNING && ctx.mOptions && ctx.mOptions->SuppressWarnings() == 1) continue;
    // The host alone hears of the item: nothing is written to the files, no box is shown, and the
    // limit check after the loop is left out.
    if (hostOnly) {
      Tell(Diagnostic(item, pass, file, line), std::string());
      continue;
    }
    std::string errLine =
        Format("(%s) %d: %s: %s\n", file.c_str(), line, words[item.type], item.msg.c_str());
    // When true, the error file's line is not written now but travels with the held diagnostic.
    const bool errorLineHeld = holding && holdErrorFile && reportFiles;
    if (reportFiles) {
      // The gpasm syntax lists pass 2's items under their statement, as
      // pass 1's stand.
      const bool under = placed && holdErrorFile && pass == 2;
      std::string listed = placed && !under
                               ? errLine
                               : Format("**** %s: %s\n", kPass1Words[item.type], item.msg.c_str());
      // A held error line must not be written here as well, or it would appear twice. The three
      // branches differ in where the listing line goes and whether the error file gets its line at
      // once.
      if (under) {
        reportFiles->WriteListingTextUnder(ctx.origin.sequence, listed);
        if (!errorLineHeld) reportFiles->WriteErrorMsg(errLine, "");
      } else if (errorLineHeld) {
        reportFiles->WriteListingText(listed);
      } else {
        reportFiles->WriteErrorMsg(errLine, listed);
      }
    }
    // An empty string tells the release that there is no error file line left to write.
    Tell(Diagnostic(item, pass, file, line), errorLineHeld ? errLine : std::string());
    if (item.type == FATAL) {
      ctx.ShowMessageBox(item.msg, words[item.type], TIcon::Stop);
      // Only noted, so that the remaining items are reported before the run ends.
      fatal = true;
    }
  }
  // Checked even when the queue was empty, as the count may have reached the limit through items
  // reported or confirmed earlier.
  if (!hostOnly && (fatal || LimitReached())) EndAtLimit();
  qindex = 0;
}

void TErrors::EndAtLimit() {
  qindex = 0;
  int16_t rc = 0;
  ReportTotals(rc);
  // A limit of 0 ends a run that has no errors, and the totals then give 0; 1 is thrown instead so
  // that an abandoned run does not look successful.
  throw TFatalShutdown{rc == 0 ? static_cast<int16_t>(1) : rc};
}

void TErrors::ConfirmProvisionalErrors() {
  if (provisionalErrors == 0) return;
  // Clearing the number is what makes these errors count. With a limit of 12 and 12 errors, 3 of
  // them provisional, only 9 counted before; now all 12 do and the run ends.
  provisionalErrors = 0;
  if (LimitReached()) EndAtLimit();
}

void TErrors::Tell(TDiagnostic diagnostic, const std::string& errorLine) {
  if (!holding) {
    if (ctx.host) ctx.host->OnDiagnostic(diagnostic);
    return;
  }
  // A statement of pass 2 whose place is unknown goes after every other.
  uint64_t order = ctx.origin.sequence;
  // Pass 1 items without a number keep 0 and so come first.
  if (order == 0 && diagnostic.pass == 2) order = UINT64_MAX;
  held.push_back({order, std::move(diagnostic), errorLine});
}

void TErrors::ReleaseHeldDiagnostics() {
  // Pass 1's diagnostics of a statement stay before pass 2's.
  std::stable_sort(held.begin(), held.end(),
                   [](const THeld& a, const THeld& b) { return a.order < b.order; });
  std::vector<THeld> told;
  // Emptied before anything is told, so a second call does not repeat the items.
  told.swap(held);
  for (const THeld& item : told) {
    if (!item.errorLine.empty() && reportFiles) reportFiles->WriteErrorMsg(item.errorLine, "");
    if (ctx.host) ctx.host->OnDiagnostic(item.diagnostic);
  }
}

void TErrors::Restart() {
  statementsRead = 0;
  passTwoOrder.clear();
  // An index into passTwoOrder, so it has to go back to the start together with it.
  passTwoRead = 0;
  held.clear();
  hostOnly = false;
  messagesReported = warningsSuppressed = messagesSuppressed = 0;
  pendingMessage.clear();
  pendingColumn = -1;
  totalsReported = false;
  provisionalErrors = 0;
  InitErrs();
  // The status window counts the run that starts now.
  if (ctx.gAsmDlg_pC) {
    ctx.gAsmDlg_pC->TotalWarnings_pC->SetNumber(0);
    ctx.gAsmDlg_pC->TotalErrors_pC->SetNumber(0);
  }
}

void TErrors::BeginHostOnlyPass() {
  // The snapshot that EndHostOnlyPass puts back, so the two calls belong in pairs.
  countsBeforeHostOnly = errorCounts;
  hostOnly = true;
}

void TErrors::EndHostOnlyPass() {
  hostOnly = false;
  errorCounts = countsBeforeHostOnly;
  // Items still waiting are dropped, since a later report would write them to the files.
  qindex = 0;
  errorIsQueued = 0;
  // The status window keeps counting what the host was told.
}

void TErrors::ReportQueueErrors() {
  // Every printed line comes here; with nothing queued only the error limit
  // is checked, as ReportItems would, without copying the source's name.
  if (qindex == 0 && !LimitReached()) {
    errorIsQueued = 0;
    return;
  }
  std::string file;
  int line = 0;
  if (reportFiles) {
    file = reportFiles->CurrentSourceName();
    line = reportFiles->CurrentLineNumber();
  }
  ReportItems(1, file, line, false);
}

void TErrors::ReportPass2Errors(const std::string& file, int line) {
  // Only when something will be written to the files, so a statement without diagnostics does not
  // move the listing.
  if (qindex != 0 && reportFiles && !hostOnly) reportFiles->ListingToEnd();
  ReportItems(2, file, line, true);
}

void TErrors::ReportPass1ErrorsAt(const std::string& file, int line) {
  ReportItems(1, file, line, true);
}

void TErrors::ReportTotals(int16_t& returnCode) {
  totalsReported = true;
  // Held items come first, so that their error lines are written before the summary.
  ReleaseHeldDiagnostics();
  if (reportFiles) reportFiles->ListingToEnd();
  auto raw = [this](const std::string& text) {
    if (reportFiles) reportFiles->WriteListingText(text);
  };
  // 2 for any critical or fatal error, 3 for warnings alone, 0 for neither.
  if (ErrorsFound())
    returnCode = 2;
  else if (errorCounts[WARNING] != 0)
    returnCode = 3;
  else
    returnCode = 0;
  // This form ends the report early: the line count and the capacity figures belong to the other
  // summary.
  if (ctx.mOptions && ctx.mOptions->SourceSyntax() == TSourceSyntax::Gpasm) {
    // gpasm's totals, where warnings are no errors and its messages (the
    // 300s) are counted apart from its warnings.
    const int warnings = errorCounts[WARNING] - messagesReported;
    raw(Format("\n\nErrors   : %5d\n", errorCounts[CRITICAL] + errorCounts[FATAL]));
    raw(Format("Warnings : %5d reported, %5d suppressed\n", warnings, warningsSuppressed));
    raw(Format("Messages : %5d reported, %5d suppressed\n\n", messagesReported,
               messagesSuppressed));
    return;
  }
  raw("\n\nSummary:\n");
  raw(Format("%4d %s\n", errorCounts[WARNING], "Warnings"));
  raw(Format("%4d %s\n", errorCounts[CRITICAL], "Critical errors"));
  raw(Format("%4d %s\n", errorCounts[FATAL], "Fatal errors"));
  // picmac's own summary counts its warnings among the errors.
  raw(Format("%4d %s\n", errorCounts[WARNING] + errorCounts[CRITICAL] + errorCounts[FATAL],
             "Total errors"));
  if (reportFiles) {
    raw(Format("%4d %s\n", reportFiles->TotalLinesWritten(), "Lines written"));
    reportFiles->AdvanceListingLine();
  }
  // Rounds down: 199 of 200 gives 99. The capacity must not be 0, which the std::max and the test
  // in `counted` below ensure.
  auto percent = [](int used, int capacity) { return static_cast<int>(used * 100.0 / capacity); };
  const TRunCounts counts = ctx.Counts();
  raw(Format("%3d%% symbol table capacity used\n",
             percent(counts.symbolRows, std::max(counts.symbolCapacity, 1))));
  // A count without a capacity (a syntax that memory alone limits) is given alone.
  auto counted = [&](int used, int capacity, const char* what) {
    if (capacity > 0)
      raw(Format("%4d %s (%d%% capacity used)\n", used, what, percent(used, capacity)));
    else
      raw(Format("%4d %s\n", used, what));
  };
  counted(counts.macros, counts.macroCapacity, "Macros defined");
  counted(counts.macroLines, counts.macroLineCapacity, "Macro definition source lines");
  raw(Format("%4d Macro calls\n", counts.macroCalls));
}

// Leaves at once: unlike EndAtLimit it writes no totals and releases no held diagnostics. The text
// shown is cut to 64 characters.
void TErrors::ReportInternalError(TInternalError code, const char* filename, int16_t lineNum) {
  std::string text =
      Format("Internal Error %d, File %s, Line %d", code, filename, lineNum).substr(0, 64);
  ctx.ShowMessageBox(text, "ERROR", TIcon::Stop);
  throw TFatalShutdown{1};
}

}  // namespace asmlib
