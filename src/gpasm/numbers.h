// Numbers of the gpasm syntax: the radix, and the conversion of a number's
// text in every form the syntax has (0x1F, 1Fh, 17o, 101b, 10d, .10,
// D'10', H'1F', O'17', B'0101', and bare digits in the current radix).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/format.h"

namespace asmlib::gpasm {

// The radix names RADIX and LIST R= accept: hex, hexadecimal, dec, decimal,
// oct, octal (any case).  Returns 16, 10 or 8, or nothing for another name.
std::optional<int> RadixFromName(std::string_view name);

// The outcome of converting a number's text: the value (wrapped to 32 bits)
// or the first character that does not belong.
struct TGpNumber {
  int32_t value = 0;
  bool ok = true;
  char badChar = '\0';
};

// Converts an unquoted number that starts with a digit: its letters and
// digits as one word ("0x1F", "1Fh", "101b", "17").  A trailing b or d picks
// binary or decimal only when the radix is not 16; in radix 16 both are hex
// digits.
TGpNumber ConvertNumberWord(std::string_view word, int radix);

// Converts the digits of a quoted number, D'..', H'..', O'..', Q'..' or
// B'..' (`kind` is the letter, any case), with an optional leading '-'.
TGpNumber ConvertQuotedNumber(char kind, std::string_view digits);

// Whether `c` is a digit of `base` (2, 8, 10 or 16).
inline bool IsDigitOf(char c, int base) {
  const int d = DigitValue(c);
  return d >= 0 && d < base;
}

// Converts a string of digits in `base` (2, 8, 10 or 16), wrapping at 32 bits.
TGpNumber ConvertDigits(std::string_view digits, int base);

// The decimal text of a value, as #v() writes it.
std::string DecimalText(int32_t value);

}  // namespace asmlib::gpasm
