#include "gpasm/line_sources.h"

namespace asmlib::gpasm {

bool TLineSources::InMacro() const {
  for (const TFrame& f : frames)
    if (!f.isWhile) return true;
  return false;
}

size_t TLineSources::ExitMacro() {
  while (frames.back().isWhile) frames.pop_back();
  const size_t depth = frames.back().conditionalDepth;
  frames.pop_back();
  return depth;
}

const std::string& TLineSources::LocalName(const std::string& name) const {
  for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
    if (f->isWhile) continue;
    for (const auto& [local, unique] : f->locals)
      if (local == name) return unique;
    break;
  }
  return name;
}

}  // namespace asmlib::gpasm
