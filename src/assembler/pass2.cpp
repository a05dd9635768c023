// Pass 2: statements that referred forward are assembled again now that every
// symbol is known; their words go to the object file and their values into the
// listing's placeholders.
#include <cstdio>
#include <cstdlib>

#include "asmlib/asmlib.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "output/files.h"
#include "output/object_writer.h"
#include "symbols/symbol_table.h"

namespace asmlib {

void TAssemble::FillInListing(const TPatchData& patch, uint16_t value) {
  if (patch.Index() == -1 || ctx.mFiles->ListFile() == nullptr) return;
  char text[8];  // "%04X"
  char* end = PutHex(text, value, 4);
  ctx.mFiles->PatchListing(patch.Index(), text, static_cast<size_t>(end - text));
}

tagPass TAssemble::ProcessPass2Opcode(TStatement& srcTok, const TPatchData& patch) {
  ResetStatement();
  srcTok.ParseToOpcodeInPass2();
  bool isData =
      (srcTok.KindOfSource() == kDirective || srcTok.KindOfSource() == kLabeledDirective) &&
      srcTok.OpcodeKey() == dDATA;
  if (isData) {
    // A DATA statement that referred forward completes through the data branch.
    std::string text = srcTok.Source();
    srcTok.SetSource(text);
    return ProcessPass2Directive(srcTok, patch);
  }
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

tagPass TAssemble::ProcessPass2Directive(TStatement& srcTok, const TPatchData& patch) {
  ResetStatement();
  srcTok.ParseToOpcodeInPass2();
  TSourceKind kind = srcTok.KindOfSource();
  int16_t key = srcTok.OpcodeKey();
  if (kind == kDirective && key == dOUT2) {
    tagTokenKind token = srcTok.GetToken();
    assembleStatus = srcTok.Status();
    if (token == EofTok || token == CommentTok) {
      if (ctx.host)
        ctx.host->MessageBox("No message specified.", "User Message", TIcon::Information);
    } else if (token == LiteralTok) {
      if (ctx.host) ctx.host->MessageBox(srcTok.Token(), "User Message", TIcon::Information);
    } else {
      ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
    }
  } else if ((kind == kDirective || kind == kLabeledDirective) && key == dDATA) {
    if (kind == kLabeledDirective) ProcessLabel(srcTok.CurrentLabel());
    srcTok.SetLocationCounter(static_cast<int16_t>(ctx.mObject->Org()));
    instrValue = static_cast<uint16_t>(srcTok.GetValue(0));
    if (srcTok.Status() == stOk) {
      ctx.mObject->WriteData(instrValue);
      FillInListing(patch, instrValue);
    } else {
      assembleStatus = srcTok.Status();
    }
  } else if (kind == kDirective) {
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 445);
  } else if (kind == kLabeledDirective) {
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 466);
  } else {
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 472);
  }
  ProcessErrors(srcTok, 1);
  ReportExtraneousText(srcTok);
  ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
  return PASSED;
}

}  // namespace asmlib
