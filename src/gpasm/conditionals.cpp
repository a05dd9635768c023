/*
 * Keeps the open IF blocks as a stack whose top level already combines its own condition with the
 * blocks around it, so Active needs to look at that level alone.
 */
#include "gpasm/conditionals.h"

namespace asmlib::gpasm {

void TGpConditionals::Open(bool condition, int line) {
  bool outer = Active();
  levels.push_back({outer, condition, false, outer && condition, line});
}

bool TGpConditionals::Else() {
  if (levels.empty() || levels.back().inElse) return false;
  TLevel& l = levels.back();
  l.inElse = true;
  // outerActive keeps ELSE from waking a block inside a false one, whose condition may well be
  // false too.
  l.active = l.outerActive && !l.condition;
  return true;
}

bool TGpConditionals::Close() {
  if (levels.empty()) return false;
  levels.pop_back();
  return true;
}

void TGpConditionals::CloseDownTo(size_t depth) {
  while (levels.size() > depth) levels.pop_back();
}

}  // namespace asmlib::gpasm
