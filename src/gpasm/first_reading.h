// gpasm reads a program twice: its second pass sees every label and
// constant its first pass defined, so that a condition, a count or an
// address may name what is defined further down.  picmac does the same only
// where a program needs it: a reading that meets a value needed where it
// stands (IF, WHILE, ORG, RES, FILL's count, EQU, ...) or an IFDEF naming
// what is defined only later asks for a second reading, and the run starts
// again from the first line with the values the first reading ended with.
// Any other program is read once, as before.
//
// In the second reading a name not defined yet has its first reading's
// value (a variable excepted: it has none above its first assignment), and
// a label or constant that comes out another value than it had is a phase
// error (gpasm's 116) and keeps its first value, as gpasm keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "assembler/front_end.h"

namespace asmlib {
class TSymbolTable;
}

namespace asmlib::gpasm {

class TFirstReading {
 public:
  // The first reading: the labels and constants of `symbols` at its end.
  static TFirstReadingValues ValuesOf(const TSymbolTable& symbols);

  // This run is the second reading, with the first one's values.
  void Start(TFirstReadingValues firstValues, bool foldCase);
  bool Second() const { return second; }
  // The first reading's value of `name`, in the second reading.
  std::optional<int32_t> Value(const std::string& name) const;

  // The first reading met `name` undefined where its value was needed, or
  // at an IFDEF.
  void NoteNeededEarly(const std::string& name);
  // At the END of the first reading: whether a name it needed early is
  // defined now, a label or a constant, so that the program is read again.
  bool NeedsSecondReading(const TSymbolTable& symbols) const;

 private:
  std::string Key(const std::string& name) const;

  bool second = false;
  bool foldCase = false;
  TFirstReadingValues values;
  std::unordered_set<std::string> neededEarly;
};

}  // namespace asmlib::gpasm
