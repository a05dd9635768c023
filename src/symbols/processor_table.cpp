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

// `name` without a leading PIC or P (any case) before a digit.
std::string_view Bare(std::string_view name) {
  if (name.size() > 3 && EqualNoCase(name.substr(0, 3), "pic")) return name.substr(3);
  if (name.size() > 1 && LowerCase(name[0]) == 'p' && name[1] >= '0' && name[1] <= '9')
    return name.substr(1);
  return name;
}

// How far `a` is from `b`, case ignored: a character left out or added
// costs 1, two neighbours swapped 1, a character replaced 2 (a name typed
// short or with its digits swapped is nearer than another part's name).
size_t EditDistance(std::string_view a, std::string_view b) {
  const size_t n = a.size(), m = b.size();
  std::vector<size_t> before(m + 1), row(m + 1), next(m + 1);
  for (size_t j = 0; j <= m; ++j) row[j] = j;
  for (size_t i = 1; i <= n; ++i) {
    next[0] = i;
    for (size_t j = 1; j <= m; ++j) {
      const bool same = LowerCase(a[i - 1]) == LowerCase(b[j - 1]);
      size_t best = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (same ? 0 : 2)});
      if (i > 1 && j > 1 && LowerCase(a[i - 1]) == LowerCase(b[j - 2]) &&
          LowerCase(a[i - 2]) == LowerCase(b[j - 1]))
        best = std::min(best, before[j - 2] + 1);
      next[j] = best;
    }
    before.swap(row);
    row.swap(next);
  }
  return row[m];
}

}  // namespace

std::span<const TProcessorInfo> Processors() { return kProcessors; }

int16_t KindOf(const TProcessorInfo& processor) {
  return static_cast<int16_t>(&processor - kProcessors);
}

const TProcessorInfo* FindProcessorByName(std::string_view name) {
  for (const TProcessorInfo& p : kProcessors)
    if (EqualNoCase(name, p.name)) return &p;
  return nullptr;
}

const TProcessorInfo* FindProcessorByDevice(std::string_view name) {
  for (const TProcessorInfo& p : kProcessors)
    if (p.device[0] != '\0' && EqualNoCase(name, p.device)) return &p;
  return nullptr;
}

std::vector<std::string> NearestProcessorNames(std::string_view name, size_t most) {
  const std::string_view wanted = Bare(name);
  // The names nearest to it, at most two edits away (none for a name of two
  // characters), in the table's order.
  size_t best = wanted.size() < 3 ? 0 : 3;
  std::vector<std::string> names;
  for (const TProcessorInfo& p : kProcessors) {
    const size_t distance = EditDistance(wanted, p.name);
    if (distance > best || distance == 0) continue;
    if (distance < best) names.clear();
    best = distance;
    if (names.size() < most) names.emplace_back(p.name);
  }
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

std::string HeaderFileOf(const TProcessorInfo& processor) {
  return std::string(*processor.header != '\0' ? processor.header : processor.gpasm) + ".inc";
}

std::string HeaderDirectory() { return TSymbolTable::LibraryDirectory(); }

}  // namespace asmlib
