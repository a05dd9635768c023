// Running the built picmac as a user runs it, in a fresh directory per test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace picmac_cli {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The names in `dir`, sorted.
inline std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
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
  // when it is not -1, else to a file (each run has files of its own, so
  // runs may overlap).  The change of directory and the resource limits are
  // made in the child alone.
  pid_t Start(const std::vector<std::string>& args, int errFd = -1) {
    std::vector<std::string> words{PICMAC_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    return StartProgram(words, errFd);
  }

  // Starts the program argv[0] (another tool, say) as Start starts picmac.
  pid_t StartProgram(std::vector<std::string> words, int errFd = -1) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const fs::path capture = root / ("run" + std::to_string(++runs));
    const std::string outPath = capture.string() + ".out";
    const std::string errPath = capture.string() + ".err";
    const std::string workDir = work.string();
    pid_t pid = fork();
    if (pid == 0) {
      int in = open(stdinFile.c_str(), O_RDONLY);
      int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = errFd >= 0 ? errFd : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0 || chdir(workDir.c_str()) != 0) _exit(126);
      for (auto [resource, limit] :
           {std::pair{RLIMIT_FSIZE, fileSizeLimit}, std::pair{RLIMIT_AS, addressSpaceLimit}}) {
        const rlimit both{limit, limit};
        if (limit != RLIM_INFINITY && setrlimit(resource, &both) != 0) _exit(126);
      }
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      execv(argv[0], argv.data());
      _exit(127);
    }
    EXPECT_GT(pid, 0);
    captures[pid] = capture;
    return pid;
  }

  // Waits for a started picmac; the wait status goes to wstatus.
  Outcome Wait(pid_t pid, int& wstatus) {
    EXPECT_EQ(waitpid(pid, &wstatus, 0), pid);
    Outcome run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    const fs::path capture = captures[pid];
    run.out = ReadFile(capture.string() + ".out");
    run.err = ReadFile(capture.string() + ".err");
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

  // Runs the program argv[0] in `work`, its stderr to a file.
  Outcome Run(const std::vector<std::string>& words) {
    int wstatus = 0;
    return Wait(StartProgram(words), wstatus);
  }

  fs::path root, work;
  // What the started program reads as its standard input.
  std::string stdinFile = "/dev/null";
  // Of the started picmac, in bytes.
  rlim_t fileSizeLimit = RLIM_INFINITY;
  rlim_t addressSpaceLimit = RLIM_INFINITY;

 private:
  int runs = 0;
  std::map<pid_t, fs::path> captures;  // where each started run's streams go
};

}  // namespace picmac_cli
