/*
 * Hands out one line at a time from a single vector that `files` splits in two, included files
 * below and expansions above. Next turns to the file set only when no expansion is left on the
 * stack, so a file opened meanwhile waits beneath. File frames hold no text; their lines come from
 * ctx.mFiles.
 */
#include "gpasm/line_sources.h"

#include "common/run_context.h"
#include "output/files.h"

namespace asmlib::gpasm {

TLineSources::TLineSources(TRunContext& ctx) : ctx(ctx) {}

TLineSources::TRead TLineSources::Next(TGpBodyLine& line, const std::string*& file) {
  if (Expanding()) {
    TFrame& f = frames.back();
    if (f.next == f.lines.size()) return TRead::ExpansionDone;
    line = f.lines[f.next++];
    // Points into the frame, so it is good only until the stack changes.
    file = &f.file;
    return TRead::Line;
  }
  TMacFiles& set = *ctx.mFiles;
  for (;;) {
    if (set.fgets(line.text)) {
      std::string& text = line.text;
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      line.line = set.CurrentLineNumber();
      file = &set.CurrentSourceName();
      return TRead::Line;
    }
    if (set.CurrentNestLevel() <= 1) return TRead::EndOfInput;
    set.CloseCurrentSourceFile();
    if (files > 0) {
      frames.pop_back();
      --files;
    }
  }
}

bool TLineSources::OpenFile(const std::string& path, const TStatementOrigin& from) {
  if (ctx.mFiles->OpenNestedSourceFile(path) != PASSED) return false;
  TFrame f;
  f.kind = TFrameKind::File;
  f.from = from;
  f.file = path;
  // With one file and two expansions, the new frame takes index 1 and the expansions move up to 2
  // and 3.
  frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(files), std::move(f));
  ++files;
  return true;
}

void TLineSources::PushExpansion(TFrame frame) { frames.push_back(std::move(frame)); }

bool TLineSources::InMacro() const {
  for (size_t i = files; i < frames.size(); ++i)
    if (frames[i].kind == TFrameKind::Macro) return true;
  return false;
}

TFrame* TLineSources::InnermostMacro() {
  for (size_t i = frames.size(); i > files; --i)
    if (!frames[i - 1].IsWhile()) return &frames[i - 1];
  return nullptr;
}

// Needs InMacro() to hold, since the search for a macro frame does not stop at `files`.
size_t TLineSources::ExitMacro() {
  while (frames.back().IsWhile()) frames.pop_back();
  const size_t depth = frames.back().conditionalDepth;
  frames.pop_back();
  return depth;
}

const std::string& TLineSources::LocalNameInExpansion(const std::string& name) const {
  for (size_t i = frames.size(); i > files; --i) {
    const TFrame& f = frames[i - 1];
    if (f.IsWhile()) continue;
    for (const auto& [local, unique] : f.locals)
      if (local == name) return unique;
    // Only the innermost macro is asked; its caller's LOCAL names are not seen.
    break;
  }
  return name;
}

}  // namespace asmlib::gpasm
