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
  // No SA_RESETHAND: the kernel would put the default back before it blocks
  // the signal for the handler, and a second signal in that moment (timeout
  // and make send two) would end the process before anything is removed.
  // The handler puts the default back itself, with every guarded signal
  // blocked.
  action.sa_flags = 0;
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
  // Every guarded signal stays blocked until this handler returns: with the
  // default action back, the signal raised now (and any that came meanwhile)
  // ends the process then, the way it would have.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

}  // namespace picmac
