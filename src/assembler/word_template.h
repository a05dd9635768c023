// An instruction word laid out over its mnemonic's bit template, and the
// letters and widths of the template's operand fields.
#pragma once

#include <cstdint>
#include <string>

namespace asmlib {

// The length of the first run of `letter` in a bit template: the width of
// the field its operand fills (0 when the template has none).
int FieldWidth(const std::string& field, char letter);

// The word over its bit template, whose first character is the word's top
// bit: a '1' is a set bit, and an operand's value fills the first run of its
// letter, its low bit at the run's right end.  '0' and letters no operand
// filled are clear bits.
class TWordTemplate {
 public:
  TWordTemplate(const std::string& field, int size);
  void Fill(char letter, int16_t value);
  uint16_t Word() const { return static_cast<uint16_t>(word); }

 private:
  // Sets the bits of the template's characters [start, end) from `bits`,
  // whose low bit belongs to character end - 1.
  void Place(size_t start, size_t end, uint32_t bits);

  const std::string& field;
  size_t size;
  uint32_t word = 0;
};

}  // namespace asmlib
