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

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "asmlib/asmlib.h"

namespace {

namespace fs = std::filesystem;

// Two instructions without their operands: two errors of pass 1 with a
// known text.
constexpr const char* kTwoErrors =
    "\tNOP\n"
    "\tMOVWF\n"
    "\tGOTO\n"
    "\tEND\n";
constexpr const char* kDiag1 = "bad.asm:2: error: Unexpected end of line (operand(s) required)";
constexpr const char* kDiag2 = "bad.asm:3: error: Unexpected end of line (operand(s) required)";

constexpr const char* kClean =
    "; a remark\n"
    "\tNOP\n"
    "\tEND\n";

// The final status line of a run: a stage, then the totals.
const std::regex kFinalLine(R"(^.+ - \d+ lines?, \d+ warnings?, \d+ errors?$)");

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Each test gets a fresh directory: `work` is the current directory of the
// run, the captured streams lie outside it.
class PicmacTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "picmac_cli_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    work = root / "work";
    fs::create_directory(work);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // Starts picmac with args in `work`: stdout to a file, stderr to errFd
  // when it is not -1, else to a file.  The change of directory and the
  // file size limit are made in the child alone.
  pid_t Start(const std::vector<std::string>& args, int errFd = -1) {
    std::vector<std::string> words{PICMAC_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::string outPath = (root / "stdout").string();
    const std::string errPath = (root / "stderr").string();
    const std::string workDir = work.string();
    pid_t pid = fork();
    if (pid == 0) {
      int in = open("/dev/null", O_RDONLY);
      int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = errFd >= 0 ? errFd : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || chdir(workDir.c_str()) != 0) _exit(126);
      const rlimit size{fileSizeLimit, fileSizeLimit};
      if (fileSizeLimit != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(126);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      execv(argv[0], argv.data());
      _exit(127);
    }
    EXPECT_GT(pid, 0);
    return pid;
  }

  // Waits for a started picmac; the wait status goes to wstatus.
  Outcome Wait(pid_t pid, int& wstatus) {
    EXPECT_EQ(waitpid(pid, &wstatus, 0), pid);
    Outcome run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = ReadFile(root / "stdout");
    run.err = ReadFile(root / "stderr");
    return run;
  }

  // Runs picmac with args in `work`; stderr goes to a pseudo-terminal when
  // ptyErr is set (raw mode, 200 columns), else to a file.
  Outcome Picmac(const std::vector<std::string>& args, bool ptyErr = false) {
    int master = -1, slave = -1;
    if (ptyErr) {
      master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
      EXPECT_GE(master, 0);
      EXPECT_EQ(grantpt(master), 0);
      EXPECT_EQ(unlockpt(master), 0);
      slave = open(ptsname(master), O_RDWR | O_NOCTTY);
      EXPECT_GE(slave, 0);
      termios mode{};
      tcgetattr(slave, &mode);
      cfmakeraw(&mode);  // no "\n" -> "\r\n": see the bytes as written
      tcsetattr(slave, TCSANOW, &mode);
      winsize size{};
      size.ws_col = 200;
      size.ws_row = 24;
      ioctl(slave, TIOCSWINSZ, &size);
    }
    pid_t pid = Start(args, slave);
    std::string terminal;
    if (ptyErr) {
      close(slave);
      char buffer[4096];
      for (;;) {
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) {
          terminal.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
          continue;
        } else {
          break;  // EIO once the program has closed the terminal
        }
      }
      close(master);
    }
    int wstatus = 0;
    Outcome run = Wait(pid, wstatus);
    EXPECT_TRUE(WIFEXITED(wstatus));
    if (ptyErr) run.err = terminal;
    return run;
  }

  fs::path root, work;
  rlim_t fileSizeLimit = RLIM_INFINITY;  // of the started picmac, in bytes
};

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
  Outcome run = Picmac({"-p", "16C54", "nothere.asm"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Error: Unable to open source file\n"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(work / "nothere.LST"));
}

TEST_F(PicmacTest, CleanRunWritesObjectBesideTheSource) {
  WriteFile(work / "good.asm", kClean);
  Outcome run = Picmac({"-p", "16C54", "good.asm"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFile(work / "good.OBJ"), ":020000000000FE\n:00000001FF\n");
  EXPECT_TRUE(fs::exists(work / "good.LST"));
  EXPECT_TRUE(fs::exists(work / "good.COD"));
  EXPECT_FALSE(fs::exists(work / "good.$$$"));
  // Not a terminal: one final status line and no terminal control.
  std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_TRUE(std::regex_match(lines[0], kFinalLine)) << lines[0];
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

  std::vector<std::string> lines = Lines(run.err);
  ASSERT_EQ(lines.size(), expected.size() + 1) << run.err;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  EXPECT_TRUE(std::regex_match(lines.back(), kFinalLine)) << lines.back();
  EXPECT_EQ(run.err.find_first_of("\r\x1b"), std::string::npos);
}

TEST_F(PicmacTest, QuietKeepsDiagnosticsDropsStatus) {
  WriteFile(work / "bad.asm", kTwoErrors);
  Outcome run = Picmac({"-q", "-p", "16C54", "bad.asm"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string(kDiag1) + "\n" + kDiag2 + "\n");
}

TEST_F(PicmacTest, TerminalStatusLineNeverGarblesDiagnostics) {
  WriteFile(work / "bad.asm", kTwoErrors);
  Outcome run = Picmac({"-p", "16C54", "bad.asm"}, /*ptyErr=*/true);
  EXPECT_EQ(run.status, 1);
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.back(), '\n');
  EXPECT_NE(run.err.find("\x1b[K"), std::string::npos) << "no live status line";

  // What the terminal finally shows on each line: the text after the last
  // carriage return, without the erase sequences.
  std::vector<std::string> shown;
  for (std::string line : Lines(run.err)) {
    if (std::size_t cr = line.rfind('\r'); cr != std::string::npos) line.erase(0, cr + 1);
    for (std::size_t at; (at = line.find("\x1b[K")) != std::string::npos;) line.erase(at, 3);
    shown.push_back(line);
  }
  ASSERT_EQ(shown.size(), 3u) << testing::PrintToString(run.err);
  EXPECT_EQ(shown[0], kDiag1);
  EXPECT_EQ(shown[1], kDiag2);
  EXPECT_TRUE(std::regex_match(shown[2], kFinalLine)) << shown[2];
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
  EXPECT_EQ(none.err, "good.asm:2: error: Syntax error\n");
  // A code the library does not know stops the run before it starts.
  Outcome unknown = Picmac({"-q", "-p", "26", "good.asm"});
  EXPECT_EQ(unknown.status, 2);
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
  EXPECT_FALSE(fs::exists(work / "big.OBJ"));
  EXPECT_FALSE(fs::exists(work / "big.$$$"));
}

// INCLUDE of a FIFO holds the run in pass 1, with every output file open,
// until the test interrupts it with the signal of the parameter.
class PicmacInterruptTest : public PicmacTest, public testing::WithParamInterface<int> {};

TEST_P(PicmacInterruptTest, RemovesWhatOnlyAFinishedRunLeaves) {
  const int signal = GetParam();
  const std::string fifo = (work / "hold.inc").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  WriteFile(work / "held.asm", "\tNOP\n\tINCLUDE\t\"hold.inc\"\n\tEND\n");
  pid_t pid = Start({"-p", "16C54", "held.asm"});

  // Opening the FIFO to write returns when picmac opens it to read.  Should
  // picmac end before it gets there, the watcher opens it instead, so the
  // wait ends on an event either way and never on a clock.
  std::thread watcher([pid, fifo] {
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (reader >= 0) close(reader);
  });
  int writer = open(fifo.c_str(), O_WRONLY);
  siginfo_t info{};
  bool running = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                 info.si_pid == 0;
  const bool tmpWhileRunning = fs::exists(work / "held.$$$");
  const bool objWhileRunning = fs::exists(work / "held.OBJ");
  if (running) kill(pid, signal);
  int wstatus = 0;
  Outcome run = Wait(pid, wstatus);
  watcher.join();
  if (writer >= 0) close(writer);

  ASSERT_TRUE(running) << "picmac ended before it read the include: " << run.err;
  EXPECT_TRUE(tmpWhileRunning);
  EXPECT_TRUE(objWhileRunning);
  ASSERT_TRUE(WIFSIGNALED(wstatus)) << "exit status " << WEXITSTATUS(wstatus);
  EXPECT_EQ(WTERMSIG(wstatus), signal);
  EXPECT_FALSE(fs::exists(work / "held.$$$"));
  EXPECT_FALSE(fs::exists(work / "held.OBJ"));
  EXPECT_TRUE(fs::exists(work / "held.LST"));
  EXPECT_TRUE(fs::exists(work / "held.asm"));
}

INSTANTIATE_TEST_SUITE_P(Signals, PicmacInterruptTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
