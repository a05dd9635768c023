// Instruction encoding: operand values laid over the mnemonic's bit template.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

// Operand letters of each operand pattern type, in the order written.
const char* PatternOf(int16_t type) {
  switch (type) {
    case 2: return "fd";
    case 3: return "k";
    case 4: return "fb";
    case 5: return "k";
    case 6: return "f";
    case 7: return "f";
    case 8: return "tf";
    case 9: return "tif";
    case 10: return "pf";
    default: return nullptr;
  }
}

}  // namespace

std::string CreateBinString(int count, uint16_t value) {
  std::string bits(static_cast<size_t>(count), '0');
  for (int i = 0; i < count && i < 16; ++i)
    if (value & (1u << i)) bits[static_cast<size_t>(count - 1 - i)] = '1';
  return bits;
}

void Adjust(char type, std::string& field, int16_t value) {
  size_t start = field.find(type);
  if (start == std::string::npos) return;
  size_t end = start;
  while (end < field.size() && field[end] == type) ++end;
  std::string bits = CreateBinString(static_cast<int>(end - start), static_cast<uint16_t>(value));
  field.replace(start, end - start, bits);
}

uint16_t CvtBinString2Int(const std::string& field, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size && i < static_cast<int>(field.size()); ++i)
    if (field[static_cast<size_t>(i)] == '1') value |= 1u << (size - 1 - i);
  return static_cast<uint16_t>(value);
}

tagPass TAssemble::ProcessPass1Opcode(TOpcodeToken& srcTok) {
  const tagMnemonic& mnemonic = ctx.mSymbols->OpcodeAt(srcTok.OpcodeSymbolIndex());
  errorInLine = 0;
  std::string bfr = mnemonic.field;
  if (mnemonic.type != 1) {
    const char* pattern = PatternOf(mnemonic.type);
    if (pattern == nullptr) ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 321);
    BuildObject(srcTok, pattern, bfr);
  }
  instrValue = CvtBinString2Int(bfr, ctx.instructionSize);
  if (Pass != 1) return PASSED;
  if (assembleStatus != stOk)
    ProcessErrors(srcTok, 0);
  else
    ReportExtraneousText(srcTok);
  SaveCode(srcTok, instrValue);
  ctx.mPage->PrintInstruction(srcTok.Source(), instrValue);
  ++pgmCtr;
  return PASSED;
}

void TAssemble::BuildObject(TOpcodeToken& srcTok, const char* opPtn, std::string& opndField) {
  for (int i = 0; opPtn[i] != '\0'; ++i) {
    int16_t value = 0;
    if (GetOperand(srcTok, i == 0 ? 1 : 0, value) != PASSED) break;
    Adjust(opPtn[i], opndField, value);
  }
}

tagPass TAssemble::GetOperand(TOpcodeToken& srcTok, int16_t isFirstOpnd, int16_t& opndValue) {
  tagTokenKind kind = srcTok.GetToken();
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
  srcTok.Backup();
  opndValue = srcTok.GetValue(0);
  assembleStatus = srcTok.Status();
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

void TAssemble::SaveCode(TOpcodeToken& srcTok, uint16_t instructionValue) {
  if (assembleStatus == stUnresolved) {
    std::string record = "$ " + srcTok.Source();
    if (record.back() != '\n') record.push_back('\n');
    WriteTemp(record);
  } else if (assembleStatus == stOk) {
    WriteTemp(Format("# %X\n", instructionValue));
  } else {
    WriteTemp(Format("? %X\n", instructionValue));
  }
}

}  // namespace asmlib
