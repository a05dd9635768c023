/*
 * Handles macro text while it is still raw characters: keeps the definitions, cuts a call's
 * operands into arguments, replaces whole words and picks out a line's first words. LocalNames
 * joins two of these, FirstWords to find the operands and SplitMacroArguments to cut them. The
 * splitter and the substitution both step over quoted runs with SkipQuoted, so a comma or a
 * parameter's name inside quotes has no effect in either.
 */
#include "gpasm/macros.h"

#include <array>
#include <cstdint>

#include "common/format.h"
#include "gpasm/lexer.h"

namespace asmlib::gpasm {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

// Where a quoted run that starts at `pos` (on its quote) ends: one past the
// closing quote, honouring backslash escapes; the end of the text when
// there is none.
size_t SkipQuoted(std::string_view text, size_t pos) {
  char quote = text[pos];
  for (size_t i = pos + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // The escaped character is passed over, so \" does not close the run; after a backslash at
      // the very end the loop stops and the text's size is returned.
      ++i;
      continue;
    }
    if (text[i] == quote) return i + 1;
  }
  return text.size();
}

// The letter must not continue a name: H'1F' matches at its H, but fooH'1F' does not.
bool QuotedNumberAt(std::string_view text, size_t pos) {
  if (pos + 1 >= text.size() || text[pos + 1] != '\'') return false;
  return IsQuotedNumberLetter(text[pos]) && (pos == 0 || !IsNameChar(text[pos - 1]));
}

}  // namespace

bool TGpMacroTable::Add(TGpMacro macro) {
  // FoldCase must be set before the first Add, as keys already stored are not converted. With
  // folding on, Names() gives the upper-case key while the macro keeps its own spelling.
  std::string name = foldCase ? ToUpper(macro.name) : macro.name;
  if (!table.emplace(name, std::move(macro)).second) return false;
  order.push_back(name);
  return true;
}

const TGpMacro* TGpMacroTable::Find(const std::string& name) const {
  // Asked of nearly every statement's word; most programs define few macros.
  if (table.empty()) return nullptr;
  auto it = table.find(foldCase ? ToUpper(name) : name);
  // The pointer stays valid while more macros are added, because unordered_map does not move its
  // elements.
  return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> SplitMacroArguments(std::string_view text) {
  text = text.substr(0, TGpLexer::CommentStart(text));
  std::vector<std::string> args;
  if (Trim(text).empty()) return args;
  size_t start = 0;
  // The extra round at i == text.size() closes the last argument, which has no comma after it.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
      // One less than the run's end, because the loop's ++i follows.
      i = SkipQuoted(text, i) - 1;
      continue;
    }
    if (i == text.size() || text[i] == ',') {
      args.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  // "a,b," gives two arguments and "a,,b" three, the middle one empty; a lone "," leaves one empty
  // argument.
  if (args.size() > 1 && args.back().empty()) args.pop_back();
  return args;
}

// Goes over the line once and does not look again at text it has put in, so an argument that
// spells another parameter's name stays as it is.
std::string SubstituteWords(std::string_view line, const TGpWordMap& words) {
  std::string out;
  out.reserve(line.size());
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ';') {
      out.append(line.substr(i));
      break;
    }
    if (c == '"' || c == '\'' || QuotedNumberAt(line, i)) {
      size_t quote = c == '"' || c == '\'' ? i : i + 1;
      size_t end = SkipQuoted(line, quote);
      out.append(line.substr(i, end - i));
      i = end;
      continue;
    }
    bool nameStart =
        IsNameStart(c) || (c == '.' && i + 1 < line.size() && IsNameStart(line[i + 1]));
    if (IsDigit(c) || (c == '.' && i + 1 < line.size() && IsDigit(line[i + 1]))) {
      // A number: its letters are not a word.
      size_t end = i + 1;
      while (end < line.size() && (IsDigit(line[end]) || IsLetter(line[end]))) ++end;
      out.append(line.substr(i, end - i));
      i = end;
      continue;
    }
    if (!nameStart) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < line.size() && IsNameChar(line[end])) ++end;
    // A dot continues a name, so `reg.lo` is one word and a parameter `reg` is not replaced in it.
    // The match is case-sensitive, and the first pair with the name wins.
    std::string_view word = line.substr(i, end - i);
    const std::string* replacement = nullptr;
    for (const auto& [name, text] : words)
      if (word == name) {
        replacement = &text;
        break;
      }
    if (replacement != nullptr)
      out += *replacement;
    else
      out.append(word);
    i = end;
  }
  return out;
}

namespace {

// The characters that end a line's first word (kEndsLabel) and its next
// (kEndsWord).
constexpr uint8_t kEndsLabel = 1, kEndsWord = 2;
// A colon ends only the first word; a comma, parenthesis or apostrophe only the second. So `x(1)`
// in column 1 is one label, while an indented `IF(x)` gives the operation IF.
constexpr std::array<uint8_t, 256> kWordEnds = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned char c : {' ', '\t', '\r', '\n', ';', '"', '<'}) table[c] = kEndsLabel | kEndsWord;
  table[static_cast<unsigned char>(':')] |= kEndsLabel;
  for (unsigned char c : {',', '(', '\''}) table[c] |= kEndsWord;
  return table;
}();

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
bool Ends(char c, uint8_t which) { return (kWordEnds[static_cast<unsigned char>(c)] & which) != 0; }

}  // namespace

// For "loop: movlw 5" the label is loop, the operation movlw and rest 12. An indented line has an
// empty label; at a comment the operation stays empty and rest is the semicolon's index.
TGpLineWords FirstWords(std::string_view line) {
  TGpLineWords w;
  size_t i = 0;
  auto word = [&]() {
    size_t start = i;
    while (i < line.size() && !Ends(line[i], kEndsWord)) ++i;
    return line.substr(start, i - start);
  };
  if (!line.empty() && !IsBlank(line[0]) && line[0] != ';') {
    size_t start = i;
    // `#include"file"` and `INCLUDE<file>`, written without a space as
    // MPASM took them, end their word at the quote or bracket.
    while (i < line.size() && !Ends(line[i], kEndsLabel)) ++i;
    w.label = line.substr(start, i - start);
    if (i < line.size() && line[i] == ':') ++i;
  }
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i < line.size() && line[i] != ';') w.operation = word();
  while (i < line.size() && IsBlank(line[i])) ++i;
  w.rest = i;
  return w;
}

std::vector<std::string> LocalNames(const std::vector<TGpBodyLine>& body) {
  std::vector<std::string> names;
  for (const TGpBodyLine& l : body) {
    TGpLineWords w = FirstWords(l.text);
    // LOCAL counts only as the operation; in column 1 it would be the label. The length test comes
    // first, so a string is built only for five-character words.
    if (w.operation.size() != 5 || !EqualNoCase(std::string(w.operation), "local")) continue;
    // A name made with #v() is known only where its LOCAL stands.
    for (const std::string& name : SplitMacroArguments(std::string_view(l.text).substr(w.rest)))
      if (!name.empty() && name.find('#') == std::string::npos) names.push_back(name);
  }
  return names;
}

}  // namespace asmlib::gpasm
