// What a statement leaves behind: its words in the pass file (finished, or
// as a statement for pass 2) and its row in the listing; and pass 2, where
// the statements of the pass file are assembled again, now that every name
// has its value, each record finishing one word.
#include "gpasm/encoder.h"

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/expansions.h"
#include "output/object_writer.h"
#include "output/pass_file.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

TEncoder::TEncoder(TShared& shared) : shared(shared) {}

void TEncoder::Start() {
  written.assign(0x10000, false);
  writtenHigh.clear();
  highestAddress = 0;
  completed = false;
}

void TEncoder::Assemble(const std::string& text, const std::string& op, TWordDirective directive,
                        const std::vector<TGpToken>& tokens, size_t from, int16_t row) {
  // A statement is done with its words before the next one starts.
  std::vector<TWord>& words = statementWords;
  std::string& record = statementRecord;
  words.clear();
  record.clear();
  if (!StatementWords(op, directive, tokens, from, words, record, row))
    return shared.ListPlain(text);
  // A selection that needs no word (PAGESEL on a PIC18 or a part of one
  // page) shows no address either, as gpasm lists it.
  using D = TWordDirective;
  if (words.empty() && (directive == D::Banksel || directive == D::Pagesel ||
                        directive == D::Pageselw || directive == D::Bankisel))
    return shared.ListPlain(text);
  EmitWords(text, record, words);
}

// The words of a statement that has words: data, FILL, selection, an
// instruction or a pseudo-instruction.  `record` is its text for pass 2.
bool TEncoder::StatementWords(const std::string& op, TWordDirective d,
                              const std::vector<TGpToken>& tokens, size_t from,
                              std::vector<TWord>& words, std::string& record, int16_t row) {
  using D = TWordDirective;
  indirectRecord.clear();
  if (d == D::Fill) return Fill(tokens, from, words, record);
  bool ok = false;
  if (d == D::Dw || d == D::Db || d == D::Da || d == D::Dt || d == D::Data || d == D::De)
    ok = Data(d, tokens, from, words);
  else if (d == D::Banksel || d == D::Pagesel || d == D::Pageselw || d == D::Bankisel)
    ok = Selection(d, tokens, from, words);
  else {
    if (row == kLookUpRow) row = shared.OpcodeRow(op);
    if (row != -1)
      ok = Instruction(row, op, tokens, from, words);
    else if (const TGpExpansion* p =
                 TGpExpansions::Builtin().FindPseudoOp(op, shared.processor.Core()))
      ok = PseudoOp(*p, tokens, from, words);
  }
  bool unresolved = false;
  for (const TWord& w : words) unresolved = unresolved || !w.resolved;
  if (ok && unresolved && !indirectRecord.empty()) {
    record = indirectRecord;
  } else if (ok && unresolved) {
    // The operands again, quietly: they parsed once already.
    std::vector<TGpExpr> operands;
    TGpParser parser(tokens, from);
    parser.AllowOffsets(shared.commandLine.extended);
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
  TEmitter& emitter = shared.ctx.mAss->Emitter();
  statementStart = shared.pc;
  const int unit = shared.processor.AddressUnit();
  for (size_t i = 0; i < words.size(); ++i) {
    TWord& w = words[i];
    if (w.address > highestAddress) highestAddress = w.address;
    // What a word's values raise comes first, then where it lies, as gpasm
    // orders them.
    if (w.resolved) shared.ReportAll(w.diags);
    // A byte shares its word with its neighbour: no overwrite is told.
    if (!w.byte && MarkWritten(w.address))
      shared.Report(gmOverwrite,
                    Format("Overwriting the word at 0x%X", static_cast<unsigned>(w.address)));
    if (!w.resolved) {
      const std::string& unique = shared.LocalName(w.undefinedName);
      undefinedInWords.push_back({unique, shared.ctx.origin, unique != w.undefinedName});
    }
    // A word finished in pass 2 is told of there, after its values.
    if (w.resolved) ReportBeyondMemory(w);
  }
  const uint32_t listedAt = shared.processor.ListedAddress(shared.pc);
  if (words.empty()) return emitter.LabelRow(shared.Listed(text), static_cast<int32_t>(listedAt));
  // A byte-addressed part's line table counts bytes, as its labels do.
  emitter.NoteWords(shared.pc, static_cast<int>(words.size()), unit);
  auto writeWord = [&](size_t i) {
    const TWord& w = words[i];
    if (w.resolved && w.byte)
      emitter.Byte(static_cast<uint32_t>(w.address), static_cast<uint8_t>(w.word));
    else if (w.resolved)
      emitter.Word(w.word);
    else
      emitter.PendingWord({static_cast<uint32_t>(statementStart),
                           static_cast<uint32_t>(shared.contextIndex), static_cast<uint32_t>(i)},
                          record);
  };
  // The row first: each pending word's patch names where its digits lie.
  bool pending = false;
  for (const TWord& w : words) pending = pending || !w.resolved;
  const int32_t byteRoom = shared.processor.ListedByteRoom(shared.pc);
  if (byteRoom > 0 && !words[0].byte)
    ListWordsAsBytes(words, byteRoom);
  else
    ListCells(words);
  emitter.CellsRow(shared.Listed(text), listedAt, listCells, pending, cellPlaces);
  for (size_t i = 0; i < words.size(); ++i) {
    writeWord(i);
    if (words[i].resolved) continue;
    const TWordCell& cell = wordCells[i];
    const int64_t at = cellPlaces[cell.cell];
    const int64_t high = cell.high == TWordCell::kWhole || at < 0 ? -1 : cellPlaces[cell.high];
    emitter.ListedPatch(at < 0 ? -1 : at + cell.offset, high);
  }
  if (words[0].byte) {
    // Bytes move the location counter a byte each; the words that follow
    // are placed again.
    shared.pc += static_cast<int32_t>(words.size());
    emitter.WideOrigin(static_cast<uint32_t>(shared.pc / unit));
    return;
  }
  shared.pc += static_cast<int32_t>(words.size()) * unit;
}

void TEncoder::ListWordsAsBytes(const std::vector<TWord>& words, int32_t room) {
  // Each word is two cells, its low byte and then its high byte, while the
  // rows stay within `room` bytes: a continued row that would start past
  // them ends the word it is in the middle of and lists the rest as words.
  constexpr int kColumns = 15;
  listCells.resize(2 * words.size());
  wordCells.resize(words.size());
  size_t cells = 0;
  int column = 0;
  int32_t listed = 0;
  bool asBytes = true;
  // Makes room for a cell of `width` columns; false when a new row starts
  // past the room.
  auto fits = [&](int width) {
    if (column + width <= kColumns) return true;
    column = 0;
    return !asBytes || listed < room;
  };
  for (size_t i = 0; i < words.size(); ++i) {
    const uint16_t word = words[i].word;
    if (asBytes && fits(3)) {
      wordCells[i] = {cells, 0, cells + 1};
      listCells[cells++] = {static_cast<uint16_t>(word & 0xFF), 2};
      column += 3;
      ++listed;
      asBytes = fits(3);
      listCells[cells++] = {static_cast<uint16_t>(word >> 8), 2};
      column += 3;
      ++listed;
      continue;
    }
    asBytes = false;
    fits(5);
    wordCells[i] = {cells, 0};
    listCells[cells++] = {word, 4};
    column += 5;
  }
  listCells.resize(cells);
}

void TEncoder::ListCells(const std::vector<TWord>& words) {
  // A word is a cell; bytes share a cell with the byte of their word (the
  // odd one its high half), but stand alone in the data EEPROM.  At most a
  // cell a word: room for them all, cut to the cells made.
  listCells.resize(words.size());
  wordCells.resize(words.size());
  size_t cells = 0;
  for (size_t i = 0; i < words.size(); ++i, ++cells) {
    const TWord& w = words[i];
    const uint32_t address = static_cast<uint32_t>(w.address);
    if (!w.byte) {
      wordCells[i] = {cells, 0};
      listCells[cells] = {w.word, 4};
    } else if (address >= kByteEepromStart || (address & 1) != 0 || i + 1 == words.size() ||
               !words[i + 1].byte || static_cast<uint32_t>(words[i + 1].address) != address + 1) {
      wordCells[i] = {cells, 0};
      listCells[cells] = {static_cast<uint16_t>(w.word & 0xFF), 2};
    } else {
      wordCells[i] = {cells, 2};
      wordCells[i + 1] = {cells, 0};
      listCells[cells] = {static_cast<uint16_t>((words[i + 1].word & 0xFF) << 8 | (w.word & 0xFF)),
                          4};
      ++i;
    }
  }
  listCells.resize(cells);
}

bool TEncoder::MarkWritten(int32_t address) {
  const uint32_t word = static_cast<uint32_t>(address) / shared.processor.AddressUnit();
  // A byte-addressed part's program space reaches 1M words.
  if (word >= written.size() && word < kByteAddressedWords && shared.processor.ByteAddressed())
    written.resize(kByteAddressedWords, false);
  if (word < written.size()) {
    const bool before = written[word];
    written[word] = true;
    return before;
  }
  // Beyond the first 64K words: the configuration, ID and EEPROM areas of a
  // byte-addressed part.
  return !writtenHigh.insert(word).second;
}

bool TEncoder::Written(int32_t address) const {
  const uint32_t word = static_cast<uint32_t>(address) / shared.processor.AddressUnit();
  return word < written.size() ? written[word] : writtenHigh.count(word) != 0;
}

void TEncoder::CompleteStatement(const TPassRecord& record) {
  const TPatchData& patch = record.patch;
  if (!record.placed || record.place.context >= shared.contexts.size())
    shared.ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 1);
  const uint32_t index = record.place.index;
  shared.contextIndex = record.place.context;
  shared.pc = static_cast<int32_t>(record.place.start);
  // The further pending words of the statement just completed (the second
  // word of a two-word instruction) come from its words already made.
  std::vector<TWord>& words = completedWords;
  const bool again = completed && index > completedIndex && record.place.start == completedStart &&
                     record.place.context == completedContext && record.text == completedText;
  if (!again) {
    std::string statement = record.text;
    while (!statement.empty() && (statement.back() == '\n' || statement.back() == '\r'))
      statement.pop_back();
    shared.completing = true;
    TGpDiags diags;
    std::vector<TGpToken> tokens = TGpLexer::Scan(statement, 16, diags);
    words.clear();
    std::string unused;
    const std::string& op = tokens[0].text;
    const TDirectiveRow* row = FindDirective(op);
    StatementWords(op, row == nullptr ? TWordDirective::None : row->words, tokens, 1, words,
                   unused);
    shared.completing = false;
    completed = true;
    completedStart = record.place.start;
    completedContext = record.place.context;
    completedText = record.text;
  }
  completedIndex = index;
  TWord w;
  if (index < words.size()) w = words[index];
  // A name still undefined now was reported at the END, where pass 1 ended
  // (a run after errors in pass 1 comes here with such names too).
  for (const TGpDiag& d : w.diags)
    if (d.number != gmUndefinedSymbol && shared.Context().filter.Shows(d.number)) {
      shared.completing = false;
      shared.Report(d);
    }
  ReportBeyondMemory(w);
  if (w.byte)
    shared.ctx.mObject->WriteByte(static_cast<uint32_t>(w.address), static_cast<uint8_t>(w.word));
  else
    shared.ctx.mObject->WriteData(w.word);
  shared.ctx.mAss->FillInListing(patch, w.word, w.byte ? 2 : 4);
  shared.ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
}

void TEncoder::ReportBeyondMemory(const TWord& w) {
  if (w.program && w.beyondMemoryTold && shared.Shows(gmAddressBeyondMemory) &&
      !shared.processor.HoldsCode(w.address))
    shared.Report(gmAddressBeyondMemory, Format("Address 0x%X exceeds the processor's memory",
                                                static_cast<unsigned>(w.address)));
}

void TEncoder::ReportNamesNeverDefined() {
  for (const TNameUse& use : undefinedInWords) {
    const int16_t row = shared.ctx.mSymbols->IsIdentInTable(use.name, definedSymbol);
    if (row != -1 && shared.ctx.mSymbols->EntryAt(row).key == symVariable) {
      // A variable has the value of where it stands: none above its first
      // assignment, as gpasm has it.
      shared.Report(gmUndefinedSymbol,
                    Format("Symbol not previously defined: \"%s\" (a variable, assigned further "
                           "down)",
                           use.name.c_str()),
                    NameColumn(use.origin.text, use.name));
      shared.ReportAt(use.origin);
      continue;
    }
    if (row != -1) continue;
    if (use.local) {
      // Its words are finished in pass 2 with the expression as 0.
      const std::string written = use.name.substr(0, use.name.rfind("#L"));
      shared.unassignedLocals.insert(use.name);
      shared.Report(gmUnassignedLocal,
                    Format("Symbol not assigned a value: \"%s\"", written.c_str()),
                    NameColumn(use.origin.text, written));
    } else {
      shared.Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", use.name.c_str()),
                    NameColumn(use.origin.text, use.name));
    }
    shared.ReportAt(use.origin);
  }
  undefinedInWords.clear();
}

}  // namespace asmlib::gpasm
