// Tidies up when picmac is interrupted in the middle of a run: the library
// cannot be stopped from outside, so an interrupt ends the process, and this
// guard first removes the files that only a finished run may leave (the
// temporary pass file and a half-written object file) and ends the live
// status line so that the shell prompt starts on a line of its own.
#pragma once

#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace picmac {

class InterruptGuard {
 public:
  struct Cleanup {
    bool endStatusLine = false;  // the live status line may be showing
    std::vector<std::string> removeFiles{};
  };

  // Takes SIGINT, SIGTERM and SIGHUP away from the other threads and waits
  // for them on a thread of its own.  Create it before the run.
  explicit InterruptGuard(Cleanup cleanup);
  // Disarms: a signal after the run ends the process without tidying up.
  ~InterruptGuard();

  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  struct State {
    Cleanup cleanup;
    sigset_t signals;
    std::atomic<bool> armed{true};
  };
  static void Watch(std::shared_ptr<State> state);

  // Shared with the watching thread, which may outlive the guard.
  std::shared_ptr<State> state;
  sigset_t previousMask;
};

}  // namespace picmac
