#include "assembler/range_check.h"

#include <algorithm>

#include "asmlib/processors.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

// Mnemonic types whose k is a literal and a program address.
constexpr int16_t kLiteralType = 3;
constexpr int16_t kAddressType = 5;
// The 12-bit core: its CALL field is narrower than its pages.
constexpr int16_t kBaselineWordBits = 12;
// Bank bits allowed above the core's register field.
constexpr int kBankBits = 2;

const char* FieldName(char letter) {
  switch (letter) {
    case 'd':
      return "destination";
    case 't':
      return "table half";
    case 'i':
      return "increment";
    default:
      return "operand";
  }
}

}  // namespace

void TRangeCheck::Learn() {
  learned = true;
  const TSymbolTable& symbols = *ctx.mSymbols;
  for (int16_t i = 0; i < symbols.OpcodeCount(); ++i) {
    const tagMnemonic& m = symbols.OpcodeAt(i);
    registerBits = std::max(registerBits, FieldWidth(m.field, 'f'));
    if (m.type == kAddressType) pageBits = std::max(pageBits, FieldWidth(m.field, 'k'));
  }
  int kind = symbols.ProcessorKind();
  auto processors = Processors();
  if (kind >= 0 && static_cast<size_t>(kind) < processors.size())
    programWords = processors[static_cast<size_t>(kind)].programWords;
}

void TRangeCheck::Warn(const std::string& message) {
  ctx.errors.QueueError(WARNING, VALUE_OUT_OF_RANGE, message);
}

void TRangeCheck::Check(int16_t type, char letter, const std::string& field, int16_t value) {
  int bits = FieldWidth(field, letter);
  if (bits == 0 || bits >= 16) return;
  if (!learned) Learn();
  const uint32_t mask = (1u << bits) - 1;
  const uint16_t raw = static_cast<uint16_t>(value);
  const uint32_t kept = raw & mask;

  if (letter == 'f' || letter == 'p') {
    // Bits above the field may only be the bank bits just above the core's
    // register field (the 14-bit core addresses its banks that way).
    uint32_t bank = registerBits > 0 ? ((1u << kBankBits) - 1) << registerBits : 0;
    if ((raw & ~mask & ~bank) == 0) return;
    if (bits >= registerBits)
      Warn(Format("Register 0x%X beyond the file registers (0x0 to 0x%X); 0x%X is used", raw,
                  mask | bank, kept));
    else
      Warn(Format("Register 0x%X does not fit the %d-bit register field; 0x%X is used", raw, bits,
                  kept));
    return;
  }
  if (letter == 'b') {
    if (raw <= mask) return;
    Warn(Format("Bit number %d does not fit the bit field (0 to %u); %u is used", value, mask,
                kept));
    return;
  }
  if (letter == 'k' && type == kLiteralType) {
    int lowest = -(1 << (bits - 1));
    if (value >= lowest && value <= static_cast<int>(mask)) return;
    Warn(Format("Literal %d does not fit the %d-bit literal field (%d to %u); 0x%X is used", value,
                bits, lowest, mask, kept));
    return;
  }
  if (letter == 'k' && type == kAddressType) {
    if (programWords > 0 && raw >= programWords) {
      Warn(Format("Address 0x%X is beyond program memory (0x0 to 0x%X)", raw, programWords - 1));
      return;
    }
    // The 12-bit core's CALL reaches only the first half of each page.
    if (ctx.instructionSize == kBaselineWordBits && bits < pageBits &&
        (raw & ((1u << pageBits) - 1)) > mask)
      Warn(Format("Call target 0x%X is not in the first %u words of its page; 0x%X is used", raw,
                  mask + 1, kept));
    return;
  }
  if (raw <= mask) return;
  Warn(Format("Value %d does not fit the %d-bit %s field (0 to %u); %u is used", value, bits,
              FieldName(letter), mask, kept));
}

}  // namespace asmlib
