// The one stack of line sources of the gpasm syntax: the included files,
// and above them the expansions being read (macro expansions and WHILE
// loops), innermost last.  Each frame has the statement it comes from (its
// INCLUDE, its call, its WHILE); an expansion holds its lines, where they
// stand and the calls they come through.  The lines of a file are read
// through the file set, which owns its handles and line numbers.
//
// A file included inside an expansion is read when the expansions being
// read have ended: its frame goes beneath them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/source_position.h"
#include "gpasm/macros.h"

namespace asmlib {
struct TRunContext;
}

namespace asmlib::gpasm {

enum class TFrameKind : uint8_t { File, Macro, While };

struct TFrame {
  TFrameKind kind = TFrameKind::Macro;
  // The statement it comes from: the INCLUDE, the macro call, the WHILE.
  TStatementOrigin from;
  // An expansion's lines, the next one to read, and where they stand.
  std::vector<TGpBodyLine> lines;
  size_t next = 0;
  std::string file;
  TGpWordMap locals;  // a macro's LOCAL names and their unique names
  size_t conditionalDepth = 0;
  std::string condition;  // a WHILE loop's
  int rounds = 0;
  TStatementOrigin end;  // a WHILE loop's ENDW, where its later rounds report
  // The calls its lines come through, the innermost first.
  std::shared_ptr<const TExpansionStack> expansion;

  bool IsWhile() const { return kind == TFrameKind::While; }
};

class TLineSources {
 public:
  // Expansions nested deeper than this are a macro that calls itself.
  static constexpr size_t kMaxExpansions = 200;

  explicit TLineSources(TRunContext& ctx);

  enum class TRead : uint8_t {
    Line,           // `line` is the next line, standing in `file`
    ExpansionDone,  // the innermost expansion has no line left
    EndOfInput,     // the program's file has ended
  };
  // The next line of the innermost source.  An expansion that is done is
  // left on the stack: the caller reads it again (a WHILE round) or pops it.
  TRead Next(TGpBodyLine& line, const std::string*& file);

  // INCLUDE: false when the file set cannot open the file (it says why).
  bool OpenFile(const std::string& path, const TStatementOrigin& from);
  void PushExpansion(TFrame frame);
  void PopExpansion() { frames.pop_back(); }

  // Whether an expansion is being read, and the innermost one.
  bool Expanding() const { return frames.size() > files; }
  bool Full() const { return frames.size() - files >= kMaxExpansions; }
  TFrame& Innermost() { return frames.back(); }
  const TFrame& Innermost() const { return frames.back(); }
  // The calls the next line comes through; none in a file.
  std::shared_ptr<const TExpansionStack> Expansion() const {
    return Expanding() ? frames.back().expansion : nullptr;
  }

  bool InMacro() const;
  // Ends the innermost macro expansion, and the WHILE loops inside it;
  // returns the depth of the conditionals at its call.
  size_t ExitMacro();
  // The innermost macro expansion (WHILE rounds inside it passed over);
  // null outside a macro.
  TFrame* InnermostMacro();
  // `name` as the innermost macro expansion knows it: a LOCAL name its
  // unique name.
  const std::string& LocalName(const std::string& name) const {
    return Expanding() ? LocalNameInExpansion(name) : name;
  }

 private:
  const std::string& LocalNameInExpansion(const std::string& name) const;

  TRunContext& ctx;
  // The included files first, then the expansions.
  std::vector<TFrame> frames;
  size_t files = 0;
};

}  // namespace asmlib::gpasm
