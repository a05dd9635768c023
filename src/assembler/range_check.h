// The range check of instruction operands (-Wrange): a value that does not
// fit the field it is laid over is reported as a warning that names the
// value and the field, where the encoder would keep its low bits in
// silence.  What a field holds is its operand's kind; the core's register,
// bank and page fields come from its description (symbols/core_table.h).
#pragma once

#include <cstdint>
#include <string>

#include "symbols/core_table.h"

namespace asmlib {

struct TRunContext;

class TRangeCheck {
 public:
  explicit TRangeCheck(TRunContext& ctx) : ctx(ctx) {}

  // Checks the operand `value` of `field` in the bit template `templ`.
  void Check(const TOperandField& field, const std::string& templ, int16_t value);

 private:
  // The processor's facts, taken once its mnemonics are known.
  void Learn();
  void Warn(const std::string& message);

  TRunContext& ctx;
  bool learned = false;
  TCoreDescription core;
  int programWords = 0;
};

}  // namespace asmlib
