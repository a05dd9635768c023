// The host that runs the assembler library from a terminal or a script:
// message boxes and diagnostics become lines of text, the status window a
// one-line report on the error stream.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "asmlib/host.h"

namespace picmac {

// How a diagnostic is shown on the error stream.
struct DiagnosticStyle {
  // The statement's line, and a caret under the culprit's column when the
  // diagnostic knows it (-fno-caret-diagnostics turns both off).
  bool caret = true;
  // GCC's colours: bold place, red errors, magenta warnings, cyan notes,
  // green caret.
  bool color = false;
};

// How the status window is shown.
enum class StatusMode {
  None,   // not at all (--quiet)
  Live,   // one line on a terminal, redrawn as the run goes
  Final,  // the final status line only, once the run is over
};

class ConsoleHost : public asmlib::THost {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Columns of the terminal, or 0 when unknown.
  using Columns = std::function<int()>;

  // The shortest time between two redraws of the live status line.
  static constexpr std::chrono::milliseconds kRedrawInterval{50};

  ConsoleHost(std::ostream& out, std::ostream& err, StatusMode mode,
              Clock clock = std::chrono::steady_clock::now, Columns columns = nullptr);

  void MessageBox(const std::string& text, const std::string& caption, asmlib::TIcon icon) override;
  void SetStatusField(asmlib::TStatusField field, const std::string& text) override;
  asmlib::TStatusDisplay StatusDisplay() const override {
    return mode == StatusMode::None    ? asmlib::TStatusDisplay::None
           : mode == StatusMode::Final ? asmlib::TStatusDisplay::AtEnd
                                       : asmlib::TStatusDisplay::Live;
  }
  // "In file included from FILE:LINE:" for an included file, then
  // FILE:LINE:COLUMN: error: TEXT (FILE:LINE: where the column is not
  // known), then the statement's line with a caret, then a note per
  // expansion the statement came through, as GCC shows them.
  void OnDiagnostic(const asmlib::TDiagnostic& diagnostic) override;
  void SetDiagnosticStyle(const DiagnosticStyle& style) { diagnosticStyle = style; }
  // "picmac: FILE: REASON" on the error stream.
  void OnFileError(const std::string& file, const std::string& reason) override;

  // Ends the status display: the live line is redrawn with the final status
  // and closed with a newline; in Final mode the status line is printed now,
  // unless the run `succeeded` and nothing went to the error stream (the
  // rule of silence).  Prints nothing when the run reported no status at
  // all.  For an abandoned
  // run the final line also names the stage before the last one, which is
  // where the library leaves the reason (a definition file it could not find,
  // say) that its final "Terminated due to error" overwrites.
  void Finish(bool abandoned, bool succeeded = false);

  // The live line: stage, file being read and running totals.
  std::string LiveLine() const;
  // The final line: stage and totals.
  std::string FinalLine(bool abandoned) const;

 private:
  std::string Field(asmlib::TStatusField field) const;
  std::string Totals() const;
  // Writes a line of output that must not run into the live status line.
  void PrintAside(std::ostream& stream, const std::string& line);
  void Draw(const std::string& line);
  void ClearLine();

  std::ostream& out;
  std::ostream& err;
  StatusMode mode;
  Clock clock;
  Columns columns;

  // The raw text of each field as the library last set it, made one line
  // only when a status line is drawn: the line counters change with every
  // statement.
  struct FieldText {
    bool set = false;
    std::string text;
  };
  static constexpr int kFirstField = static_cast<int>(asmlib::TStatusField::Status);
  static constexpr int kLastField = static_cast<int>(asmlib::TStatusField::FileErrors);
  FieldText* Slot(asmlib::TStatusField field);
  const FieldText* Slot(asmlib::TStatusField field) const;
  bool IsSet(asmlib::TStatusField field) const;

  DiagnosticStyle diagnosticStyle;
  std::array<FieldText, kLastField - kFirstField + 1> fields;
  std::string previousStatus;  // the stage text before the current one
  std::optional<std::chrono::steady_clock::time_point> lastDraw;
  bool lineShown = false;  // the live line is on screen
  bool reported = false;   // something went to the error stream
  bool finished = false;
};

// Status texts as one line: control characters become blanks and the ends
// are trimmed.
std::string OneLine(const std::string& text);

// The line under a source line that puts a caret at `column` (counted from
// 0): the tabs of the source kept, every other character a blank, so that
// the caret stands under the culprit whatever the tab width.
std::string CaretLine(const std::string& sourceLine, int column);

// Cuts a line to at most `columns` characters (UTF-8 aware); 0 keeps it.
std::string FitToColumns(const std::string& line, int columns);

}  // namespace picmac
