// Reading Intel HEX images back into memory, for tests that compare the
// object files of two assemblers.
//
// Record types 00 (data), 01 (end of file), 02 (extended segment address)
// and 04 (extended linear address) are understood, which covers the INHX8M
// and INHX32 layouts.  Every record's checksum is verified.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ihex {

class ParseError : public std::runtime_error {
 public:
  ParseError(int line, const std::string& what);
  // 1-based line of the hex text the error was found on (0: whole image).
  int Line() const { return line_; }

 private:
  int line_;
};

// Byte address -> byte.
using ByteImage = std::map<std::uint32_t, std::uint8_t>;
// Word address -> word.
using WordImage = std::map<std::uint32_t, std::uint16_t>;

// Parses hex text.  Blank lines (and a trailing carriage return on each line)
// are allowed; anything else that is not a valid record, a second value for
// the same byte, a missing end-of-file record or data after it throw
// ParseError.
ByteImage ParseText(std::string_view text);

// Reads and parses a file; a file that cannot be read throws ParseError.
ByteImage ParseFile(const std::filesystem::path& path);

// Pairs bytes into 16-bit words, low byte at the even address (the PIC
// layout: byte address = 2 * word address).  A byte without its partner
// throws ParseError.
WordImage ToWords(const ByteImage& bytes);

}  // namespace ihex
