// The directives of symbols: EQU, SET, VARIABLE, CONSTANT, assignments,
// CBLOCK and ENDC.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directives.h"
#include "gpasm/encoder.h"
#include "gpasm/expansions.h"
#include "gpasm/numbers.h"
#include "gpasm/reader.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

// name EQU expr: a constant, whose value must be known here.  (A value that
// names what is defined further down is 0 in a first reading and then
// read again; it is a phase error where the second reading's value is
// another.)  A constant whose value names what is never defined is 0, as
// it is in gpasm.
void TDirectives::Equ(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const TParts& c = line.parts;
  std::optional<int32_t> v;
  bool parsed = true;
  if (tokens[c.operands].Is(TGpTok::String) && tokens[c.operands + 1].Is(TGpTok::End)) {
    shared.Report(gmIllegalArgument,
                  Format("Illegal argument: \"%s\"", tokens[c.operands].text.c_str()));
  } else {
    // A value that does not parse leaves the name undefined, as in gpasm.
    TGpExpr e;
    parsed = shared.OneExpression(tokens, c.operands, e);
    if (parsed) v = shared.ValueNow(e, tokens[c.operands].column);
  }
  if (!c.label.empty() && parsed) shared.DefineSymbol(c.label, v.value_or(0), true, 0, symConstant);
  shared.ListValue(text, v.value_or(0));
}

// name SET expr: a variable, given a value that must be known here.
void TDirectives::Set(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const TParts& c = line.parts;
  if (tokens[c.operands].Is(TGpTok::End)) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return shared.ListPlain(text);
  }
  // Without a name the value is still read, and given to nothing, as gpasm
  // has it.
  std::optional<int32_t> v = shared.ValueNow(tokens, c.operands);
  if (c.label.empty()) return shared.ListPlain(text);
  shared.DefineSymbol(c.label, v.value_or(0), false, 0, symVariable);
  shared.ListValue(text, v.value_or(0));
}

// VARIABLE name [= expr], ...
void TDirectives::Variable(const TDirectiveLine& line) { Variables(false, line); }

// CONSTANT name = expr, ...
void TDirectives::Constant(const TDirectiveLine& line) { Variables(true, line); }

// VARIABLE n1 [= expr], ...   CONSTANT n1 = expr, ...
void TDirectives::Variables(bool constants, const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(tokens, from, operands)) return shared.ListPlain(text);
  int32_t shown = 0;  // and no names at all declare nothing
  for (const TGpExpr& e : operands) {
    const TGpNode& root = e.Root();
    if (root.kind == TGpNodeKind::Name && !constants) {
      shared.DefineSymbol(root.text, 0, false, root.column, symVariable);
      continue;
    }
    if (root.kind != TGpNodeKind::Binary || root.op != TGpTok::Assign ||
        e.At(root.left).kind != TGpNodeKind::Name) {
      shared.Report(gmSyntaxError, "Syntax error: NAME = VALUE expected", root.column);
      continue;
    }
    // A value that fails is 0, as in gpasm: the name is defined (and a
    // constant so met in a first reading is checked again in the second).
    const int32_t v = shared.ValueNow(e.Subtree(root.right), root.column).value_or(0);
    if (&e == &operands.front()) shown = v;
    shared.DefineSymbol(e.At(root.left).text, v, constants, root.column,
                        constants ? symConstant : symVariable);
  }
  shared.ListValue(text, shown);
}

// name = expr, name += expr, ..., name ++, name --: a variable.
void TDirectives::Assignment(const std::string& text, std::vector<TGpToken>& tokens,
                             const TParts& c) {
  const TGpTok op = tokens[1].kind;
  int32_t value = 1;
  if (op == TGpTok::Assign) {
    // A value that names what is not defined is 0, as in gpasm; one that
    // does not parse leaves the name as it was.
    TGpExpr e;
    if (!shared.OneExpression(tokens, 2, e)) return shared.ListValue(text, 0);
    value = shared.ValueNow(e, tokens[2].column).value_or(0);
  } else if (op != TGpTok::Incr && op != TGpTok::Decr) {
    std::optional<int32_t> v = shared.ValueNow(tokens, 2);
    if (!v) return shared.ListValue(text, 0);
    value = *v;
  } else if (!tokens[2].Is(TGpTok::End)) {
    shared.Report(gmSyntaxError, "Syntax error", tokens[2].column);
    return shared.ListValue(text, 0);
  }
  if (op != TGpTok::Assign) {
    std::optional<int32_t> old = shared.Lookup(c.label);
    if (!old) {
      shared.Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", c.label.c_str()), 0);
      return shared.ListValue(text, 0);
    }
    static const std::pair<TGpTok, TGpTok> kBinary[] = {
        {TGpTok::AddAssign, TGpTok::Plus},    {TGpTok::SubAssign, TGpTok::Minus},
        {TGpTok::MulAssign, TGpTok::Star},    {TGpTok::DivAssign, TGpTok::Slash},
        {TGpTok::ModAssign, TGpTok::Percent}, {TGpTok::ShlAssign, TGpTok::Shl},
        {TGpTok::ShrAssign, TGpTok::Shr},     {TGpTok::AndAssign, TGpTok::Amp},
        {TGpTok::OrAssign, TGpTok::Pipe},     {TGpTok::XorAssign, TGpTok::Caret},
        {TGpTok::Incr, TGpTok::Plus},         {TGpTok::Decr, TGpTok::Minus},
    };
    TGpTok binary = TGpTok::Plus;
    for (const auto& [assign, b] : kBinary)
      if (assign == op) binary = b;
    bool ok = true;
    value = ApplyBinary(binary, *old, value, ok);
    if (!ok) {
      shared.Report(gmDivideByZero, "Divide by zero");
      return shared.ListValue(text, 0);
    }
  }
  shared.DefineSymbol(c.label, value, false, 0, symVariable);
  shared.ListValue(text, value);
}

// CBLOCK [expr] ... ENDC: the names of the lines between take consecutive
// addresses; name:n takes n.
void TDirectives::Cblock(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  if (!tokens[from].Is(TGpTok::End)) {
    // A start that names what is not defined is 0, as in gpasm (a first
    // reading's, when it is defined further down).
    TGpExpr e;
    if (shared.OneExpression(tokens, from, e) && !shared.RefusedString(e, tokens[from].column))
      cblockNext = shared.ValueNow(e, tokens[from].column).value_or(0);
  } else if (!cblockSeen) {
    shared.Report(gmCblockFromZero, "CBLOCK constants start at 0");
  }
  cblockSeen = true;
  inCblock = true;
  cblockCutShort = false;
  cblockLine = shared.ctx.origin.where.line;
  shared.ListPlain(text);
}

// ENDC, without its CBLOCK
void TDirectives::Endc(const TDirectiveLine& line) {
  // The ENDC of a CBLOCK that an error ended before it is no second error.
  if (!cblockCutShort) shared.Report(gmSyntaxError, "ENDC without CBLOCK");
  cblockCutShort = false;
  shared.ListPlain(line.text);
}

// A directive or an instruction inside a CBLOCK, where gpasm reads names
// only: most likely its ENDC is missing.  The CBLOCK ends here, so that the
// lines after are read as what they are.
void TDirectives::EndCblockAt(std::string_view what, int column) {
  shared.Report(gmSyntaxError,
                Format("ENDC expected before %.*s: the CBLOCK of line %d is open",
                       static_cast<int>(what.size()), what.data(), cblockLine),
                column);
  inCblock = false;
  cblockCutShort = true;
}

void TDirectives::CblockLine(const std::string& text, std::vector<TGpToken>& tokens) {
  size_t i = 0;
  bool first = true;
  int32_t shown = cblockNext;
  while (!tokens[i].Is(TGpTok::End)) {
    if (!tokens[i].Is(TGpTok::Name)) {
      shared.Report(gmSyntaxError, "Syntax error", tokens[i].column);
      return shared.ListPlain(text);
    }
    const TGpToken& name = tokens[i++];
    if (name.column == 0 && shared.processor.Known() &&
        (shared.IsInstructionWord(name.text) ||
         TGpExpansions::Builtin().FindPseudoOp(name.text, shared.processor.Core()) != nullptr))
      shared.Report(gmOpcodeInColumn1, "Instruction in column 1", name.column);
    int32_t size = 1;
    if (tokens[i].Is(TGpTok::Colon)) {
      TGpParser parser(tokens, i + 1);
      parser.AllowOffsets(shared.commandLine.extended);
      TGpDiags diags;
      TGpExpr e = parser.Parse(diags);
      shared.ReportAll(diags);
      if (e.Empty()) return shared.ListPlain(text);
      std::optional<int32_t> n = shared.ValueNow(e, tokens[i + 1].column);
      if (!n) return shared.ListPlain(text);
      size = *n;
      i = parser.Position();
    }
    if (first) shown = cblockNext;
    first = false;
    shared.DefineSymbol(name.text, cblockNext, true, name.column, symRegister);
    cblockNext += size;
    if (tokens[i].Is(TGpTok::Comma)) {
      ++i;
    } else if (tokens[i].Is(TGpTok::End)) {
      // the last name of the line (an operation's word alone is a name too)
    } else if (shared.IsOperation(name.text)) {
      EndCblockAt(name.text, name.column);
      return shared.ListPlain(text);
    } else if (tokens[i].Is(TGpTok::Name) && shared.IsOperation(tokens[i].text)) {
      EndCblockAt(tokens[i].text, tokens[i].column);
      return shared.ListPlain(text);
    } else {
      shared.Report(gmSyntaxError, "Syntax error", tokens[i].column);
      return shared.ListPlain(text);
    }
  }
  if (first) return shared.ListPlain(text);
  shared.ListValue(text, shown);
}

}  // namespace asmlib::gpasm
