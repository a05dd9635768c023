// Operands: parsing a statement's operand list, the values of expressions
// now or later, names (LOCAL names of an expansion included), and the text
// a statement is stored with for pass 2.
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/line_sources.h"
#include "gpasm/shared.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// How many operands a list holds from `at` on, empty ones included: one
// more than its commas outside parentheses.
size_t OperandSlots(const std::vector<TGpToken>& tokens, size_t at) {
  size_t slots = 1;
  int depth = 0;
  for (size_t i = at; i < tokens.size() && !tokens[i].Is(TGpTok::End); ++i) {
    if (tokens[i].Is(TGpTok::LParen)) ++depth;
    if (tokens[i].Is(TGpTok::RParen) && depth > 0) --depth;
    if (tokens[i].Is(TGpTok::Comma) && depth == 0) ++slots;
  }
  return slots;
}

}  // namespace

bool TShared::ParseOperands(const std::vector<TGpToken>& tokens, size_t from,
                            std::vector<TGpExpr>& operands, size_t most) {
  size_t count = 0;
  bool ok = ParseOperands(tokens, from, operands, count, most);
  operands.resize(count);
  return ok;
}

bool TShared::ParseOperands(const std::vector<TGpToken>& tokens, size_t from,
                            std::vector<TGpExpr>& store, size_t& count, size_t most) {
  // The storage is used again: `store` keeps its expressions and their
  // nodes beyond the `count` that this statement has.
  count = 0;
  TGpParser parser(tokens, from);
  parser.AllowOffsets(commandLine.extended);
  if (parser.AtEnd()) return true;
  TGpDiags diags;
  auto emptyOperand = [&] {
    if (count + OperandSlots(tokens, parser.Position()) > most)
      Report(gmTooManyArguments, "Too many arguments");
    else
      Report(gmMissingArgument, "Missing argument(s)");
    return false;
  };
  for (;;) {
    if (parser.Current().Is(TGpTok::Comma) || parser.AtEnd()) return emptyOperand();
    if (count == store.size()) store.emplace_back();
    bool parsed = parser.ParseInto(store[count], diags);
    if (!diags.empty()) {
      ReportAll(diags);
      diags.clear();
    }
    if (!parsed) return false;
    ++count;
    if (parser.AtEnd()) return true;
    if (!parser.Accept(TGpTok::Comma)) {
      Report(gmSyntaxError, "Syntax error", parser.Current().column);
      return false;
    }
  }
}

bool TShared::OneExpression(const std::vector<TGpToken>& tokens, size_t from, TGpExpr& e) {
  TGpParser parser(tokens, from);
  parser.AllowOffsets(commandLine.extended);
  if (parser.AtEnd()) {
    Report(gmMissingArgument, "Missing argument(s)");
    return false;
  }
  if (!parser.Current().Is(TGpTok::Comma)) {
    TGpDiags diags;
    e = parser.Parse(diags);
    ReportAll(diags);
    if (e.Empty()) return false;
    if (parser.AtEnd()) return true;
  }
  if (parser.Current().Is(TGpTok::Comma))
    Report(gmTooManyArguments, "Too many arguments");
  else
    Report(gmSyntaxError, "Syntax error", parser.Current().column);
  return false;
}

std::optional<int32_t> TShared::TableValue(const std::string& name) const {
  int16_t row = ctx.mSymbols->IsIdentInTable(LocalName(name), definedSymbol);
  if (row == -1) return std::nullopt;
  return ctx.mSymbols->EntryAt(row).value;
}

TGpValue TShared::Value(const TGpExpr& e, int32_t dollar) {
  if (processor.InDataEepromPastStart(dollar))
    for (const TGpNode& n : e.nodes)
      if (n.kind == TGpNodeKind::Dollar) {
        TGpValue v;
        v.status = TGpEvalStatus::Error;
        v.error = {0,
                   "$ in the data EEPROM: gpasm counts it in bytes there, not in cells; name the "
                   "cell with a label",
                   n.column};
        return v;
      }
  if (e.nodes.size() == 1 && e.root == 0) {
    // A lone number or defined name: its value without the evaluator's walk.
    const TGpNode& n = e.nodes[0];
    TGpValue v;
    if (n.kind == TGpNodeKind::Number) {
      v.value = n.value;
      return v;
    }
    if (n.kind == TGpNodeKind::Name)
      if (std::optional<int32_t> known = TableValue(n.text)) {
        v.value = *known;
        return v;
      }
  }
  TGpValue v = Evaluate(e, *this, dollar);
  if (v.status == TGpEvalStatus::Undefined && !unassignedLocals.empty() &&
      unassignedLocals.count(LocalName(v.undefinedName)) != 0)
    return TGpValue();
  return v;
}

std::optional<int32_t> TShared::ValueNow(const TGpExpr& e, int column) {
  TGpValue v = Value(e, pc);
  if (v.Ok()) return v.value;
  if (v.status == TGpEvalStatus::Undefined && LocalName(v.undefinedName) != v.undefinedName) {
    // A LOCAL name without a value (yet): the expression is 0, as in gpasm.
    Report(gmUnassignedLocal,
           Format("Symbol not assigned a value: \"%s\"", v.undefinedName.c_str()), column);
    return 0;
  }
  if (v.status == TGpEvalStatus::Undefined) {
    Report(gmUndefinedSymbol,
           Format("Symbol not defined: \"%s\" (its value is needed here)", v.undefinedName.c_str()),
           column);
    NoteNeededEarly(v.undefinedName);
  } else
    Report(v.error);
  return std::nullopt;
}

void TShared::NoteNeededEarly(const std::string& name) {
  if (firstReading.Second()) return;
  firstReading.NoteNeededEarly(LocalName(name));
  ctx.errors.NoteProvisionalError();
}

std::optional<int32_t> TShared::ValueNow(const std::vector<TGpToken>& tokens, size_t from) {
  TGpExpr e;
  if (!OneExpression(tokens, from, e) || RefusedString(e, tokens[from].column)) return std::nullopt;
  return ValueNow(e, tokens[from].column);
}

bool TShared::RefusedString(const TGpExpr& e, int column) {
  if (!e.IsString()) return false;
  Report(gmIllegalArgument, Format("Illegal argument: \"%s\"", e.Root().text.c_str()), column);
  return true;
}

std::optional<int32_t> TShared::Lookup(const std::string& name) const {
  if (std::optional<int32_t> v = TableValue(name)) return v;
  return firstReading.Second() ? firstReading.Value(LocalName(name)) : std::nullopt;
}

std::string TShared::CanonicalText(const std::string& op,
                                   const std::vector<TGpExpr>& operands) const {
  // A name with a value is written as its value; one still without, as
  // pass 2 must look it up (a LOCAL name by its unique name).
  std::string text = op;
  for (size_t i = 0; i < operands.size(); ++i) {
    text += i == 0 ? " " : ",";
    TGpExpr e = operands[i];
    for (TGpNode& n : e.nodes)
      if (n.kind == TGpNodeKind::Name) n.text = LocalName(n.text);
    text += ExprText(e, this);
  }
  return text;
}

std::string TShared::OperandText(const TGpExpr& e) const {
  return CanonicalText("", {e}).substr(1);
}

}  // namespace asmlib::gpasm
