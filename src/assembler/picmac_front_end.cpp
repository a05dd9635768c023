#include "assembler/picmac_front_end.h"

#include "assembler/assemble.h"
#include "common/run_context.h"
#include "macros/macro_processor.h"
#include "parse/opcode_token.h"

namespace asmlib {

bool TPicmacFrontEnd::AtEndOfInput() const { return ctx.mProc->AtEndOfInput(); }

void TPicmacFrontEnd::AssembleNextStatement() {
  TAssemble& assembler = *ctx.mAss;
  TMacroProcessor& proc = *ctx.mProc;
  proc.ReadInput();
  if (ctx.errors.ErrorIsQueued() == 1) {
    assembler.ListRefusedStatement(proc.Source());
  } else if (ctx.mReptMacro) {
    assembler.CollectReptMacroSource(proc.Source());
  } else {
    assembler.ScanLineForPass1(proc.Source());
  }
}

void TPicmacFrontEnd::CompleteStatement(const std::string& text, const TPatchData& patch) {
  TOpcodeToken statement(&ctx, text);
  ctx.mAss->ProcessPass2Opcode(statement, patch);
}

void TPicmacFrontEnd::RunPass2Statement(const std::string& text, const TPatchData& patch) {
  TOpcodeToken statement(&ctx, text);
  ctx.mAss->ProcessPass2Directive(statement, patch);
}

}  // namespace asmlib
