// The diagnostics of a run: the queue of the statement being processed, the
// counts by severity, the reports to the error file and the listing, the
// summary, and the abandoning of a run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "asmlib/host.h"
#include "common/defs.h"
#include "common/source_position.h"

namespace asmlib {

struct TRunContext;

enum tagErrType : int16_t { WARNING = 0, CRITICAL = 1, FATAL = 2 };

enum tagErrCode : int16_t {
  ARG_NAME_TOO_LONG,
  NULL_ARG,
  USER_DEFINED,
  DEVICE_REDEFINITION,
  NO_FILE,
  FILE_NESTING_EXCEEDED,
  BAD_STR_ARG,
  BAD_FORMAL_ARG,
  BAD_ARG_COUNT,
  FORMAL_ARGS_EXCEEDED,
  CALL_NESTING_EXCEEDED,
  NO_MACRO_STORAGE,
  NESTED_MACRO_DEFN,
  ARGUMENT_REDEFINITION,
  MULTIPLE_LOCALS,
  MACRO_REDEFINED,
  BAD_IF_CONDITION,
  REC_NESTING_EXCEEDED,
  BAD_RECORD_HDR,
  BAD_RECORD_ELEM,
  BAD_ENUM_ITEM,
  BAD_FIELD_STMT,
  BAD_FIELD_ITEM,
  SyntaxError,
  INVALID_NUMBER_FORMAT,
  NO_OPCODE_OR_DIRECTIVE,
  EXTRANEOUS_TEXT,
  UNEXPECTED_END_OF_LINE,
  ATTEMPTED_OPCODE_REDEFINITION,
  ILLEGAL_USE_OF_OPCODE,
  RESERVED_KEYWORD,
  SYMBOL_TABLE_FULL,
  DUPLICATE_LABEL,
  UNDEFINED_VALUE,
  BAD_OPERAND,
  BAD_MNEMONIC_DIRECTIVE,
  PARSING_ERROR,
  DIVIDE_BY_ZERO,
  EXPRESSION_UNRESOLVABLE,
  CONSTANT_REDEFINITION,
  IF_NESTING_EXCEEDED,
  IF_NOT_TERMINATED,
  IF_MISMATCH,
  IF_NOT_ALLOWED,
  EOF_SOURCE,
  DEVICE_NOT_DEFINED,
  DEVICE_TOO_LATE,
  VALUE_OUT_OF_RANGE,  // -Wrange: an operand wider than its field
};

enum TInternalError : int16_t {
  ieInconsistentLogic = 0,
  ieImpossibleLogic = 1,
  ieInconsistentState = 2,
  ieTooManyErrors = 3,
};

struct ERRITEM {
  tagErrType type = WARNING;
  tagErrCode code = ARG_NAME_TOO_LONG;
  std::string msg;
  // Where in the statement's line the culprit starts; -1 when unknown.
  int16_t column = -1;
};

// Where the reports of a run are written, and where the statement reported
// was read: the file set provides it while it exists.
class TReportFiles {
 public:
  // One diagnostic's line of the error file and, when not empty, its line
  // of the listing.
  virtual void WriteErrorMsg(const std::string& errMsg, const std::string& srcMsg) = 0;
  // A line of the listing without a number: the summary's.
  virtual void WriteListingText(const std::string& text) = 0;
  // A line of the listing that belongs under the row of the statement
  // numbered `sequence`, which may be written already.
  virtual void WriteListingTextUnder(uint64_t /*sequence*/, const std::string& text) {
    WriteListingText(text);
  }
  // Moves the listing to its end, where every report goes.
  virtual void ListingToEnd() = 0;
  virtual const std::string& CurrentSourceName() const = 0;
  virtual int CurrentLineNumber() const = 0;
  // The listing's numbered lines so far; advancing returns the new count.
  virtual int TotalLinesWritten() const = 0;
  virtual int AdvanceListingLine() = 0;
  // The includes that brought `file` in, innermost first (empty for the
  // main source, or when it cannot be told): in pass 1 the files open now,
  // in pass 2 those of its only inclusion.
  virtual std::vector<TSourcePosition> IncludedFrom(const std::string& file, int pass) const = 0;

 protected:
  ~TReportFiles() = default;
};

// Thrown to abandon a run; the driver catches it and cleans up.
struct TFatalShutdown {
  int16_t value;
};

class TErrors {
 public:
  explicit TErrors(TRunContext& ctx) : ctx(ctx) {}

  // Where reports are written from now on; null writes none.
  void SetReportFiles(TReportFiles* files) { reportFiles = files; }
  TReportFiles* ReportFiles() const { return reportFiles; }
  // The characters a message keeps (kMessageLength, picmac's own limit; a
  // syntax may keep them all with npos).
  void SetMessageLimit(size_t characters) { messageLimit = characters; }
  // The items one statement's queue shows (kErrorQueueSize, picmac's own
  // limit: further items are counted, their text dropped); a syntax may
  // show them all with a larger one.
  void SetQueueLimit(int items) { queueLimit = items; }

  void InitErrs();
  int16_t ErrorIsQueued() const { return errorIsQueued; }
  int16_t ErrorsFound() const;

  // Puts a message into the next queue slot and registers it; `column` is
  // where in the statement's line the culprit starts, when the caller knows.
  void QueueError(tagErrType type, tagErrCode code, const std::string& message,
                  int16_t column = -1);
  void QueueStockError(tagErrCode theError, tagErrType type, int16_t column = -1);

  void ReportQueueErrors();
  // Reports the queue as pass 2 does, for the statement of `file` listed
  // with the number `line`.
  void ReportPass2Errors(const std::string& file, int line);
  // Reports the queue as found in pass 1 at the statement of `file` and
  // `line` that was listed before: the listing names the place, as pass 2
  // does.
  void ReportPass1ErrorsAt(const std::string& file, int line);
  void ReportTotals(int16_t& returnCode);

  // The order of the statements read: the next statement's number, and the
  // numbers of the statements pass 2 completes or carries out, in the order
  // pass 1 wrote them and pass 2 reads them back.
  uint64_t NextStatement() { return ++statementsRead; }
  void NotePassTwoStatement(uint64_t sequence) { passTwoOrder.push_back(sequence); }
  uint64_t NextPassTwoStatement() {
    return passTwoRead < passTwoOrder.size() ? passTwoOrder[passTwoRead++] : 0;
  }
  // What the host is told is held and told at the end of the run, in the
  // order of the statements, pass 1's and pass 2's merged; with
  // `errorFileToo`, the error file's lines are held and written so too.
  void HoldDiagnostics(bool errorFileToo) {
    holding = true;
    holdErrorFile = errorFileToo;
  }
  void ReleaseHeldDiagnostics();
  // Forgets the run's diagnostics, held ones too, and its counts, for a run
  // that starts again from its first line; holding stays as it was.
  void Restart();
  // The error just reported may be dropped with the whole reading (a first
  // reading that will be read again): it does not count towards the error
  // limit until confirmed.
  void NoteProvisionalError() { ++provisionalErrors; }
  // The provisional errors stand: the run ends here when they pass the
  // limit.
  void ConfirmProvisionalErrors();
  // A pass 2 that only finds what pass 1's errors hid: its diagnostics go
  // to the host alone, left out of the summary's counts (the status window
  // counts them), so that the listing and the error file stay those of a
  // run that stopped after pass 1.
  void BeginHostOnlyPass();
  void EndHostOnlyPass();
  // Whether the summary has been written to the listing.
  bool TotalsReported() const { return totalsReported; }
  [[noreturn]] void ReportInternalError(TInternalError code, const char* filename, int16_t lineNum);

  int16_t Count(tagErrType type) const { return errorCounts[type]; }
  int QueuedItems() const { return qindex; }

  static const char* StockText(tagErrCode code);

 private:
  void RegisterErrorMessage(tagErrType type, tagErrCode code);
  void ReportItems(int pass, const std::string& file, int line, bool placed);
  // What the host is told of `item`, reported in the error file at `file`
  // and `line`.
  TDiagnostic Diagnostic(const ERRITEM& item, int pass, const std::string& file, int line) const;
  int16_t ErrorTotal() const;
  // The number of errors that abandons the run.
  int16_t ErrorLimit() const;
  // Whether the errors that count have reached the limit.
  bool LimitReached() const { return ErrorLimit() <= ErrorTotal() - provisionalErrors; }
  // Reports the totals and abandons the run.
  [[noreturn]] void EndAtLimit();

  // A diagnostic held until the end of the run.
  struct THeld {
    uint64_t order;
    TDiagnostic diagnostic;
    std::string errorLine;  // empty when written at once
  };
  void Tell(TDiagnostic diagnostic, const std::string& errorLine);

  TRunContext& ctx;
  TReportFiles* reportFiles = nullptr;
  uint64_t statementsRead = 0;
  std::vector<uint64_t> passTwoOrder;
  size_t passTwoRead = 0;
  std::vector<THeld> held;
  bool holding = false;
  bool holdErrorFile = false;
  bool hostOnly = false;
  // gpasm's counts: its messages among the warnings, and what was not
  // reported of each.
  int16_t messagesReported = 0;
  int16_t warningsSuppressed = 0;
  int16_t messagesSuppressed = 0;
  std::array<int16_t, 3> countsBeforeHostOnly{};
  std::vector<ERRITEM> errorQueue = std::vector<ERRITEM>(kErrorQueueSize);
  int queueLimit = kErrorQueueSize;
  std::string pendingMessage;
  size_t messageLimit = kMessageLength;
  int16_t pendingColumn = -1;
  int qindex = 0;
  std::array<int16_t, 3> errorCounts{};
  int16_t errorIsQueued = 0;
  bool totalsReported = false;
  int provisionalErrors = 0;
};

}  // namespace asmlib
