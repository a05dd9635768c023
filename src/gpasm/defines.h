// The text macros of the gpasm syntax, #define NAME[(p1, ...)] [text]:
// every later occurrence of NAME as a word is replaced by its text, the
// arguments of a parameterised one standing in for the parameters word by
// word, without parentheses (with #define ADD(a,b) a+b, ADD(2,3)*2 is
// 2+3*2).  The replacement is scanned again, so names in it are replaced
// too.  Substitution works on the scanned tokens of a statement: strings
// and character constants are never looked into.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/format.h"
#include "gpasm/diagnostic.h"
#include "gpasm/lexer.h"

namespace asmlib::gpasm {

struct TGpDefine {
  bool hasParams = false;
  std::vector<std::string> params;
  std::string body;
};

class TGpDefines {
 public:
  // Reads the operand text of #define (everything after the directive
  // word, comment removed) and defines its name.  Returns false with a
  // diagnostic when the text is malformed or the name is taken.
  bool DefineFromText(const std::string& text, TGpDiags& diags);
  bool Define(const std::string& name, TGpDefine define);
  bool Undefine(const std::string& name);
  const TGpDefine* Find(const std::string& name) const;
  // Names in any case from now on (-i).
  void FoldCase(bool on) { foldCase = on; }
  bool Empty() const { return table.empty(); }
  size_t Size() const { return table.size(); }
  // The names in definition order, for the listing's table.
  const std::vector<std::string>& Names() const { return order; }

  // Replaces each defined name among `tokens` from index `from` on with its
  // expansion.  Returns false, with a diagnostic, when an expansion nests
  // too deep (a name that names itself) or a call's arguments are
  // malformed.
  bool Expand(std::vector<TGpToken>& tokens, size_t from, int radix, TGpDiags& diags) const;
  // The same on text, for a reader that needs the text itself (a macro
  // call's arguments, which gpasm splits after the substitution): `text`
  // with each defined name, and each call of a parameterised one, replaced
  // by its text.  Strings, character constants and the comment are left as
  // they are.
  bool ExpandText(std::string& text, int radix, TGpDiags& diags) const;

 private:
  std::string Key(const std::string& name) const { return foldCase ? ToUpper(name) : name; }
  bool ExpandFrom(std::vector<TGpToken>& tokens, size_t from, size_t end, int radix, int depth,
                  TGpDiags& diags) const;

  std::unordered_map<std::string, TGpDefine> table;
  bool foldCase = false;
  std::vector<std::string> order;
  // Whether `name` could be one defined: its first and last characters and
  // its length are those of a name defined now or before.  Most names of a
  // line are turned away by this without hashing them.
  bool MayBeDefined(const std::string& name) const {
    return !name.empty() && (lengths >> std::min<size_t>(name.size(), 63) & 1) != 0 &&
           (ends[static_cast<unsigned char>(name.front())] & kFirst) != 0 &&
           (ends[static_cast<unsigned char>(name.back())] & kLast) != 0;
  }
  // The characters in either case, for -i; bit 63 of the lengths stands for
  // 63 and all longer.
  static constexpr uint8_t kFirst = 1, kLast = 2;
  std::array<uint8_t, 256> ends{};
  uint64_t lengths = 0;
};

}  // namespace asmlib::gpasm
