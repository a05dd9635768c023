// The console host: what a run's message boxes, diagnostics and status
// fields look like on stdout and stderr, with a hand-driven clock.
#include "console_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace picmac {
namespace {

using asmlib::TDiagSeverity;
using asmlib::TIcon;
using asmlib::TStatusField;
using namespace std::chrono_literals;

// Goes back to the start of the line and erases to its end. A redraw has the same two parts with
// the text between them, so the bare pair marks a line wiped before other output.
constexpr const char* kClear = "\r\x1b[K";

// A host on string streams whose clock only moves when told to.
struct Fixture {
  // The clock lambda keeps `this`, so a Fixture must stay where it was built: the host reads `now`
  // through that pointer. With 0 columns the live line is left uncut.
  explicit Fixture(StatusMode mode, int columns = 0)
      : host(
            out, err, mode, [this] { return now; }, [columns] { return columns; }) {}

  // Sends the five fields one by one without moving the clock. On a fresh Live host only the stage
  // is drawn; the other four fall inside the redraw interval and wait for the next redraw.
  void Status(const std::string& stage, const std::string& file, int lines, int warnings,
              int errors) {
    host.SetStatusField(TStatusField::Status, stage);
    host.SetStatusField(TStatusField::AssembleFile, file);
    host.SetStatusField(TStatusField::TotalLines, std::to_string(lines));
    host.SetStatusField(TStatusField::TotalWarnings, std::to_string(warnings));
    host.SetStatusField(TStatusField::TotalErrors, std::to_string(errors));
  }
  // Leaves the column, source line, notes and include chain at their defaults, which is why the
  // texts expected from it are one line with no column.
  void Diagnostic(const std::string& file, int line, TDiagSeverity severity,
                  const std::string& text) {
    asmlib::TDiagnostic d;
    d.file = file;
    d.line = line;
    d.severity = severity;
    d.text = text;
    host.OnDiagnostic(d);
  }

  // The streams are declared before `host` because members are built in declaration order and
  // destroyed in reverse, so the host has live streams for its whole life.
  std::ostringstream out, err;
  // Starts at the clock's epoch. The first live report must show even then, so drawing it cannot
  // depend on 50 ms having passed since time zero.
  std::chrono::steady_clock::time_point now{};
  ConsoleHost host;
};

// Counts matches that do not overlap, as each search resumes just past the last match. `needle`
// must not be empty, or the search would never move on.
std::size_t Count(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + needle.size()))
    ++n;
  return n;
}

// The three calls differ in both title and icon, so the result does not settle which of the two
// picks the stream.
TEST(ConsoleHostMessages, UserMessagesGoToStdoutOthersToStderr) {
  Fixture f(StatusMode::Final);
  f.host.MessageBox("Hello from the source", "User Message", TIcon::Information);
  f.host.MessageBox("Cannot open file", "ERROR", TIcon::Stop);
  f.host.MessageBox("Done", "Assembler", TIcon::Exclamation);
  EXPECT_EQ(f.out.str(), "User Message: Hello from the source\n");
  EXPECT_EQ(f.err.str(), "ERROR: Cannot open file\nAssembler: Done\n");
}

TEST(ConsoleHostMessages, DiagnosticsInEditorForm) {
  Fixture f(StatusMode::None);
  f.Diagnostic("PROG.ASM", 12, TDiagSeverity::Error, "Undefined value");
  f.Diagnostic("inc/defs.inc", 3, TDiagSeverity::Warning, "Bad operand");
  // Without a file name the program's own name stands in, and the line number is printed even
  // though it is 0.
  f.Diagnostic("", 0, TDiagSeverity::Error, "Symbol table overflow");
  EXPECT_EQ(f.err.str(),
            "PROG.ASM:12: error: Undefined value\n"
            "inc/defs.inc:3: warning: Bad operand\n"
            "picmac:0: error: Symbol table overflow\n");
  EXPECT_EQ(f.out.str(), "");
}

// A diagnostic of a macro's body line, with its call.
asmlib::TDiagnostic InMacro() {
  // The severity is left at its default, which the expected texts show to be an error.
  asmlib::TDiagnostic d;
  d.file = "macros.inc";
  d.line = 3;
  d.text = "Expression Error - Bad Label/Symbol";
  d.sourceLine = "\tGOTO    NOWHERE";
  // Counted from 0: the tab is 0, GOTO is 1 to 4, the four spaces are 5 to 8, so NOWHERE starts at
  // 9 and is shown as 10.
  d.column = 9;
  d.notes = {{"prog.asm", 4, "in expansion of macro 'TWICE'"}};
  return d;
}

TEST(ConsoleHostMessages, DiagnosticsShowTheirLineACaretAndTheirExpansions) {
  struct Case {
    const char* name;
    DiagnosticStyle style;
    // Counted from 0, with -1 for no column, which drops both the number and the caret line.
    int column;
    const char* expected;
  };
  // The caret line copies the source's tab and puts a space for each other character before the
  // culprit, so the two lines align at any tab width: column 9 gives a tab, eight spaces and the
  // caret. An empty style means caret on and colour off.
  const Case cases[] = {
      {"caret under the culprit, tabs kept, the column counted from 1",
       {},
       9,
       "macros.inc:3:10: error: Expression Error - Bad Label/Symbol\n"
       "\tGOTO    NOWHERE\n"
       "\t        ^\n"
       "prog.asm:4: note: in expansion of macro 'TWICE'\n"},
      {"no column: the line alone",
       {},
       -1,
       "macros.inc:3: error: Expression Error - Bad Label/Symbol\n"
       "\tGOTO    NOWHERE\n"
       "prog.asm:4: note: in expansion of macro 'TWICE'\n"},
      {"-fno-caret-diagnostics keeps the column",
       {.caret = false},
       9,
       "macros.inc:3:10: error: Expression Error - Bad Label/Symbol\n"
       "prog.asm:4: note: in expansion of macro 'TWICE'\n"},
      {"colours",
       {.caret = true, .color = true},
       1,
       "\x1b[01m\x1b[Kmacros.inc:3:2:\x1b[m\x1b[K \x1b[01;31m\x1b[Kerror:\x1b[m\x1b[K "
       "Expression Error - Bad Label/Symbol\n"
       "\tGOTO    NOWHERE\n"
       "\t\x1b[01;32m\x1b[K^\x1b[m\x1b[K\n"
       "\x1b[01m\x1b[Kprog.asm:4:\x1b[m\x1b[K \x1b[01;36m\x1b[Knote:\x1b[m\x1b[K "
       "in expansion of macro 'TWICE'\n"},
  };
  for (const Case& c : cases) {
    Fixture f(StatusMode::None);
    f.host.SetDiagnosticStyle(c.style);
    asmlib::TDiagnostic d = InMacro();
    d.column = c.column;
    f.host.OnDiagnostic(d);
    EXPECT_EQ(f.err.str(), c.expected) << c.name;
  }
}

// An included file's diagnostic says where it was included from, as GCC
// says it, innermost first.
TEST(ConsoleHostMessages, IncludedFilesSayWhereTheyWereIncludedFrom) {
  struct Case {
    const char* name;
    std::vector<asmlib::TDiagnosticNote> includedFrom;
    const char* expected;
  };
  // With several levels, each entry but the last ends in a comma and the last in a colon, and the
  // later "from" is indented to stand under the first. The notes' own text is empty and does not
  // show.
  const Case cases[] = {
      {"the main source", {}, "b.inc:2:3: error: Bad operand\n"},
      {"one level",
       {{"prog.asm", 3, ""}},
       "In file included from prog.asm:3:\nb.inc:2:3: error: Bad operand\n"},
      {"two levels",
       {{"a.inc", 1, ""}, {"prog.asm", 3, ""}},
       "In file included from a.inc:1,\n                 from prog.asm:3:\n"
       "b.inc:2:3: error: Bad operand\n"},
  };
  for (const Case& c : cases) {
    Fixture f(StatusMode::None);
    f.host.SetDiagnosticStyle({.caret = false});
    asmlib::TDiagnostic d;
    d.file = "b.inc";
    d.line = 2;
    d.column = 2;
    d.text = "Bad operand";
    d.includedFrom = c.includedFrom;
    f.host.OnDiagnostic(d);
    EXPECT_EQ(f.err.str(), c.expected) << c.name;
  }
}

// The caret is on, but the diagnostic carries no source line, so nothing follows the message.
TEST(ConsoleHostMessages, AWarningIsMagenta) {
  Fixture f(StatusMode::None);
  f.host.SetDiagnosticStyle({.caret = true, .color = true});
  f.Diagnostic("a.asm", 1, TDiagSeverity::Warning, "Bad operand");
  EXPECT_EQ(
      f.err.str(),
      "\x1b[01m\x1b[Ka.asm:1:\x1b[m\x1b[K \x1b[01;35m\x1b[Kwarning:\x1b[m\x1b[K Bad operand\n");
}

TEST(ConsoleHostStatus, QuietShowsNoStatus) {
  Fixture f(StatusMode::None);
  f.Status("Pass 1", "a.asm", 10, 1, 2);
  f.host.Finish(false);
  EXPECT_EQ(f.err.str(), "");
}

TEST(ConsoleHostStatus, FinalModePrintsOnlyTheLastStatusOnce) {
  Fixture f(StatusMode::Final);
  f.Status("Pass 1", "a.asm", 10, 0, 0);
  // A full second passes to show that elapsed time does not make Final mode draw anything.
  f.now += 1s;
  f.Status("Pass 2", "b.inc", 20, 1, 0);
  EXPECT_EQ(f.err.str(), "");
  f.Diagnostic("a.asm", 4, TDiagSeverity::Error, "Bad operand");
  f.Status("Assembly complete", "a.asm", 120, 1, 1);
  f.host.Finish(false);
  // A second Finish must add nothing, so the status line appears once below.
  f.host.Finish(false);
  EXPECT_EQ(f.err.str(),
            "a.asm:4: error: Bad operand\n"
            "Assembly complete - 120 lines, 1 warning, 1 error\n");
}

TEST(ConsoleHostStatus, FinalModeWithNoStatusPrintsNothing) {
  Fixture f(StatusMode::Final);
  f.host.Finish(false);
  EXPECT_EQ(f.err.str(), "");
}

TEST(ConsoleHostStatus, LinesShowWhatWasReported) {
  struct Case {
    const char* status;
    const char* file;
    const char* lines;  // nullptr: never reported
    const char* live;
    const char* final;
  };
  // The three counts appear together once a total is reported, with unreported ones as 0. Empty
  // parts take their separator with them, outer blanks are trimmed and an inner tab becomes one
  // space. The final line leaves out the file.
  const Case cases[] = {
      {"Pass 1", "a.asm", "3", "Pass 1 - a.asm - 3 lines, 0 warnings, 0 errors",
       "Pass 1 - 3 lines, 0 warnings, 0 errors"},
      {"Pass 1", "", "1", "Pass 1 - 1 line, 0 warnings, 0 errors",
       "Pass 1 - 1 line, 0 warnings, 0 errors"},
      {"Reading", "a.asm", nullptr, "Reading - a.asm", "Reading"},
      {"", "a.asm", "7", "a.asm - 7 lines, 0 warnings, 0 errors", "7 lines, 0 warnings, 0 errors"},
      {"  Pass\t2 \n", " x.inc ", "  15 ", "Pass 2 - x.inc - 15 lines, 0 warnings, 0 errors",
       "Pass 2 - 15 lines, 0 warnings, 0 errors"},
  };
  for (const Case& c : cases) {
    Fixture f(StatusMode::Final);
    f.host.SetStatusField(TStatusField::Status, c.status);
    f.host.SetStatusField(TStatusField::AssembleFile, c.file);
    // Skipping the call is not the same as sending "0", which would bring the counts into the
    // line.
    if (c.lines) f.host.SetStatusField(TStatusField::TotalLines, c.lines);
    EXPECT_EQ(f.host.LiveLine(), c.live) << "status '" << c.status << "'";
    EXPECT_EQ(f.host.FinalLine(false), c.final) << "status '" << c.status << "'";
  }
}

// A run that stops early keeps its reason in the stage text that the final
// "Terminated due to error" replaces; the final line must still show it.
TEST(ConsoleHostStatus, AbandonedRunNamesTheStageBeforeTheEnd) {
  Fixture f(StatusMode::Final);
  f.host.SetStatusField(TStatusField::Status, "");
  f.host.SetStatusField(TStatusField::Status, "Loading the Mnemonics File");
  f.host.SetStatusField(TStatusField::Status, "Can't find mnemonics file /x/pic16c5x.mn");
  f.host.SetStatusField(TStatusField::Status, "Terminated due to error");
  // Repeating the same stage must not push out the remembered one, or the reason would be lost.
  f.host.SetStatusField(TStatusField::Status, "Terminated due to error");
  EXPECT_EQ(f.host.FinalLine(false), "Terminated due to error");
  f.host.Finish(true);
  EXPECT_EQ(f.err.str(),
            "Terminated due to error (last stage: Can't find mnemonics file "
            "/x/pic16c5x.mn)\n");

  Fixture first(StatusMode::Final);  // nothing before the final stage
  first.host.SetStatusField(TStatusField::Status, "Terminated due to error");
  // Even a reported zero brings in all three counts.
  first.host.SetStatusField(TStatusField::TotalErrors, "0");
  first.host.Finish(true);
  EXPECT_EQ(first.err.str(), "Terminated due to error - 0 lines, 0 warnings, 0 errors\n");
}

TEST(ConsoleHostStatus, LiveLineRedrawnAtMostEvery50ms) {
  Fixture f(StatusMode::Live);
  f.host.SetStatusField(TStatusField::Status, "Pass 1");
  EXPECT_EQ(f.err.str(), "\rPass 1\x1b[K");  // the first report shows at once

  f.now += 10ms;
  f.host.SetStatusField(TStatusField::TotalLines, "1");
  f.now += 39ms;
  f.host.SetStatusField(TStatusField::TotalLines, "2");
  EXPECT_EQ(f.err.str(), "\rPass 1\x1b[K");  // 49 ms: still throttled

  // Exactly 50 ms after the last draw is enough. The interval runs from that draw, not from the
  // throttled reports, and the line shows the newest value, so "2" never appears.
  f.now += 1ms;
  f.host.SetStatusField(TStatusField::TotalLines, "3");
  EXPECT_EQ(f.err.str(),
            "\rPass 1\x1b[K"
            "\rPass 1 - 3 lines, 0 warnings, 0 errors\x1b[K");

  f.now += 20ms;
  f.host.SetStatusField(TStatusField::Status, "Assembly complete");
  f.host.SetStatusField(TStatusField::TotalLines, "4");
  f.host.Finish(false);
  // The final status is drawn even inside the interval, then the line ends.
  const std::string err = f.err.str();
  const std::string tail = "\rAssembly complete - 4 lines, 0 warnings, 0 errors\x1b[K\n";
  // Guards the subtraction below, which would wrap around if the output were shorter than the
  // tail.
  ASSERT_GE(err.size(), tail.size());
  EXPECT_EQ(err.substr(err.size() - tail.size()), tail);
  EXPECT_EQ(Count(err, "\n"), 1u);
}

TEST(ConsoleHostStatus, LiveDiagnosticsAndMessagesClearTheLineFirst) {
  Fixture f(StatusMode::Live);
  f.Status("Pass 1", "a.asm", 3, 0, 0);
  // Drops the first draw, which held the stage alone.
  f.err.str("");
  f.Diagnostic("a.asm", 3, TDiagSeverity::Error, "Undefined value");
  EXPECT_EQ(f.err.str(), std::string(kClear) + "a.asm:3: error: Undefined value\n" +
                             "\rPass 1 - a.asm - 3 lines, 0 warnings, 0 errors\x1b[K");

  f.err.str("");
  f.host.MessageBox("hi", "User Message", TIcon::Information);
  EXPECT_EQ(f.out.str(), "User Message: hi\n");
  // The message went to stdout, yet the status line on stderr is still wiped and redrawn, since
  // both may share one terminal. The redraw comes at once although the clock has not moved.
  EXPECT_EQ(f.err.str(),
            std::string(kClear) + "\rPass 1 - a.asm - 3 lines, 0 warnings, 0 errors\x1b[K");
}

TEST(ConsoleHostStatus, LiveDiagnosticBeforeAnyStatusIsPlain) {
  Fixture f(StatusMode::Live);
  f.Diagnostic("a.asm", 1, TDiagSeverity::Warning, "w");
  EXPECT_EQ(f.err.str(), "a.asm:1: warning: w\n");
  // No status line was ever drawn, so there is none to end with a newline.
  f.host.Finish(false);
  EXPECT_EQ(f.err.str(), "a.asm:1: warning: w\n");
}

TEST(ConsoleHostStatus, LiveLineFitsTheTerminal) {
  Fixture f(StatusMode::Live, 12);
  f.host.SetStatusField(TStatusField::Status, "Pass 1 of the run");
  // One column stays free so the cursor never wraps.
  EXPECT_EQ(f.err.str(), "\rPass 1 of t\x1b[K");
}

// A limit of 0 means no limit. Cuts fall between whole UTF-8 characters: two columns of "été" keep
// three bytes, and two of "a€b" keep four.
TEST(FitToColumns, CountsCharactersNotBytes) {
  EXPECT_EQ(FitToColumns("abcdef", 0), "abcdef");
  EXPECT_EQ(FitToColumns("abcdef", 6), "abcdef");
  EXPECT_EQ(FitToColumns("abcdef", 3), "abc");
  EXPECT_EQ(FitToColumns("\xc3\xa9t\xc3\xa9", 2), "\xc3\xa9t");  // "été"
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xac escape.
  EXPECT_EQ(FitToColumns("a\xe2\x82\xac"
                         "b",
                         2),
            "a\xe2\x82\xac");  // "a€b"
}

}  // namespace
}  // namespace picmac
