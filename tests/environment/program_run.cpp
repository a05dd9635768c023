/*
 * Forks and executes one program and gathers its exit status and output. Standard output goes to a
 * temporary file, read once the child has ended; standard error goes to a second file or through a
 * pseudo-terminal. Setup failures in the parent return the default status of -1, while those in
 * the child show up as exit statuses 124 to 127.
 */
#include "program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "run_fixture.h"

namespace picmac_env {

namespace {

std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0)
      text.append(buffer, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR)
      continue;
    else
      break;  // end of file, or EIO once the terminal's other side has closed
  }
  return text;
}

}  // namespace

TProgramRun Program(std::vector<std::string> argv, std::string dir) {
  TProgramRun run;
  run.argv = std::move(argv);
  run.dir = std::move(dir);
  return run;
}

TProgramResult RunProgram(const TProgramRun& run) {
  TProgramResult result;
  picmac_test::TempDir captures;
  const std::string outPath = captures.File("out"), errPath = captures.File("err");
  int master = -1, slave = -1;
  if (run.terminal) {
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return result;
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) return result;
    termios mode{};
    tcgetattr(slave, &mode);
    cfmakeraw(&mode);  // the bytes as written, no "\n" -> "\r\n"
    tcsetattr(slave, TCSANOW, &mode);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 24;
    ioctl(slave, TIOCSWINSZ, &size);
  }
  // execv takes pointers to mutable characters, so they point into this copy, which must not
  // change afterwards.
  std::vector<std::string> words = run.argv;
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = run.terminal ? slave : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (const auto& [name, value] : run.env) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    // Groups go first, since after setuid the process may no longer change them. The capture files
    // are already open, so this user needs no access to them.
    if (run.uid && (setgroups(0, nullptr) != 0 || setgid(run.gid) != 0 || setuid(*run.uid) != 0))
      _exit(125);
    if (chdir(run.dir.c_str()) != 0) _exit(124);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid < 0) return result;
  if (run.terminal) {
    // While the parent holds the slave open, reading the master would never end. Draining comes
    // before waitpid because a child filling the terminal's buffer would block.
    close(slave);
    result.err = Drain(master);
    close(master);
  }
  int wstatus = 0;
  if (waitpid(pid, &wstatus, 0) != pid) return result;
  // An exit with 2 gives 2; death by a signal gives -1.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  result.out = picmac_test::ReadFile(outPath);
  if (!run.terminal) result.err = picmac_test::ReadFile(errPath);
  return result;
}

}  // namespace picmac_env
