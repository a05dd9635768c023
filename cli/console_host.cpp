/*
 * Turns what the assembler library reports into terminal text: messages and diagnostics are
 * printed as they arrive, while status fields are stored and later joined into one line. In Live
 * mode a field update may redraw that line on the error stream; other output goes through a helper
 * that erases the line, prints, and draws it again. Finish closes the display, after which field
 * updates are ignored. The flag telling whether the live line is on screen ties these paths
 * together, so code that draws or erases it must keep the flag right.
 */
#include "console_host.h"

#include <cctype>
#include <utility>

namespace picmac {

using asmlib::TStatusField;

namespace {

// Carriage return, then erase to the end of the line.
constexpr const char* kClearLine = "\r\x1b[K";

// The count is text, not a number: an empty one reads as zero, and only exactly "1" takes the
// singular. So "" with "line" gives "0 lines".
std::string Counted(const std::string& count, const char* noun) {
  std::string text = (count.empty() ? std::string("0") : count) + " " + noun;
  if (count != "1") text += "s";
  return text;
}

}  // namespace

std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  // The cast matters: iscntrl is undefined for negative values, which UTF-8 bytes become where
  // char is signed.
  for (char c : text) line += std::iscntrl(static_cast<unsigned char>(c)) ? ' ' : c;
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::size_t last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

// For "\tmovlw" and column 3 this gives a tab, two blanks and the caret. A column past the end of
// the line is padded with blanks.
std::string CaretLine(const std::string& sourceLine, int column) {
  std::string line;
  for (int i = 0; i < column; ++i)
    line += static_cast<size_t>(i) < sourceLine.size() && sourceLine[i] == '\t' ? '\t' : ' ';
  return line + "^";
}

std::string FitToColumns(const std::string& line, int columns) {
  if (columns <= 0) return line;
  int seen = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A byte that starts a character (anything but a UTF-8 continuation).
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) {
      // The cut falls where the first character too many begins, so the continuation bytes of the
      // last one kept stay with it.
      if (seen == columns) return line.substr(0, i);
      ++seen;
    }
  }
  return line;
}

ConsoleHost::ConsoleHost(std::ostream& out, std::ostream& err, StatusMode mode, Clock clock,
                         Columns columns)
    : out(out), err(err), mode(mode), clock(std::move(clock)), columns(std::move(columns)) {}

ConsoleHost::FieldText* ConsoleHost::Slot(TStatusField field) {
  // Values outside the range from kFirstField to kLastField get a null slot, which callers must
  // check.
  const int index = static_cast<int>(field) - kFirstField;
  if (index < 0 || index >= static_cast<int>(fields.size())) return nullptr;
  return &fields[static_cast<size_t>(index)];
}

const ConsoleHost::FieldText* ConsoleHost::Slot(TStatusField field) const {
  return const_cast<ConsoleHost*>(this)->Slot(field);
}

bool ConsoleHost::IsSet(TStatusField field) const {
  const FieldText* slot = Slot(field);
  return slot != nullptr && slot->set;
}

std::string ConsoleHost::Field(TStatusField field) const {
  const FieldText* slot = Slot(field);
  return slot == nullptr || !slot->set ? std::string() : OneLine(slot->text);
}

std::string ConsoleHost::Totals() const {
  // Empty until the first total arrives; from then on, totals still unset count as 0.
  if (!IsSet(TStatusField::TotalLines) && !IsSet(TStatusField::TotalWarnings) &&
      !IsSet(TStatusField::TotalErrors))
    return "";
  return Counted(Field(TStatusField::TotalLines), "line") + ", " +
         Counted(Field(TStatusField::TotalWarnings), "warning") + ", " +
         Counted(Field(TStatusField::TotalErrors), "error");
}

std::string ConsoleHost::LiveLine() const {
  std::string line;
  for (const std::string& part :
       {Field(TStatusField::Status), Field(TStatusField::AssembleFile), Totals()}) {
    if (part.empty()) continue;
    if (!line.empty()) line += " - ";
    line += part;
  }
  return line;
}

std::string ConsoleHost::FinalLine(bool abandoned) const {
  std::string status = Field(TStatusField::Status);
  if (abandoned && !previousStatus.empty() && !status.empty())
    status += " (last stage: " + previousStatus + ")";
  std::string totals = Totals();
  if (status.empty() || totals.empty()) return status + totals;
  return status + " - " + totals;
}

void ConsoleHost::MessageBox(const std::string& text, const std::string& caption, asmlib::TIcon) {
  // User messages (.OUT and friends) are output of the run; every other box
  // is a report about it.
  std::ostream& stream = caption == "User Message" ? out : err;
  PrintAside(stream, caption + ": " + text);
}

void ConsoleHost::OnDiagnostic(const asmlib::TDiagnostic& d) {
  const bool color = diagnosticStyle.color;
  auto paint = [color](const char* sgr, const std::string& text) {
    return color ? std::string("\x1b[") + sgr + "m\x1b[K" + text + "\x1b[m\x1b[K" : text;
  };
  auto locus = [&](const std::string& file, int line) {
    return paint("01",
                 (file.empty() ? std::string("picmac") : file) + ":" + std::to_string(line) + ":");
  };
  // GCC's form: the column, counted from 1, where the message knows it.
  auto place = [&](const std::string& file, int line, int column) {
    // A negative column means unknown and is left out; column 4 is printed as 5.
    return paint("01", (file.empty() ? std::string("picmac") : file) + ":" + std::to_string(line) +
                           ":" + (column >= 0 ? std::to_string(column + 1) + ":" : ""));
  };
  const bool warning = d.severity == asmlib::TDiagSeverity::Warning;
  std::string block;
  for (size_t i = 0; i < d.includedFrom.size(); ++i) {
    const asmlib::TDiagnosticNote& include = d.includedFrom[i];
    block += (i == 0 ? "In file included from " : "                 from ") + include.file + ":" +
             std::to_string(include.line) + (i + 1 == d.includedFrom.size() ? ":\n" : ",\n");
  }
  block += place(d.file, d.line, d.column) + " " +
           paint(warning ? "01;35" : "01;31", warning ? "warning:" : "error:") + " " + d.text;
  if (diagnosticStyle.caret && !d.sourceLine.empty()) {
    block += "\n" + d.sourceLine;
    if (d.column >= 0) {
      // CaretLine ends in the caret, so it is cut off here and added again in colour, leaving the
      // padding unpainted.
      std::string under = CaretLine(d.sourceLine, d.column);
      block += "\n" + under.substr(0, under.size() - 1) + paint("01;32", "^");
    }
  }
  for (const asmlib::TDiagnosticNote& note : d.notes)
    block += "\n" + locus(note.file, note.line) + " " + paint("01;36", "note:") + " " + note.text;
  PrintAside(err, block);
}

void ConsoleHost::OnFileError(const std::string& file, const std::string& reason) {
  PrintAside(err, "picmac: " + file + ": " + reason);
}

void ConsoleHost::SetStatusField(TStatusField field, const std::string& text) {
  if (mode == StatusMode::None || finished) return;
  // Neither line shows the per-file counters or the main file.
  if (field == TStatusField::FileLine || field == TStatusField::MainFile ||
      field == TStatusField::FileWarnings || field == TStatusField::FileErrors)
    return;
  FieldText* slot = Slot(field);
  if (slot == nullptr) return;
  // Only a real change of stage moves the old text to previousStatus; repeating the same text
  // would otherwise lose the earlier stage that FinalLine shows.
  if (field == TStatusField::Status && slot->set) {
    std::string line = OneLine(text);
    std::string current = OneLine(slot->text);
    if (line != current && !current.empty()) previousStatus = std::move(current);
  }
  // Stored before the redraw limit is tested, so an update that comes too soon to be drawn still
  // appears in the next drawing.
  slot->set = true;
  slot->text = text;
  if (mode != StatusMode::Live) return;
  if (lastDraw && clock() - *lastDraw < kRedrawInterval) return;
  std::string live = LiveLine();
  if (!live.empty()) Draw(live);
}

void ConsoleHost::Finish(bool abandoned, bool succeeded) {
  if (finished) return;
  finished = true;
  std::string line = FinalLine(abandoned);
  if (mode == StatusMode::Live) {
    if (line.empty()) {
      // The live line can show a file name alone, which the final line leaves out; with nothing
      // final to print, it still has to be erased.
      if (lineShown) ClearLine();
    } else {
      Draw(line);
      err << '\n';
      // The newline has ended the line, so a later PrintAside must neither erase nor redraw it.
      lineShown = false;
    }
  } else if (mode == StatusMode::Final && !line.empty() && (!succeeded || reported)) {
    // Off a terminal, a run that went well and said nothing stays silent.
    err << line << '\n';
  }
  err.flush();
}

void ConsoleHost::PrintAside(std::ostream& stream, const std::string& line) {
  if (&stream == &err) reported = true;
  // Remembered first because ClearLine resets lineShown.
  const bool redraw = lineShown;
  if (redraw) ClearLine();
  stream << line << '\n';
  // Flushed before the redraw, since `stream` may be another stream than `err` and its text could
  // otherwise land after the status line.
  stream.flush();
  if (redraw) Draw(LiveLine());
}

void ConsoleHost::Draw(const std::string& line) {
  // With 80 columns 79 are used; a width of 0 (unknown) leaves the line uncut. The erase sequence
  // at the end removes what remains of a longer previous line.
  const int width = columns ? columns() : 0;
  // Keep the last column free so the cursor never wraps onto a new line.
  err << '\r' << FitToColumns(line, width > 1 ? width - 1 : width) << "\x1b[K";
  err.flush();
  lineShown = true;
  lastDraw = clock();
}

void ConsoleHost::ClearLine() {
  err << kClearLine;
  err.flush();
  lineShown = false;
}

}  // namespace picmac
