/*
 * Replaces each #v(expression) in a line with its value's decimal digits, in place, from the last
 * one back to the first. Nested ones are thus evaluated before those around them, through the
 * caller's evaluator. A #v( inside double quotes or in the comment is not expanded.
 */
#include "gpasm/hash_v.h"

#include "gpasm/lexer.h"
#include "gpasm/numbers.h"

namespace asmlib::gpasm {

namespace {

// The start of the last "#v(" before `end` outside strings, or npos.
size_t LastHashV(std::string_view line, size_t end) {
  size_t found = std::string_view::npos;
  char quote = 0;
  for (size_t i = 0; i < end; ++i) {
    char c = line[i];
    if (quote != 0) {
      // An escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
      continue;
    }
    if (c == '"') {
      quote = c;
    } else if (c == '#' && i + 2 < end && (line[i + 1] == 'v' || line[i + 1] == 'V') &&
               line[i + 2] == '(') {
      found = i;
    }
  }
  return found;
}

}  // namespace

bool HasHashV(std::string_view line) {
  return line.find('#') != std::string_view::npos &&
         LastHashV(line, line.size()) != std::string_view::npos;
}

bool ExpandHashV(std::string& line, const TGpTextEvaluator& evaluate, TGpDiags& diags) {
  size_t limit = TGpLexer::CommentStart(line);
  for (;;) {
    size_t start = LastHashV(line, limit);
    if (start == std::string::npos) return true;
    // The innermost: no #v( after it, so its first balancing ')' closes it.
    int level = 0;
    size_t close = std::string::npos;
    // Starts at the '(' itself, so the level is 1 before a ')' can lower it.
    for (size_t i = start + 2; i < limit; ++i) {
      if (line[i] == '(') ++level;
      if (line[i] == ')' && --level == 0) {
        close = i;
        break;
      }
    }
    if (close == std::string::npos) {
      diags.push_back({gmSyntaxError, "Syntax error: #v( without its closing parenthesis",
                       static_cast<int>(start)});
      return false;
    }
    std::optional<int32_t> value =
        evaluate(std::string_view(line).substr(start + 3, close - start - 3), diags);
    // On failure the line keeps the replacements already made.
    if (!value) return false;
    std::string digits = DecimalText(*value);
    line.replace(start, close + 1 - start, digits);
    // Keeps the limit at the comment as the text changes length: L#v(1+#v(2)) becomes L#v(1+2),
    // limit 12 - 5 + 1 = 8, then L3.
    limit = limit - (close + 1 - start) + digits.size();
  }
}

}  // namespace asmlib::gpasm
