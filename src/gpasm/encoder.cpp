// What a statement leaves behind: its words in the pass file (finished, or
// as a statement for pass 2) and its row in the listing; and pass 2, where
// the statements of the pass file are assembled again, now that every name
// has its value, each record finishing one word.
#include "gpasm/encoder.h"

#include <cstdlib>

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/expansions.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "output/pass_file.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// Reads a hexadecimal number and the blank after it.
bool ReadHex(const std::string& text, size_t& pos, uint32_t& value) {
  char* end = nullptr;
  value = static_cast<uint32_t>(std::strtoul(text.c_str() + pos, &end, 16));
  size_t next = static_cast<size_t>(end - text.c_str());
  if (next == pos || next >= text.size() || text[next] != ' ') return false;
  pos = next + 1;
  return true;
}

}  // namespace

TEncoder::TEncoder(TShared& shared) : shared(shared) {}

void TEncoder::Start() { written.assign(0x10000, false); }

void TEncoder::Assemble(const std::string& text, const std::string& op, TWordDirective directive,
                        const std::vector<TGpToken>& tokens, size_t from, int16_t row) {
  // A statement is done with its words before the next one starts.
  std::vector<TWord>& words = statementWords;
  std::string& record = statementRecord;
  words.clear();
  record.clear();
  if (!StatementWords(op, directive, tokens, from, words, record, row))
    return shared.ListPlain(text);
  EmitWords(text, record, words);
}

// The words of a statement that has words: data, FILL, selection, an
// instruction or a pseudo-instruction.  `record` is its text for pass 2.
bool TEncoder::StatementWords(const std::string& op, TWordDirective d,
                              const std::vector<TGpToken>& tokens, size_t from,
                              std::vector<TWord>& words, std::string& record, int16_t row) {
  using D = TWordDirective;
  if (d == D::Fill) return Fill(tokens, from, words, record);
  bool ok = false;
  if (d == D::Dw || d == D::Db || d == D::Da || d == D::Dt || d == D::Data || d == D::De)
    ok = Data(d, tokens, from, words);
  else if (d == D::Banksel || d == D::Pagesel || d == D::Pageselw || d == D::Bankisel)
    ok = Selection(d, tokens, from, words);
  else {
    if (row == kLookUpRow)
      row = shared.processor.Known() ? shared.ctx.mSymbols->IsIdentInTable(op, opcodeSymbol)
                                     : int16_t{-1};
    if (row != -1)
      ok = Instruction(row, op, tokens, from, words);
    else if (const TGpExpansion* p =
                 TGpExpansions::Builtin().FindPseudoOp(op, shared.processor.Core()))
      ok = PseudoOp(*p, tokens, from, words);
  }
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
    record = shared.CanonicalText(op, operands);
  }
  return ok;
}

void TEncoder::EmitWords(const std::string& text, const std::string& record,
                         std::vector<TWord>& words) {
  TPassFile& passFile = shared.ctx.mFiles->PassFile();
  statementStart = shared.pc;
  for (size_t i = 0; i < words.size(); ++i) {
    TWord& w = words[i];
    uint32_t address = static_cast<uint32_t>(w.address) & 0xFFFF;
    if (written[address])
      shared.Report(gmOverwrite,
                    Format("Overwriting the word at 0x%X", static_cast<unsigned>(address)));
    written[address] = true;
    if (!w.resolved) undefinedInWords.push_back({w.undefinedName, shared.ctx.origin});
    if (w.program && !shared.processor.HoldsCode(w.address) && shared.Shows(gmAddressBeyondMemory))
      shared.Report(gmAddressBeyondMemory, Format("Address 0x%X exceeds the processor's memory",
                                                  static_cast<unsigned>(address)));
    if (w.resolved) shared.ReportAll(w.diags);
  }
  if (!words.empty())
    shared.ctx.mAss->NoteWords(static_cast<int16_t>(shared.pc), static_cast<int>(words.size()));
  auto writeWord = [&](size_t i) {
    const TWord& w = words[i];
    if (w.resolved) {
      passFile.WriteWord(w.word);
      return;
    }
    std::string& r = recordLine;
    r.clear();
    AppendHex(r, static_cast<uint32_t>(statementStart), 1);
    r.push_back(' ');
    AppendHex(r, static_cast<uint32_t>(shared.contextIndex), 1);
    r.push_back(' ');
    AppendHex(r, static_cast<uint32_t>(i), 1);
    r.push_back(' ');
    r += record;
    r.push_back('\n');
    passFile.WriteStatement(r);
  };
  if (words.empty()) {
    shared.ctx.mPage->PrintLabel(shared.Listed(text), static_cast<int16_t>(shared.pc));
    return;
  }
  writeWord(0);
  shared.ctx.mPage->PrintInstruction(shared.Listed(text), static_cast<int16_t>(shared.pc),
                                     words[0].word, words[0].resolved ? stOk : stUnresolved);
  for (size_t i = 1; i < words.size(); ++i) {
    writeWord(i);
    if (!words[i].resolved)
      passFile.WritePatch(TPatchData(shared.ctx.mFiles->CurrentSourceName(),
                                     shared.ctx.mFiles->TotalLinesWritten(), -1),
                          shared.ctx.origin);
  }
  shared.pc += static_cast<int32_t>(words.size());
}

void TEncoder::CompleteStatement(const std::string& record, const TPatchData& patch) {
  std::string text = record;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  size_t pos = 0;
  uint32_t start = 0, context = 0, index = 0;
  if (!ReadHex(text, pos, start) || !ReadHex(text, pos, context) || !ReadHex(text, pos, index) ||
      context >= shared.contexts.size())
    shared.ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 1);
  const std::string statement = text.substr(pos);
  shared.completing = true;
  shared.contextIndex = context;
  shared.pc = static_cast<int32_t>(start);
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan(statement, 16, diags);
  std::vector<TWord> words;
  std::string unused;
  const std::string& op = tokens[0].text;
  const TDirectiveRow* row = FindDirective(op);
  StatementWords(op, row == nullptr ? TWordDirective::None : row->words, tokens, 1, words, unused);
  shared.completing = false;
  TWord w;
  if (index < words.size()) w = words[index];
  for (const TGpDiag& d : w.diags)
    if (shared.Context().filter.Shows(d.number)) {
      shared.completing = false;
      shared.Report(d);
    }
  shared.ctx.mObject->WriteData(w.word);
  shared.ctx.mAss->FillInListing(patch, w.word);
  shared.ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
}

void TEncoder::ReportNamesNeverDefined() {
  for (const TNameUse& use : undefinedInWords) {
    if (shared.ctx.mSymbols->IsIdentInTable(use.name, definedSymbol) != -1) continue;
    shared.Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", use.name.c_str()));
    shared.ReportAt(use.origin);
  }
  undefinedInWords.clear();
}

}  // namespace asmlib::gpasm
