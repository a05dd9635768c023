// Where a statement's product goes, whatever its syntax: its words into the
// pass file (finished, in error, or waiting for pass 2 with its record), the
// location counter's moves, the source lines of its words for the COD file,
// and its row in the listing.  Front ends write every word, origin and row
// of an address, a value or a word through this, never to the pass file
// themselves; pass 2 and the object writer read what it wrote.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/defs.h"
#include "output/listing.h"

namespace asmlib {

struct TRunContext;
struct TWordPlace;

class TEmitter {
 public:
  explicit TEmitter(TRunContext& ctx) : ctx(ctx) {}

  // The location counter moves to `address`: the words that follow belong
  // there.
  void Origin(int32_t address);
  // The same, for an address beyond 16 bits (the gpasm syntax's).
  void WideOrigin(uint32_t address);
  // `count` words from `address` on come from the statement being read.
  void NoteWords(int32_t address, int count, int step = 1);

  // One word at the location counter.
  void Word(uint16_t word);
  // A word as far as it was built, its statement in error.
  void FailedWord(uint16_t word);
  // A word that pass 2 completes by assembling `statement` again; the
  // statement's row (WordRow with stUnresolved) or ListedPatch follows.
  void PendingWord(const std::string& statement);
  // One word of a statement of several that pass 2 completes; `place` says
  // which and how to assemble the statement again.
  void PendingWord(const TWordPlace& place, const std::string& statement);
  // A byte at a byte address, apart from the words (a byte-addressed part's
  // configuration, ID and EEPROM bytes).
  void Byte(uint32_t address, uint8_t value);
  // Finished words one after another from the location counter.
  void Data(std::span<const uint16_t> words);

  // A statement that pass 2 carries out, and a variable's value at this
  // point of pass 2's replay.
  void Pass2Statement(const std::string& statement);
  void Variable(const std::string& name, int16_t value);

  // The statement's row in the listing: an address (a label, ORG, RES), a
  // value (EQU, SET) or a word at an address; a value or word whose status
  // is stUnresolved is a placeholder that pass 2 fills in.
  void LabelRow(const std::string& line, int32_t address);
  void ValueRow(const std::string& line, int32_t value, tagExprEvalSts status);
  void WordRow(const std::string& line, int32_t address, uint16_t word, tagExprEvalSts status);
  // The gpasm syntax's row of a statement's words or bytes
  // (TListPage::PrintGpasmCells): written before the words, so that each
  // pending word's patch (ListedPatch) can name its digits' place.
  void CellsRow(const std::string& line, uint32_t address, std::span<const TListCell> cells,
                bool pending, std::vector<int64_t>& places);
  // `highPlace`, when not -1, is where the word's high byte is listed apart
  // from its low byte at `place`.
  void ListedPatch(int64_t place, int64_t highPlace = -1);

 private:
  TRunContext& ctx;
};

}  // namespace asmlib
