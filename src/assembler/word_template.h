// An instruction word laid out over its mnemonic's bit template, and the
// letters and widths of the template's operand fields.
#pragma once

#include <cstdint>
#include <string>

#include "symbols/symbol_table.h"

namespace asmlib {

// The length of the first run of `letter` in a bit template: the width of
// the field its operand fills (0 when the template has none).
int FieldWidth(const std::string& field, char letter);
// The length of every run of `letter` together: the width of an operand
// laid over all of them (a long operand of an instruction of two words).
int AllRunsWidth(const std::string& field, char letter);

// The word over its bit template, whose first character is the word's top
// bit: a '1' is a set bit, and an operand's value fills the first run of its
// letter, its low bit at the run's right end.  '0' and letters no operand
// filled are clear bits.  A template of twice the word size is an
// instruction of two words, the first word at its left.
class TWordTemplate {
 public:
  TWordTemplate(const std::string& field, int size);
  // The mnemonic's template, read from what its Compile() found where it
  // can be.
  TWordTemplate(const tagMnemonic& mnemonic, int size);
  void Fill(char letter, int32_t value);
  // FieldWidth(field, letter).
  int Width(char letter) const;
  // Lays `value` over every run of `letter`: with `lowFirst` its low bits in
  // the first run and the next bits in the run after it, else its low bits
  // in the last run and the higher bits in the runs before it.
  void FillRuns(char letter, uint32_t value, bool lowFirst);
  // AllRunsWidth(field, letter).
  int AllWidth(char letter) const;
  uint16_t Word() const { return static_cast<uint16_t>(word); }
  // The words of a template of two words: the first in the high half.
  uint32_t Words() const { return static_cast<uint32_t>(word); }

 private:
  // Sets the bits of the template's characters [start, end) from `bits`,
  // whose low bit belongs to character end - 1.
  void Place(size_t start, size_t end, uint32_t bits);
  // FillRuns from the compiled template's bits of the letter; false when it
  // has more runs than FillRuns lays a value over.
  bool FillCompiledRuns(char letter, uint32_t value, bool lowFirst);

  const std::string& field;
  const tagMnemonic* mnemonic = nullptr;  // compiled, of `size` characters
  size_t size;
  uint64_t word = 0;
};

}  // namespace asmlib
