#include "interrupt_guard.h"

#include <pthread.h>
#include <unistd.h>

#include <utility>

namespace picmac {

InterruptGuard::InterruptGuard(Cleanup cleanup) : state(std::make_shared<State>()) {
  state->cleanup = std::move(cleanup);
  sigemptyset(&state->signals);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the caller had us ignore (nohup, a background job) stays so.
    struct sigaction current {};
    if (sigaction(s, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaddset(&state->signals, s);
  }
  // Blocked here before the thread starts, so every thread but the watcher
  // inherits the block and the signals can only arrive through sigwait.
  pthread_sigmask(SIG_BLOCK, &state->signals, &previousMask);
  std::thread(Watch, state).detach();
}

InterruptGuard::~InterruptGuard() {
  state->armed = false;
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}

void InterruptGuard::Watch(std::shared_ptr<State> state) {
  int signal = 0;
  if (sigwait(&state->signals, &signal) != 0) return;
  if (state->armed) {
    for (const std::string& file : state->cleanup.removeFiles) unlink(file.c_str());
    if (state->cleanup.endStatusLine) {
      [[maybe_unused]] ssize_t n = write(STDERR_FILENO, "\n", 1);
    }
  }
  // End the process the way the signal would have.
  std::signal(signal, SIG_DFL);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
  raise(signal);
}

}  // namespace picmac
