// printf-style formatting into a std::string.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace asmlib {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The hot paths (listing rows, object records, pass file records, status
// counters) write their numbers with these instead of Format; each writes
// exactly what the printf conversion named beside it writes.

// "%0<width>X" of `value` (width at most 8), written at `out`; returns the end.
inline char* PutHex(char* out, uint32_t value, int width) {
  // The listing's and the object file's four-digit words, without a count.
  if (width == 4 && value <= 0xFFFF) {
    out[0] = "0123456789ABCDEF"[value >> 12];
    out[1] = "0123456789ABCDEF"[(value >> 8) & 0xF];
    out[2] = "0123456789ABCDEF"[(value >> 4) & 0xF];
    out[3] = "0123456789ABCDEF"[value & 0xF];
    return out + 4;
  }
  // A byte's two digits and a byte address's six, likewise.
  if ((width == 2 && value <= 0xFF) || (width == 6 && value <= 0xFFFFFF)) {
    for (int i = width - 1; i >= 0; --i) {
      out[i] = "0123456789ABCDEF"[value & 0xF];
      value >>= 4;
    }
    return out + width;
  }
  // The digits the value needs, from its highest set bit.
  int count = value == 0 ? 1 : (std::bit_width(value) + 3) / 4;
  if (count < width) count = width;
  for (int i = count - 1; i >= 0; --i) {
    out[i] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  }
  return out + count;
}

// "%0<width>d" of `value` (width at most 11), written at `out`; returns the end.
inline char* PutDecimal(char* out, int32_t value, int width) {
  // The listing's line numbers, four digits and five past 9999, without a
  // count.
  if (width == 4 && value >= 0 && value <= 99999) {
    uint32_t v = static_cast<uint32_t>(value);
    if (v > 9999) {
      *out++ = static_cast<char>('0' + v / 10000);
      v %= 10000;
    }
    out[0] = static_cast<char>('0' + v / 1000);
    out[1] = static_cast<char>('0' + v / 100 % 10);
    out[2] = static_cast<char>('0' + v / 10 % 10);
    out[3] = static_cast<char>('0' + v % 10);
    return out + 4;
  }
  // The sign counts towards the width; the zeros go after it.
  uint32_t magnitude = static_cast<uint32_t>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;
    --width;
  }
  int count = magnitude < 10      ? 1
              : magnitude < 100   ? 2
              : magnitude < 1000  ? 3
              : magnitude < 10000 ? 4
                                  : 5;
  for (uint32_t rest = magnitude / 100000; rest != 0; rest /= 10) ++count;
  if (count < width) count = width;
  // From the right; the zeros fall out of the value.
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  return out + count;
}
// The same, appended to `out`.
void AppendHex(std::string& out, uint32_t value, int width);
void AppendDecimal(std::string& out, int32_t value, int width);

// The ASCII letter in the other case; any other character as it is.
inline char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char LowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The value of a digit character, 0-9 and a-f in either case, or -1.
inline int DigitValue(char c) {
  c = LowerCase(c);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Upper-cases (lower-cases) ASCII letters.
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

// Case-insensitive equality of two texts (ASCII letters).
inline bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperCase(a[i]) != UpperCase(b[i])) return false;
  return true;
}

}  // namespace asmlib
