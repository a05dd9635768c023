// Pass 2: statements that referred forward are assembled again now that every
// symbol is known; their words go to the object file and their values into the
// listing's placeholders.
#include <cstdio>
#include <cstdlib>

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "output/files.h"
#include "output/object_writer.h"
#include "symbols/symbol_table.h"

namespace asmlib {

void TAssemble::FillInListing(const TPatchData& patch, uint16_t value, int digits) {
  if (patch.Index() == -1 || !ctx.mFiles->ListingOpen()) return;
  char text[8];  // "%04X"
  if (patch.HighIndex() != -1) {
    // A word listed as its two bytes, low first, each where it lies.
    PutHex(text, value & 0xFFu, 2);
    ctx.mFiles->PatchListing(patch.Index(), text, 2);
    PutHex(text, static_cast<uint32_t>(value) >> 8, 2);
    ctx.mFiles->PatchListing(patch.HighIndex(), text, 2);
    return;
  }
  char* end = PutHex(text, value, digits);
  ctx.mFiles->PatchListing(patch.Index(), text, static_cast<size_t>(end - text));
}

tagPass TAssemble::ProcessPass2Opcode(TStatement& srcTok, const TPatchData& patch) {
  ResetStatement();
  if (srcTok.KindOfSource() == kLabeledOpcode)
    ProcessLabel(srcTok.CurrentLabel());
  else if (srcTok.KindOfSource() != kOpcode)
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 405);
  // While a statement is completed, '$' is that statement's own address: the
  // address the object writer is about to fill.
  srcTok.SetLocationCounter(static_cast<int16_t>(ctx.mObject->Org()));
  ProcessPass1Opcode(srcTok);
  if (assembleStatus == stOk && ctx.errors.ErrorIsQueued() == 0) {
    ctx.mObject->WriteData(instrValue);
    FillInListing(patch, instrValue);
    // Warnings of the completed statement (a range check).
    if (ctx.errors.QueuedItems() != 0)
      ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
    return PASSED;
  }
  ProcessErrors(srcTok, 1);
  ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
  return FAILED;
}

void TAssemble::ProcessPass2Variable(const std::string& name, int16_t value) {
  int16_t row = ctx.mSymbols->IsIdentInTable(name, definedSymbol);
  if (row == -1 || ctx.mSymbols->EntryAt(row).key != symVariable)
    ctx.errors.ReportInternalError(ieImpossibleLogic, "PMASM", 371);
  ctx.mSymbols->SetValue(row, value);
}

}  // namespace asmlib
