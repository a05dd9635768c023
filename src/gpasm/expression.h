// Expressions of the gpasm syntax: parsed into a tree, then evaluated on
// 32-bit values.  Precedence, tightest first: one unary operator (- + ~ !
// HIGH LOW UPPER) before a primary; * / %; + -; << >>; the comparisons;
// & | ^ (one level); &&; ||; and = loosest.  Every binary level associates
// left to right.
//
// The tree keeps what the directives that read more than a value need: a
// top-level a-b of __BADRAM, NAME=VALUE of CONFIG, a string of DT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gpasm/diagnostic.h"
#include "gpasm/lexer.h"

namespace asmlib::gpasm {

// An offset of the PIC18's extended set, [k], is a Unary node whose op is
// LBracket: its value is k's.
enum class TGpNodeKind : uint8_t { Number, Name, String, Dollar, Unary, Binary };

struct TGpNode {
  TGpNodeKind kind = TGpNodeKind::Number;
  TGpTok op = TGpTok::End;  // Unary and Binary; Unary HIGH/LOW/UPPER use Name
  int32_t value = 0;        // Number
  std::string text;         // Name; String (decoded); Unary: the keyword
  int column = 0;
  int left = -1, right = -1;  // children: Unary has left only
};

// An expression's nodes; `root` is -1 for an empty tree.
struct TGpExpr {
  std::vector<TGpNode> nodes;
  int root = -1;

  bool Empty() const { return root < 0; }
  const TGpNode& Root() const { return nodes[static_cast<size_t>(root)]; }
  const TGpNode& At(int index) const { return nodes[static_cast<size_t>(index)]; }
  bool IsString() const { return !Empty() && Root().kind == TGpNodeKind::String; }
  bool IsName() const { return !Empty() && Root().kind == TGpNodeKind::Name; }
  // An offset in brackets, [k], as the whole expression (parentheses
  // around it leave no trace).
  bool IsOffset() const {
    return !Empty() && Root().kind == TGpNodeKind::Unary && Root().op == TGpTok::LBracket;
  }
  // Whether the subtree at `index` holds $.
  bool HoldsDollar(int index) const;
  // The subtree at `index` as an expression of its own.
  TGpExpr Subtree(int index) const;
};

// Parses expressions from a statement's tokens.
class TGpParser {
 public:
  explicit TGpParser(const std::vector<TGpToken>& tokens, size_t start = 0)
      : tokens(tokens), pos(start) {}

  // Parses one expression from the current token; stops before the first
  // token that cannot continue it (a comma, a colon, the end).  On a syntax
  // error returns an empty tree and adds a diagnostic.
  TGpExpr Parse(TGpDiags& diags);
  // The same into `e`, whose storage is used again; false on an error.
  bool ParseInto(TGpExpr& e, TGpDiags& diags);

  size_t Position() const { return pos; }
  void SetPosition(size_t p) { pos = p; }
  const TGpToken& Current() const { return tokens[pos < tokens.size() ? pos : tokens.size() - 1]; }
  bool AtEnd() const { return Current().Is(TGpTok::End); }
  // Takes the current token when it is of `kind`.
  bool Accept(TGpTok kind);
  // Whether [k] is an operand (the PIC18's extended set); when it is not,
  // a '[' is an illegal character.
  void AllowOffsets(bool allow) { offsets = allow; }

 private:
  int Expression(TGpExpr& e);
  int Primary(TGpExpr& e);
  int Add(TGpExpr& e, TGpNode node);
  void Fail();

  const std::vector<TGpToken>& tokens;
  size_t pos;
  bool failed = false;
  bool tooDeep = false;  // the failure: parentheses past the limit
  bool offsets = false;
  int depth = 0;
  TGpDiags numberProblems;  // numbers with a foreign character: 0, and reported
};

// Where an expression's names get their values.
class TGpSymbolSource {
 public:
  virtual ~TGpSymbolSource() = default;
  // The value of `name`, or nothing when it is not defined (yet).
  virtual std::optional<int32_t> Lookup(const std::string& name) const = 0;
};

enum class TGpEvalStatus : uint8_t { Ok, Undefined, Error };

struct TGpValue {
  int32_t value = 0;
  TGpEvalStatus status = TGpEvalStatus::Ok;
  std::string undefinedName;  // the first name without a value
  TGpDiag error;              // when status is Error
  bool Ok() const { return status == TGpEvalStatus::Ok; }
};

// Evaluates `e`; `dollar` is the value of $ (the address being assembled).
// A string stands for its character when it has at most one ("" is 0).
TGpValue Evaluate(const TGpExpr& e, const TGpSymbolSource& symbols, int32_t dollar);
TGpValue EvaluateNode(const TGpExpr& e, int node, const TGpSymbolSource& symbols, int32_t dollar);

// The 32-bit arithmetic of one binary operator (wrapping; shifts by 32 or
// more, or by a negative count, give 0, or -1 for a negative value shifted
// right).  `ok` is false for a division by zero.
int32_t ApplyBinary(TGpTok op, int32_t l, int32_t r, bool& ok);

// The text of a tree, with every number in hexadecimal and every name as it
// stands; names `resolved` gives a value for are written as that value.
std::string ExprText(const TGpExpr& e, const TGpSymbolSource* resolved = nullptr,
                     std::optional<int32_t> dollar = std::nullopt);

}  // namespace asmlib::gpasm
