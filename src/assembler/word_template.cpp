/*
 * Builds an instruction word by laying operand values over the letter runs of its bit template.
 * Construction sets the 1 bits; the fill methods then OR the operands in, so filling a letter
 * twice would mix both values. Positions come from the mnemonic's compiled template when its
 * length suits the word size, else from scanning the text. The template is held by reference and
 * must outlive the object.
 */
#include "assembler/word_template.h"

#include <bit>

namespace asmlib {

int FieldWidth(const std::string& field, char letter) {
  size_t start = field.find(letter);
  if (start == std::string::npos) return 0;
  size_t end = start;
  while (end < field.size() && field[end] == letter) ++end;
  return static_cast<int>(end - start);
}

// For "kk00kkkk" and k this gives 6, where FieldWidth() gives 2.
int AllRunsWidth(const std::string& field, char letter) {
  int width = 0;
  for (char c : field) width += c == letter ? 1 : 0;
  return width;
}

TWordTemplate::TWordTemplate(const std::string& field, int size)
    : field(field), size(size > 0 ? static_cast<size_t>(size) : 0) {
  // A template of two words holds twice the word size.
  if (this->size != 0 && field.size() == 2 * this->size) this->size = field.size();
  // The 1s, the first character at the top; beyond the word size none count.
  size_t length = field.size() < this->size ? field.size() : this->size;
  for (size_t p = 0; p < length; ++p) word = (word << 1) | (field[p] == '1' ? 1u : 0u);
  // A template shorter than the word is moved to the top: "0101" in 12 bits gives 0x500.
  word <<= this->size - length;
}

namespace {

// Whether the compiled template of `m` is one or two words of `size` bits.
bool CompiledFor(const tagMnemonic& m, int size) {
  const int length = static_cast<int>(m.field.size());
  return m.compiled && size > 0 && (length == size || length == 2 * size);
}

}  // namespace

// For a usable compiled template the delegated constructor gets size 0 and so reads no characters;
// the body then takes the size and the 1 bits from the mnemonic.
TWordTemplate::TWordTemplate(const tagMnemonic& m, int size)
    : TWordTemplate(m.field, CompiledFor(m, size) ? 0 : size) {
  if (CompiledFor(m, size)) {
    mnemonic = &m;
    this->size = m.field.size();
    word = m.ones;
  }
}

int TWordTemplate::Width(char letter) const {
  if (mnemonic == nullptr) return FieldWidth(field, letter);
  const TTemplateRun* run = mnemonic->Run(letter);
  return run == nullptr ? 0 : run->end - run->start;
}

void TWordTemplate::Place(size_t start, size_t end, uint32_t bits) {
  // Characters beyond the word size have no bit.
  if (start >= size) return;
  // A run crossing the word's end loses its low bits: characters 10 to 13 in a 12-bit word keep
  // the upper two of their four.
  if (end > size) {
    bits >>= end - size;
    end = size;
  }
  word |= static_cast<uint64_t>(bits) << (size - end);
}

void TWordTemplate::Fill(char letter, int32_t value) {
  size_t start, end;
  if (mnemonic != nullptr) {
    const TTemplateRun* run = mnemonic->Run(letter);
    if (run == nullptr) return;
    start = run->start;
    end = run->end;
  } else {
    start = field.find(letter);
    if (start == std::string::npos) return;
    end = start;
    while (end < field.size() && field[end] == letter) ++end;
  }
  uint32_t bits = static_cast<uint32_t>(value);
  // Cuts a negative value to its field: -1 in 8 bits lays 0xFF. A run of 32 or more skips the
  // mask, as that shift would be undefined.
  if (end - start < 32) bits &= (1u << (end - start)) - 1;
  Place(start, end, bits);
}

int TWordTemplate::AllWidth(char letter) const {
  if (mnemonic == nullptr) return AllRunsWidth(field, letter);
  const TTemplateRun* run = mnemonic->Run(letter);
  return run == nullptr ? 0 : std::popcount(run->every);
}

bool TWordTemplate::FillCompiledRuns(char letter, uint32_t value, bool lowFirst) {
  const TTemplateRun* run = mnemonic->Run(letter);
  if (run == nullptr) return true;
  // The runs, right to left, as the bit each starts at and its width.
  struct TBits {
    int low, width;
  };
  TBits runs[4];
  int count = 0;
  for (uint32_t rest = run->every; rest != 0; ++count) {
    // Given up before the word is touched, so FillRuns() can start afresh from the text.
    if (count == 4) return false;
    const int low = std::countr_zero(rest);
    const int width = std::countr_one(rest >> low);
    runs[count] = {low, width};
    rest &= ~(((width >= 32 ? 0u : 1u << width) - 1u) << low);
  }
  for (int i = 0; i < count; ++i) {
    // The array goes right to left, so lowFirst reads it from the back. Over runs at 0x0F0F the
    // value 0xAB gives 0x0A0B, with lowFirst 0x0B0A.
    const TBits& bits = runs[lowFirst ? count - 1 - i : i];
    word |= static_cast<uint64_t>(value & ((1u << bits.width) - 1)) << bits.low;
    value >>= bits.width;
  }
  return true;
}

void TWordTemplate::FillRuns(char letter, uint32_t value, bool lowFirst) {
  if (mnemonic != nullptr && FillCompiledRuns(letter, value, lowFirst)) return;
  // The runs, left to right.
  struct TRun {
    size_t start, end;
  };
  TRun runs[4];
  size_t count = 0;
  // Stops after four runs; this call lays nothing over later ones.
  for (size_t p = 0; p < field.size() && count < 4;) {
    if (field[p] != letter) {
      ++p;
      continue;
    }
    size_t end = p;
    while (end < field.size() && field[end] == letter) ++end;
    runs[count++] = {p, end};
    p = end;
  }
  for (size_t i = 0; i < count; ++i) {
    // This array goes left to right, so the index runs opposite to the one in FillCompiledRuns().
    const TRun& run = runs[lowFirst ? i : count - 1 - i];
    const size_t width = run.end - run.start;
    Place(run.start, run.end, value & ((1u << width) - 1));
    value >>= width;
  }
}

}  // namespace asmlib
