// The operands that name a file select register: an indirect move's one
// operand in each of its forms (++FSR0, FSR1--, 3[FSR0], FSR0), and the
// pointer of an instruction that adds to one.
#include "assembler/word_template.h"
#include "common/format.h"
#include "common/run_context.h"
#include "gpasm/encoder.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

bool HasKind(std::span<const TOperandField> fields, TOperandKind kind) {
  for (const TOperandField& f : fields)
    if (f.kind == kind) return true;
  return false;
}

int32_t Mask(int32_t value, int width) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) & ((1u << width) - 1));
}

}  // namespace

// The pointer's number a register operand names on the enhanced 14-bit
// core: FSR0 (4) and FSR1 (6), and where an indirect move takes its
// operand, INDF0 (0) and INDF1 (1) too.  -1 when it names none.
int TEncoder::PointerNumber(int32_t value, bool indirect, int width) const {
  if (!shared.processor.EnhancedMidRange())
    return value >= 0 && value < (1 << width) ? static_cast<int>(value) : -1;
  if (value == 4 || (indirect && value == 0)) return 0;
  if (value == 6 || (indirect && value == 1)) return 1;
  return -1;
}

bool TEncoder::IsIndirectMove(const TOperandPattern* pattern) {
  return pattern != nullptr && HasKind(pattern->Fields(), TOperandKind::PointerMode);
}

// The one operand of an indirect move into instructionOperands: the
// pointer first, then the index when one is written.  `mode` is the
// pointer's step (0 ++P, 1 --P, 2 P++, 3 P--) or -1 for an index.
bool TEncoder::ReadIndirectOperand(const std::vector<TGpToken>& tokens, size_t from, int& mode,
                                   bool& indexGiven) {
  if (tokens[from].Is(TGpTok::End)) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return false;
  }
  // The step before the pointer, the pointer, the step after it or the
  // index in brackets before it.
  mode = -1;
  size_t at = from;
  if (tokens[at].Is(TGpTok::Incr) || tokens[at].Is(TGpTok::Decr)) {
    mode = tokens[at].Is(TGpTok::Incr) ? 0 : 1;
    ++at;
  }
  std::vector<TGpExpr>& e = instructionOperands;
  if (e.size() < 2) e.resize(2);
  TGpDiags diags;
  TGpParser parser(tokens, at);
  // `[FSR0]` has an empty index; `3[FSR0]` reads its index first.
  const bool bracketFirst = mode < 0 && parser.Current().Is(TGpTok::LBracket);
  // gpasm takes it, with its error for the character.
  if (bracketFirst)
    shared.Report(gmIllegalCharacter, "Illegal character: '['", parser.Current().column);
  indexGiven = false;
  if (!bracketFirst && !parser.ParseInto(e[0], diags)) {
    shared.ReportAll(diags);
    return false;
  }
  if (mode < 0 && parser.Accept(TGpTok::LBracket)) {
    if (!bracketFirst) {
      std::swap(e[0], e[1]);
      indexGiven = true;
    }
    if (!parser.ParseInto(e[0], diags) || !parser.Accept(TGpTok::RBracket)) {
      shared.ReportAll(diags);
      if (diags.empty()) shared.Report(gmIllegalArgument, "Illegal argument");
      return false;
    }
  } else if (mode < 0 && (parser.Current().Is(TGpTok::Incr) || parser.Current().Is(TGpTok::Decr))) {
    mode = parser.Current().Is(TGpTok::Incr) ? 2 : 3;
    parser.Accept(parser.Current().kind);
  }
  if (!parser.AtEnd()) {
    shared.Report(gmIllegalArgument, "Illegal argument", parser.Current().column);
    return false;
  }
  return true;
}

// An indirect move (MOVIW, MOVWI): `row` is its record of the pointer's
// step; a later record of the same name is its indexed form.
bool TEncoder::IndirectMove(int16_t row, const std::vector<TGpToken>& tokens, size_t from,
                            std::vector<TWord>& words) {
  const TSymbolTable& symbols = *shared.ctx.mSymbols;
  const tagMnemonic& stepped = symbols.OpcodeAt(row);
  int mode = -1;
  bool indexGiven = false;
  if (!ReadIndirectOperand(tokens, from, mode, indexGiven)) return false;
  std::vector<TGpExpr>& e = instructionOperands;
  const bool indexed = mode < 0;
  const tagMnemonic* m = &stepped;
  if (indexed) {
    m = nullptr;
    for (int16_t r = static_cast<int16_t>(row + 1); r < symbols.OpcodeCount() && m == nullptr; ++r)
      if (symbols.OpcodeAt(r).id == stepped.id && symbols.OpcodeAt(r).pattern != nullptr)
        m = &symbols.OpcodeAt(r);
    if (m == nullptr) {
      shared.Report(gmIllegalArgument, "Illegal argument");
      return false;
    }
  }
  TWord w;
  w.address = shared.pc;
  TWordTemplate word(m->field, shared.processor.Info().wordBits);
  // The pointer, then the index: unknown names wait for pass 2.
  int32_t values[2] = {0, 0};
  const int count = indexGiven ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    TGpValue v = shared.Value(e[i], shared.pc);
    if (v.status == TGpEvalStatus::Undefined && !shared.completing) {
      w.resolved = false;
      w.undefinedName = v.undefinedName;
    } else if (v.status == TGpEvalStatus::Undefined) {
      w.diags.push_back({gmUndefinedSymbol,
                         Format("Symbol not defined: \"%s\"", v.undefinedName.c_str()),
                         e[i].Root().column});
    } else if (v.status == TGpEvalStatus::Error) {
      w.diags.push_back(v.error);
    } else {
      values[i] = v.value;
    }
  }
  // The statement for pass 2, in a form that reads back the same way.
  std::string text = shared.OperandText(e[0]);
  if (mode == 0 || mode == 1) text = (mode == 0 ? "++" : "--") + text;
  if (mode >= 2) text += mode == 2 ? "++" : "--";
  if (indexed)
    text = "(" + (count == 2 ? shared.OperandText(e[1]) : std::string("0")) + ")[" + text + "]";
  indirectRecord = stepped.id + " " + text;
  if (w.resolved) {
    for (const TOperandField& field : m->pattern->Fields()) {
      const int width = FieldWidth(m->field, field.letter);
      int32_t v = 0;
      if (field.kind == TOperandKind::Pointer) {
        v = PointerNumber(values[0], true, width);
        if (v < 0) {
          shared.Report(gmIllegalArgument, "Illegal argument: no file select register");
          return false;
        }
      } else if (field.kind == TOperandKind::PointerMode) {
        v = mode;
      } else {
        v = values[1];
        const int32_t lowest = -(1 << (width - 1)), highest = (1 << (width - 1)) - 1;
        if (v < lowest || v > highest) {
          shared.Report(gmArgumentRange, Format("Argument out of range: index %d is not within "
                                                "%d to %d",
                                                static_cast<int>(v), static_cast<int>(lowest),
                                                static_cast<int>(highest)));
          return false;
        }
      }
      word.Fill(field.letter, static_cast<int16_t>(Mask(v, width)));
    }
  }
  w.word = word.Word();
  words.push_back(std::move(w));
  return true;
}

}  // namespace asmlib::gpasm
