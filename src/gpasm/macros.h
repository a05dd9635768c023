// Macros of the gpasm syntax: their definitions, the splitting of a call's
// arguments, and the substitution of parameters and LOCAL names into the
// body's lines.  Substitution is word by word, as text: the argument stands
// for the parameter wherever the parameter is a whole word outside strings,
// character constants and the comment.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace asmlib::gpasm {

struct TGpBodyLine {
  std::string text;
  int line = 0;  // where it stands in the file that defines the macro
};

struct TGpMacro {
  std::string name;
  std::vector<std::string> params;
  std::vector<TGpBodyLine> body;
  std::string file;  // the file that defines it
  int line = 0;      // its MACRO line
};

// The macros of a run by name (names are case-sensitive).
class TGpMacroTable {
 public:
  // False when the name is taken.
  bool Add(TGpMacro macro);
  const TGpMacro* Find(const std::string& name) const;
  size_t Size() const { return table.size(); }
  // Names in any case from now on (-i).
  void FoldCase(bool on) { foldCase = on; }
  const std::vector<std::string>& Names() const { return order; }

 private:
  std::unordered_map<std::string, TGpMacro> table;
  std::vector<std::string> order;
  bool foldCase = false;
};

// The arguments of a macro call, split at the commas that stand outside
// strings and character constants (also inside parentheses: (1,2) is two
// arguments), each without its surrounding blanks.  One trailing comma
// adds no argument; nothing at all is no argument.
std::vector<std::string> SplitMacroArguments(std::string_view text);

using TGpWordMap = std::vector<std::pair<std::string, std::string>>;

// `line` with each whole word that `words` names replaced by its text;
// strings, character constants and the comment are left as they are.
std::string SubstituteWords(std::string_view line, const TGpWordMap& words);

// The names a body declares with LOCAL (its "local a, b" lines), in order.
std::vector<std::string> LocalNames(const std::vector<TGpBodyLine>& body);

// The first word of a line and where the rest begins, for the readers that
// look at a line before it is scanned (a macro body, a false block).
// The words are views into the line given.
struct TGpLineWords {
  std::string_view label;      // the word in column 1, up to a colon
  std::string_view operation;  // the next word
  size_t rest = 0;             // where the operands start
};
TGpLineWords FirstWords(std::string_view line);

}  // namespace asmlib::gpasm
