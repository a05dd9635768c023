// Where a statement came from: its file and line, and, for a statement of a
// macro expansion or a repeat block, the calls it was expanded from.  The
// input reader keeps the origin of the statement being assembled; the
// diagnostics and the symbol file report it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace asmlib {

struct TSourcePosition {
  std::string file;
  int line = 0;  // 0: unknown

  bool operator==(const TSourcePosition&) const = default;
};

// One expansion a statement came through: the call (a macro call, or the
// header of a repeat block) and what it expanded.
struct TExpansionLevel {
  enum TKind : char { kMacro = 'M', kRept = 'R', kIrp = 'I', kIrpc = 'C', kWhile = 'W' };
  TSourcePosition call;
  TKind kind = kMacro;
  std::string name;  // the macro's name; empty for a repeat block

  // "macro 'NAME'", "REPT block", ...
  std::string What() const;
};

// Innermost first.
using TExpansionStack = std::vector<TExpansionLevel>;

struct TStatementOrigin {
  TSourcePosition where;
  // The expansions around it; null outside any.
  std::shared_ptr<const TExpansionStack> expansion;
  // The statement as it was assembled (after substitution), without its
  // line end.
  std::string text;
  // The statement's place among those the run has read, counted from 1 (0:
  // unknown): the diagnostics of both passes are shown in this order.
  uint64_t sequence = 0;

  // Sets `text` from a statement's line, dropping its line end.
  void SetText(const std::string& line);
};

// The expansions of a statement called at `call` from a statement of origin
// `caller`: the new level, then the caller's.
std::shared_ptr<const TExpansionStack> Expand(const TStatementOrigin& caller,
                                              TExpansionLevel::TKind kind, const std::string& name);

}  // namespace asmlib
