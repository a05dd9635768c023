#include "assembler/word_template.h"

namespace asmlib {

int FieldWidth(const std::string& field, char letter) {
  size_t start = field.find(letter);
  if (start == std::string::npos) return 0;
  size_t end = start;
  while (end < field.size() && field[end] == letter) ++end;
  return static_cast<int>(end - start);
}

TWordTemplate::TWordTemplate(const std::string& field, int size)
    : field(field), size(size > 0 ? static_cast<size_t>(size) : 0) {
  // The 1s, the first character at the top; beyond the word size none count.
  size_t length = field.size() < this->size ? field.size() : this->size;
  for (size_t p = 0; p < length; ++p) word = (word << 1) | (field[p] == '1' ? 1u : 0u);
  word <<= this->size - length;
}

void TWordTemplate::Place(size_t start, size_t end, uint32_t bits) {
  // Characters beyond the word size have no bit.
  if (start >= size) return;
  if (end > size) {
    bits >>= end - size;
    end = size;
  }
  word |= bits << (size - end);
}

void TWordTemplate::Fill(char letter, int16_t value) {
  size_t start = field.find(letter);
  if (start == std::string::npos) return;
  size_t end = start;
  while (end < field.size() && field[end] == letter) ++end;
  uint32_t bits = static_cast<uint16_t>(value);
  if (end - start < 16) bits &= (1u << (end - start)) - 1;
  Place(start, end, bits);
}

}  // namespace asmlib
