// The cores, built from the rows of procdefs/cores.def.
#include "symbols/core_table.h"

#include <initializer_list>

namespace asmlib {

namespace {

// The patterns are built as constants, so a row with more than kMaxOperands fields fails to
// compile instead of writing past the array.
constexpr TOperandPattern MakePattern(int16_t type, std::initializer_list<TOperandField> fields) {
  TOperandPattern pattern;
  pattern.type = type;
  for (const TOperandField& field : fields) pattern.fields[pattern.count++] = field;
  return pattern;
}

constexpr TOperandPattern kPatterns[] = {
#define PICMAC_PATTERN(type, ...) MakePattern(type, {__VA_ARGS__}),
#include "cores.def"
#undef PICMAC_PATTERN
};

constexpr TCoreDescription kCores[] = {
#define PICMAC_CORE(...) TCoreDescription{__VA_ARGS__},
#include "cores.def"
#undef PICMAC_CORE
};

// The patterns are numbered from 1 in the order of their rows, so that a
// type finds its row by its number.
constexpr bool PatternsNumberedInOrder() {
  for (size_t i = 0; i < std::size(kPatterns); ++i)
    if (kPatterns[i].type != static_cast<int16_t>(i + 1)) return false;
  return true;
}
// FindOperandPattern indexes by type - 1, so a row of cores.def out of sequence would give the
// wrong pattern; this stops the build instead.
static_assert(PatternsNumberedInOrder());

// The match must start at the beginning of the text or after a '/': "procdefs/pic16c5x.mn" ends in
// "pic16c5x.mn", but "mypic16c5x.mn" does not count.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end &&
         (text.size() == end.size() || text[text.size() - end.size() - 1] == '/');
}

}  // namespace

const TOperandPattern* FindOperandPattern(int16_t type) {
  if (type < 1 || type > HighestOperandPattern()) return nullptr;
  return &kPatterns[type - 1];
}

int16_t HighestOperandPattern() { return static_cast<int16_t>(std::size(kPatterns)); }

std::span<const TOperandPattern> OperandPatterns() { return kPatterns; }

// Rows are tried in the order of cores.def, and the first match wins.
const TCoreDescription* FindCore(std::string_view mnemonics) {
  for (const TCoreDescription& core : kCores)
    if (EndsWith(mnemonics, core.mnemonics)) return &core;
  return nullptr;
}

std::span<const TCoreDescription> Cores() { return kCores; }

}  // namespace asmlib
