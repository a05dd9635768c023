/*
 * Breaks one source line into tokens as they are asked for. ExtractToken first sees whether the
 * last scan can be reused and otherwise calls Scan, which skips blanks and picks a routine by the
 * next character or two. That routine leaves the text in `token`, moves tokenIndex past what it
 * took and returns the kind. Line ends and comments are not stepped over, so asking again there
 * gives the same answer. Code that sets `token` or the position by other means has to call
 * ForgetScan, or a stale result may be handed out.
 */
#include "parse/token.h"

#include <cstring>

#include "common/format.h"
#include "common/run_context.h"
#include "parse/opcode_token.h"

namespace asmlib {

namespace {

// The characters that make a token of their own: "+^|&<>*%/~-(),;\n".
bool IsSingle(char c) {
  switch (c) {
    case '+':
    case '^':
    case '|':
    case '&':
    case '<':
    case '>':
    case '*':
    case '%':
    case '/':
    case '~':
    case '-':
    case '(':
    case ')':
    case ',':
    case ';':
    case '\n':
      return true;
    default:
      return false;
  }
}

// The characters that go on a number after its first: hex digits and
// "xXqQoO$'hH".
bool IsNumberChar(char c) {
  if (IsHexDigit(c)) return true;
  switch (c) {
    case 'x':
    case 'X':
    case 'q':
    case 'Q':
    case 'o':
    case 'O':
    case '$':
    case '\'':
    case 'h':
    case 'H':
      return true;
    default:
      return false;
  }
}

}  // namespace

TToken::TToken(TRunContext* ctx) : TStatement(ctx) {}

TToken::TToken(TRunContext* ctx, const std::string& theLine) : TStatement(ctx) {
  KeepLine(theLine);
}

bool TToken::HoldsComment(const std::string& theLine) {
  TOpcodeToken probe(nullptr, theLine);
  for (;;) {
    tagTokenKind kind = probe.GetToken();
    if (kind == CommentTok) return true;
    if (kind == EofTok) return false;
  }
}

// The remembered scan belongs to the line being dropped; kept, it could answer for the next line
// with the old token's kind and end.
void TToken::Init() {
  ForgetScan();
  TStatement::Init();
  cookStringLiterals = 1;
}

bool TToken::LineStartsWithLabel() const {
  char first = At(0);
  if (IsLetter(first) || IsDigit(first)) return true;
  return first == '$' && IsNameChar(At(1));
}

tagTokenKind TToken::ExtractToken() {
  // Only blanks lie between scanFrom and scanStart, so a scan begun anywhere in that range finds
  // the same token. For "  MOVLW 5" scanned from 0, scanStart is 2 and scanEnd 7, and a return to
  // 0, 1 or 2 is answered from memory. The cook mode must match because it changes the text of a
  // string.
  if (scanFrom >= 0 && tokenIndex >= scanFrom && tokenIndex <= scanStart &&
      cookStringLiterals == scanCook) {
    // `token` still holds what this scan found.
    tokenStart = scanStart;
    tokenIndex = scanEnd;
    return scanKind;
  }
  // Taken before Scan, which moves tokenIndex.
  int16_t from = tokenIndex;
  tagTokenKind kind = Scan();
  // A dot is refused with a message each time it is scanned.
  bool repeatable = !(kind == UnknownTok && At(tokenStart) == '.');
  scanFrom = repeatable ? from : -1;
  scanStart = tokenStart;
  scanEnd = tokenIndex;
  scanKind = kind;
  scanCook = cookStringLiterals;
  return kind;
}

tagTokenKind TToken::Scan() {
  int pos = tokenIndex;
  while (IsBlank(At(pos))) ++pos;
  tokenStart = tokenIndex = static_cast<int16_t>(pos);
  char c = At(pos);
  token.clear();

  // tokenIndex stays on the end, so each further call gives EofTok again.
  if (c == '\0') return EofTok;
  // Most tokens are names: a letter not followed by a quote (which would
  // make it a number's radix, b'101').
  if (IsLetter(c) && At(pos + 1) != '\'') return ScanName(pos);
  if (IsSingle(c)) return ScanSingle(pos);

  if (c == '#') {
    // The '#' stays in the token and the number after it is appended, so #10 yields "#10". Before
    // anything else it is an UnknownTok by itself, and the next scan begins at the character after
    // it.
    token.push_back('#');
    ++pos;
    c = At(pos);
    char lc = LowerCase(c);
    // strchr also finds the terminating NUL of its list, hence the separate test that lc is not
    // '\0'.
    bool quoted = c == '\'' || (std::strchr("abdhoq", lc) && lc != '\0' && At(pos + 1) == '\'');
    bool number = IsDigit(c) || (c == '\\' && IsDigit(At(pos + 1)));
    if (!quoted && !number) {
      tokenIndex = static_cast<int16_t>(pos);
      return UnknownTok;
    }
  }

  // Computed again because c may now be the character after a '#'.
  char lc = LowerCase(c);
  if (c == '\'') {
    token.push_back(c);
    return ScanQuoted(pos + 1);
  }
  if (lc != '\0' && At(pos + 1) == '\'' && std::strchr("abdhoq", lc)) {
    token.push_back(c);
    token.push_back('\'');
    return ScanQuoted(pos + 2);
  }
  if (IsDigit(c) || (c == '\\' && IsDigit(At(pos + 1)))) return ScanNumber(pos);
  if (c == '"') return ScanString(pos + 1);
  // A letter gets here only when a quote follows it and it is no radix letter; the name then ends
  // before the quote.
  if (IsLetter(c) || c == '$') return ScanName(pos);

  if (c == '.') {
    if (ctx && ctx->host && !quiet)
      ctx->host->MessageBox("Dot directive not supported... aborting", "ERROR", TIcon::Exclamation);
    tokenIndex = static_cast<int16_t>(pos + 1);
    return UnknownTok;
  }

  tokenIndex = static_cast<int16_t>(pos + 1);
  return UnknownTok;
}

tagTokenKind TToken::ScanSingle(int pos) {
  const char c = At(pos);
  token.assign(1, c);
  // A ';' or line feed is left unread, so the scan cannot run past it into the comment text.
  if (c != ';' && c != '\n') tokenIndex = static_cast<int16_t>(pos + 1);
  switch (c) {
    case '<':
    case '>':
      // Only the doubled forms << and >> are operators; a lone < or > is an UnknownTok.
      if (At(pos + 1) == c) {
        token.push_back(c);
        tokenIndex = static_cast<int16_t>(pos + 2);
        return BinaryTok;
      }
      return UnknownTok;
    case '~':
      return OnesTok;
    case '-':
      return TwosTok;
    case '(':
      return PushTok;
    case ')':
      return PopTok;
    case ',':
      return SeparatorTok;
    case ';':
      return CommentTok;
    case '\n':
      return EofTok;
    default:
      return BinaryTok;
  }
}

tagTokenKind TToken::ScanName(int pos) {
  const char* line = lineBuffer.data();
  const int size = static_cast<int>(lineBuffer.size());
  int end = pos;
  while (end < size && IsNameChar(line[end])) ++end;
  // Only the significant characters of a name are kept.
  token.assign(line + pos, static_cast<size_t>(end - pos < kNameLength ? end - pos : kNameLength));
  // The whole name is passed over even when `token` keeps only its first kNameLength characters;
  // otherwise the rest would be scanned as a second name.
  tokenIndex = static_cast<int16_t>(end);
  if (end - pos == 1 && line[pos] == '$') return AddressTok;
  // The kind depends on column 1 of the line, not on where this name stands in it.
  return LineStartsWithLabel() ? LabelSymbolTok : SymbolTok;
}

tagTokenKind TToken::ScanQuoted(int pos) {
  // pos is just after the opening quote.
  if (At(pos) == '\'' && At(pos + 1) == '\'') {
    // A doubled quote right after the opening one stands for a quote character, and both are kept:
    // '''' gives a token of four quotes.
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

// Takes characters greedily without checking that they form a number: "0x1F,2" gives "0x1F" and
// stops at the comma. The first is taken untested because it may be a backslash.
tagTokenKind TToken::ScanNumber(int pos) {
  token.push_back(At(pos));
  ++pos;
  for (;;) {
    char c = At(pos);
    if (c == '\0') break;
    if (!IsNumberChar(c)) break;
    token.push_back(c);
    ++pos;
  }
  tokenIndex = static_cast<int16_t>(pos);
  return NumberTok;
}

// When cooked, the outer quotes are dropped and a doubled quote becomes one: "A""B" gives A"B. In
// mode 0 the text is kept as written, quotes included. A string still open at the line end is an
// UnknownTok.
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
