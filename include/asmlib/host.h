// The host interface: what an assembly run needs from the program that
// embeds the library (message boxes, the busy cursor, the status display and
// a notification per diagnostic).  Every operation has a silent default, so a
// plain THost serves embedders and tests.
#pragma once

#include <string>
#include <vector>

#include "asmlib/export.h"
#include "asmlib/file_options.h"
#include "asmlib/options.h"
#include "asmlib/outputs.h"

namespace asmlib {

enum class TIcon { Stop, Exclamation, Information };

// The fields of the status display, by the control ids of the status window.
enum class TStatusField {
  Status = 560,
  MainFile = 561,
  AssembleFile = 562,
  TotalLines = 563,
  FileLine = 564,
  TotalWarnings = 565,
  TotalErrors = 566,
  FileWarnings = 567,
  FileErrors = 568,
};

// How a host shows the status display.
enum class TStatusDisplay {
  None,   // not at all: the run makes no status text and calls no SetStatusField
  AtEnd,  // only as it ends: the counts reach SetStatusField when the run ends
  Live,   // as the run goes: every change reaches SetStatusField
};

enum class TDiagSeverity { Warning, Error };

// An expansion a diagnostic's statement came through.
struct TDiagnosticNote {
  std::string file;
  int line = 0;
  std::string text;  // "in expansion of macro 'NAME'", "in expansion of REPT block", ...
};

// One diagnostic, as a line of the error file has it, but named by the file
// and line that caused it: for a statement of a macro expansion or a repeat
// block the line of its body, in both passes.
struct TDiagnostic {
  std::string file;
  int line = 0;
  TDiagSeverity severity = TDiagSeverity::Error;
  std::string text;
  int pass = 1;
  // The statement as it was assembled (after substitution), without its line
  // end; empty when there was none.
  std::string sourceLine;
  // Where in `sourceLine` the culprit starts, counted from 0 as the messages'
  // "at column N" count; -1 when the message names no place.
  int column = -1;
  // The calls the statement was expanded from, innermost first.
  std::vector<TDiagnosticNote> notes;
  // The INCLUDEs that brought `file` in, innermost first (their text is
  // empty); empty for the main source.
  std::vector<TDiagnosticNote> includedFrom;
};

class ASMLIB_API THost {
 public:
  virtual ~THost() = default;

  // A modal message box; it must not wait for input in unattended hosts.
  virtual void MessageBox(const std::string& text, const std::string& caption, TIcon icon);
  virtual void SetBusyCursor();
  virtual void RestoreCursor();
  // Sets the text of one field of the status display.
  virtual void SetStatusField(TStatusField field, const std::string& text);
  // How the host shows the status display; asked once, when a run starts.
  virtual TStatusDisplay StatusDisplay() const;
  virtual void OnDiagnostic(const TDiagnostic& diagnostic);
  // A file the run could not open, create, write or put in place, with the
  // operating system's reason (its strerror text).  Comes before the
  // message box that reports the same failure.
  virtual void OnFileError(const std::string& file, const std::string& reason);
  // Polled between statements: true abandons the run, which then removes its
  // temporary and object files.
  virtual bool CancelRequested();

  // The options that the options dialog edits.  Each run starts from a fresh
  // copy of them, so nothing a source does to its options carries over.
  TMacOptions& Settings() { return settings; }
  const TMacOptions& Settings() const { return settings; }

  // Which outputs a run writes, and how; each run reads them at its start.
  TFileOptions& FileOptions() { return fileOptions; }
  const TFileOptions& FileOptions() const { return fileOptions; }

  // gpasm's command-line options, for the gpasm syntax.
  TGpasmCommandLine& GpasmCommandLine() { return gpasmCommandLine; }
  const TGpasmCommandLine& GpasmCommandLine() const { return gpasmCommandLine; }

  // Directories searched for INCLUDE files that are not found as named.
  std::vector<std::string>& IncludeDirectories() { return includeDirectories; }
  const std::vector<std::string>& IncludeDirectories() const { return includeDirectories; }

  // The temporary files of the run under way, for a host that must remove
  // them when it ends the process on a signal.
  TTemporaryFiles& Temporaries() { return temporaries; }
  const TTemporaryFiles& Temporaries() const { return temporaries; }

 private:
  TMacOptions settings;
  TFileOptions fileOptions;
  TGpasmCommandLine gpasmCommandLine;
  std::vector<std::string> includeDirectories;
  TTemporaryFiles temporaries;
};

}  // namespace asmlib
