// Instruction encoding: operand values laid over the mnemonic's bit template.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "output/cod_writer.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib {

const char* OperandLetters(int16_t type) {
  switch (type) {
    case 2:
      return "fd";
    case 3:
      return "k";
    case 4:
      return "fb";
    case 5:
      return "k";
    case 6:
      return "f";
    case 7:
      return "f";
    case 8:
      return "tf";
    case 9:
      return "tif";
    case 10:
      return "pf";
    default:
      return nullptr;
  }
}

// Letters after a break do not count: in "01bb0b" the width for b is 2.
int FieldWidth(const std::string& field, char letter) {
  size_t start = field.find(letter);
  if (start == std::string::npos) return 0;
  size_t end = start;
  while (end < field.size() && field[end] == letter) ++end;
  return static_cast<int>(end - start);
}

TWordTemplate::TWordTemplate(const std::string& field, int size)
    : field(field), size(size > 0 ? static_cast<size_t>(size) : 0) {
  // The 1s, the first character at the top; beyond the word size none count.
  size_t length = field.size() < this->size ? field.size() : this->size;
  // Each character shifts the word left, so the first ends up on top. A template shorter than the
  // word is then moved up: "1010" with size 6 becomes 101000.
  for (size_t p = 0; p < length; ++p) word = (word << 1) | (field[p] == '1' ? 1u : 0u);
  word <<= this->size - length;
}

// The start must be tested first, since the shifts below rely on a run that begins inside the
// word.
void TWordTemplate::Place(size_t start, size_t end, uint32_t bits) {
  // Characters beyond the word size have no bit.
  if (start >= size) return;
  if (end > size) {
    // Drops the low bits that belong to the cut-off characters: with size 12, a run over [10, 14)
    // holding 1011 keeps 10, which fills the last two places.
    bits >>= end - size;
    end = size;
  }
  // Moves the low bit under the run's last character: with size 12 and end 7 the shift is 5. The
  // bits are ORed in, so the 1s of the template stay.
  word |= bits << (size - end);
}

void TWordTemplate::Fill(char letter, int16_t value) {
  size_t start = field.find(letter);
  if (start == std::string::npos) return;
  size_t end = start;
  while (end < field.size() && field[end] == letter) ++end;
  // Goes through 16 unsigned bits, so a negative value brings no set bits above them: -1 becomes
  // 0xFFFF.
  uint32_t bits = static_cast<uint16_t>(value);
  // Keeps what fits the field and drops the rest: 300 in eight places becomes 44. A run of 16 or
  // more needs no mask, because the value has only 16 bits.
  if (end - start < 16) bits &= (1u << (end - start)) - 1;
  Place(start, end, bits);
}

// Encodes in both passes, but writes, lists and counts only in pass 1. In pass 2 the word is left
// in instrValue, and the counter does not move.
tagPass TAssemble::ProcessPass1Opcode(TStatement& srcTok) {
  const tagMnemonic& mnemonic = ctx.mSymbols->OpcodeAt(srcTok.OpcodeSymbolIndex());
  errorInLine = 0;
  TWordTemplate word(mnemonic.field, ctx.instructionSize);
  // Type 1 has no operands, so its template already is the whole word.
  if (mnemonic.type != 1) {
    const char* pattern = OperandLetters(mnemonic.type);
    if (pattern == nullptr) ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 321);
    BuildObject(srcTok, pattern, word);
    // A statement is checked once, when all its operands are known: in pass
    // 1, or in pass 2 when it referred forward.
    if (assembleStatus == stOk && ctx.mOptions->RangeWarnings() > 0)
      for (int i = 0; i < operandCount; ++i)
        rangeCheck.Check(mnemonic.type, operands[i].letter, mnemonic.field, operands[i].value);
  }
  instrValue = word.Word();
  if (Pass != 1) {
    // Text after the operands of a statement that referred forward is seen
    // only now that the operands are read to their end.
    if (assembleStatus == stOk) ReportExtraneousText(srcTok);
    return PASSED;
  }
  // A forward reference is not an error yet, so the 0 keeps it quiet and SaveCode stores the
  // statement for pass 2.
  if (assembleStatus != stOk)
    ProcessErrors(srcTok, 0);
  else
    ReportExtraneousText(srcTok);
  SaveCode(srcTok, instrValue);
  // Printed before the counter moves on, so the line carries the address of its own word.
  ctx.mPage->PrintInstruction(srcTok.Source(), pgmCtr, instrValue, assembleStatus);
  ++pgmCtr;
  return PASSED;
}

// Stops at the first operand that fails: its field and those after it stay clear, and
// assembleStatus holds the reason. The operands kept are what the range check reads afterwards.
void TAssemble::BuildObject(TStatement& srcTok, const char* opPtn, TWordTemplate& word) {
  operandCount = 0;
  for (int i = 0; opPtn[i] != '\0'; ++i) {
    int16_t value = 0;
    if (GetOperand(srcTok, i == 0 ? 1 : 0, value) != PASSED) break;
    word.Fill(opPtn[i], value);
    if (operandCount < static_cast<int>(operands.size()))
      operands[operandCount++] = {opPtn[i], value};
  }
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

// Does nothing unless a symbol file is being generated; the file and line come from the run's
// current origin.
void TAssemble::NoteWords(int16_t address, int count) {
  if (ctx.mCod && ctx.mCod->Generating())
    ctx.mCod->NoteSource(static_cast<uint16_t>(address), count, ctx.origin.where.file,
                         ctx.origin.where.line);
}

// Makes exactly one entry whatever the status, which matches the one word by which the callers
// advance the counter.
void TAssemble::SaveCode(TStatement& srcTok, uint16_t instructionValue) {
  NoteWords(pgmCtr, 1);
  TPassFile& passFile = ctx.mFiles->PassFile();
  if (assembleStatus == stUnresolved)
    passFile.WriteStatement(srcTok.Source());
  else if (assembleStatus == stOk)
    passFile.WriteWord(instructionValue);
  else
    passFile.WriteFailedWord(instructionValue);
}

}  // namespace asmlib
