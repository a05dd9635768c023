// Small stateless text routines shared by the scanner, the macro processor
// and the data layout declarations.
#pragma once

#include <string>

namespace asmlib {

class TMacParser {
 public:
  static constexpr size_t npos = std::string::npos;

  // First position at or after `from` that is not a space, tab or colon.
  static size_t SkipWhite(const std::string& s, size_t from = 0);
  // Last position that is not a space, tab or colon, or -1 when none.
  static long SkipRevWhite(const std::string& s);
  // Removes trailing spaces, tabs and colons.
  static std::string TrimRight(const std::string& s);
  // Finds the next &name reference at or after `from`, before the first ';'.
  // Copies it (the '&' and at most 20 name characters) into `arg` and returns
  // the position just after it, or npos when there is none.
  static size_t ExtractArg(const std::string& source, size_t from, std::string& arg);
  // The next word at or after `pos`, ended by one of `separators`, the way
  // the C library's strtok takes it: separators before it are skipped, and
  // `pos` ends after the separator that ends it.  False when none is left.
  static bool NextWord(const std::string& text, size_t& pos, std::string& word,
                       const char* separators = " \t\n");
  static bool IsTheKeyword(const std::string& text, const std::string& keyword);
  static bool IsAComment(const std::string& s);
  // The characters that end a & reference.
  static bool IsArgDelimiter(char c);
  // A line fits a statement: at most 99 characters before its line end.
  static bool FitsALine(const std::string& line);
};

}  // namespace asmlib
