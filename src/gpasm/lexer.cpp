#include "gpasm/lexer.h"

#include "common/format.h"
#include "gpasm/numbers.h"

namespace asmlib::gpasm {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }
bool IsHex(char c) { return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
int HexValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// The letters that, followed by a quote, start a quoted number.
bool IsQuotedNumberLetter(char c) {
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

struct TOperator {
  const char* text;
  TGpTok kind;
};

// Longest first, so the first match is the token.
constexpr TOperator kOperators[] = {
    {"<<=", TGpTok::ShlAssign}, {">>=", TGpTok::ShrAssign}, {"<<", TGpTok::Shl},
    {">>", TGpTok::Shr},        {"<=", TGpTok::Le},         {">=", TGpTok::Ge},
    {"==", TGpTok::EqEq},       {"!=", TGpTok::NotEq},      {"&&", TGpTok::AndAnd},
    {"||", TGpTok::OrOr},       {"+=", TGpTok::AddAssign},  {"-=", TGpTok::SubAssign},
    {"*=", TGpTok::MulAssign},  {"/=", TGpTok::DivAssign},  {"%=", TGpTok::ModAssign},
    {"&=", TGpTok::AndAssign},  {"|=", TGpTok::OrAssign},   {"^=", TGpTok::XorAssign},
    {"++", TGpTok::Incr},       {"--", TGpTok::Decr},       {"(", TGpTok::LParen},
    {")", TGpTok::RParen},      {"[", TGpTok::LBracket},    {"]", TGpTok::RBracket},
    {",", TGpTok::Comma},       {":", TGpTok::Colon},       {"+", TGpTok::Plus},
    {"-", TGpTok::Minus},       {"*", TGpTok::Star},        {"/", TGpTok::Slash},
    {"%", TGpTok::Percent},     {"<", TGpTok::Lt},          {">", TGpTok::Gt},
    {"&", TGpTok::Amp},         {"|", TGpTok::Pipe},        {"^", TGpTok::Caret},
    {"!", TGpTok::Bang},        {"~", TGpTok::Tilde},       {"=", TGpTok::Assign},
    {"$", TGpTok::Dollar},
};

class TScan {
 public:
  TScan(std::string_view line, int radix, TGpDiags* diags, std::vector<TGpToken>* tokens)
      : line(line), radix(radix), diags(diags), tokens(tokens) {}

  // Scans to the comment or the end; returns where it stopped.
  size_t Run() {
    while (pos < line.size()) {
      char c = line[pos];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
        ++pos;
        continue;
      }
      if (c == ';') break;
      size_t start = pos;
      if (IsQuotedNumberLetter(c) && At(pos + 1) == '\'') {
        QuotedNumber(start);
      } else if (IsNameStart(c) || (c == '.' && IsNameStart(At(pos + 1)))) {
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
    Add(TGpTok::End, pos, pos);
    return pos;
  }

 private:
  char At(size_t i) const { return i < line.size() ? line[i] : '\0'; }

  TGpToken& Add(TGpTok kind, size_t start, size_t end) {
    if (tokens == nullptr) return discard;
    TGpToken& t = tokens->emplace_back();
    t.kind = kind;
    t.column = static_cast<int>(start);
    t.end = static_cast<int>(end);
    t.value = 0;
    t.problem = 0;
    return t;
  }

  void Report(int number, std::string text, size_t column) {
    if (diags != nullptr) diags->push_back({number, std::move(text), static_cast<int>(column)});
  }

  void SyntaxError(size_t start) {
    TGpToken& t = Add(TGpTok::Bad, start, pos);
    t.text = std::string(line.substr(start, pos - start));
    t.problem = gmSyntaxError;
    t.problemText = "Syntax error";
  }

  void Name(size_t start) {
    ++pos;
    while (pos < line.size() && IsNameChar(line[pos])) ++pos;
    TGpToken& t = Add(TGpTok::Name, start, pos);
    t.text = std::string(line.substr(start, pos - start));
  }

  void NumberValue(size_t start, const TGpNumber& number) {
    TGpToken& t = Add(TGpTok::Number, start, pos);
    t.value = number.ok ? number.value : 0;
    t.text = std::string(line.substr(start, pos - start));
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
      NumberValue(start, ConvertDigits(line.substr(digits, pos - digits), 10));
      return;
    }
    while (pos < line.size() && (IsAsciiDigit(line[pos]) || IsAsciiLetter(line[pos]))) ++pos;
    NumberValue(start, ConvertNumberWord(line.substr(start, pos - start), radix));
  }

  void QuotedNumber(size_t start) {
    char kind = line[pos];
    pos += 2;
    size_t close = line.find('\'', pos);
    if (close == std::string_view::npos) {
      pos = line.size();
      SyntaxError(start);
      return;
    }
    std::string_view body = line.substr(pos, close - pos);
    pos = close + 1;
    if ((kind | 0x20) == 'a') {
      // A'c': the character's code, taken as it stands.
      if (body.empty()) {
        SyntaxError(start);
        return;
      }
      TGpToken& t = Add(TGpTok::Number, start, pos);
      t.value = static_cast<unsigned char>(body[0]);
      t.text = std::string(line.substr(start, pos - start));
      return;
    }
    TGpNumber number = ConvertQuotedNumber(kind, body);
    if (!number.ok && (kind | 0x20) == 'd') {
      // A decimal with a foreign character does not scan as a number at all.
      SyntaxError(start);
      return;
    }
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
        while (n < 2 && IsOctal(At(pos))) {
          v = v * 8 + (At(pos) - '0');
          ++pos;
          ++n;
        }
        value = v;
      } else if (e == 'x' && IsHex(At(pos + 2)) && IsHex(At(pos + 3))) {
        value = HexValue(At(pos + 2)) * 16 + HexValue(At(pos + 3));
        pos += 4;
      }
    } else if (c != '\0' && c != '\'' && c != '"' && static_cast<unsigned char>(c) < 0x80) {
      value = static_cast<unsigned char>(c);
      ++pos;
    }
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
    t.text = std::string(line.substr(start, pos - start));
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
        int v = e - '0', n = 1;
        while (n < 3 && IsOctal(At(pos))) {
          v = v * 8 + (At(pos) - '0');
          ++pos;
          ++n;
        }
        bytes.push_back(static_cast<char>(v));
      } else if (e == 'x' && IsHex(At(pos))) {
        int v = HexValue(At(pos++));
        if (IsHex(At(pos))) v = v * 16 + HexValue(At(pos++));
        bytes.push_back(static_cast<char>(v));
      } else {
        bytes.push_back(e);
      }
    }
    if (!closed) Report(gmMissingQuote, "Missing quote", start);
    TGpToken& t = Add(TGpTok::String, start, pos);
    t.text = std::move(bytes);
  }

  void Operator(size_t start) {
    for (const TOperator& op : kOperators) {
      std::string_view text(op.text);
      if (line.substr(pos, text.size()) == text) {
        pos += text.size();
        Add(op.kind, start, pos);
        return;
      }
    }
    ++pos;
    TGpToken& t = Add(TGpTok::Bad, start, pos);
    t.text = std::string(1, line[start]);
    t.problem = gmIllegalCharacter;
    t.problemText = Format("Illegal character '%c'", line[start]);
  }

  std::string_view line;
  int radix;
  TGpDiags* diags;
  std::vector<TGpToken>* tokens;
  TGpToken discard;  // the token being made when only the extent is wanted
  size_t pos = 0;
};

}  // namespace

bool IsNameStart(char c) {
  return IsAsciiLetter(c) || c == '_' || c == '?' || c == '@' || c == '#' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameChar(char c) { return IsNameStart(c) || IsAsciiDigit(c) || c == '.'; }

const char* Spelling(TGpTok kind) {
  for (const TOperator& op : kOperators)
    if (op.kind == kind) return op.text;
  switch (kind) {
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

void TGpLexer::Scan(std::string_view line, int radix, TGpDiags& diags,
                    std::vector<TGpToken>& tokens) {
  tokens.clear();
  TScan(line, radix, &diags, &tokens).Run();
}

size_t TGpLexer::CommentStart(std::string_view line) {
  return TScan(line, 16, nullptr, nullptr).Run();
}

}  // namespace asmlib::gpasm
