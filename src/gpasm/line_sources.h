// The expansions being read, innermost last: macro expansions and WHILE
// loops, each a frame of lines with where they stand and the calls they
// come through.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/source_position.h"
#include "gpasm/macros.h"

namespace asmlib::gpasm {

// A macro expansion or a WHILE loop being read.
struct TFrame {
  bool isWhile = false;
  std::vector<TGpBodyLine> lines;
  size_t next = 0;
  std::string file;   // where the body's lines stand
  TGpWordMap locals;  // a macro's LOCAL names and their unique names
  size_t conditionalDepth = 0;
  std::string condition;  // a WHILE loop's
  int rounds = 0;
  TStatementOrigin end;  // a WHILE loop's ENDW, where its later rounds report
  // The calls its lines come through, the innermost first.
  std::shared_ptr<const TExpansionStack> expansion;
};

class TLineSources {
 public:
  // Expansions nested deeper than this are a macro that calls itself.
  static constexpr size_t kMaxFrames = 200;

  bool Empty() const { return frames.empty(); }
  bool Full() const { return frames.size() >= kMaxFrames; }
  TFrame& Innermost() { return frames.back(); }
  const TFrame& Innermost() const { return frames.back(); }
  void Push(TFrame frame) { frames.push_back(std::move(frame)); }
  void Pop() { frames.pop_back(); }
  // The calls the next line comes through; none in a file.
  std::shared_ptr<const TExpansionStack> Expansion() const {
    return frames.empty() ? nullptr : frames.back().expansion;
  }

  bool InMacro() const;
  // Ends the innermost macro expansion, and the WHILE loops inside it;
  // returns the depth of the conditionals at its call.
  size_t ExitMacro();
  // `name` as the innermost macro expansion knows it: a LOCAL name its
  // unique name.
  const std::string& LocalName(const std::string& name) const;

 private:
  std::vector<TFrame> frames;
};

}  // namespace asmlib::gpasm
