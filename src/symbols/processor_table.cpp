// The table of processors, built from the rows of procdefs/processors.def.
#include <cstddef>

#include "asmlib/processors.h"
#include "common/defs.h"
#include "common/format.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

constexpr TProcessorInfo kProcessors[] = {
#define PICMAC_PROCESSOR(...) TProcessorInfo{__VA_ARGS__},
#include "processors.def"
#undef PICMAC_PROCESSOR
};

// The kinds that the code names keep the rows they were given.
constexpr bool RowIs(int kind, std::string_view device) {
  return kind < static_cast<int>(std::size(kProcessors)) && kProcessors[kind].device == device;
}
static_assert(RowIs(P16C54, "P16C54") && RowIs(P16C55, "P16C55") && RowIs(P16C56, "P16C56") &&
              RowIs(P16C57, "P16C57") && RowIs(P16C58, "P16C58") && RowIs(P16C71, "P16C71") &&
              RowIs(P17C42, ""));

// Reads the decimal number at `text`, advancing it; -1 when there is none.
int ReadNumber(const char*& text) {
  if (*text < '0' || *text > '9') return -1;
  int value = 0;
  while (*text >= '0' && *text <= '9' && value < 100000) value = value * 10 + (*text++ - '0');
  return value;
}

// True when `code` is one of the numbers or ranges of `codes`.
bool CodesHold(const char* codes, int code) {
  const char* text = codes;
  for (;;) {
    int first = ReadNumber(text);
    if (first < 0) return false;
    int last = first;
    if (*text == '-') {
      ++text;
      last = ReadNumber(text);
      if (last < 0) return false;
    }
    if (code >= first && code <= last) return true;
    if (*text != ',') return false;
    ++text;
  }
}

}  // namespace

std::span<const TProcessorInfo> Processors() { return kProcessors; }

int16_t KindOf(const TProcessorInfo& processor) {
  return static_cast<int16_t>(&processor - kProcessors);
}

const TProcessorInfo* FindProcessorByName(std::string_view name) {
  for (const TProcessorInfo& p : kProcessors)
    if (EqualNoCase(std::string(name), p.name)) return &p;
  return nullptr;
}

const TProcessorInfo* FindProcessorByDevice(std::string_view name) {
  for (const TProcessorInfo& p : kProcessors)
    if (p.device[0] != '\0' && EqualNoCase(std::string(name), p.device)) return &p;
  return nullptr;
}

const TProcessorInfo* FindProcessorByHostCode(int code) {
  for (const TProcessorInfo& p : kProcessors)
    if (CodesHold(p.hostCodes, code)) return &p;
  return nullptr;
}

int16_t HostCodeOf(const TProcessorInfo& processor) {
  const char* text = processor.hostCodes;
  return static_cast<int16_t>(ReadNumber(text));
}

std::string HeaderDirectory() { return TSymbolTable::LibraryDirectory(); }

}  // namespace asmlib
