// The state of one assembly run that every layer may reach: the host, the
// options, the diagnostics, the statement's origin, and the objects every
// syntax shares (the pass object, the file set, the object writer, the
// listing, the symbol table and the symbol file writer).  The driver
// (asmlib/) creates them in a fixed order and destroys them in a fixed
// order; a front end owns the parts of its own syntax.  Every object reaches
// its collaborators through the context it was given.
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
class TMacFiles;
class TMacObject;
class TListPage;
class TSymbolTable;
class TMacCOD;
class TParallax;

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

// What the run's front end adds to the counts: the macros it keeps, and the
// capacities of its syntax.
class TTableCounts {
 public:
  virtual void AddCounts(TRunCounts& counts) const = 0;

 protected:
  ~TTableCounts() = default;
};

struct TRunContext {
  explicit TRunContext(THost* host);
  ~TRunContext();
  TRunContext(const TRunContext&) = delete;
  TRunContext& operator=(const TRunContext&) = delete;

  // Deletes the run-wide objects in their teardown order.
  void DeleteRunObjects();
  // The counts of the tables that exist, with the front end's.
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
  // Where the statement being assembled came from, as the input reader (or
  // pass 2, from the pass file) last set it; its text is set when it has
  // diagnostics to report.
  TStatementOrigin origin;

  std::unique_ptr<TAssemble> mAss;
  std::unique_ptr<TMacFiles> mFiles;
  std::unique_ptr<TMacObject> mObject;
  std::unique_ptr<TListPage> mPage;
  std::unique_ptr<TSymbolTable> mSymbols;
  std::unique_ptr<TMacCOD> mCod;
  std::unique_ptr<TParallax> mParallax;
  // The counts of the run's front end, while it exists (the driver owns it).
  const TTableCounts* frontEndCounts = nullptr;
};

}  // namespace asmlib
