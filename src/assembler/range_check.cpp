/*
 * Warns when an operand's value would not fit the field it is laid over. Check() measures the
 * field in the bit template, then tests the value against the limits of the operand's kind. The
 * processor's facts are read from the symbol table at the first check that needs them and kept for
 * later ones. The value itself is left alone: a finding goes to the error queue as a warning.
 */
#include "assembler/range_check.h"

#include "asmlib/processors.h"
#include "assembler/word_template.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

// Fills in the message of Check()'s default case; a kind without a name here reads "operand".
const char* FieldName(TOperandKind kind) {
  switch (kind) {
    case TOperandKind::Destination:
      return "destination";
    case TOperandKind::Table:
      return "table half";
    case TOperandKind::Increment:
      return "increment";
    case TOperandKind::Pointer:
      return "pointer";
    case TOperandKind::PointerMode:
      return "pointer mode";
    default:
      return "operand";
  }
}

}  // namespace

// The flag is set before the lookup, so it runs once per object even when the processor is
// unknown.
void TRangeCheck::Learn() {
  learned = true;
  const TSymbolTable& symbols = *ctx.mSymbols;
  core = symbols.Core();
  int kind = symbols.ProcessorKind();
  auto processors = Processors();
  // An undefined processor has kind -1: programWords then stays 0, which turns off the program
  // memory limit in Check().
  if (kind >= 0 && static_cast<size_t>(kind) < processors.size())
    programWords = processors[static_cast<size_t>(kind)].programWords;
}

void TRangeCheck::Warn(const std::string& message) {
  ctx.errors.QueueError(WARNING, VALUE_OUT_OF_RANGE, message);
}

void TRangeCheck::Check(const TOperandField& field, const std::string& templ, int16_t value) {
  int bits = FieldWidth(templ, field.letter);
  // Without a run of the letter there is nothing to fit, and 16 bits hold every int16_t. The
  // widths left keep the shifts below in range.
  if (bits == 0 || bits >= 16) return;
  if (!learned) Learn();
  const uint32_t mask = (1u << bits) - 1;
  // The bit pattern, not the number: -1 becomes 0xFFFF, so the unsigned tests below catch negative
  // values too.
  const uint16_t raw = static_cast<uint16_t>(value);
  const uint32_t kept = raw & mask;

  switch (field.kind) {
    case TOperandKind::Register:
    case TOperandKind::Port: {
      // Bits above the field may only be the bank bits just above the core's
      // register field (the 14-bit core addresses its banks that way).
      uint32_t bank = core.registerBits > 0 ? ((1u << core.bankBits) - 1) << core.registerBits : 0;
      // With a 7-bit register field and 2 bank bits the bank mask is 0x180: 0x1FF passes in
      // silence, 0x200 is reported.
      if ((raw & ~mask & ~bank) == 0) return;
      if (bits >= core.registerBits)
        Warn(Format("Register 0x%X beyond the file registers (0x0 to 0x%X); 0x%X is used", raw,
                    mask | bank, kept));
      else
        Warn(Format("Register 0x%X does not fit the %d-bit register field; 0x%X is used", raw, bits,
                    kept));
      return;
    }
    case TOperandKind::Bit:
      if (raw <= mask) return;
      Warn(Format("Bit number %d does not fit the bit field (0 to %u); %u is used", value, mask,
                  kept));
      return;
    case TOperandKind::Literal: {
      int lowest = -(1 << (bits - 1));
      // The signed and the unsigned reading both pass: an 8-bit field takes -128 to 255.
      if (value >= lowest && value <= static_cast<int>(mask)) return;
      Warn(Format("Literal %d does not fit the %d-bit literal field (%d to %u); 0x%X is used",
                  value, bits, lowest, mask, kept));
      return;
    }
    case TOperandKind::Relative:
    case TOperandKind::SignedLiteral: {
      // Two's complement: the field's top bit is the sign.
      const int lowest = -(1 << (bits - 1));
      // Unlike a Literal, the upper unsigned half is refused: 8 bits take -128 to 127, so 200 is
      // reported.
      const int highest = (1 << (bits - 1)) - 1;
      if (value >= lowest && value <= highest) return;
      Warn(Format(field.kind == TOperandKind::Relative
                      ? "Branch of %d words does not fit the %d-bit offset field (%d to %d); 0x%X "
                        "is used"
                      : "Literal %d does not fit the %d-bit signed field (%d to %d); 0x%X is used",
                  value, bits, lowest, highest, kept));
      return;
    }
    case TOperandKind::Address: {
      // Program memory in the core's addresses: a byte-addressed core has
      // two per word.
      const int addresses = programWords * core.addressUnit;
      // With 512 addresses, 0x1FF passes and 0x200 is reported. The return keeps such an address
      // to one warning, without the page test below.
      if (addresses > 0 && raw >= addresses) {
        Warn(Format("Address 0x%X is beyond program memory (0x0 to 0x%X)", raw, addresses - 1));
        return;
      }
      // A field narrower than a page reaches only the first part of each.
      if (core.pageHalfCalls && bits < core.pageBits && (raw & ((1u << core.pageBits) - 1)) > mask)
        Warn(Format("Call target 0x%X is not in the first %u words of its page; 0x%X is used", raw,
                    mask + 1, kept));
      return;
    }
    default:
      if (raw <= mask) return;
      Warn(Format("Value %d does not fit the %d-bit %s field (0 to %u); %u is used", value, bits,
                  FieldName(field.kind), mask, kept));
      return;
  }
}

}  // namespace asmlib
