/*
 * Decides from the first statement of a source whether it begins like a gpasm program, and words
 * the notes that say so. GpasmSyntaxHint picks out the operation, past a label if there is one,
 * and tests it with IsGpasmOnly. The line and word it returns fill either note, which the caller
 * has to print.
 */
#include "syntax_hint.h"

#include <array>
#include <cctype>
#include <sstream>
#include <string_view>

namespace picmac {

namespace {

bool IsGpasmOnly(std::string_view word) {
  static constexpr std::array<std::string_view, 6> kWords = {"LIST",     "PROCESSOR", "#INCLUDE",
                                                             "__CONFIG", "CBLOCK",    "RADIX"};
  std::string upper(word);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view w : kWords)
    if (upper == w) return true;
  return false;
}

}  // namespace

std::optional<SyntaxHint> GpasmSyntaxHint(std::istream& source) {
  std::string text;
  // Blank and comment-only lines go through continue, which still advances the count, so the hint
  // holds the line's real number, from 1.
  for (int line = 1; std::getline(source, text); ++line) {
    std::string code = text.substr(0, text.find(';'));
    std::istringstream words(code);
    std::string first, second;
    if (!(words >> first)) continue;
    words >> second;
    // A word in column 1 is a label, unless it is #include.
    const bool inColumnOne = !code.empty() && code[0] != ' ' && code[0] != '\t';
    // __CONFIG has eight characters too, so the # is what singles out #INCLUDE.
    const bool isInclude = first.size() == 8 && first[0] == '#' && IsGpasmOnly(first);
    if ((!inColumnOne || isInclude) && IsGpasmOnly(first)) return SyntaxHint{line, first};
    // After a label, as in "start LIST", the second word is the operation; a lone label leaves it
    // empty, which matches nothing.
    if (inColumnOne && !isInclude && IsGpasmOnly(second)) return SyntaxHint{line, second};
    return std::nullopt;
  }
  return std::nullopt;
}

std::string SyntaxHintNote(const std::string& path, const SyntaxHint& hint) {
  return "picmac: note: " + path + ":" + std::to_string(hint.line) + ": '" + hint.word +
         "' is a statement of the gpasm syntax; if this is a program for gpasm, assemble it "
         "with --syntax=gpasm\n";
}

std::string FirstContactNote(const std::string& path, const SyntaxHint& hint) {
  return "picmac: note: " + path + ":" + std::to_string(hint.line) + ": '" + hint.word +
         "' is a statement of the gpasm syntax; reading the source in the gpasm syntax "
         "(--syntax=picmac reads it in picmac's own)\n";
}

}  // namespace picmac
