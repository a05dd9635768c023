// The diagnostics of the gpasm syntax as its users know them: each has a
// number, and ERRORLEVEL (or LIST W=) decides which are reported.  The
// state of that choice at a statement is kept with the statement, since
// pass 2 reports in the state of the statement's own line.
#pragma once

#include <set>
#include <string>

#include "gpasm/diagnostic.h"

namespace asmlib::gpasm {

class TGpMessageFilter {
 public:
  // ERRORLEVEL's operand words: 0, 1, 2 (all, warnings and errors, errors
  // only), -NNN (hide NNN), +NNN (undo a -NNN; the level still counts).
  // False for another word.
  bool Apply(const std::string& word);
  // Whether the word (one Apply took) asks to hide an error: -1NN, which
  // gpasm refuses with a warning.  Errors are shown whatever it asks.
  static bool HidesAnError(const std::string& word);
  // LIST W=: the same levels.
  void SetLevel(int newLevel) { level = newLevel; }

  // Whether a diagnostic of `number` is reported.  Errors always are.
  bool Shows(int number) const;

  bool operator==(const TGpMessageFilter&) const = default;

 private:
  int level = 0;
  std::set<int> hidden;
};

// The text a diagnostic is reported with: its own text and its number.
std::string MessageText(const TGpDiag& diag);

}  // namespace asmlib::gpasm
