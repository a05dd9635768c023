// The open IF blocks of the gpasm syntax, which may stand anywhere: inside
// and outside macros and WHILE loops, nested.  A block inside a false one is
// false whatever its condition; ELSE turns a block's sense once.
#pragma once

#include <cstddef>
#include <vector>

namespace asmlib::gpasm {

class TGpConditionals {
 public:
  // True when the statements at this point are assembled.
  bool Active() const { return levels.empty() || levels.back().active; }
  size_t Depth() const { return levels.size(); }

  // IF, IFDEF, IFNDEF: `condition` counts only when the block around is
  // active (a false block does not evaluate it).
  void Open(bool condition, int line);
  // False for an ELSE without an open block, or a second ELSE.
  bool Else();
  // False for an ENDIF without an open block.
  bool Close();
  // The line of the innermost open block's IF.
  int InnermostLine() const { return levels.empty() ? 0 : levels.back().line; }
  // Closes the blocks above `depth` (a macro expansion left early).
  void CloseDownTo(size_t depth);

 private:
  struct TLevel {
    bool outerActive;
    bool condition;
    bool inElse;
    bool active;
    int line;
  };
  std::vector<TLevel> levels;
};

}  // namespace asmlib::gpasm
