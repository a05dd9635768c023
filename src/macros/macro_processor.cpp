#include "macros/macro_processor.h"

#include "asmlib/dialogs.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_context.h"
#include "macros/macro_tables.h"
#include "output/files.h"

namespace asmlib {

TMacroProcessor::TMacroProcessor(TMacroContext& macros, TStatementSink& pass1)
    : macros(macros), ctx(macros.ctx), pass1(pass1), tokSource(&ctx, macros.mMNT.get()) {
  ignoreIf.fill(IGNORE_NEITHER);
}

void TMacroProcessor::CountLine() {
  BumpCounter(totalLinesAssembled);
  if (ctx.gAsmDlg_pC) {
    ctx.gAsmDlg_pC->TotalLineNumber_pC->SetNumber(totalLinesAssembled);
    int line = ctx.mFiles->CurrentLineNumber();
    // Counting comes before the read, so one is added to show the line about to be read; INT32_MAX
    // stays as it is because adding to it would overflow.
    ctx.gAsmDlg_pC->FileLineNumber_pC->SetNumber(line < INT32_MAX ? line + 1 : line);
  }
}

void TMacroProcessor::NoteOrigin(const std::string& file, int line,
                                 const std::shared_ptr<const TExpansionStack>& expansion) {
  TStatementOrigin& origin = ctx.origin;
  // Mostly the file of the line before.
  if (origin.where.file != file) origin.where.file = file;
  origin.where.line = line;
  origin.expansion = expansion;
  origin.sequence = ctx.errors.NextStatement();
}

void TMacroProcessor::Classify(const std::string& line) {
  tokSource.SetSource(line);
  // The text is already in tokSource, so a line the rule accepts still arrives, just without its
  // opcode parsed.
  if (unclassifiedLines != nullptr && unclassifiedLines(line)) return;
  tokSource.ParseToOpcode();
}

void TMacroProcessor::ReadInput() {
  CountLine();
  if (ctx.sourceOfMacroDefn == FROM_MDT) {
    ReadInputFromMDT();
    return;
  }
  ReadInputFromFile();
}

void TMacroProcessor::ReadInputFromFile() {
  if (!endOfInput && ctx.mFiles->fgets(fileLine)) {
    // Text past the 99th character is dropped; unless it belongs to a
    // comment (or is blanks and a comment) the line is in error.
    if (ctx.mFiles->LastLineLostText() && !TToken::HoldsComment(fileLine))
      ctx.errors.QueueError(CRITICAL, EXTRANEOUS_TEXT,
                            Format("Source line longer than %d characters", kLineLength));
    // A NUL byte is no character of a statement; in a comment it is
    // harmless.
    if (size_t nul = ctx.mFiles->LastLineNulColumn(); nul != 0 && !TToken::HoldsComment(fileLine))
      ctx.errors.QueueError(CRITICAL, SyntaxError, Format("NUL character at column %zu", nul));
    if (ctx.mFiles->LastLineEndless())
      ctx.errors.QueueError(FATAL, EXTRANEOUS_TEXT, ctx.mFiles->EndlessReason());
    Classify(fileLine);
    NoteOrigin(ctx.mFiles->CurrentSourceName(), ctx.mFiles->CurrentLineNumber(), nullptr);
    return;
  }
  endOfInput = true;
  ctx.errors.QueueError(FATAL, EOF_SOURCE, "Unexpected end of source: no END encountered");
}

}  // namespace asmlib
