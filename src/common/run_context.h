// The state of one assembly run.  Every run-wide object is a member here,
// created by the driver in a fixed order and destroyed in a fixed order, and
// every object reaches its collaborators through the context it was given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "asmlib/host.h"
#include "asmlib/options.h"
#include "common/defs.h"
#include "common/source_position.h"

namespace asmlib {

class TAsmDlg_C;
class TErrors;
class TAssemble;
class TFrontEnd;
class TMacData;
class TMacMDT;
class TMacMNT;
class TMacroParmProcessor;
class TMacroNames;
class TMacParser;
class TMacroProcessor;
class TMacFiles;
class TMacObject;
class TMacArguments;
class TListPage;
class TSymbolTable;
class TMacCOD;
class TParallax;
class TReptBase;

// What the summary of a run counts in the run's tables.
struct TRunCounts {
  int symbolRows = 0;  // rows of the name table in use
  int macros = 0;
  int macroLines = 0;  // stored macro body lines
  int macroCalls = 0;
  // What the syntax holds at most; 0 when only memory limits it.
  int symbolCapacity = kSymbolRows;
  int macroCapacity = kMaxMacros;
  int macroLineCapacity = kMaxMacroLines;
};

struct TRunContext {
  explicit TRunContext(THost* host);
  ~TRunContext();
  TRunContext(const TRunContext&) = delete;
  TRunContext& operator=(const TRunContext&) = delete;

  // Deletes the run-wide objects in their teardown order.
  void DeleteRunObjects();
  // The counts of the tables that exist.
  TRunCounts Counts() const;

  // A modal message box of the host; the busy cursor gives way to it while
  // it is shown.
  void ShowMessageBox(const std::string& text, const std::string& caption, TIcon icon);

  // The status display, when the run has one.
  void ShowStatus(const std::string& text);
  // Shows the stage the run enters ("Pass 1", "Pass 2"); the texts shown
  // on the way (loading a definition file) give way to it again through
  // RestoreStage, so the display always ends on the stage the run was in.
  void ShowStage(const std::string& text);
  void RestoreStage();
  void ShowAssembleFile(const std::string& name);

  THost* host;
  std::string stage;  // the stage shown last by ShowStage, "" during set-up
  std::unique_ptr<TMacOptions> mOptions;
  // The host's file options, as the run found them at its start.
  TFileOptions fileOptions;
  std::unique_ptr<TAsmDlg_C> gAsmDlg_pC;
  // The diagnostics of the run (diag/errors.h), made with the context.
  std::unique_ptr<TErrors> errorState;
  TErrors& errors;

  int16_t instructionSize = 0;
  // The macro processor's expansion state, which the listing shows: whether
  // statements come from a macro body, and the expansion level.
  tagMacroDefnSrc sourceOfMacroDefn = FROM_FILE;
  int16_t macroCallDepth = 0;
  int16_t numberOfMacroCalls = 0;
  // Where the statement being assembled came from, as the input reader (or
  // pass 2, from the pass file) last set it; its text is set when it has
  // diagnostics to report.
  TStatementOrigin origin;

  std::unique_ptr<TAssemble> mAss;
  std::unique_ptr<TMacData> mData;
  std::unique_ptr<TMacMDT> mMDT;
  std::unique_ptr<TMacMNT> mMNT;
  // The macro names the classifier consults: mMNT's, while it exists.
  const TMacroNames* macroNames = nullptr;
  std::unique_ptr<TMacroParmProcessor> mParmProc;
  std::unique_ptr<TMacParser> mParse;
  std::unique_ptr<TMacroProcessor> mProc;
  std::unique_ptr<TMacFiles> mFiles;
  std::unique_ptr<TMacObject> mObject;
  std::unique_ptr<TMacArguments> mMacArgs;
  std::unique_ptr<TListPage> mPage;
  std::unique_ptr<TSymbolTable> mSymbols;
  std::unique_ptr<TMacCOD> mCod;
  std::unique_ptr<TParallax> mParallax;
  std::unique_ptr<TReptBase> mReptMacro;
  // The front end of the run's source syntax, over the objects above.
  std::unique_ptr<TFrontEnd> mFrontEnd;
};

}  // namespace asmlib
