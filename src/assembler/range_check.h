// The range check of instruction operands (-Wrange): a value that does not
// fit the field it is laid over is reported as a warning that names the
// value and the field, where the encoder would keep its low bits in
// silence.  What a field holds follows from the operand pattern of the
// mnemonic's type and the letter: f and p a file register, b a bit number,
// k a literal (types 3) or a program address (type 5), any other letter a
// plain unsigned field.
#pragma once

#include <cstdint>
#include <string>

namespace asmlib {

struct TRunContext;

class TRangeCheck {
 public:
  explicit TRangeCheck(TRunContext& ctx) : ctx(ctx) {}

  // Checks the operand `value` of a mnemonic of `type` for the run of
  // `letter` in its bit template `field`.
  void Check(int16_t type, char letter, const std::string& field, int16_t value);

 private:
  // The processor's facts, taken once its mnemonics are known.
  void Learn();
  void Warn(const std::string& message);

  TRunContext& ctx;
  bool learned = false;
  // The core's register field (the widest run of f among the mnemonics); two
  // bank bits above it are allowed.
  int registerBits = 0;
  // The widest program-address field: a page of the 12-bit core.
  int pageBits = 0;
  int programWords = 0;
};

}  // namespace asmlib
