// Instruction encoding: operand values laid over the mnemonic's bit template.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "symbols/symbol_table.h"

namespace asmlib {

tagPass TAssemble::ProcessPass1Opcode(TStatement& srcTok) {
  const tagMnemonic& mnemonic = ctx.mSymbols->OpcodeAt(srcTok.OpcodeSymbolIndex());
  errorInLine = 0;
  TWordTemplate word(mnemonic, ctx.instructionSize);
  const TOperandPattern* pattern = mnemonic.pattern;
  if (pattern == nullptr) {
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 321);
    return FAILED;
  }
  if (pattern->count != 0) {
    BuildObject(srcTok, *pattern, word);
    // A statement is checked once, when all its operands are known: in pass
    // 1, or in pass 2 when it referred forward.
    if (assembleStatus == stOk && ctx.mOptions->RangeWarnings() > 0)
      for (int i = 0; i < operandCount; ++i)
        rangeCheck.Check(operands[i].field, mnemonic.field, operands[i].value);
  }
  instrValue = word.Word();
  if (Pass != 1) {
    // Text after the operands of a statement that referred forward is seen
    // only now that the operands are read to their end.
    if (assembleStatus == stOk) ReportExtraneousText(srcTok);
    return PASSED;
  }
  if (assembleStatus != stOk)
    ProcessErrors(srcTok, 0);
  else
    ReportExtraneousText(srcTok);
  SaveCode(srcTok, instrValue);
  emitter.WordRow(srcTok.Source(), pgmCtr, instrValue, assembleStatus);
  ++pgmCtr;
  return PASSED;
}

void TAssemble::BuildObject(TStatement& srcTok, const TOperandPattern& pattern,
                            TWordTemplate& word) {
  operandCount = 0;
  for (const TOperandField& field : pattern.Fields()) {
    int16_t value = 0;
    if (GetOperand(srcTok, operandCount == 0 ? 1 : 0, value) != PASSED) break;
    if (field.kind == TOperandKind::Relative) value = RelativeOffset(srcTok, value);
    word.Fill(field.letter, value);
    operands[operandCount++] = {field, value};
  }
}

// A branch target as the word count from the word after this one; the core
// counts its addresses in units of `addressUnit` per word.  The statement's
// own address is its `$`: pass 2 completes it at the object writer's.
int16_t TAssemble::RelativeOffset(const TStatement& srcTok, int16_t target) const {
  const int unit = ctx.mSymbols->Core().addressUnit > 0 ? ctx.mSymbols->Core().addressUnit : 1;
  return static_cast<int16_t>((target - srcTok.LocationCounter() * unit) / unit - 1);
}

tagPass TAssemble::GetOperand(TStatement& srcTok, int16_t isFirstOpnd, int16_t& opndValue) {
  tagTokenKind kind = srcTok.GetToken();
  // One separator may stand before any operand but the first. A leading one is a syntax error, and
  // so is a second in a row, which the switch below catches.
  if (kind == SeparatorTok) {
    if (isFirstOpnd == 1) {
      assembleStatus = stSyntaxError;
      return FAILED;
    }
    kind = srcTok.GetToken();
  }
  switch (kind) {
    case PopTok:
    case SeparatorTok:
    case LiteralTok:
    case UnknownTok:
      assembleStatus = stSyntaxError;
      return FAILED;
    case EofTok:
    case CommentTok:
      assembleStatus = stUnexpectedEofSource;
      return FAILED;
    default:
      break;
  }
  // The token served only to rule out bad starts; GetValue must read the expression from its
  // beginning.
  srcTok.Backup();
  opndValue = srcTok.GetValue(0);
  assembleStatus = srcTok.Status();
  // A name not found may simply be defined later, and then still counts as PASSED. A directive or
  // an opcode will not become a symbol that way, so it fails at once with its own message.
  if (assembleStatus == stUnresolved) {
    const std::string& name = srcTok.Token();
    if (ctx.mSymbols->IsIdentInTable(name, directiveSymbol) != -1) {
      ctx.errors.QueueStockError(
          isFirstOpnd == 1 ? ATTEMPTED_OPCODE_REDEFINITION : ILLEGAL_USE_OF_OPCODE, CRITICAL);
      assembleStatus = stIllegalMnemonic;
      return FAILED;
    }
    if (ctx.mSymbols->IsIdentInTable(name, opcodeSymbol) != -1) {
      ctx.errors.QueueStockError(ILLEGAL_USE_OF_OPCODE, CRITICAL);
      assembleStatus = stIllegalMnemonic;
      return FAILED;
    }
  }
  return PASSED;
}

void TAssemble::SaveCode(TStatement& srcTok, uint16_t instructionValue) {
  emitter.NoteWords(pgmCtr, 1);
  if (assembleStatus == stUnresolved)
    emitter.PendingWord(srcTok.Source());
  else if (assembleStatus == stOk)
    emitter.Word(instructionValue);
  else
    emitter.FailedWord(instructionValue);
}

}  // namespace asmlib
