#include "parse/token.h"

#include <cstring>

#include "common/run_context.h"

namespace asmlib {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool IsNameChar(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '.' || c == ':';
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == ':'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

TToken::TToken(TRunContext* ctx) : ctx(ctx) { InitToken(); }

TToken::TToken(TRunContext* ctx, const std::string& theLine) : ctx(ctx) {
  InitToken();
  lineBuffer = theLine.substr(0, kLineLength);
}

void TToken::InitToken() {
  lineBuffer.clear();
  tokenIndex = 0;
  tokenStart = 0;
  parseStatus = stOk;
  token.clear();
  cookStringLiterals = 1;
}

void TToken::Init() { InitToken(); }

void TToken::SetSource(const std::string& theLine) {
  Init();
  lineBuffer = theLine.substr(0, kLineLength);
}

bool TToken::LineStartsWithLabel() const {
  char first = At(0);
  if (IsLetter(first) || IsDigit(first)) return true;
  return first == '$' && IsNameChar(At(1));
}

tagTokenKind TToken::ExtractToken() {
  int pos = tokenIndex;
  while (IsBlank(At(pos))) ++pos;
  tokenStart = tokenIndex = static_cast<int16_t>(pos);
  char c = At(pos);
  token.clear();

  static const char kSingles[] = "+^|&<>*%/~-(),;\n";
  if (c == '\0' || std::strchr(kSingles, c) != nullptr) {
    if (c == '\0') return EofTok;
    token.assign(1, c);
    if (c != ';' && c != '\n') tokenIndex = static_cast<int16_t>(pos + 1);
    switch (c) {
      case '<':
      case '>':
        if (At(pos + 1) == c) {
          token.push_back(c);
          tokenIndex = static_cast<int16_t>(pos + 2);
          return BinaryTok;
        }
        return UnknownTok;
      case '~': return OnesTok;
      case '-': return TwosTok;
      case '(': return PushTok;
      case ')': return PopTok;
      case ',': return SeparatorTok;
      case ';': return CommentTok;
      case '\n': return EofTok;
      default: return BinaryTok;
    }
  }

  if (c == '#') {
    token.push_back('#');
    ++pos;
    c = At(pos);
    char lc = Lower(c);
    bool quoted = c == '\'' || (std::strchr("abdhoq", lc) && lc != '\0' && At(pos + 1) == '\'');
    bool number = IsDigit(c) || (c == '\\' && IsDigit(At(pos + 1)));
    if (!quoted && !number) {
      tokenIndex = static_cast<int16_t>(pos);
      return UnknownTok;
    }
  }

  char lc = Lower(c);
  if (c == '\'') {
    token.push_back(c);
    return ScanQuoted(pos + 1);
  }
  if (lc != '\0' && std::strchr("abdhoq", lc) && At(pos + 1) == '\'') {
    token.push_back(c);
    token.push_back('\'');
    return ScanQuoted(pos + 2);
  }
  if (IsDigit(c) || (c == '\\' && IsDigit(At(pos + 1)))) return ScanNumber(pos);
  if (c == '"') return ScanString(pos + 1);

  if (IsLetter(c) || c == '$') {
    int length = 0;
    while (IsNameChar(At(pos))) {
      if (length < kNameLength) token.push_back(At(pos));
      ++length;
      ++pos;
    }
    tokenIndex = static_cast<int16_t>(pos);
    if (token == "$") return AddressTok;
    return LineStartsWithLabel() ? LabelSymbolTok : SymbolTok;
  }

  if (c == '.') {
    if (ctx && ctx->host)
      ctx->host->MessageBox("Dot directive not supported... aborting", "ERROR", TIcon::Exclamation);
    tokenIndex = static_cast<int16_t>(pos + 1);
    return UnknownTok;
  }

  tokenIndex = static_cast<int16_t>(pos + 1);
  return UnknownTok;
}

tagTokenKind TToken::ScanQuoted(int pos) {
  // pos is just after the opening quote.
  if (At(pos) == '\'' && At(pos + 1) == '\'') {
    token.push_back('\'');
    ++pos;
  }
  if (At(pos) == '\0' || At(pos) == '\n') {
    tokenIndex = static_cast<int16_t>(pos);
    return UnknownTok;
  }
  token.push_back(At(pos));
  ++pos;
  while (At(pos) != '\'' && At(pos) != '\n' && At(pos) != '\0') token.push_back(At(pos++));
  if (At(pos) == '\'') {
    token.push_back('\'');
    tokenIndex = static_cast<int16_t>(pos + 1);
    return NumberTok;
  }
  tokenIndex = static_cast<int16_t>(pos);
  return UnknownTok;
}

tagTokenKind TToken::ScanNumber(int pos) {
  token.push_back(At(pos));
  ++pos;
  for (;;) {
    char c = At(pos);
    if (c == '\0') break;
    if (!IsHexDigit(c) && !std::strchr("xXqQoO$'hH", c)) break;
    token.push_back(c);
    ++pos;
  }
  tokenIndex = static_cast<int16_t>(pos);
  return NumberTok;
}

tagTokenKind TToken::ScanString(int pos) {
  if (cookStringLiterals == 0) token.push_back('"');
  for (;;) {
    char c = At(pos);
    if (c == '\0' || c == '\n') {
      tokenIndex = static_cast<int16_t>(pos);
      return UnknownTok;
    }
    if (c == '"') {
      if (At(pos + 1) == '"') {
        token.push_back('"');
        if (cookStringLiterals == 0) token.push_back('"');
        pos += 2;
        continue;
      }
      if (cookStringLiterals == 0) token.push_back('"');
      tokenIndex = static_cast<int16_t>(pos + 1);
      return LiteralTok;
    }
    token.push_back(c);
    ++pos;
  }
}

}  // namespace asmlib
