#include "macros/repeat_blocks.h"

#include "common/format.h"
#include "common/run_context.h"

namespace asmlib {

std::unique_ptr<TReptBase> TReptBase::Create(TRunContext& ctx, int16_t, TOpcodeToken& definition) {
  return std::make_unique<TReptMacro>(ctx, definition);
}

TReptBase::TReptBase(TRunContext& ctx, int16_t macroKind)
    : ctx(ctx), localTok(&ctx), mKind(macroKind) {}

void TReptBase::Add(const std::string& s) {
  if (size >= kMaxReptLines) return;
  theSource.push_back(s);
  ++size;
}

TReptMacro::TReptMacro(TRunContext& ctx, TOpcodeToken& definition) : TReptBase(ctx, dREPT) {
  repCount = definition.GetValue(0);
  if (definition.Status() != stOk) repCount = 0;
}

void TReptMacro::PerformSubstitution(int16_t, int16_t onIndex) {
  localTok.SetSource(theSource[static_cast<size_t>(onIndex)]);
  localTok.ParseToOpcode();
}

}  // namespace asmlib
