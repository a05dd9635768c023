// The table of processors, built from the rows of procdefs/processors.def
// and of the device table, procdefs/devices.def.
#include <algorithm>
#include <cstddef>

#include "asmlib/processors.h"
#include "common/defs.h"
#include "common/format.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

constexpr TProcessorInfo kProcessors[] = {
#define PICMAC_PROCESSOR(...) TProcessorInfo{__VA_ARGS__},
// The hand-written rows keep their kinds; the device table's rows follow.
// clang-format off
#include "processors.def"
#include "devices.def"
// clang-format on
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

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// `name` without a leading PIC or P (any case) before a digit.
std::string_view Bare(std::string_view name) {
  if (name.size() > 3 && SameNoCase(name.substr(0, 3), "pic")) return name.substr(3);
  if (name.size() > 1 && LowerAscii(name[0]) == 'p' && name[1] >= '0' && name[1] <= '9')
    return name.substr(1);
  return name;
}

// The edits (a character inserted, removed or replaced) that turn `a` into
// `b`, case ignored.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      const size_t replace = diagonal + (LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::span<const TProcessorInfo> Processors() { return kProcessors; }

int16_t KindOf(const TProcessorInfo& processor) {
  return static_cast<int16_t>(&processor - kProcessors);
}

const TProcessorInfo* FindProcessorByName(std::string_view name) {
  for (const TProcessorInfo& p : kProcessors)
    if (SameNoCase(name, p.name)) return &p;
  return nullptr;
}

const TProcessorInfo* FindProcessorByDevice(std::string_view name) {
  for (const TProcessorInfo& p : kProcessors)
    if (p.device[0] != '\0' && SameNoCase(name, p.device)) return &p;
  return nullptr;
}

std::vector<std::string> NearestProcessorNames(std::string_view name, size_t most) {
  const std::string_view wanted = Bare(name);
  // Nearer than a third of the name's length, and at most three edits.
  const size_t limit = std::min<size_t>(3, std::max<size_t>(1, wanted.size() / 3));
  std::vector<std::pair<size_t, const char*>> near;
  for (const TProcessorInfo& p : kProcessors) {
    const size_t distance = EditDistance(wanted, p.name);
    if (distance <= limit) near.emplace_back(distance, p.name);
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (size_t i = 0; i < near.size() && i < most; ++i) names.emplace_back(near[i].second);
  return names;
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
