// What a statement leaves behind: its words in the pass file (finished, or
// as a statement for pass 2), its row in the listing, its label, and its
// diagnostics in the shared error queue.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/expansions.h"
#include "gpasm/gpasm_front_end.h"
#include "output/cod_writer.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

tagErrType ErrorTypeOf(const TGpDiag& d) { return d.IsError() ? CRITICAL : WARNING; }

tagErrCode ErrorCodeOf(const TGpDiag& d) {
  switch (d.number) {
    case gmUserError:
      return USER_DEFINED;
    case gmIncludeNotFound:
      return NO_FILE;
    case gmUndefinedSymbol:
      return UNDEFINED_VALUE;
    case gmDivideByZero:
      return DIVIDE_BY_ZERO;
    case gmDuplicateLabel:
      return DUPLICATE_LABEL;
    default:
      return d.IsError() ? SyntaxError : BAD_OPERAND;
  }
}

}  // namespace

// Diagnostics pass the filter of the context in force now, not of a later one, and are then
// queued; ReportAt is one way they leave the queue with a place.
void TGpasmFrontEnd::Report(const TGpDiag& diag) {
  if (completing) return;
  if (!Context().filter.Shows(diag.number)) return;
  ctx.errors.QueueError(ErrorTypeOf(diag), ErrorCodeOf(diag), MessageText(diag));
}

void TGpasmFrontEnd::Report(int number, const std::string& text, int column) {
  Report(TGpDiag{number, text, column});
}

void TGpasmFrontEnd::ReportAll(const TGpDiags& diags) {
  for (const TGpDiag& d : diags) Report(d);
}

void TGpasmFrontEnd::ReportValue(const TGpValue& v, int column) {
  if (v.status == TGpEvalStatus::Undefined)
    Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", v.undefinedName.c_str()),
           column);
  else if (v.status == TGpEvalStatus::Error)
    Report(v.error);
}

// Hands the queue out under another statement's origin, as NextLine does for a WHILE condition
// that belongs to its ENDW. The running statement's origin is put back afterwards, since its own
// diagnostics still need it.
void TGpasmFrontEnd::ReportAt(const TStatementOrigin& origin, int pass) {
  if (ctx.errors.QueuedItems() == 0) return;
  TStatementOrigin current = ctx.origin;
  ctx.origin = origin;
  if (pass == 1)
    ctx.errors.ReportPass1ErrorsAt(origin.where.file, origin.where.line);
  else
    ctx.errors.ReportPass2Errors(origin.where.file, origin.where.line);
  ctx.origin = std::move(current);
}

// Contexts are appended, not altered in place, because pass file records refer to them by index
// and pass 2 must find the filter and RAM limits that held at the statement. Only the current
// context is compared, so going from A to B and back to A leaves three entries.
void TGpasmFrontEnd::ChangeContext(const TContext& next) {
  if (next.filter == Context().filter && next.maxRam == Context().maxRam &&
      next.badRam == Context().badRam)
    return;
  contexts.push_back(next);
  contextIndex = contexts.size() - 1;
}

// The result refers to a member that the next call overwrites, so use it before listing another
// line.
const std::string& TGpasmFrontEnd::Listed(const std::string& text) {
  listedLine.assign(text);
  listedLine.push_back('\n');
  return listedLine;
}

void TGpasmFrontEnd::ListPlain(const std::string& text) {
  TListPage& page = *ctx.mPage;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size() || text[i] == ';')
    page.PrintComment(Listed(text));
  else
    page.PrintPlainSource(Listed(text));
}

void TGpasmFrontEnd::ListAddress(const std::string& text) {
  ctx.mPage->PrintLabel(Listed(text), static_cast<int16_t>(pc));
}

void TGpasmFrontEnd::ListValue(const std::string& text, int32_t value) {
  ctx.mPage->PrintSymDef(Listed(text), static_cast<int16_t>(value), stOk);
}

// A label goes in as a constant: meeting it again at another address is reported as a duplicate by
// DefineSymbol.
void TGpasmFrontEnd::DefineLabel(const TClassified& c, int32_t value) {
  if (c.label.empty()) return;
  DefineSymbol(c.label, value, true, c.labelColumn, symLabel);
}

// The words of a statement that has words: data, FILL, selection, an
// instruction or a pseudo-instruction.  `record` is its text for pass 2.
bool TGpasmFrontEnd::StatementWords(const std::string& op, TGpDirective d,
                                    const std::vector<TGpToken>& tokens, size_t from,
                                    std::vector<TWord>& words, std::string& record, int16_t row) {
  using D = TGpDirective;
  // FILL writes `record` itself and so skips the common code below that makes one.
  if (d == D::Fill) return Fill(tokens, from, words, record);
  bool ok = false;
  if (d == D::Dw || d == D::Db || d == D::Da || d == D::Dt || d == D::Data || d == D::De)
    ok = Data(d, tokens, from, words);
  else if (d == D::Banksel || d == D::Pagesel || d == D::Pageselw || d == D::Bankisel)
    ok = Selection(d, tokens, from, words);
  else {
    // AssembleTokens has looked the row up already and passes it; a caller that leaves kLookUpRow,
    // as pass 2 does, gets the lookup here. Without a processor no instruction can match.
    if (row == kLookUpRow)
      row = processor.Known() ? ctx.mSymbols->IsIdentInTable(op, opcodeSymbol) : int16_t{-1};
    // The opcode table is asked before the pseudo-instructions, so an instruction wins over a
    // pseudo-instruction of the same name. A word found in neither leaves `ok` false.
    if (row != -1)
      ok = Instruction(row, op, tokens, from, words);
    else if (const TGpExpansion* p = TGpExpansions::Builtin().FindPseudoOp(op, processor.Core()))
      ok = PseudoOp(*p, tokens, from, words);
  }
  // One unresolved word is enough to need the text for pass 2; with all words resolved `record`
  // stays as the caller passed it.
  bool unresolved = false;
  for (const TWord& w : words) unresolved = unresolved || !w.resolved;
  if (ok && unresolved) {
    // The operands again, quietly: they parsed once already.
    std::vector<TGpExpr> operands;
    TGpParser parser(tokens, from);
    TGpDiags ignored;
    while (!parser.AtEnd()) {
      operands.push_back(parser.Parse(ignored));
      if (!parser.Accept(TGpTok::Comma)) break;
    }
    // Built now, while LOCAL names can still be turned into their unique names: the expansion's
    // frame is gone by pass 2.
    record = CanonicalText(op, operands);
  }
  return ok;
}

// Four outcomes: a new name is added, a variable takes its new value, a repeated equal value is
// accepted, and anything else is a duplicate. After X EQU 5, another X EQU 5 passes, while X EQU 6
// is reported and X stays 5.
void TGpasmFrontEnd::DefineSymbol(const std::string& given, int32_t value, bool constant,
                                  int column, tagSymbolType type) {
  const std::string name = LocalName(given);
  TSymbolTable& symbols = *ctx.mSymbols;
  int16_t row = symbols.IsIdentInTable(name, definedSymbol);
  if (row == -1) {
    // A name first met as a deferred EQU keeps its row from now on.
    symbols.AddIdentToTable(name, value, constant ? type : symVariable);
    return;
  }
  const TSymbolTableEntry& entry = symbols.EntryAt(row);
  // Both sides must be variable: assigning a different value to a constant, or redefining a
  // variable as a constant with a different value, falls through to the duplicate report.
  if (!constant && entry.key == symVariable) {
    symbols.SetValue(row, value);
    return;
  }
  // A name defined again with the value it has, as programs do with the
  // names of the processor's header (W EQU 0, a header included twice), is
  // no conflict: it keeps its first definition.
  if (entry.value == value) return;
  Report(gmDuplicateLabel, Format("\"%s\" is defined twice", given.c_str()), column);
}

void TGpasmFrontEnd::SetOrigin(int32_t address) {
  pc = address;
  ctx.mFiles->PassFile().WriteOrigin(static_cast<uint16_t>(address));
}

void TGpasmFrontEnd::EmitWords(const std::string& text, const std::string& record,
                               std::vector<TWord>& words) {
  TPassFile& passFile = ctx.mFiles->PassFile();
  // Each record carries the address of the statement, not of its word, so that `$` has the same
  // value when pass 2 builds the statement again.
  statementStart = pc;
  for (size_t i = 0; i < words.size(); ++i) {
    TWord& w = words[i];
    // `written` has 0x10000 entries, so the address is cut to 16 bits: 0x10005 marks entry 5.
    uint32_t address = static_cast<uint32_t>(w.address) & 0xFFFF;
    // Overwriting is only reported; the word is still written to the pass file.
    if (written[address])
      Report(gmOverwrite, Format("Overwriting the word at 0x%X", static_cast<unsigned>(address)));
    written[address] = true;
    if (!w.resolved) undefinedInWords.push_back({w.undefinedName, ctx.origin});
    if (w.program && !processor.HoldsCode(w.address) && Shows(gmAddressBeyondMemory))
      Report(gmAddressBeyondMemory,
             Format("Address 0x%X exceeds the processor's memory", static_cast<unsigned>(address)));
    // Diagnostics of an unresolved word are held back, as its value is not final;
    // CompleteStatement reports those of the rebuilt word.
    if (w.resolved) ReportAll(w.diags);
  }
  if (!words.empty()) ctx.mAss->NoteWords(static_cast<int16_t>(pc), static_cast<int>(words.size()));
  auto writeWord = [&](size_t i) {
    const TWord& w = words[i];
    if (w.resolved) {
      passFile.WriteWord(w.word);
      return;
    }
    // Start 0x10, context 2 and word 1 of DW X,Y give "10 2 1 DW X,Y". The order and the blanks
    // must match what CompleteStatement reads with ReadHex.
    std::string& r = recordLine;
    r.clear();
    AppendHex(r, static_cast<uint32_t>(statementStart), 1);
    r.push_back(' ');
    AppendHex(r, static_cast<uint32_t>(contextIndex), 1);
    r.push_back(' ');
    AppendHex(r, static_cast<uint32_t>(i), 1);
    r.push_back(' ');
    r += record;
    r.push_back('\n');
    passFile.WriteStatement(r);
  };
  // A statement without words is listed at the current address, and `pc` does not move.
  if (words.empty()) {
    ctx.mPage->PrintLabel(Listed(text), static_cast<int16_t>(pc));
    return;
  }
  writeWord(0);
  ctx.mPage->PrintInstruction(Listed(text), static_cast<int16_t>(pc), words[0].word,
                              words[0].resolved ? stOk : stUnresolved);
  // The listing call above is given the first word only; each later unresolved word gets its patch
  // here, right after its record.
  for (size_t i = 1; i < words.size(); ++i) {
    writeWord(i);
    if (!words[i].resolved)
      passFile.WritePatch(
          TPatchData(ctx.mFiles->CurrentSourceName(), ctx.mFiles->TotalLinesWritten(), -1),
          ctx.origin);
  }
  // Moved last, since the listing above needs the address of the first word: three words from 0x10
  // leave `pc` at 0x13.
  pc += static_cast<int32_t>(words.size());
}

}  // namespace asmlib::gpasm
