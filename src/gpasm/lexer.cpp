/*
 * Splits one line of assembler source into tokens and finds where its comment begins. The Scan
 * overloads and CommentStart each build a short-lived TScan whose Run looks at the byte under pos,
 * using a class table built at compile time, and hands over to the scanner for that kind of token.
 * That scanner moves pos past its text and adds one token, so pos and the token count are the
 * state they share. Malformed text still becomes a token, with the problem noted in it, and
 * scanning goes on; an unclosed string goes to the diagnostics instead. The token list finishes
 * with an End token.
 */
#include "gpasm/lexer.h"

#include <array>

#include "common/format.h"
#include "gpasm/numbers.h"

namespace asmlib::gpasm {

namespace {

constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctal(char c) { return IsDigitOf(c, 8); }
bool IsHex(char c) { return IsDigitOf(c, 16); }

// A radix letter before a quoted number (H'1F', B'0101').
constexpr bool QuotedNumberLetter(char c) {
  switch (c | 0x20) {
    case 'a':
    case 'b':
    case 'd':
    case 'h':
    case 'o':
    case 'q':
      return IsAsciiLetter(c);
    default:
      return false;
  }
}

// The classes of a character: it starts a name, goes on in one, is blank
// between tokens, or may start a quoted number.
constexpr uint8_t kStarts = 1, kGoesOn = 2, kBlank = 4, kQuotedLetter = 8;

// Loops with an int so that the test for 0x80 and above holds whether or not char is signed; those
// bytes start names, which lets UTF-8 letters appear in them.
constexpr std::array<uint8_t, 256> NameClasses() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    char ch = static_cast<char>(c);
    bool starts =
        IsAsciiLetter(ch) || ch == '_' || ch == '?' || ch == '@' || ch == '#' || c >= 0x80;
    if (starts) classes[static_cast<size_t>(c)] = kStarts | kGoesOn;
    // Digits and '.' continue a name but do not start one here; Run lets a '.' begin a name only
    // after looking at the byte behind it.
    if (IsAsciiDigit(ch) || ch == '.') classes[static_cast<size_t>(c)] = kGoesOn;
    // Or-ed in rather than assigned, because these letters must keep their name bits: H is a
    // quoted-number letter in H'1F' but an ordinary name start in HERE.
    if (QuotedNumberLetter(ch)) classes[static_cast<size_t>(c)] |= kQuotedLetter;
  }
  for (unsigned char c : {' ', '\t', '\r', '\n', '\f', '\v'}) classes[c] = kBlank;
  return classes;
}

constexpr std::array<uint8_t, 256> kNameClasses = NameClasses();

// The cast to unsigned char matters: where char is signed, a byte such as 0xD1 would otherwise be
// a negative index.
bool NameStarts(char c) { return (kNameClasses[static_cast<unsigned char>(c)] & kStarts) != 0; }
bool NameGoesOn(char c) { return (kNameClasses[static_cast<unsigned char>(c)] & kGoesOn) != 0; }

// An unknown character comes back unchanged with known set to false, and the callers then try the
// octal and hex forms themselves.
char ControlEscape(char c, bool& known) {
  known = true;
  switch (c) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    case '\\':
    case '?':
    case '\'':
    case '"':
      return c;
    default:
      known = false;
      return c;
  }
}

// The operator that starts at `text` (not empty), and its length; End when
// no operator does.  Longer spellings win.
TGpTok OperatorAt(std::string_view text, size_t& length) {
  // A missing neighbour reads as '\0', which continues no operator, so an operator at the end of
  // the line needs no case of its own.
  char next = text.size() > 1 ? text[1] : '\0';
  char third = text.size() > 2 ? text[2] : '\0';
  // Two characters is the assumed length; the branches for one or three characters set their own
  // before returning. For "<<=" the third character gives 3, for "<<1" the 2 stands, and for "<1"
  // it drops to 1.
  length = 2;
  switch (text[0]) {
    case '<':
      if (next == '<') {
        if (third == '=') {
          length = 3;
          return TGpTok::ShlAssign;
        }
        return TGpTok::Shl;
      }
      if (next == '=') return TGpTok::Le;
      length = 1;
      return TGpTok::Lt;
    case '>':
      if (next == '>') {
        if (third == '=') {
          length = 3;
          return TGpTok::ShrAssign;
        }
        return TGpTok::Shr;
      }
      if (next == '=') return TGpTok::Ge;
      length = 1;
      return TGpTok::Gt;
    case '=':
      if (next == '=') return TGpTok::EqEq;
      length = 1;
      return TGpTok::Assign;
    case '!':
      if (next == '=') return TGpTok::NotEq;
      length = 1;
      return TGpTok::Bang;
    case '&':
      if (next == '&') return TGpTok::AndAnd;
      if (next == '=') return TGpTok::AndAssign;
      length = 1;
      return TGpTok::Amp;
    case '|':
      if (next == '|') return TGpTok::OrOr;
      if (next == '=') return TGpTok::OrAssign;
      length = 1;
      return TGpTok::Pipe;
    case '+':
      if (next == '=') return TGpTok::AddAssign;
      if (next == '+') return TGpTok::Incr;
      length = 1;
      return TGpTok::Plus;
    case '-':
      if (next == '=') return TGpTok::SubAssign;
      if (next == '-') return TGpTok::Decr;
      length = 1;
      return TGpTok::Minus;
    case '*':
      if (next == '=') return TGpTok::MulAssign;
      length = 1;
      return TGpTok::Star;
    case '/':
      if (next == '=') return TGpTok::DivAssign;
      length = 1;
      return TGpTok::Slash;
    case '%':
      if (next == '=') return TGpTok::ModAssign;
      length = 1;
      return TGpTok::Percent;
    case '^':
      if (next == '=') return TGpTok::XorAssign;
      length = 1;
      return TGpTok::Caret;
    default:
      break;
  }
  length = 1;
  switch (text[0]) {
    case '(':
      return TGpTok::LParen;
    case ')':
      return TGpTok::RParen;
    case '[':
      return TGpTok::LBracket;
    case ']':
      return TGpTok::RBracket;
    case ',':
      return TGpTok::Comma;
    case ':':
      return TGpTok::Colon;
    case '~':
      return TGpTok::Tilde;
    case '$':
      return TGpTok::Dollar;
    default:
      // Zero length, not the End kind alone, is what tells Operator that the character is illegal.
      length = 0;
      return TGpTok::End;
  }
}

// Scans a single line, once: pos and count start at zero and Run does not reset them. The line is
// only viewed, so its buffer must live until Run returns. Both diags and tokens may be null, in
// which case the same scanning takes place but nothing is kept.
class TScan {
 public:
  TScan(std::string_view line, int radix, TGpDiags* diags, std::vector<TGpToken>* tokens)
      : line(line), radix(radix), diags(diags), tokens(tokens) {}

  // Scans to the comment or the end; returns where it stopped.
  size_t Run() {
    while (pos < line.size()) {
      char c = line[pos];
      const uint8_t classes = kNameClasses[static_cast<unsigned char>(c)];
      if ((classes & kBlank) != 0) {
        ++pos;
        continue;
      }
      // Reached only between tokens, so a ';' inside a quoted string or character has already been
      // consumed and does not start a comment.
      if (c == ';') break;
      size_t start = pos;
      // Must come before the name test, since these letters also start names; otherwise B'0101'
      // would split into the name B and a character constant.
      if ((classes & kQuotedLetter) != 0 && At(pos + 1) == '\'') {
        QuotedNumber(start);
      } else if ((classes & kStarts) != 0 || (c == '.' && NameStarts(At(pos + 1)))) {
        // A '.' gets here only when a name start follows: ".org" is a name, ".12" goes to Number,
        // and a '.' before anything else falls through to Operator.
        Name(start);
      } else if (IsAsciiDigit(c) || (c == '.' && IsAsciiDigit(At(pos + 1)))) {
        Number(start);
      } else if (c == '\'') {
        Character(start);
      } else if (c == '"') {
        String(start);
      } else {
        Operator(start);
      }
    }
    // End is empty and sits at the comment or at the line's end, so a blank line still yields one
    // token.
    Add(TGpTok::End, pos, pos);
    // Drops what a longer earlier line left in a reused vector: with 6 old tokens and 4 new ones,
    // the last 2 go.
    if (tokens != nullptr) tokens->resize(count);
    return pos;
  }

 private:
  // Lookahead past the end yields '\0', so callers can peek several characters ahead without
  // checking bounds.
  char At(size_t i) const { return i < line.size() ? line[i] : '\0'; }

  // The next token; the tokens of the line before keep their storage.
  TGpToken& Add(TGpTok kind, size_t start, size_t end) {
    // Callers fill in the returned token without caring whether it is kept. The reference is good
    // only until the next Add, as emplace_back may move the tokens.
    if (tokens == nullptr) return discard;
    TGpToken& t = count < tokens->size() ? (*tokens)[count] : tokens->emplace_back();
    ++count;
    t.kind = kind;
    t.column = static_cast<int>(start);
    t.end = static_cast<int>(end);
    // A reused slot still holds a token of the earlier line, so the fields callers set only
    // sometimes must be cleared, or an old problem would reappear on a good token.
    t.value = 0;
    t.text.clear();
    t.problem = 0;
    t.problemText.clear();
    return t;
  }

  void Report(int number, std::string text, size_t column) {
    if (diags != nullptr) diags->push_back({number, std::move(text), static_cast<int>(column)});
  }

  // Call it with pos already past the faulty text: the token covers start up to pos, and scanning
  // resumes there.
  void SyntaxError(size_t start) {
    TGpToken& t = Add(TGpTok::Bad, start, pos);
    t.text.assign(line.substr(start, pos - start));
    t.problem = gmSyntaxError;
    t.problemText = "Syntax error";
  }

  void Name(size_t start) {
    // The first character was accepted by Run, so it is skipped unchecked.
    ++pos;
    while (pos < line.size() && NameGoesOn(line[pos])) ++pos;
    TGpToken& t = Add(TGpTok::Name, start, pos);
    t.text.assign(line.substr(start, pos - start));
  }

  // A failed conversion still gives a Number token, with value 0 and the offending character named
  // in its problem text.
  void NumberValue(size_t start, const TGpNumber& number) {
    TGpToken& t = Add(TGpTok::Number, start, pos);
    t.value = number.ok ? number.value : 0;
    t.text.assign(line.substr(start, pos - start));
    if (!number.ok) {
      t.problem = gmBadNumber;
      t.problemText = Format("Illegal character '%c' in numeric constant", number.badChar);
    }
  }

  void Number(size_t start) {
    if (line[pos] == '.') {
      // .nnn: decimal whatever the radix.
      ++pos;
      size_t digits = pos;
      while (pos < line.size() && IsAsciiDigit(line[pos])) ++pos;
      // The dot is left out of the conversion but stays in the token's text: ".12" has the value
      // 12 and the text ".12".
      NumberValue(start, ConvertDigits(line.substr(digits, pos - digits), 10));
      return;
    }
    while (pos < line.size() && (IsAsciiDigit(line[pos]) || IsAsciiLetter(line[pos]))) ++pos;
    // Letters are taken along with the digits, so a word like 1Fh or 0x1F reaches the conversion
    // whole, and the radix plays no part in where the token ends.
    NumberValue(start, ConvertNumberWord(line.substr(start, pos - start), radix));
  }

  void QuotedNumber(size_t start) {
    char kind = line[pos];
    pos += 2;
    size_t close = line.find('\'', pos);
    if (close == std::string_view::npos) {
      // Without a closing quote the rest of the line, any ';' included, becomes one Bad token.
      pos = line.size();
      SyntaxError(start);
      return;
    }
    std::string_view body = line.substr(pos, close - pos);
    // Moved past the closing quote before any check, so that the error tokens below cover the
    // whole constant and scanning resumes after it.
    pos = close + 1;
    if ((kind | 0x20) == 'a') {
      // A'c': the character's code, taken as it stands; an escape is its
      // backslash, two characters are no number.
      if (body.empty() || (body.size() > 1 && !(body.size() == 2 && body[0] == '\\'))) {
        SyntaxError(start);
        return;
      }
      TGpToken& t = Add(TGpTok::Number, start, pos);
      // With an escape, body[0] is the backslash: A'\n' gives 92, whereas '\n' without the letter
      // gives 10.
      t.value = static_cast<unsigned char>(body[0]);
      t.text.assign(line.substr(start, pos - start));
      return;
    }
    TGpNumber number = ConvertQuotedNumber(kind, body);
    if (!number.ok && (kind | 0x20) == 'd') {
      // A decimal with a foreign character does not scan as a number at all.
      SyntaxError(start);
      return;
    }
    // An empty body has no offending character for NumberValue to name, so it is a syntax error
    // instead.
    if (!number.ok && body.empty()) {
      SyntaxError(start);
      return;
    }
    NumberValue(start, number);
  }

  // 'c', with the escapes \a \b \f \n \r \t \v \\ \? \' \", \0, \0oo and
  // \xhh; anything else is a syntax error.
  void Character(size_t start) {
    ++pos;
    // -1 marks that nothing valid was read; 0 cannot serve, since '\0' is a valid constant with
    // that value.
    int value = -1;
    char c = At(pos);
    if (c == '\\') {
      char e = At(pos + 1);
      bool known = false;
      char control = ControlEscape(e, known);
      if (known) {
        value = static_cast<unsigned char>(control);
        pos += 2;
      } else if (e == '0') {
        pos += 2;
        int v = 0, n = 0;
        // Up to two octal digits follow the 0: '\012' goes 0, 1, 1 * 8 + 2 = 10, and the largest,
        // '\077', is 63.
        while (n < 2 && IsOctal(At(pos))) {
          v = v * 8 + DigitValue(At(pos));
          ++pos;
          ++n;
        }
        value = v;
      } else if (e == 'x' && IsHex(At(pos + 2)) && IsHex(At(pos + 3))) {
        // Exactly two hex digits are needed here, unlike in strings: '\x4A' is 4 * 16 + 10 = 74,
        // while '\x4' leaves value at -1 and is refused.
        value = DigitValue(At(pos + 2)) * 16 + DigitValue(At(pos + 3));
        pos += 4;
      }
    } else if (c != '\0' && c != '\'' && c != '"') {
      // A byte outside ASCII is its own value, as in a Latin-1 source
      // (`'\xD1'` for an N with tilde); a UTF-8 character is two bytes,
      // refused as 'ab' is.
      value = static_cast<unsigned char>(c);
      ++pos;
    }
    // Catches both an unreadable character and extra ones: in 'ab' the value is set, but pos
    // stands on b rather than on the quote. An empty '' also lands here, and its second quote is
    // taken as the closing one.
    if (value < 0 || At(pos) != '\'') {
      // Resynchronise after the closing quote, if the line has one.
      size_t close = line.find('\'', pos);
      pos = close == std::string_view::npos ? line.size() : close + 1;
      SyntaxError(start);
      return;
    }
    ++pos;
    TGpToken& t = Add(TGpTok::Number, start, pos);
    t.value = value;
    t.text.assign(line.substr(start, pos - start));
  }

  // "...", with the escapes of characters plus \ooo (up to three octal
  // digits) and \xh or \xhh; any other escaped character stands for itself.
  // A string without its closing quote runs to the end of the line.
  void String(size_t start) {
    ++pos;
    std::string bytes;
    bool closed = false;
    while (pos < line.size()) {
      char c = line[pos];
      if (c == '"') {
        ++pos;
        closed = true;
        break;
      }
      // A backslash that is the last character of the line has nothing to escape and is kept as
      // itself.
      if (c != '\\' || pos + 1 >= line.size()) {
        bytes.push_back(c);
        ++pos;
        continue;
      }
      char e = line[pos + 1];
      pos += 2;
      bool known = false;
      char control = ControlEscape(e, known);
      if (known) {
        bytes.push_back(control);
      } else if (IsOctal(e)) {
        // The first digit is already in e, so n starts at 1. "\101" goes 1, 8, 65, the letter A.
        // Three digits can reach 511, and the cast below keeps the low byte, so "\777" stores
        // 0xFF.
        int v = DigitValue(e), n = 1;
        while (n < 3 && IsOctal(At(pos))) {
          v = v * 8 + DigitValue(At(pos));
          ++pos;
          ++n;
        }
        bytes.push_back(static_cast<char>(v));
      } else if (e == 'x' && IsHex(At(pos))) {
        // The second digit is optional: "\x4A" stores 74 and "\x4" stores 4. With no hex digit
        // after it, the x falls to the last branch and stands for itself.
        int v = DigitValue(At(pos++));
        if (IsHex(At(pos))) v = v * 16 + DigitValue(At(pos++));
        bytes.push_back(static_cast<char>(v));
      } else {
        bytes.push_back(e);
      }
    }
    // The problem goes straight to the diagnostics, and the token remains an ordinary String with
    // what was read.
    if (!closed) Report(gmMissingQuote, "Missing quote", start);
    TGpToken& t = Add(TGpTok::String, start, pos);
    // Holds the decoded bytes without quotes, unlike names and numbers, whose text is the source
    // spelling; column and end still give the extent in the source.
    t.text = std::move(bytes);
  }

  void Operator(size_t start) {
    size_t length = 0;
    TGpTok kind = OperatorAt(line.substr(pos), length);
    if (length > 0) {
      pos += length;
      // Operator tokens carry only their kind and extent; their text stays empty.
      Add(kind, start, pos);
      return;
    }
    // An illegal character must still be stepped over, or Run would meet it again without end.
    ++pos;
    TGpToken& t = Add(TGpTok::Bad, start, pos);
    t.text.assign(1, line[start]);
    t.problem = gmIllegalCharacter;
    t.problemText = Format("Illegal character '%c'", line[start]);
  }

  std::string_view line;
  int radix;
  TGpDiags* diags;
  std::vector<TGpToken>* tokens;
  TGpToken discard;  // the token being made when only the extent is wanted
  size_t pos = 0;
  // Kept apart from tokens->size(), which may still include tokens of an earlier line until Run
  // trims the vector.
  size_t count = 0;  // tokens made
};

}  // namespace

// False for '.', although Run accepts a name such as ".org" by looking at the next character too.
bool IsNameStart(char c) { return NameStarts(c); }

bool IsNameChar(char c) { return NameGoesOn(c); }

bool IsQuotedNumberLetter(char c) { return QuotedNumberLetter(c); }

// Operators give their source spelling and the other kinds a word for use in messages; Bad, which
// has no case, gives "?". The results are string literals, so callers need not free them.
const char* Spelling(TGpTok kind) {
  switch (kind) {
    case TGpTok::ShlAssign:
      return "<<=";
    case TGpTok::ShrAssign:
      return ">>=";
    case TGpTok::Shl:
      return "<<";
    case TGpTok::Shr:
      return ">>";
    case TGpTok::Le:
      return "<=";
    case TGpTok::Ge:
      return ">=";
    case TGpTok::EqEq:
      return "==";
    case TGpTok::NotEq:
      return "!=";
    case TGpTok::AndAnd:
      return "&&";
    case TGpTok::OrOr:
      return "||";
    case TGpTok::AddAssign:
      return "+=";
    case TGpTok::SubAssign:
      return "-=";
    case TGpTok::MulAssign:
      return "*=";
    case TGpTok::DivAssign:
      return "/=";
    case TGpTok::ModAssign:
      return "%=";
    case TGpTok::AndAssign:
      return "&=";
    case TGpTok::OrAssign:
      return "|=";
    case TGpTok::XorAssign:
      return "^=";
    case TGpTok::Incr:
      return "++";
    case TGpTok::Decr:
      return "--";
    case TGpTok::LParen:
      return "(";
    case TGpTok::RParen:
      return ")";
    case TGpTok::LBracket:
      return "[";
    case TGpTok::RBracket:
      return "]";
    case TGpTok::Comma:
      return ",";
    case TGpTok::Colon:
      return ":";
    case TGpTok::Plus:
      return "+";
    case TGpTok::Minus:
      return "-";
    case TGpTok::Star:
      return "*";
    case TGpTok::Slash:
      return "/";
    case TGpTok::Percent:
      return "%";
    case TGpTok::Lt:
      return "<";
    case TGpTok::Gt:
      return ">";
    case TGpTok::Amp:
      return "&";
    case TGpTok::Pipe:
      return "|";
    case TGpTok::Caret:
      return "^";
    case TGpTok::Bang:
      return "!";
    case TGpTok::Tilde:
      return "~";
    case TGpTok::Assign:
      return "=";
    case TGpTok::Dollar:
      return "$";
    case TGpTok::End:
      return "end of line";
    case TGpTok::Name:
      return "name";
    case TGpTok::Number:
      return "number";
    case TGpTok::String:
      return "string";
    default:
      return "?";
  }
}

std::vector<TGpToken> TGpLexer::Scan(std::string_view line, int radix, TGpDiags& diags) {
  std::vector<TGpToken> tokens;
  tokens.reserve(8);
  TScan(line, radix, &diags, &tokens).Run();
  return tokens;
}

// Refills the caller's vector in place, so one vector can serve many lines; afterwards it holds
// this line's tokens alone. Diagnostics are appended to those already in diags.
void TGpLexer::Scan(std::string_view line, int radix, TGpDiags& diags,
                    std::vector<TGpToken>& tokens) {
  TScan(line, radix, &diags, &tokens).Run();
}

// Runs the full scan so that quoting is respected: for `db "a;b" ; x` it returns 9, not 5. With no
// comment the result is the line's length. The radix of 16 is arbitrary here, as it affects values
// but not where tokens end.
size_t TGpLexer::CommentStart(std::string_view line) {
  return TScan(line, 16, nullptr, nullptr).Run();
}

// Increment and decrement count as assignments too, although no right-hand side is implied by
// their spelling.
bool IsAssignment(TGpTok t) {
  switch (t) {
    case TGpTok::Assign:
    case TGpTok::AddAssign:
    case TGpTok::SubAssign:
    case TGpTok::MulAssign:
    case TGpTok::DivAssign:
    case TGpTok::ModAssign:
    case TGpTok::ShlAssign:
    case TGpTok::ShrAssign:
    case TGpTok::AndAssign:
    case TGpTok::OrAssign:
    case TGpTok::XorAssign:
    case TGpTok::Incr:
    case TGpTok::Decr:
      return true;
    default:
      return false;
  }
}

}  // namespace asmlib::gpasm
