/*
 * Turns number text into a 32-bit value: the word and quoted forms choose a base and strip their
 * marks, then ConvertDigits does the arithmetic and names the first character that does not fit.
 * Failure is carried in the result, so callers must test ok before using value.
 */
#include "gpasm/numbers.h"

#include "common/format.h"

namespace asmlib::gpasm {

namespace {}  // namespace

std::optional<int> RadixFromName(std::string_view name) {
  if (EqualNoCase(name, "hex") || EqualNoCase(name, "hexadecimal")) return 16;
  if (EqualNoCase(name, "dec") || EqualNoCase(name, "decimal")) return 10;
  if (EqualNoCase(name, "oct") || EqualNoCase(name, "octal")) return 8;
  return std::nullopt;
}

TGpNumber ConvertDigits(std::string_view digits, int base) {
  TGpNumber number;
  uint32_t value = 0;
  for (char c : digits) {
    int d = DigitValue(c);
    if (d < 0 || d >= base) {
      number.ok = false;
      number.badChar = c;
      return number;
    }
    // Unsigned arithmetic makes overflow wrap instead of being undefined: FFFFFFFF in base 16 ends
    // as -1.
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
  }
  number.value = static_cast<int32_t>(value);
  return number;
}

TGpNumber ConvertNumberWord(std::string_view word, int radix) {
  // The prefix is tested before the suffixes, or 0x1b in radix 10 would be taken for binary digits
  // 0x1.
  if (word.size() >= 2 && word[0] == '0' && LowerCase(word[1]) == 'x') {
    if (word.size() == 2) return {0, false, word[1]};
    return ConvertDigits(word.substr(2), 16);
  }
  if (word.size() >= 2) {
    std::string_view body = word.substr(0, word.size() - 1);
    switch (LowerCase(word.back())) {
      case 'h':
        return ConvertDigits(body, 16);
      case 'o':
      case 'q':
        return ConvertDigits(body, 8);
      case 'b':
        // 101b is 5 in radix 10, but in radix 16 it falls through to the last line and gives
        // 0x101B, 4123.
        if (radix != 16) return ConvertDigits(body, 2);
        break;
      case 'd':
        if (radix != 16) return ConvertDigits(body, 10);
        break;
      default:
        break;
    }
  }
  return ConvertDigits(word, radix);
}

TGpNumber ConvertQuotedNumber(char kind, std::string_view digits) {
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  if (digits.empty()) return {0, false, '\''};
  int base = 10;
  switch (LowerCase(kind)) {
    case 'h':
      base = 16;
      break;
    case 'o':
    case 'q':
      base = 8;
      break;
    case 'b':
      base = 2;
      break;
    default:
      break;
  }
  TGpNumber number = ConvertDigits(digits, base);
  // Negating as unsigned keeps H'-80000000' defined: it stays the lowest int32_t.
  if (number.ok && negative)
    number.value = static_cast<int32_t>(0u - static_cast<uint32_t>(number.value));
  return number;
}

std::string DecimalText(int32_t value) {
  std::string text;
  AppendDecimal(text, value, 0);
  return text;
}

}  // namespace asmlib::gpasm
