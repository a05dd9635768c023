// The scanner of the gpasm syntax: one statement's text into tokens, up to
// its comment.  Numbers are converted in the current radix as they are
// scanned; characters and strings are decoded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gpasm/diagnostic.h"

namespace asmlib::gpasm {

enum class TGpTok : uint8_t {
  End,
  Name,
  Number,  // also a character constant, 'a' or A'a'
  String,
  Dollar,
  LParen,
  RParen,
  LBracket,
  RBracket,
  Comma,
  Colon,
  Plus,
  Minus,
  Star,
  Slash,
  Percent,
  Shl,
  Shr,
  Lt,
  Gt,
  Le,
  Ge,
  EqEq,
  NotEq,
  Amp,
  Pipe,
  Caret,
  AndAnd,
  OrOr,
  Bang,
  Tilde,
  Assign,
  AddAssign,
  SubAssign,
  MulAssign,
  DivAssign,
  ModAssign,
  ShlAssign,
  ShrAssign,
  AndAssign,
  OrAssign,
  XorAssign,
  Incr,
  Decr,
  Bad,  // a character no token starts with, or a malformed constant
};

struct TGpToken {
  TGpTok kind = TGpTok::End;
  int column = 0;  // first character, 0-based
  int end = 0;     // one past the last character
  int32_t value = 0;
  // Name: the name as written; String: the decoded bytes; Number and Bad:
  // the token's text as written; an operator's spelling is Spelling(kind).
  std::string text;
  // What is wrong with a Bad token, or with a Number that has a foreign
  // character (its value is then 0); reported by whoever reads the token
  // as a value, so that a word read as text (LIST P=16F84A) raises nothing.
  int problem = 0;
  std::string problemText;
  bool Is(TGpTok k) const { return kind == k; }
};

// The operator's spelling, for messages.
const char* Spelling(TGpTok kind);

// Whether `t` assigns a variable: =, +=, ..., ++, --.
bool IsAssignment(TGpTok t);

// Name characters: a name starts with a letter, '_', '?', '@', '#', a byte
// from 0x80 up, or a '.' followed by one of these; it goes on with these,
// digits and '.'.
bool IsNameStart(char c);
bool IsNameChar(char c);
// The letters that, followed by a quote, start a quoted number (H'1F').
bool IsQuotedNumberLetter(char c);

class TGpLexer {
 public:
  // The tokens of `line` up to its comment, ending with an End token at the
  // comment (or the end of the line).  A string without its closing quote
  // adds a warning to `diags`.
  static std::vector<TGpToken> Scan(std::string_view line, int radix, TGpDiags& diags);
  // The same into `tokens`, whose storage is used again.
  static void Scan(std::string_view line, int radix, TGpDiags& diags,
                   std::vector<TGpToken>& tokens);

  // Where the comment of `line` starts: its first ';' outside a string or a
  // character constant; line.size() when it has none.
  static size_t CommentStart(std::string_view line);
};

}  // namespace asmlib::gpasm
