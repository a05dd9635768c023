#include "interrupt_guard.h"

#include <unistd.h>

#include <atomic>

namespace picmac {

namespace {

// What the handler works from: a signal handler has no other way to reach
// it.  Set while a guard lives, in the process's one guard.
std::atomic<const asmlib::TTemporaryFiles*> armedTemporaries{nullptr};
std::atomic<bool> armedEndStatusLine{false};

}  // namespace

InterruptGuard::InterruptGuard(const asmlib::TTemporaryFiles& temporaries, bool endStatusLine) {
  armedEndStatusLine = endStatusLine;
  armedTemporaries = &temporaries;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaddset(&action.sa_mask, s);
  // Back to the default on entry: the handler ends by raising the signal.
  action.sa_flags = SA_RESETHAND;
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    if (sigaction(kSignals[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN)
      continue;
    installed[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

InterruptGuard::~InterruptGuard() {
  for (size_t i = 0; i < std::size(kSignals); ++i)
    if (installed[i]) sigaction(kSignals[i], &previous[i], nullptr);
  armedTemporaries = nullptr;
}

void InterruptGuard::RemoveTemporaries() {
  if (const asmlib::TTemporaryFiles* temporaries = armedTemporaries.load())
    temporaries->RemoveAll();
}

void InterruptGuard::OnSignal(int signal) {
  // Only async-signal-safe work from here on.
  RemoveTemporaries();
  if (armedEndStatusLine.load()) {
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, "\n", 1);
  }
  // The action is the default again: once this handler returns, the signal
  // (blocked while it runs) ends the process the way it would have.
  raise(signal);
}

}  // namespace picmac
