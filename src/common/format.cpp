/*
 * Formats text and numbers into strings, growing past a fixed buffer only for long results.
 */
#include "common/format.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>

namespace asmlib {

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // The first vsnprintf uses up args, so the second call needs its own copy.
  va_list copy;
  va_copy(copy, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, fmt, args);
  va_end(args);
  std::string out;
  if (n < 0) {
    va_end(copy);
    return out;
  }
  // The count leaves out the terminator: 255 characters fit the buffer, 256 take the second call.
  if (static_cast<size_t>(n) < sizeof small) {
    out.assign(small, static_cast<size_t>(n));
  } else {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, copy);
    out.resize(static_cast<size_t>(n));
  }
  va_end(copy);
  return out;
}

void AppendHex(std::string& out, uint32_t value, int width) {
  // Eight hex digits hold any 32-bit value; a width above 8 would overrun this.
  char buffer[8];
  // By its length, which takes the string's plain append.
  out.append(buffer, static_cast<size_t>(PutHex(buffer, value, width) - buffer));
}

void AppendDecimal(std::string& out, int32_t value, int width) {
  // The longest number, a sign and ten digits, takes 11.
  char buffer[12];
  out.append(buffer, static_cast<size_t>(PutDecimal(buffer, value, width) - buffer));
}

std::string ToUpper(std::string text) {
  for (char& c : text) c = UpperCase(c);
  return text;
}

std::string ToLower(std::string text) {
  for (char& c : text) c = LowerCase(c);
  return text;
}

}  // namespace asmlib
