// Tidies up when picmac is interrupted in the middle of a run: the library
// cannot be stopped from outside, so an interrupt ends the process, and this
// guard first removes the temporary files the run has made (a finished run
// renames them into place, so nothing else needs removing) and ends the live
// status line so that the shell prompt starts on a line of its own.
//
// The work is done in the signal handler itself, from names the library
// recorded before the signal came: it needs no thread and no memory, so it
// works however little of either the process may have.
#pragma once

#include <csignal>

#include "asmlib/outputs.h"

namespace picmac {

class InterruptGuard {
 public:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

  // Handles SIGINT, SIGTERM and SIGHUP until destroyed: removes the files
  // recorded in `temporaries`, writes a newline to stderr when
  // `endStatusLine`, and ends the process by the same signal.  A signal the
  // caller had ignored (nohup, a background job) stays ignored.  One guard
  // at a time.
  InterruptGuard(const asmlib::TTemporaryFiles& temporaries, bool endStatusLine);
  // Disarms: a signal after the run ends the process without tidying up.
  ~InterruptGuard();

  // Removes the temporaries of the guarded run now (none without a guard).
  // Async-signal-safe, for the process's other last resorts.
  static void RemoveTemporaries();

  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  static void OnSignal(int signal);

  struct sigaction previous[std::size(kSignals)] = {};
  bool installed[std::size(kSignals)] = {};
};

}  // namespace picmac
