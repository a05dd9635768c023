/*
 * Trims blanks, cuts words and finds & references in source text through static functions that
 * keep no state. A scan goes on by passing back a position: the one ExtractArg returns, or the one
 * NextWord advances.
 */
#include "parse/text_parser.h"

#include <cstring>

#include "common/defs.h"
#include "common/format.h"
#include "parse/token.h"

namespace asmlib {

size_t TMacParser::SkipWhite(const std::string& s, size_t from) {
  while (from < s.size() && IsBlank(s[from])) ++from;
  return from;
}

long TMacParser::SkipRevWhite(const std::string& s) {
  long i = static_cast<long>(s.size()) - 1;
  while (i >= 0 && IsBlank(s[static_cast<size_t>(i)])) --i;
  return i;
}

std::string TMacParser::TrimRight(const std::string& s) {
  // An all-blank string gives -1, which the + 1 turns into length 0 and so an empty result.
  return s.substr(0, static_cast<size_t>(SkipRevWhite(s) + 1));
}

bool TMacParser::IsArgDelimiter(char c) {
  return c == '\0' || std::strchr(", \t\n;&-+<>=()%#:", c) != nullptr;
}

size_t TMacParser::ExtractArg(const std::string& source, size_t from, std::string& arg) {
  size_t amp = source.find('&', from);
  size_t comment = source.find(';', from);
  if (amp == npos || (comment != npos && comment < amp)) return npos;
  size_t length = 1;
  while (amp + length < source.size() && !IsArgDelimiter(source[amp + length])) ++length;
  // The returned position follows the shortened name: of 25 name characters, the last five stay in
  // the text after the reference.
  if (length > static_cast<size_t>(kArgNameLength + 1)) length = kArgNameLength + 1;
  arg = source.substr(amp, length);
  return amp + length;
}

bool TMacParser::NextWord(const std::string& text, size_t& pos, std::string& word,
                          const char* separators) {
  // strchr also finds the terminator of `separators`, so a NUL in the text separates words too.
  auto isSeparator = [separators](char c) { return std::strchr(separators, c) != nullptr; };
  while (pos < text.size() && isSeparator(text[pos])) ++pos;
  if (pos >= text.size()) return false;
  size_t start = pos;
  while (pos < text.size() && !isSeparator(text[pos])) ++pos;
  word = text.substr(start, pos - start);
  // Steps over one separator; the next call skips the others, so "a,,b" split at commas gives two
  // words and no empty one.
  if (pos < text.size()) ++pos;
  return true;
}

bool TMacParser::IsTheKeyword(const std::string& text, const std::string& keyword) {
  return EqualNoCase(text, keyword);
}

bool TMacParser::IsAComment(const std::string& s) {
  size_t i = SkipWhite(s);
  return i < s.size() && s[i] == ';';
}

bool TMacParser::FitsALine(const std::string& line) {
  size_t length = line.size();
  if (length != 0 && line[length - 1] == '\n') --length;
  return length <= static_cast<size_t>(kLineLength);
}

}  // namespace asmlib
