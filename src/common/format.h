// printf-style formatting into a std::string.
#pragma once

#include <string>

namespace asmlib {

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Upper-cases ASCII letters.
std::string ToUpper(std::string text);

// Case-insensitive equality of two texts (ASCII letters).
bool EqualNoCase(const std::string& a, const std::string& b);

}  // namespace asmlib
