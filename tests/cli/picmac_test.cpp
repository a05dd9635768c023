// The built picmac, run as a user runs it: exit statuses, what goes to stdout
// and stderr, the status display on a pipe and on a terminal, and the
// command-line settings reaching the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "asmlib/asmlib.h"
#include "asmlib/processors.h"
#include "picmac_fixture.h"

namespace {

using namespace picmac_cli;

// Two instructions without their operands: two errors of pass 1 with a
// known text.
constexpr const char* kTwoErrors =
    "\tNOP\n"
    "\tMOVWF\n"
    "\tGOTO\n"
    "\tEND\n";
constexpr const char* kDiag1 = "bad.asm:2: error: Unexpected end of line (operand(s) required)";
constexpr const char* kDiag2 = "bad.asm:3: error: Unexpected end of line (operand(s) required)";
// Each diagnostic is followed by its statement (no caret: the message names
// no column).
constexpr const char* kSource1 = "\tMOVWF";
constexpr const char* kSource2 = "\tGOTO";

constexpr const char* kClean =
    "; a remark\n"
    "\tNOP\n"
    "\tEND\n";

// The final status line of a run: a stage, then the totals.
const std::regex kFinalLine(R"(^.+ - \d+ lines?, \d+ warnings?, \d+ errors?$)");

TEST_F(PicmacTest, HelpAndVersion) {
  Outcome help = Picmac({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: picmac [OPTIONS] SOURCE\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");

  Outcome version = Picmac({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string(asmlib::ProgramVersion()) + "\n");
  EXPECT_EQ(version.err, "");
}

TEST_F(PicmacTest, UsageErrorsExit64WithoutAssembling) {
  WriteFile(work / "a.asm", kClean);
  WriteFile(work / "b.asm", kClean);
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"-q"},
      {"a.asm", "b.asm"},
      {"--bogus", "a.asm"},
      {"-p", "16C99", "a.asm"},
      {"a.asm", "-p"},
      {"a.asm", "-I"},
      {"a.asm", "--max-errors"},
      {"--verbose=yes", "a.asm"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const std::string& a : args) shown += " '" + a + "'";
    Outcome run = Picmac(args);
    EXPECT_EQ(run.status, 64) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_EQ(run.err.rfind("picmac: ", 0), 0u) << shown << ": " << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << shown;
    EXPECT_FALSE(fs::exists(work / "a.LST")) << shown;
    EXPECT_FALSE(fs::exists(work / "b.LST")) << shown;
  }
}

TEST_F(PicmacTest, MissingSourceCannotStart) {
  // One line, as a compiler says it, and no outputs.
  for (const char* syntax : {"--syntax=picmac", "--syntax=gpasm"}) {
    Outcome run = Picmac({"-p", "16C54", syntax, "nothere.asm"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "picmac: nothere.asm: No such file or directory\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Entries(work), std::vector<std::string>{});
  }
}

// "-" reads the source from the standard input: its diagnostics name
// <stdin>, its outputs are named after "stdin" (or -o), in either syntax.
TEST_F(PicmacTest, ADashReadsTheSourceFromTheStandardInput) {
  stdinFile = (root / "input.asm").string();
  WriteFile(stdinFile, kTwoErrors);
  Outcome bad = Picmac({"-p", "16C54", "-"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("<stdin>:2: error: Unexpected end of line"), std::string::npos) << bad.err;
  EXPECT_EQ(Entries(work), (std::vector<std::string>{"stdin.COD", "stdin.ERR", "stdin.LST"}));

  WriteFile(stdinFile, "\tlist\tp=16c54\n\tmovlw\t10\n\tend\n");
  Outcome gpasm = Picmac({"-q", "-o", "fw.hex", "-"});
  EXPECT_EQ(gpasm.status, 0) << gpasm.err;
  EXPECT_NE(gpasm.err.find("picmac: note: <stdin>:1: 'list' is a statement of the gpasm syntax"),
            std::string::npos)
      << gpasm.err;
  EXPECT_EQ(ReadFile(work / "fw.hex"), ":020000040000FA\n:02000000100CE2\n:00000001FF\n");

  // Its make rule has no name for it: the included files alone.
  WriteFile(work / "defs.inc", "ONE\tEQU\t1\n\tEND\n");
  WriteFile(stdinFile, "\tDEVICE\tP16C54\n\tINCLUDE\t\"defs.inc\"\n\tEND\n");
  Outcome deps = Picmac({"-q", "-MD", "-MP", "-o", "d.hex", "-"});
  EXPECT_EQ(deps.status, 0) << deps.err;
  EXPECT_EQ(ReadFile(work / "d.d"), "d.hex: defs.inc\n\ndefs.inc:\n");
}

// A program that names a later constant in a condition is read twice, the
// standard input too.
TEST_F(PicmacTest, TheStandardInputIsReadAgainForASecondReading) {
  stdinFile = (root / "input.asm").string();
  WriteFile(stdinFile,
            "\tlist\tp=16c54\n\tifdef\tLATER\n\tmovlw\t10\n\tendif\nLATER\tequ\t1\n\tend\n");
  Outcome run = Picmac({"-q", "--syntax=gpasm", "-o", "fw.hex", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(work / "fw.hex"), ":020000040000FA\n:02000000100CE2\n:00000001FF\n");
}

TEST_F(PicmacTest, CleanRunWritesObjectBesideTheSource) {
  WriteFile(work / "good.asm", kClean);
  Outcome run = Picmac({"-p", "16C54", "good.asm"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(work / "good.OBJ"), ":020000000000FE\n:00000001FF\n");
  EXPECT_EQ(Entries(work),
            (std::vector<std::string>{"good.COD", "good.ERR", "good.LST", "good.OBJ", "good.asm"}));
  // Not a terminal, and nothing to report: nothing is said.
  EXPECT_EQ(run.err, "");
}

// A program for gpasm given without --syntax is read as one, with a note;
// --syntax=picmac reads it as picmac's own and ends with a hint instead.
TEST_F(PicmacTest, AGpasmProgramIsReadInTheGpasmSyntaxOnFirstContact) {
  const std::string program = "\tlist\tp=16c54\n\tmovlw\t10\n\tend\n";
  WriteFile(work / "g.asm", program);
  Outcome run = Picmac({"g.asm"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "picmac: note: g.asm:1: 'list' is a statement of the gpasm syntax; reading the "
            "source in the gpasm syntax (--syntax=picmac reads it in picmac's own)\n");
  EXPECT_EQ(ReadFile(work / "g.hex"), ":020000040000FA\n:02000000100CE2\n:00000001FF\n");

  Outcome picmac = Picmac({"--syntax=picmac", "g.asm"});
  EXPECT_EQ(picmac.status, 1);
  const std::string note =
      "picmac: note: g.asm:1: 'list' is a statement of the gpasm syntax; if this is a program "
      "for gpasm, assemble it with --syntax=gpasm\n";
  ASSERT_NE(picmac.err.find(note), std::string::npos) << picmac.err;
  EXPECT_EQ(picmac.err.find(note), picmac.err.rfind(note));

  Outcome gpasm = Picmac({"--syntax=gpasm", "g.asm"});
  EXPECT_EQ(gpasm.status, 0) << gpasm.err;
  EXPECT_EQ(gpasm.err, "");
}

TEST_F(PicmacTest, EveryErrorFileLineIsEchoedOnStderr) {
  WriteFile(work / "bad.asm", kTwoErrors);
  Outcome run = Picmac({"-p", "16C54", "bad.asm"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(work / "bad.OBJ"));

  // "(FILE) LINE: SEVERITY[, Pass 2]: TEXT" -> "FILE:LINE: severity: TEXT"
  const std::regex errLine(R"(^\((.*)\) (-?\d+): (WARNING|ERROR)(, Pass 2)?: (.*)$)");
  std::vector<std::string> expected;
  for (const std::string& line : Lines(ReadFile(work / "bad.ERR"))) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, errLine)) << line;
    expected.push_back(m[1].str() + ":" + m[2].str() + ": " +
                       (m[3] == "ERROR" ? "error" : "warning") + ": " + m[5].str());
  }
  EXPECT_EQ(expected, (std::vector<std::string>{kDiag1, kDiag2}));

  // Each with its statement; after them, the final status line.
  std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 2 * expected.size() + 1) << run.err;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[2 * i], expected[i]);
  EXPECT_EQ(lines[1], kSource1);
  EXPECT_EQ(lines[3], kSource2);
  EXPECT_TRUE(std::regex_match(lines.back(), kFinalLine)) << lines.back();
  EXPECT_EQ(run.err.find_first_of("\r\x1b"), std::string::npos);
}

TEST_F(PicmacTest, QuietKeepsDiagnosticsDropsStatus) {
  WriteFile(work / "bad.asm", kTwoErrors);
  Outcome run = Picmac({"-q", "-p", "16C54", "bad.asm"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            std::string(kDiag1) + "\n" + kSource1 + "\n" + kDiag2 + "\n" + kSource2 + "\n");
  // Without the statements.
  Outcome plain = Picmac({"-q", "-fno-caret-diagnostics", "-p", "16C54", "bad.asm"});
  EXPECT_EQ(plain.err, std::string(kDiag1) + "\n" + kDiag2 + "\n");
}

TEST_F(PicmacTest, TerminalStatusLineNeverGarblesDiagnostics) {
  WriteFile(work / "bad.asm", kTwoErrors);
  Outcome run = Picmac({"-p", "16C54", "bad.asm"}, /*ptyErr=*/true);
  EXPECT_EQ(run.status, 1);
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.back(), '\n');
  EXPECT_NE(run.err.find("\x1b[K"), std::string::npos) << "no live status line";

  // On a terminal diagnostics are coloured.
  EXPECT_NE(run.err.find("\x1b[01;31m\x1b[Kerror:"), std::string::npos) << run.err;

  // What the terminal finally shows on each line: the text after the last
  // carriage return, without the erase and colour sequences.
  const std::regex control("\x1b\\[[0-9;]*[mK]");
  std::vector<std::string> shown;
  for (std::string line : Lines(run.err)) {
    if (std::size_t cr = line.rfind('\r'); cr != std::string::npos) line.erase(0, cr + 1);
    shown.push_back(std::regex_replace(line, control, ""));
  }
  ASSERT_EQ(shown.size(), 5u) << testing::PrintToString(run.err);
  EXPECT_EQ(shown[0], kDiag1);
  EXPECT_EQ(shown[1], kSource1);
  EXPECT_EQ(shown[2], kDiag2);
  EXPECT_EQ(shown[3], kSource2);
  EXPECT_TRUE(std::regex_match(shown[4], kFinalLine)) << shown[4];
}

struct SettingCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  int diagnostics;       // lines of the error file
  const char* notePart;  // on stderr; nullptr: no note at all
};

// The settings of the options dialog reach the run through the dialog's
// own rules.
TEST_F(PicmacTest, MaxErrorsGoesThroughTheOptionsDialog) {
  const SettingCase cases[] = {
      {"default_limit", {}, 1, 2, nullptr},
      {"limit_1_abandons", {"--max-errors", "1"}, 2, 1, nullptr},
      {"limit_1x_reads_1", {"--max-errors=1x"}, 2, 1, nullptr},
      {"limit_0_gives_25", {"--max-errors", "0"}, 1, 2, "--max-errors '0'"},
      {"letters_give_25", {"--max-errors", "abc"}, 1, 2, "--max-errors 'abc'"},
      {"limit_3", {"--max-errors", "3"}, 1, 2, nullptr},
  };
  WriteFile(work / "bad.asm", kTwoErrors);
  for (const SettingCase& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-q", "-p", "16C54", "bad.asm"});
    Outcome run = Picmac(args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_EQ(Lines(ReadFile(work / "bad.ERR")).size(), static_cast<std::size_t>(c.diagnostics))
        << c.name;
    const bool noted = run.err.find("picmac: note:") != std::string::npos;
    EXPECT_EQ(noted, c.notePart != nullptr) << c.name << ": " << run.err;
    if (c.notePart) {
      EXPECT_NE(run.err.find(c.notePart), std::string::npos) << c.name << ": " << run.err;
      EXPECT_NE(run.err.find("25"), std::string::npos) << c.name << ": " << run.err;
    }
  }
}

TEST_F(PicmacTest, ListingSwitchesReachTheRun) {
  fs::create_directory(work / "incdir");
  WriteFile(work / "incdir" / "part.inc", "; included remark\n\tNOP\n\tEND\n");
  WriteFile(work / "main.asm",
            "; main remark\n"
            "\tINCLUDE\t\"part.inc\"\n"
            "\tNOP\n"
            "\tEND\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool mainRemark, includedRemark, tables;
  };
  const Case cases[] = {
      {"defaults", {}, true, true, false},
      {"verbose", {"--verbose"}, true, true, true},
      {"suppress_comments", {"--suppress-comments"}, false, false, false},
      {"suppress_include", {"--suppress-include"}, true, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-q", "-p", "16C54", "-I", "incdir", "main.asm"});
    Outcome run = Picmac(args);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    const std::string listing = ReadFile(work / "main.LST");
    EXPECT_EQ(listing.find("main remark") != std::string::npos, c.mainRemark) << c.name;
    EXPECT_EQ(listing.find("included remark") != std::string::npos, c.includedRemark) << c.name;
    EXPECT_EQ(listing.find("Labels:") != std::string::npos, c.tables) << c.name;
  }
}

TEST_F(PicmacTest, IncludeDirectoriesAreSearched) {
  fs::create_directory(work / "incdir");
  WriteFile(work / "incdir" / "part.inc", "\tNOP\n\tEND\n");
  WriteFile(work / "main.asm", "\tINCLUDE\t\"part.inc\"\n\tEND\n");

  Outcome without = Picmac({"-q", "-p", "16C54", "main.asm"});
  EXPECT_EQ(without.status, 1);
  EXPECT_NE(without.err.find("main.asm:1: error: File part.inc not found."), std::string::npos)
      << without.err;

  Outcome with = Picmac({"-q", "-p", "16C54", "-Ielsewhere", "-I", "incdir", "main.asm"});
  EXPECT_EQ(with.status, 0) << with.err;
  EXPECT_EQ(ReadFile(work / "main.OBJ"), ":020000000000FE\n:00000001FF\n");
}

TEST_F(PicmacTest, ProcessorNamesSelectTheDefinitions) {
  WriteFile(work / "good.asm", kClean);
  // A plain number is the library's code, passed unchanged: 9 and 19 lie
  // inside the ranges of the 16C54 and the 16C57.
  for (const char* name : {"16c54", "PIC16C57", "p16c58", "16C71", "17c42", "7", "9", "19"}) {
    Outcome run = Picmac({"-q", "-p", name, "good.asm"});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(ReadFile(work / "good.OBJ"), ":020000000000FE\n:00000001FF\n") << name;
  }
  // Without -p the source must name its processor first: NOP is unknown.
  Outcome none = Picmac({"-q", "good.asm"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "good.asm:2:2: error: Syntax error\n\tNOP\n\t^\n");
  // A code the library does not know stops the run before it starts, and
  // says so.
  Outcome unknown = Picmac({"-q", "-p", "26", "good.asm"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err,
            "Error: Unknown processor code 26\n"
            "picmac: note: 'picmac --list-processors' lists the processors and their codes\n");
  // A PIC18 counts its program memory in bytes, which picmac's syntax does
  // not: the run stops before it starts, and writes nothing.
  fs::remove(work / "good.OBJ");
  Outcome pic18 = Picmac({"-q", "-p", "18F452", "good.asm"});
  EXPECT_EQ(pic18.status, 2);
  EXPECT_EQ(pic18.err,
            "Error: The PIC18F452 is assembled in the gpasm syntax only (--syntax=gpasm)\n");
  EXPECT_FALSE(fs::exists(work / "good.OBJ"));
}

// --list-processors names every processor with a code and a DEVICE name
// that each select it; a PIC18 (its program memory counted in bytes) is
// selected in the gpasm syntax, and refused in picmac's.
TEST_F(PicmacTest, ListedProcessorsAreSelectedByTheirCodeAndDeviceName) {
  std::map<std::string, std::string> mnemonicsOf;
  for (const asmlib::TProcessorInfo& p : asmlib::Processors()) mnemonicsOf[p.name] = p.mnemonics;
  Outcome list = Picmac({"--list-processors"});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.err, "");
  std::istringstream lines(list.out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "Processor  Code   DEVICE name");
  std::vector<std::string> names;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, code, device;
    ASSERT_TRUE(fields >> name >> code >> device) << line;
    names.push_back(name);
    WriteFile(work / "good.asm", kClean);
    Outcome byCode = Picmac({"-q", "-p", code, "good.asm"});
    if (mnemonicsOf[name] == "pic18.mn") {
      EXPECT_EQ(byCode.status, 2) << line << ": " << byCode.err;
      Outcome gpasm = Picmac({"-q", "--syntax=gpasm", "-p", code, "good.asm"});
      EXPECT_EQ(gpasm.status, 0) << line << ": " << gpasm.err;
      continue;
    }
    EXPECT_EQ(byCode.status, 0) << line << ": " << byCode.err;
    if (device == "-") continue;
    WriteFile(work / "dev.asm", "\tDEVICE " + device + "\n" + kClean);
    Outcome byDevice = Picmac({"-q", "dev.asm"});
    EXPECT_EQ(byDevice.status, 0) << line << ": " << byDevice.err;
    EXPECT_EQ(byDevice.err, "") << line;
  }
  std::vector<std::string> expected;
  for (const asmlib::TProcessorInfo& p : asmlib::Processors()) expected.push_back(p.name);
  EXPECT_EQ(names, expected);
  EXPECT_NE(list.out.find("\n16F628A    "), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("\n16F84A     83     P16F84A\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("\n17C42      60     -\n"), std::string::npos) << list.out;
}

// A listing that outgrows the file size limit: the failed write is
// reported, and the run ends as abandoned without an object file.
TEST_F(PicmacTest, AFailedListingWriteAbandonsTheRun) {
  std::string source;
  for (int i = 1; i <= 80; ++i)
    source += "; comment line " + std::to_string(i) + " that makes the listing long\n";
  source += "\tNOP\n\tEND\n";
  WriteFile(work / "big.asm", source);
  fileSizeLimit = 2048;
  Outcome run = Picmac({"-p", "16C54", "big.asm"});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("Error: Unable to write file big.LST\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("picmac: big.LST: File too large\n"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(work / "big.OBJ"));
  for (const std::string& name : Entries(work)) EXPECT_FALSE(name.ends_with(".$$$")) << name;
}

// INCLUDE of a FIFO holds the run in pass 1, with every output open under
// its temporary name, until the test interrupts it: the outputs of the run
// before stay as they were, and nothing of the interrupted run remains.
// Each row is the first signal and the signals that follow it: a second
// signal is sent over and over, from another thread, until the process has
// ended, so that one of them lands while the first is being taken (as
// `timeout`, which signals the child and then its group, and `make` do).
struct InterruptCase {
  const char* name;
  int first;
  std::vector<int> then;  // sent in turn until the process ends; none: one signal
};

void PrintTo(const InterruptCase& row, std::ostream* out) { *out << row.name; }

class PicmacInterruptTest : public PicmacTest, public testing::WithParamInterface<InterruptCase> {};

TEST_P(PicmacInterruptTest, RemovesWhatOnlyAFinishedRunLeaves) {
  const InterruptCase& row = GetParam();
  WriteFile(work / "held.asm", kClean);
  ASSERT_EQ(Picmac({"-q", "-p", "16C54", "held.asm"}).status, 0);
  const std::vector<std::string> before = Entries(work);
  std::vector<std::string> outputs;
  for (const char* ext : {".LST", ".OBJ", ".ERR", ".COD"})
    outputs.push_back(ReadFile(work / (std::string("held") + ext)));

  const std::string fifo = (root / "hold.inc").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  WriteFile(work / "held.asm", "\tNOP\n\tINCLUDE\t\"../hold.inc\"\n\tEND\n");
  // The moment a second signal can hurt is short: a storm is tried a few
  // times over.
  const int rounds = row.then.empty() ? 1 : 10;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    pid_t pid = Start({"-p", "16C54", "held.asm"});

    // Opening the FIFO to write returns when picmac opens it to read.
    // Should picmac end before it gets there, the watcher opens it instead,
    // so the wait ends on an event either way and never on a clock.
    std::atomic<bool> ended{false};
    std::thread watcher([pid, fifo, &ended] {
      siginfo_t info{};
      waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
      ended = true;
      int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
      if (reader >= 0) close(reader);
    });
    int writer = open(fifo.c_str(), O_WRONLY);
    siginfo_t info{};
    bool running = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                   info.si_pid == 0;
    size_t temporariesWhileRunning = 0;
    for (const std::string& name : Entries(work)) temporariesWhileRunning += name.ends_with(".$$$");
    if (running) {
      kill(pid, row.first);
      // The process stays a zombie until Wait below, so its pid is not reused.
      for (size_t i = 0; !row.then.empty() && !ended; ++i) kill(pid, row.then[i % row.then.size()]);
    }
    int wstatus = 0;
    Outcome run = Wait(pid, wstatus);
    watcher.join();
    if (writer >= 0) close(writer);

    ASSERT_TRUE(running) << "picmac ended before it read the include: " << run.err;
    EXPECT_EQ(temporariesWhileRunning, 5u) << "the four outputs and the pass file";
    ASSERT_TRUE(WIFSIGNALED(wstatus)) << "exit status " << WEXITSTATUS(wstatus);
    std::vector<int> sent = row.then;
    sent.push_back(row.first);
    EXPECT_NE(std::find(sent.begin(), sent.end(), WTERMSIG(wstatus)), sent.end())
        << "ended by " << sigabbrev_np(WTERMSIG(wstatus));
    if (row.then.empty()) {
      EXPECT_EQ(WTERMSIG(wstatus), row.first);
    }
    EXPECT_EQ(Entries(work), before) << "only the outputs of the run before, round " << round;
    int n = 0;
    for (const char* ext : {".LST", ".OBJ", ".ERR", ".COD"})
      EXPECT_EQ(ReadFile(work / (std::string("held") + ext)), outputs[n++]) << ext;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, PicmacInterruptTest,
    testing::Values(InterruptCase{"INT", SIGINT, {}}, InterruptCase{"TERM", SIGTERM, {}},
                    InterruptCase{"HUP", SIGHUP, {}},
                    InterruptCase{"TERM_then_TERMs", SIGTERM, {SIGTERM}},
                    InterruptCase{"INT_then_INTs", SIGINT, {SIGINT}},
                    InterruptCase{"INT_then_TERMs_and_HUPs", SIGINT, {SIGTERM, SIGHUP}},
                    InterruptCase{"HUP_then_all_three", SIGHUP, {SIGINT, SIGTERM, SIGHUP}}),
    [](const testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });

}  // namespace
