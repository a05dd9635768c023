/*
 * Parses operand expressions from tokens into a flat array of nodes, evaluates them as 32-bit
 * integers and writes them back as text. Nodes refer to their operands by index, and operands are
 * added before their operator, so a parsed tree's root is its last node. ParseInto handles the two
 * commonest shapes itself and leaves the rest to Expression, which keeps explicit stacks.
 * Evaluation, text output and copying recurse over the finished tree. A successful parse leaves
 * `pos` on the first token after the expression, for the caller to judge.
 */
#include "gpasm/expression.h"

#include <string_view>

#include "common/format.h"

namespace asmlib::gpasm {

namespace {

// The binary operators by level, loosest first.

int LevelOf(TGpTok op) {
  // A higher level binds tighter. '&', '|' and '^' share one level below the comparisons, so a & b
  // == c is a & (b == c), and a | b & c is (a | b) & c, unlike C. The -1 for other tokens is how
  // the parser sees that an expression has ended.
  switch (op) {
    case TGpTok::Assign:
      return 0;
    case TGpTok::OrOr:
      return 1;
    case TGpTok::AndAnd:
      return 2;
    case TGpTok::Amp:
    case TGpTok::Pipe:
    case TGpTok::Caret:
      return 3;
    case TGpTok::Lt:
    case TGpTok::Gt:
    case TGpTok::Le:
    case TGpTok::Ge:
    case TGpTok::EqEq:
    case TGpTok::NotEq:
      return 4;
    case TGpTok::Shl:
    case TGpTok::Shr:
      return 5;
    case TGpTok::Plus:
    case TGpTok::Minus:
      return 6;
    case TGpTok::Star:
    case TGpTok::Slash:
    case TGpTok::Percent:
      return 7;
    default:
      return -1;
  }
}

// Parentheses deeper than this (gpasm's parser takes a little less), and
// expressions of more nodes, are refused.
constexpr int kMaxDepth = 10000;
// Bounds the recursion of the functions that walk a parsed tree. Plain parentheses add no nodes,
// which is why depth has a limit of its own.
constexpr size_t kMaxNodes = 4096;

bool IsUnaryKeyword(const std::string& name) {
  // Length and first letter turn most symbol names away before a full comparison; this runs for
  // each name the parser meets.
  if (name.size() < 3 || name.size() > 5) return false;
  switch (name[0] | 0x20) {
    case 'h':
      return EqualNoCase(name, "HIGH");
    case 'l':
      return EqualNoCase(name, "LOW");
    case 'u':
      return EqualNoCase(name, "UPPER");
    default:
      return false;
  }
}

// Says what may follow a unary operator. HIGH, LOW and UPPER are Name tokens too and pass here, so
// Expression excludes them separately.
bool StartsPrimary(const TGpToken& t) {
  switch (t.kind) {
    case TGpTok::Number:
    case TGpTok::Name:
    case TGpTok::String:
    case TGpTok::Dollar:
    case TGpTok::LParen:
      return true;
    default:
      return false;
  }
}

TGpValue Failure(int number, std::string text, int column) {
  TGpValue v;
  v.status = TGpEvalStatus::Error;
  v.error = {number, std::move(text), column};
  return v;
}

// Walks the tree operands first. It holds references to the expression and the symbols and must
// not outlive them; Evaluate and EvaluateNode use it as a temporary within one call.
class TEvaluator {
 public:
  TEvaluator(const TGpExpr& e, const TGpSymbolSource& symbols, int32_t dollar)
      : e(e), symbols(symbols), dollar(dollar) {}

  TGpValue Eval(int index) {
    const TGpNode& n = e.At(index);
    switch (n.kind) {
      case TGpNodeKind::Number:
        return Value(n.value);
      case TGpNodeKind::Dollar:
        return Value(dollar);
      case TGpNodeKind::String:
        // One character is its code, none is 0 (as gpasm takes it, but for
        // a quirk that depends on where in the file its LIST stands);
        // more is no value.
        if (n.text.size() > 1)
          return Failure(gmIllegalArgument, Format("Illegal argument: \"%s\"", n.text.c_str()),
                         n.column);
        return Value(n.text.empty() ? 0 : static_cast<unsigned char>(n.text[0]));
      case TGpNodeKind::Name: {
        std::optional<int32_t> v = symbols.Lookup(n.text);
        if (v) return Value(*v);
        TGpValue u;
        u.status = TGpEvalStatus::Undefined;
        u.undefinedName = n.text;
        return u;
      }
      case TGpNodeKind::Unary: {
        TGpValue a = Eval(n.left);
        // An Undefined operand goes on through the operator with its status and name kept; the
        // value computed for it means nothing.
        if (a.status == TGpEvalStatus::Error) return a;
        a.value = Unary(n, a.value);
        return a;
      }
      case TGpNodeKind::Binary: {
        // The parser takes '=' as an operator, but it has no value. Refusing it before the
        // operands are evaluated puts this error ahead of any inside them.
        if (n.op == TGpTok::Assign)
          return Failure(gmIllegalCharacter, "Illegal character '='", n.column);
        TGpValue l = Eval(n.left);
        if (l.status == TGpEvalStatus::Error) return l;
        // The right side is evaluated even when the left is undefined, so an error wins over an
        // undefined name: with x unknown, x + 1/0 reports the division. For the same reason && and
        // || do not short-circuit, and 0 && 1/0 is an error.
        TGpValue r = Eval(n.right);
        if (r.status == TGpEvalStatus::Error) return r;
        if (l.status == TGpEvalStatus::Undefined) return l;
        if (r.status == TGpEvalStatus::Undefined) return r;
        bool ok = true;
        int32_t v = ApplyBinary(n.op, l.value, r.value, ok);
        if (!ok) return Failure(gmDivideByZero, "Divide by zero", n.column);
        return Value(v);
      }
    }
    return Value(0);
  }

 private:
  static TGpValue Value(int32_t v) {
    TGpValue value;
    value.value = v;
    return value;
  }

  static int32_t Unary(const TGpNode& n, int32_t v) {
    // Negation is done unsigned, where it wraps: INT32_MIN gives itself instead of a signed
    // overflow.
    uint32_t u = static_cast<uint32_t>(v);
    switch (n.op) {
      case TGpTok::Minus:
        return static_cast<int32_t>(0u - u);
      case TGpTok::Plus:
        return v;
      case TGpTok::Tilde:
        return static_cast<int32_t>(~u);
      case TGpTok::Bang:
        return v == 0 ? 1 : 0;
      // An offset's brackets only group.
      case TGpTok::LBracket:
        return v;
      default:
        break;
    }
    // Keyword operators carry the op Name and are told apart by their text. For 0x123456, UPPER
    // gives 0x12, HIGH 0x34 and LOW 0x56.
    if (EqualNoCase(n.text, "HIGH")) return static_cast<int32_t>((u >> 8) & 0xFF);
    if (EqualNoCase(n.text, "UPPER")) return static_cast<int32_t>((u >> 16) & 0xFF);
    return static_cast<int32_t>(u & 0xFF);  // LOW
  }

  const TGpExpr& e;
  const TGpSymbolSource& symbols;
  int32_t dollar;
};

void AppendQuoted(std::string& out, const std::string& bytes) {
  out.push_back('"');
  for (char c : bytes) {
    // Where char is signed, bytes from 0x80 up would be negative and reach AppendHex
    // sign-extended.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
      out += "\\x";
      AppendHex(out, u, 2);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

// The cast writes a negative value as its 32-bit pattern, so a number's text never starts with a
// minus sign.
void AppendNumber(std::string& out, int32_t value) {
  out += "0x";
  AppendHex(out, static_cast<uint32_t>(value), 1);
}

// Puts parentheses around each binary operation, so the text keeps its grouping whatever
// precedence its reader uses: a+b*c becomes (a+(b*c)).
void AppendText(std::string& out, const TGpExpr& e, int index, const TGpSymbolSource* resolved,
                std::optional<int32_t> dollar) {
  const TGpNode& n = e.At(index);
  switch (n.kind) {
    case TGpNodeKind::Number:
      AppendNumber(out, n.value);
      return;
    case TGpNodeKind::Dollar:
      if (dollar)
        AppendNumber(out, *dollar);
      else
        out.push_back('$');
      return;
    case TGpNodeKind::String:
      AppendQuoted(out, n.text);
      return;
    case TGpNodeKind::Name: {
      std::optional<int32_t> v;
      // With no symbol source, or for a name the source does not know, the name itself is written.
      if (resolved != nullptr) v = resolved->Lookup(n.text);
      if (v)
        AppendNumber(out, *v);
      else
        out += n.text;
      return;
    }
    case TGpNodeKind::Unary:
      if (n.op == TGpTok::LBracket) {
        out.push_back('[');
        AppendText(out, e, n.left, resolved, dollar);
        out.push_back(']');
        return;
      }
      // For HIGH, LOW and UPPER the op is Name and the text holds the keyword as the source
      // spelled it.
      out += n.op == TGpTok::Name ? n.text : std::string(Spelling(n.op));
      out.push_back('(');
      AppendText(out, e, n.left, resolved, dollar);
      out.push_back(')');
      return;
    case TGpNodeKind::Binary: {
      out.push_back('(');
      AppendText(out, e, n.left, resolved, dollar);
      out += Spelling(n.op);
      // A right operand that begins with an operator (a unary one, a
      // negative number) stays apart from this one: "+ +" is no "++".
      const size_t right = out.size();
      // A binary right operand starts with '(', so the space below is for unary ones: a+-b comes
      // out as (a+ -(b)).
      AppendText(out, e, n.right, resolved, dollar);
      if (right < out.size() && std::string_view("+-!~").find(out[right]) != std::string_view::npos)
        out.insert(right, 1, ' ');
      out.push_back(')');
      return;
    }
  }
}

// The operands must be in e.nodes already, since they are passed as indices. A unary operation has
// -1 for `right`, which the tree walks read as no operand.
int AddOperation(TGpExpr& e, bool binary, TGpTok op, std::string text, int column, int left,
                 int right) {
  TGpNode& node = e.nodes.emplace_back();
  node.kind = binary ? TGpNodeKind::Binary : TGpNodeKind::Unary;
  node.op = op;
  node.text = std::move(text);
  node.column = column;
  node.left = left;
  node.right = right;
  return static_cast<int>(e.nodes.size()) - 1;
}

// The operands are copied first and the node is linked to their new indices, since positions in
// `to` differ from those in `from`. Taking leaves 2 and 3 with their operator 4 alone gives 0, 1
// and 2.
int CopySubtree(const TGpExpr& from, int index, TGpExpr& to) {
  TGpNode node = from.At(index);
  int left = node.left >= 0 ? CopySubtree(from, node.left, to) : -1;
  int right = node.right >= 0 ? CopySubtree(from, node.right, to) : -1;
  node.left = left;
  node.right = right;
  to.nodes.push_back(std::move(node));
  return static_cast<int>(to.nodes.size()) - 1;
}

}  // namespace

bool TGpExpr::HoldsDollar(int index) const {
  // Ends the recursion at absent operands, and makes the answer false for the root of an empty
  // expression, -1.
  if (index < 0) return false;
  const TGpNode& n = At(index);
  return n.kind == TGpNodeKind::Dollar || HoldsDollar(n.left) || HoldsDollar(n.right);
}

// A negative index gives an empty expression. The copy shares nothing with this one, and its nodes
// keep their columns.
TGpExpr TGpExpr::Subtree(int index) const {
  TGpExpr e;
  if (index >= 0) e.root = CopySubtree(*this, index, e);
  return e;
}

bool TGpParser::Accept(TGpTok kind) {
  if (!Current().Is(kind)) return false;
  ++pos;
  return true;
}

int TGpParser::Add(TGpExpr& e, TGpNode node) {
  e.nodes.push_back(std::move(node));
  return static_cast<int>(e.nodes.size()) - 1;
}

// Only marks the failure. ParseInto words the diagnostic from the token at `pos`, so whoever calls
// this must leave `pos` on the offending token.
void TGpParser::Fail() { failed = true; }

TGpExpr TGpParser::Parse(TGpDiags& diags) {
  TGpExpr e;
  ParseInto(e, diags);
  return e;
}

// Resets all the parse state but `pos`, where the expression begins. False means one diagnostic
// was added and `e` is empty; true can still come with diagnostics about numbers.
bool TGpParser::ParseInto(TGpExpr& e, TGpDiags& diags) {
  e.nodes.clear();
  e.root = -1;
  failed = false;
  tooDeep = false;
  depth = 0;
  numberProblems.clear();
  // A lone name, number or $, the commonest operand, without the descent
  // through the levels (which would end after its primary all the same).
  auto simple = [](const TGpToken& t) {
    // A number with a problem is left to the full parse, since only that path passes
    // numberProblems on to `diags`. HIGH, LOW and UPPER start an operation and are no lone names.
    return (t.Is(TGpTok::Number) && t.problem == 0) || t.Is(TGpTok::Dollar) ||
           (t.Is(TGpTok::Name) && !IsUnaryKeyword(t.text));
  };
  if (simple(Current()) && pos + 1 < tokens.size() && LevelOf(tokens[pos + 1].kind) < 0) {
    e.root = Primary(e);
    return true;
  }
  // One operator between two of them (R05+0x01, MASK&0xC4, $+4), the next
  // commonest, likewise: its nodes as the descent adds them.
  if (simple(Current()) && pos + 3 < tokens.size() && LevelOf(tokens[pos + 1].kind) >= 0 &&
      simple(tokens[pos + 2]) && LevelOf(tokens[pos + 3].kind) < 0) {
    const TGpToken& op = tokens[pos + 1];
    const int left = Primary(e);
    ++pos;
    const int right = Primary(e);
    // For $+4 the nodes are $ at 0, 4 at 1 and the operator at 2, the root. `op` refers into
    // `tokens`, so growth of e.nodes does not disturb it.
    TGpNode& node = e.nodes.emplace_back();
    node.kind = TGpNodeKind::Binary;
    node.op = op.kind;
    node.column = op.column;
    node.left = left;
    node.right = right;
    e.root = static_cast<int>(e.nodes.size()) - 1;
    return true;
  }
  int root = Expression(e);
  if (failed || root < 0 || e.nodes.size() > kMaxNodes) {
    const TGpToken& at = Current();
    // The depth case comes first because the token here is then an ordinary opening parenthesis,
    // which the later cases would report as a syntax error.
    if (tooDeep)
      diags.push_back(
          {gmSyntaxError, Format("Parentheses nested deeper than %d", kMaxDepth), at.column});
    else if (e.nodes.size() > kMaxNodes)
      diags.push_back({gmSyntaxError, "Expression too complex", at.column});
    else if (at.Is(TGpTok::Bad))
      diags.push_back({at.problem, at.problemText, at.column});
    else if (at.Is(TGpTok::LBracket) && !offsets)
      diags.push_back({gmIllegalCharacter, "Illegal character: '['", at.column});
    else
      diags.push_back({gmSyntaxError, "Syntax error", at.column});
    e.nodes.clear();
    return false;
  }
  // Reached only when the whole expression parsed; after a failure its one diagnostic stands
  // alone.
  for (const TGpDiag& d : numberProblems) diags.push_back(d);
  e.root = root;
  return true;
}

// Operator precedence over explicit stacks, so that parentheses nest as
// deep as gpasm takes them without as deep a recursion: operands go to
// `out` as node indices, operators wait in `ops` until a looser one (or the
// end of their parentheses) comes.  Every level binds from the left; a
// unary operator binds tighter than any binary one and takes one operand,
// which is no unary operation itself; '=' binds only once in a
// parenthesis (a = b = c is not an expression).  Nodes are added in the
// order a recursive descent would add them: operands before their
// operators.
int TGpParser::Expression(TGpExpr& e) {
  // For a Paren, `op` keeps which bracket was opened, so that the closing one can be matched to
  // it.
  struct TPending {
    enum class TKind : uint8_t { Binary, Unary, Paren } kind;
    TGpTok op = TGpTok::End;
    int level = 0;
    int column = 0;
    std::string text;  // a unary keyword
  };
  struct TNesting {
    // Where this parenthesis's own operators begin in `ops`. Emitting stops there, so operators
    // outside wait until it is closed.
    size_t opsBase;
    bool assigned = false;
  };
  std::vector<TPending> ops;
  std::vector<int> out;
  std::vector<TNesting> nestings{{0, false}};
  // The operator on top of `ops` over its operands on top of `out`.
  auto emit = [&] {
    TPending p = std::move(ops.back());
    ops.pop_back();
    const bool binary = p.kind == TPending::TKind::Binary;
    // The right operand was pushed last and comes off first; the new node's index then replaces
    // the left or only operand in place.
    const int right = binary ? out.back() : -1;
    if (binary) out.pop_back();
    out.back() = AddOperation(e, binary, p.op, std::move(p.text), p.column, out.back(), right);
  };
  // An operand is complete: the unary operator waiting for it takes it (an
  // offset's brackets, then the operator before them).
  auto operandDone = [&] {
    while (!ops.empty() && ops.back().kind == TPending::TKind::Unary) emit();
  };
  for (;;) {
    // An operand: a unary operator and a primary, or a primary.
    const TGpToken& t = Current();
    const bool unaryKeyword = t.Is(TGpTok::Name) && IsUnaryKeyword(t.text);
    if (unaryKeyword || t.Is(TGpTok::Minus) || t.Is(TGpTok::Plus) || t.Is(TGpTok::Tilde) ||
        t.Is(TGpTok::Bang)) {
      TPending p{TPending::TKind::Unary, unaryKeyword ? TGpTok::Name : t.kind, 0, t.column,
                 unaryKeyword ? t.text : std::string()};
      ++pos;
      const TGpToken& next = Current();
      // Refuses - -1 and -HIGH x, while -(-1) passes because '(' starts a primary. `pos` is
      // already on the refused token, so the diagnostic points there.
      if (!(StartsPrimary(next) || (offsets && next.Is(TGpTok::LBracket))) ||
          (next.Is(TGpTok::Name) && IsUnaryKeyword(next.text))) {
        Fail();
        return -1;
      }
      ops.push_back(std::move(p));
    }
    if (Current().Is(TGpTok::LParen) || (offsets && Current().Is(TGpTok::LBracket))) {
      if (++depth > kMaxDepth) {
        tooDeep = true;
        Fail();
        return -1;
      }
      // An offset's brackets nest as parentheses do, under a unary [.
      if (Current().Is(TGpTok::LBracket))
        ops.push_back({TPending::TKind::Unary, TGpTok::LBracket, 0, Current().column, {}});
      ops.push_back({TPending::TKind::Paren, Current().kind, 0, 0, {}});
      ++pos;
      // Taken after the Paren entry is pushed, so that emitting down to opsBase leaves that entry
      // on top for the closing check.
      nestings.push_back({ops.size(), false});
      continue;
    }
    const int leaf = Primary(e);
    if (leaf < 0) return -1;
    out.push_back(leaf);
    operandDone();
    // Operators, and the ends of parentheses, until the next operand.
    for (;;) {
      const TGpToken& op = Current();
      const int level = LevelOf(op.kind);
      TNesting& nesting = nestings.back();
      // A second '=' in the same nesting counts as the end of the expression: it fails inside
      // parentheses and is left to the caller outside them. a = (b = c) parses, as the parenthesis
      // has its own flag.
      if (level >= 0 && !(level == 0 && nesting.assigned)) {
        // The >= makes equal levels bind from the left. In a - b * c - d, '*' leaves the first '-'
        // waiting; the second '-' emits '*' and then that '-', giving ((a - (b * c)) - d) in the
        // end.
        while (ops.size() > nesting.opsBase && ops.back().kind == TPending::TKind::Binary &&
               ops.back().level >= level)
          emit();
        if (level == 0) nesting.assigned = true;
        ops.push_back({TPending::TKind::Binary, op.kind, level, op.column, {}});
        ++pos;
        break;
      }
      while (ops.size() > nesting.opsBase) emit();
      // Outside all parentheses any token that is no operator ends the expression, even a stray
      // ')'. `out` then holds just the root.
      if (nestings.size() == 1) return out.back();
      if (!Accept(ops.back().op == TGpTok::LBracket ? TGpTok::RBracket : TGpTok::RParen)) {
        Fail();
        return -1;
      }
      nestings.pop_back();
      ops.pop_back();  // the parenthesis
      --depth;
      // The closed group is now one operand, so a unary operator before it applies to the whole:
      // -(a+b) negates the sum. The loop goes on to look for an operator, not another operand.
      operandDone();
    }
  }
}

// A number, a name, a string or $.
int TGpParser::Primary(TGpExpr& e) {
  const TGpToken& t = Current();
  TGpNodeKind kind;
  switch (t.kind) {
    case TGpTok::Number:
      kind = TGpNodeKind::Number;
      // A bad number does not stop the parse; its node is made as usual and the problem waits in
      // numberProblems.
      if (t.problem != 0) numberProblems.push_back({t.problem, t.problemText, t.column});
      break;
    case TGpTok::Name:
      kind = TGpNodeKind::Name;
      break;
    case TGpTok::String:
      kind = TGpNodeKind::String;
      break;
    case TGpTok::Dollar:
      kind = TGpNodeKind::Dollar;
      break;
    default:
      Fail();
      return -1;
  }
  ++pos;
  TGpNode& node = e.nodes.emplace_back();
  node.kind = kind;
  node.column = t.column;
  if (kind == TGpNodeKind::Number)
    node.value = t.value;
  else if (kind != TGpNodeKind::Dollar)
    node.text = t.text;
  return static_cast<int>(e.nodes.size()) - 1;
}

int32_t ApplyBinary(TGpTok op, int32_t l, int32_t r, bool& ok) {
  ok = true;
  // Sums, differences and products are formed unsigned so that they wrap at 32 bits; signed
  // overflow would be undefined. `ok` turns false only for a zero divisor.
  uint32_t ul = static_cast<uint32_t>(l), ur = static_cast<uint32_t>(r);
  switch (op) {
    case TGpTok::Plus:
      return static_cast<int32_t>(ul + ur);
    case TGpTok::Minus:
      return static_cast<int32_t>(ul - ur);
    case TGpTok::Star:
      return static_cast<int32_t>(ul * ur);
    case TGpTok::Slash:
    case TGpTok::Percent:
      if (r == 0) {
        ok = false;
        return 0;
      }
      // The one quotient that does not fit wraps.
      if (l == INT32_MIN && r == -1) return op == TGpTok::Slash ? INT32_MIN : 0;
      // Division truncates toward zero and the remainder takes the sign of the left side: -7 / 2
      // is -3 and -7 % 2 is -1.
      return op == TGpTok::Slash ? l / r : l % r;
    case TGpTok::Shl:
      // C++ leaves such shift counts undefined, so they are settled here: 1 << 32 is 0.
      if (r < 0 || r >= 32) return 0;
      return static_cast<int32_t>(ul << r);
    case TGpTok::Shr:
      // A right shift copies the sign bit, so one past the width leaves only sign: -8 >> 40 is -1,
      // in line with -8 >> 1 being -4.
      if (r < 0 || r >= 32) return l < 0 ? -1 : 0;
      return l >> r;
    case TGpTok::Lt:
      // Comparisons are signed and give 1 or 0, so 0xFFFFFFFF, held as -1, is less than 0.
      return l < r;
    case TGpTok::Gt:
      return l > r;
    case TGpTok::Le:
      return l <= r;
    case TGpTok::Ge:
      return l >= r;
    case TGpTok::EqEq:
      return l == r;
    case TGpTok::NotEq:
      return l != r;
    case TGpTok::Amp:
      return static_cast<int32_t>(ul & ur);
    case TGpTok::Pipe:
      return static_cast<int32_t>(ul | ur);
    case TGpTok::Caret:
      return static_cast<int32_t>(ul ^ ur);
    case TGpTok::AndAnd:
      return l != 0 && r != 0;
    case TGpTok::OrOr:
      return l != 0 || r != 0;
    default:
      return 0;
  }
}

TGpValue Evaluate(const TGpExpr& e, const TGpSymbolSource& symbols, int32_t dollar) {
  // An expression that failed to parse is empty, with a root of -1 that must not reach Eval.
  if (e.Empty()) return Failure(gmSyntaxError, "Syntax error", 0);
  return TEvaluator(e, symbols, dollar).Eval(e.root);
}

// Has no check for an empty expression: `node` must be a valid index into `e`.
TGpValue EvaluateNode(const TGpExpr& e, int node, const TGpSymbolSource& symbols, int32_t dollar) {
  return TEvaluator(e, symbols, dollar).Eval(node);
}

// An empty expression gives an empty string. Without `dollar`, '$' stays as written.
std::string ExprText(const TGpExpr& e, const TGpSymbolSource* resolved,
                     std::optional<int32_t> dollar) {
  std::string out;
  if (!e.Empty()) AppendText(out, e, e.root, resolved, dollar);
  return out;
}

}  // namespace asmlib::gpasm
