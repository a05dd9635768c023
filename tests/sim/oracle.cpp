/*
 * Starts a tool in a child process whose output goes to a scratch file, not a pipe, so heavy
 * output cannot block the child while the parent merely polls for its exit. The parent reads that
 * file back after reaping the child, then deletes it. Independently of this, a second function
 * scans assembler source for the processor name.
 */
#include "oracle.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "run_fixture.h"

namespace picmac_oracle {

TToolResult RunTool(const std::vector<std::string>& argv, const std::string& dir,
                    int timeoutSeconds) {
  static std::atomic<int> counter{0};
  TToolResult result;
  if (argv.empty()) return result;
  std::string outPath =
      dir + "/.tool-output-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

  // These pointers borrow argv's strings; execvp needs the closing null.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = ::fork();
  if (pid == 0) {
    // The child: its own process group, so a timeout kills what it started
    // too, and its own working directory; the test's stays as it was.
    ::setpgid(0, 0);
    // _exit keeps the forked copy from running the test process's exit handlers or flushing its
    // buffers.
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  if (pid < 0) return result;

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  for (;;) {
    // WNOHANG yields 0 while the child runs, which lets the loop check the deadline.
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return result;
    // The second kill covers a child that has not reached setpgid yet, when no group -pid exists.
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Death by a signal leaves exitCode at -1.
  if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.output = picmac_test::ReadFile(outPath);
  ::unlink(outPath.c_str());
  return result;
}

std::string DeviceOf(const std::string& source) {
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    std::string code = line.substr(0, line.find(';'));
    std::istringstream words(code);
    std::string first, second;
    // picmac takes DEVICE in column 1 as well as indented.
    if (!(words >> first >> second)) continue;
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (first != "DEVICE") continue;
    std::string device;
    for (char c : second) device += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "16C54" becomes "p16c54"; "P16C54" already has its p.
    if (device.rfind("p", 0) != 0) device = "p" + device;
    return device;
  }
  return {};
}

}  // namespace picmac_oracle
