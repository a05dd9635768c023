// What the encoder knows of a core, as data (procdefs/cores.def): the operand
// patterns the mnemonic records name by their type, each operand a letter of
// the bit template and a kind, and per instruction set its addressing, its
// register, bank and page fields.  Code that needs to know what an operand
// is asks its kind here; no code tests a pattern's number or a word width.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace asmlib {

enum class TOperandKind : uint8_t {
  Register,
  Destination,
  Bit,
  Literal,
  Address,
  Port,
  Table,
  Increment,
  Relative,         // a program address, held as a signed offset from the next word
  SignedLiteral,    // a literal held in two's complement: -2^(w-1) to 2^(w-1)-1
  Pointer,          // which file select register (0, 1, ...)
  PointerMode,      // how an indirect move steps its pointer: ++P, --P, P++, P--
  Access,           // a register operand's access bit: access bank or BSR's bank
  Fast,             // whether a call or return uses the shadow registers
  WideRegister,     // a register by its full address, no bank selecting it
  MoveTarget,       // a WideRegister that a move writes: not PCL nor the stack's top
  LongAddress,      // a program address over every run of its letter, low bits first
  LongLiteral,      // a literal over every run of its letter, high bits first
  Offset,           // an offset from FSR2 in brackets, [k]
  ShortPointer,     // a Pointer below its field's top value, which is another instruction's
  UnsignedLiteral,  // a literal of 0 to 2^w-1, refused beyond
};

struct TOperandField {
  char letter = 0;
  TOperandKind kind = TOperandKind::Register;
};

// The operands of a mnemonic's type, in the order they are written.
struct TOperandPattern {
  static constexpr size_t kMaxOperands = 3;

  int16_t type = 0;
  std::array<TOperandField, kMaxOperands> fields{};
  size_t count = 0;

  std::span<const TOperandField> Fields() const { return {fields.data(), count}; }
};

struct TCoreDescription {
  const char* mnemonics = "";
  int addressUnit = 1;
  int registerBits = 0;
  int bankBits = 0;
  int pageBits = 0;
  bool pageHalfCalls = false;
  int indexedOffsets = 0;  // registers an indexed literal offset [k] reaches from FSR2
  int gpasmPortBits = 0;
};

// The operand pattern of `type`; null when no pattern has that number.
const TOperandPattern* FindOperandPattern(int16_t type);
// The highest type a pattern has: a mnemonic record may name 1 to it.
int16_t HighestOperandPattern();
// Every pattern, by type.
std::span<const TOperandPattern> OperandPatterns();

// The core of the instruction set in the mnemonic file `mnemonics` (its
// name, "pic16c5x.mn", or a path that ends in it); null when none is known.
const TCoreDescription* FindCore(std::string_view mnemonics);
std::span<const TCoreDescription> Cores();

}  // namespace asmlib
