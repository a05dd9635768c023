/*
 * Keeps the texts of #define directives and puts them in place of their names in later statements.
 * A directive's operand is parsed into a name, parameters and a body, and the body is stored as
 * plain text, to be scanned anew at each use with the radix the caller passes. Substitution comes
 * in two forms over the same table: one splices tokens and recurses into each replacement, the
 * other rewrites the raw text in rounds until a round changes nothing. Both report through the
 * caller's diagnostics, return false on failure and are bounded, so that a name standing for
 * itself ends in an error.
 */
#include "gpasm/defines.h"

#include <algorithm>

#include "common/format.h"
#include "gpasm/macros.h"

namespace asmlib::gpasm {

namespace {

// Deeper substitutions are a name that stands for itself, directly or not;
// a statement that grows beyond kMaxTokens is refused the same way.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxTokens = 65536;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trim(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// Reads a name at `pos`; empty when none starts there.
std::string ReadName(const std::string& text, size_t& pos) {
  // `pos` stays where it was when no name is read, so callers test for an empty result and can
  // report that position.
  size_t start = pos;
  if (pos < text.size() && (IsNameStart(text[pos]) || (text[pos] == '.' && pos + 1 < text.size() &&
                                                       IsNameStart(text[pos + 1])))) {
    ++pos;
    while (pos < text.size() && IsNameChar(text[pos])) ++pos;
  }
  return text.substr(start, pos - start);
}

void SkipBlanks(const std::string& text, size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

std::string UnclosedDefineText(const std::string& name) {
  return Format(
      "The text of \"%s\" ends inside a string: a #define ends at its first ';', in "
      "quotes too",
      name.c_str());
}

}  // namespace

bool TGpDefines::DefineFromText(const std::string& operand, TGpDiags& diags) {
  // The comment starts at the first ';', in quotes too: gpasm reads a
  // #define's line that way.
  std::string text = operand.substr(0, operand.find(';'));
  // Offsets in `text` are also offsets in `operand`, since only the tail was cut; the columns
  // reported below rely on that.
  size_t pos = 0;
  SkipBlanks(text, pos);
  if (pos == text.size()) {
    diags.push_back({gmMissingArgument, "Missing argument(s)", -1});
    return false;
  }
  size_t nameColumn = pos;
  std::string name = ReadName(text, pos);
  // A name must end at a blank, at '(' or at the end of the text; anything else glued to it is a
  // syntax error at the name's column.
  if (name.empty() || (pos < text.size() && !IsBlank(text[pos]) && text[pos] != '(')) {
    diags.push_back({gmSyntaxError, "Syntax error", static_cast<int>(nameColumn)});
    return false;
  }
  TGpDefine define;
  // The '(' must touch the name to open a parameter list: "F(x) x+1" has one parameter, while "F
  // (x)" has none and the body "(x)".
  if (pos < text.size() && text[pos] == '(') {
    define.hasParams = true;
    ++pos;
    SkipBlanks(text, pos);
    // No parameters at all, F(): defined, though no call of it reads.
    const bool none = pos < text.size() && text[pos] == ')';
    if (none) ++pos;
    while (!none) {
      SkipBlanks(text, pos);
      std::string param = ReadName(text, pos);
      SkipBlanks(text, pos);
      // Catches an empty place, as after the comma in "F(a,)", and a list that is never closed, as
      // in "F(a"; past this test text[pos] is a real character.
      if (param.empty() || pos == text.size()) {
        diags.push_back({gmSyntaxError, "Syntax error", static_cast<int>(pos)});
        return false;
      }
      define.params.push_back(param);
      if (text[pos] == ')') {
        ++pos;
        break;
      }
      if (text[pos] != ',') {
        diags.push_back({gmSyntaxError, "Syntax error", static_cast<int>(pos)});
        return false;
      }
      ++pos;
    }
  }
  // Without parameters the body may be empty; the name is then defined and vanishes from
  // statements that use it.
  define.body = Trim(text.substr(pos));
  // A text macro with parameters has a text, as gpasm reads it.
  if (define.hasParams && define.body.empty()) {
    diags.push_back({gmSyntaxError, "Syntax error: a #define with parameters needs a text",
                     static_cast<int>(pos)});
    return false;
  }
  if (!Define(name, std::move(define))) {
    diags.push_back({gmRedefined,
                     Format("\"%s\" is defined already and cannot be defined again", name.c_str()),
                     static_cast<int>(nameColumn)});
    return false;
  }
  return true;
}

bool TGpDefines::Define(const std::string& name, TGpDefine define) {
  const std::string key = Key(name);
  // emplace leaves an existing entry alone, so the first definition stands and neither the marks
  // nor `order` change on a refusal.
  if (!table.emplace(key, std::move(define)).second) return false;
  if (!key.empty()) {
    // Both cases of the character are marked, so these marks hold however the name is written when
    // case is folded.
    const auto mark = [this](char c, uint8_t which) {
      for (char k : {c, LowerCase(c), UpperCase(c)}) ends[static_cast<unsigned char>(k)] |= which;
    };
    mark(key.front(), kFirst);
    mark(key.back(), kLast);
    // One bit for each length: a name of 5 characters sets bit 5. Lengths from 63 up share bit 63,
    // which keeps the shift inside the 64-bit type.
    lengths |= uint64_t{1} << std::min<size_t>(key.size(), 63);
  }
  order.push_back(key);
  return true;
}

bool TGpDefines::Undefine(const std::string& name) {
  const std::string key = Key(name);
  // The marks in `ends` and `lengths` stay, because other names may share them. A stale mark costs
  // a needless lookup at most, as Find still asks the table.
  if (table.erase(key) == 0) return false;
  for (auto it = order.begin(); it != order.end(); ++it)
    if (*it == key) {
      // Define pushes a key only when it is new to the table, so one removal is enough; the loop
      // must stop here because erase invalidates `it`.
      order.erase(it);
      break;
    }
  return true;
}

// The result points into the table and must not be used after its name is undefined.
const TGpDefine* TGpDefines::Find(const std::string& name) const {
  if (!MayBeDefined(name)) return nullptr;
  if (foldCase) {
    auto it = table.find(ToUpper(name));
    return it == table.end() ? nullptr : &it->second;
  }
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

bool TGpDefines::Expand(std::vector<TGpToken>& tokens, size_t from, int radix,
                        TGpDiags& diags) const {
  if (table.empty() || tokens.empty()) return true;
  // Most statements hold no name that could be defined: no pass over them.
  const auto holdsOne = std::any_of(
      tokens.begin() + static_cast<std::ptrdiff_t>(std::min(from, tokens.size())), tokens.end(),
      [this](const TGpToken& t) { return t.Is(TGpTok::Name) && MayBeDefined(t.text); });
  if (!holdsOne) return true;
  // The End token stays last.
  return ExpandFrom(tokens, from, tokens.size() - 1, radix, 0, diags);
}

// Works on the tokens from `from` up to but not including `end`. On failure, substitutions already
// made stay in `tokens`, so the caller should drop the statement.
bool TGpDefines::ExpandFrom(std::vector<TGpToken>& tokens, size_t from, size_t end, int radix,
                            int depth, TGpDiags& diags) const {
  size_t i = from;
  while (i < end) {
    const TGpToken& t = tokens[i];
    const TGpDefine* define = t.Is(TGpTok::Name) && MayBeDefined(t.text) ? Find(t.text) : nullptr;
    if (define == nullptr) {
      ++i;
      continue;
    }
    // With "#define A A+1", each replacement holds A again and recurses one level deeper, until
    // this test stops it at depth 32.
    if (depth >= kMaxDepth) {
      diags.push_back({gmSubstitutionTooDeep,
                       Format("Substitution of \"%s\" nests too deep", t.text.c_str()), t.column});
      return false;
    }
    const int column = t.column, columnEnd = t.end;
    size_t callEnd = i + 1;  // one past the last token replaced
    std::vector<std::vector<TGpToken>> args;
    if (define->hasParams) {
      // Without an argument list the name is left alone.
      if (callEnd >= end || !tokens[callEnd].Is(TGpTok::LParen)) {
        ++i;
        continue;
      }
      size_t j = callEnd + 1;
      // Commas and parentheses inside nested parentheses belong to the argument: F((1,2),3) has
      // the two arguments (1,2) and 3.
      int level = 0;
      args.emplace_back();
      for (;; ++j) {
        if (j >= end) {
          diags.push_back({gmSyntaxError, "Syntax error", column});
          return false;
        }
        const TGpToken& a = tokens[j];
        if (level == 0 && a.Is(TGpTok::RParen)) break;
        if (level == 0 && a.Is(TGpTok::Comma)) {
          args.emplace_back();
          continue;
        }
        if (a.Is(TGpTok::LParen)) ++level;
        if (a.Is(TGpTok::RParen)) --level;
        args.back().push_back(a);
      }
      callEnd = j + 1;
      // F() collects one empty argument, not zero, so emptiness is tested along with the count; an
      // empty argument is reported as missing even when there are too many.
      bool anyEmpty = false;
      for (const auto& a : args) anyEmpty = anyEmpty || a.empty();
      if (args.size() < define->params.size() || anyEmpty) {
        diags.push_back({gmMissingArgument, "Missing argument(s)", column});
        return false;
      }
      if (args.size() > define->params.size()) {
        diags.push_back({gmTooManyArguments, "Too many arguments", column});
        return false;
      }
    }
    // A text that ends inside a string (#define T "a;b" is cut at the ';')
    // would run on to the end of the line where gpasm puts it in, comment
    // and all: refused rather than read differently.
    TGpDiags bodyDiags;
    std::vector<TGpToken> body = TGpLexer::Scan(define->body, radix, bodyDiags);
    if (!bodyDiags.empty()) {
      diags.push_back({0, UnclosedDefineText(tokens[i].text), column});
      return false;
    }
    body.pop_back();  // its End
    std::vector<TGpToken> replacement;
    replacement.reserve(body.size());
    for (TGpToken& b : body) {
      // Parameters match by exact spelling. Arguments go in as bare tokens, with no parentheses
      // added: for F(x) with the body x*x, F(1+2) becomes 1+2*1+2. They are copied, not moved,
      // since a parameter may occur several times.
      size_t p = 0;
      while (p < define->params.size() && !(b.Is(TGpTok::Name) && b.text == define->params[p])) ++p;
      if (p < define->params.size())
        replacement.insert(replacement.end(), args[p].begin(), args[p].end());
      else
        replacement.push_back(std::move(b));
    }
    // Replaced tokens take the position of the name in the statement, so later messages point at
    // what was written there rather than into the body.
    for (TGpToken& r : replacement) {
      r.column = column;
      r.end = columnEnd;
    }
    // The arguments were not expanded when collected; names in them are replaced here together
    // with those of the body.
    if (!ExpandFrom(replacement, 0, replacement.size(), radix, depth + 1, diags)) return false;
    // The depth limit alone would not hold a chain in which each text names the next one twice, as
    // that doubles at every level.
    if (tokens.size() + replacement.size() > kMaxTokens) {
      diags.push_back({gmSubstitutionTooDeep,
                       Format("Substitution of \"%s\" grows too long", tokens[i].text.c_str()),
                       column});
      return false;
    }
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                 tokens.begin() + static_cast<std::ptrdiff_t>(callEnd));
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), replacement.begin(),
                  replacement.end());
    // With i = 2, callEnd = 6, end = 10 and 3 new tokens, 4 go and 3 come: `end` becomes 9 and `i`
    // moves to 5.
    end = end - (callEnd - i) + replacement.size();
    // The replacement is fully expanded already, so it is skipped. A name at its end is therefore
    // not joined with a '(' that follows the call.
    i += replacement.size();
  }
  return true;
}

// Keeps the spacing of what it does not replace. Each round rescans the whole text, so a name from
// a replacement can take an argument list that follows it: with G standing for F, G(1) becomes
// F(1), which the next round expands.
bool TGpDefines::ExpandText(std::string& text, int radix, TGpDiags& diags) const {
  if (table.empty()) return true;
  for (int round = 0; round < kMaxDepth; ++round) {
    TGpDiags ignored;  // the statement's own scan reports the text's problems
    const std::vector<TGpToken> tokens = TGpLexer::Scan(text, radix, ignored);
    std::string out;
    // Offset in `text` up to which `out` is settled, whether copied or replaced.
    size_t copied = 0;
    for (size_t i = 0; !tokens[i].Is(TGpTok::End); ++i) {
      const TGpDefine* define = tokens[i].Is(TGpTok::Name) ? Find(tokens[i].text) : nullptr;
      if (define == nullptr) continue;
      const size_t start = static_cast<size_t>(tokens[i].column);
      size_t stop = static_cast<size_t>(tokens[i].end);
      std::string replacement = define->body;
      TGpDiags bodyDiags;
      TGpLexer::Scan(define->body, radix, bodyDiags);
      if (!bodyDiags.empty()) {
        diags.push_back({0, UnclosedDefineText(tokens[i].text), tokens[i].column});
        return false;
      }
      if (define->hasParams) {
        // NAME(a, b): the arguments as written, at the commas of level 0.
        if (!tokens[i + 1].Is(TGpTok::LParen)) continue;
        std::vector<std::string> args;
        // Arguments are cut out by offsets, blanks included: in "F(a, b)" the first runs from 2 to
        // 3 and the second, " b", from 4 to 6.
        size_t argStart = static_cast<size_t>(tokens[i + 1].end);
        int level = 0;
        size_t j = i + 2;
        for (;; ++j) {
          const TGpToken& a = tokens[j];
          if (a.Is(TGpTok::End)) {
            diags.push_back({gmSyntaxError, "Syntax error", tokens[i].column});
            return false;
          }
          const bool last = level == 0 && a.Is(TGpTok::RParen);
          if (last || (level == 0 && a.Is(TGpTok::Comma))) {
            args.push_back(text.substr(argStart, static_cast<size_t>(a.column) - argStart));
            argStart = static_cast<size_t>(a.end);
            if (last) break;
            continue;
          }
          if (a.Is(TGpTok::LParen)) ++level;
          if (a.Is(TGpTok::RParen)) --level;
        }
        if (args.size() != define->params.size()) {
          const bool few = args.size() < define->params.size();
          diags.push_back({few ? gmMissingArgument : gmTooManyArguments,
                           few ? "Missing argument(s)" : "Too many arguments", tokens[i].column});
          return false;
        }
        TGpWordMap words;
        for (size_t p = 0; p < args.size(); ++p) words.emplace_back(define->params[p], args[p]);
        replacement = SubstituteWords(define->body, words);
        stop = static_cast<size_t>(tokens[j].end);
        // Goes on after the closing parenthesis. Names inside the arguments wait for the next
        // round; replaced now, they would start before `copied` and the length start - copied
        // would wrap.
        i = j;
      }
      out.append(text, copied, start - copied);
      out += replacement;
      copied = stop;
    }
    // A replaced name ends at offset 1 or later, so 0 means this round found nothing and the text
    // is final.
    if (copied == 0) return true;
    out.append(text, copied, std::string::npos);
    text = std::move(out);
  }
  // Reached when all 32 rounds replaced something; a chain needs one last round without a
  // replacement to succeed.
  diags.push_back({gmSubstitutionTooDeep, "Substitution nests too deep", -1});
  return false;
}

}  // namespace asmlib::gpasm
