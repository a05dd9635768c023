/*
 * Turns a line-based text table into lookups by name and core. The constructor puts skip, extended
 * and warn rows into flat lists that FindRow scans, and makes other lines, blanks and # comments
 * aside, into expansion entries indexed by name. Cores are bit masks, so one row can serve several
 * cores and a lookup is an AND. The lookups only read the finished table, and the pointers they
 * return lead into its own vectors, so they last no longer than it does. FillStatement stands
 * apart from the table and turns one stored statement into output text.
 */
#include "gpasm/expansions.h"

#include <stdexcept>
#include <vector>

#include "common/format.h"
#include "gpasm/expansions_text.h"

namespace asmlib::gpasm {

namespace {

// CoreMask sets these bits and the lookups test them. The bits 1, 2 and 4 are plain literals in
// both CoreBit and CoreMask, so the two must be changed together.
constexpr unsigned kEnhancedCore = 8;
constexpr unsigned kCore18 = 32;
constexpr unsigned kEnhancedMidRange = 16;

// Never gives an enhanced bit, so a row marked only "12e" or "14e" is out of reach for Find and
// FindRow; FindSelection asks for those bits itself.
unsigned CoreBit(TGpCore core) {
  switch (core) {
    case TGpCore::Core12:
      return 1;
    case TGpCore::Core14:
      return 2;
    case TGpCore::Core16:
      return 4;
    case TGpCore::Core18:
      return kCore18;
  }
  return 0;
}

// The result is a view into `text`, not a copy. '\r' is dropped at the end only, which lets lines
// ending in CR LF read like the others.
std::string_view Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r')) --e;
  return text.substr(b, e - b);
}

[[noreturn]] void Malformed(int line) {
  throw std::logic_error("gpasm-expansions.txt: malformed line " + std::to_string(line));
}

// The blank-separated words of `text`.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
    // Trailing blanks leave i == start at the end of the text; without the test they would add an
    // empty word and upset the word counts checked by the constructor.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// A decimal number that is all of `text`.
int Number(std::string_view text, int line) {
  // Six digits keep the value at 999999 or less, so the sum below cannot overflow an int.
  if (text.empty() || text.size() > 6) Malformed(line);
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') Malformed(line);
    value = value * 10 + (c - '0');
  }
  return value;
}

// "12,14": bit 0 for the 12-bit core, 1 for the 14-bit, 2 for the 16-bit,
// 3 for the enhanced 12-bit core's own entries ("12e"), 4 for the enhanced
// 14-bit core's ("14e"), 5 for the PIC18's ("18").
unsigned CoreMask(std::string_view cores, int line) {
  unsigned mask = 0;
  for (size_t start = 0;;) {
    size_t comma = cores.find(',', start);
    // Without a further comma the count is still huge, and substr cuts it to the rest. "12,12e"
    // gives 1 | 8 = 9; an empty item, as after a trailing comma, is malformed.
    std::string_view core = cores.substr(start, comma - start);
    if (core == "12")
      mask |= 1;
    else if (core == "14")
      mask |= 2;
    else if (core == "16")
      mask |= 4;
    else if (core == "12e")
      mask |= kEnhancedCore;
    else if (core == "18")
      mask |= kCore18;
    else if (core == "14e")
      mask |= kEnhancedMidRange;
    else
      Malformed(line);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return mask;
}

}  // namespace

TGpExpansions::TGpExpansions(std::string_view text) {
  int number = 0;
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(from, end - from);
    from = end + 1;
    // Blank and comment lines count too, so the number in an exception is the line's place in the
    // text.
    ++number;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    if (line.rfind("skip", 0) == 0) {
      std::vector<std::string_view> words = Words(line);
      if (words.size() != 3) Malformed(number);
      skips.push_back({ToLower(std::string(words[1])), CoreMask(words[2], number), 0});
      continue;
    }
    if (line.rfind("extended", 0) == 0) {
      std::vector<std::string_view> words = Words(line);
      if (words.size() != 3) Malformed(number);
      extendedOnly.push_back({ToLower(std::string(words[1])), CoreMask(words[2], number), 0});
      continue;
    }
    if (line.rfind("warn", 0) == 0) {
      std::vector<std::string_view> words = Words(line);
      if (words.size() != 4) Malformed(number);
      warnings.push_back(
          {ToLower(std::string(words[1])), CoreMask(words[2], number), Number(words[3], number)});
      continue;
    }
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) Malformed(number);
    // Name, cores, operand count and an optional flag. "foo 12,14 1-2 = a; b" gives cores 3,
    // minOperands 1, maxOperands 2 and the statements "a" and "b".
    std::vector<std::string_view> head = Words(line.substr(0, equals));
    if (head.size() != 3 && head.size() != 4) Malformed(number);
    TGpExpansion e;
    e.name = ToLower(std::string(head[0]));
    if (head.size() == 4) {
      if (head[3] == "special")
        e.special = true;
      else if (head[3] == "instruction")
        e.instruction = true;
      else
        Malformed(number);
    }
    e.cores = CoreMask(head[1], number);
    std::string_view operands = head[2];
    if (e.name[0] == '.' && operands == "-") operands = "-1";
    // "1-2": from one operand to two; "-1" (a selection's "-"): every
    // statement is written.
    const bool negative = operands[0] == '-';
    // The sign has to go before the search for a range's dash, or "-1" would be split into an
    // empty low end and 1.
    if (negative) operands.remove_prefix(1);
    size_t dash = operands.find('-');
    int low = Number(operands.substr(0, dash), number);
    int high = dash == std::string_view::npos ? low : Number(operands.substr(dash + 1), number);
    if (negative) low = high = -low;
    if (e.name[0] == '.') {
      e.firstAddressBit = low;
    } else {
      e.minOperands = low;
      e.maxOperands = high;
    }
    std::string_view body = line.substr(equals + 1);
    for (size_t start = 0;;) {
      size_t semi = body.find(';', start);
      const std::string_view statement = Trim(body.substr(start, semi - start));
      // Refuses an empty body and a trailing ';' alike, so an entry has at least one statement.
      if (statement.empty()) Malformed(number);
      e.statements.emplace_back(statement);
      if (semi == std::string_view::npos) break;
      start = semi + 1;
    }
    // The size before the push is the index the entry is about to get, and e.name must be read
    // before e is moved from. Indices stay right when `entries` reallocates, where pointers would
    // not.
    byName[e.name].push_back(entries.size());
    entries.push_back(std::move(e));
  }
}

const TGpExpansions& TGpExpansions::Builtin() {
  // Parsed on the first call, once even with several threads. If the constructor throws, the next
  // call tries again.
  static const TGpExpansions table(kGpasmExpansionsText);
  return table;
}

const TGpExpansion* TGpExpansions::Find(std::string_view lowerName, TGpCore core) const {
  return FindForCores(lowerName, CoreBit(core));
}

const TGpExpansion* TGpExpansions::FindForCores(std::string_view lowerName, unsigned cores) const {
  auto it = byName.find(std::string(lowerName));
  if (it == byName.end()) return nullptr;
  // Where entries of one name share a core, the earlier one in the text wins.
  for (size_t i : it->second)
    if ((entries[i].cores & cores) != 0) return &entries[i];
  return nullptr;
}

const TGpExpansion* TGpExpansions::FindPseudoOp(std::string_view name, TGpCore core) const {
  // A leading '.' marks selection entries, which must not be found as pseudo-instructions.
  if (name.empty() || name[0] == '.') return nullptr;
  return Find(ToLower(std::string(name)), core);
}

const TGpExpansions::TWarning* TGpExpansions::FindRow(const std::vector<TWarning>& rows,
                                                      std::string_view mnemonic, TGpCore core) {
  for (const TWarning& w : rows) {
    // Equal sizes also keep w.mnemonic[i] in range in the loop below, where | 0x20 lowers a
    // letter: 'B' (0x42) becomes 'b' (0x62).
    if ((w.cores & CoreBit(core)) == 0 || w.mnemonic.size() != mnemonic.size()) continue;
    size_t i = 0;
    while (i < mnemonic.size() && (mnemonic[i] | 0x20) == w.mnemonic[i]) ++i;
    if (i == mnemonic.size()) return &w;
  }
  return nullptr;
}

int TGpExpansions::WarningFor(std::string_view mnemonic, TGpCore core) const {
  const TWarning* w = FindRow(warnings, mnemonic, core);
  return w == nullptr ? 0 : w->number;
}

bool TGpExpansions::ExtendedOnly(std::string_view mnemonic, TGpCore core) const {
  return FindRow(extendedOnly, mnemonic, core) != nullptr;
}

bool TGpExpansions::SkipsNext(std::string_view mnemonic, TGpCore core) const {
  return FindRow(skips, mnemonic, core) != nullptr;
}

const TGpExpansion* TGpExpansions::FindSelection(std::string_view name, TGpCore core,
                                                 bool enhanced) const {
  std::string key = ToLower(std::string(name));
  key.insert(key.begin(), '.');
  // An enhanced part without an entry of its own falls through to the plain core's entry. "Bank"
  // is looked up as ".bank" both times.
  if (enhanced)
    if (const TGpExpansion* own =
            FindForCores(key, core == TGpCore::Core12 ? kEnhancedCore : kEnhancedMidRange))
      return own;
  return Find(key, core);
}

std::string FillStatement(std::string_view statement, const std::vector<std::string>& operands,
                          int n) {
  std::string out;
  for (size_t i = 0; i < statement.size(); ++i) {
    // Tested before the '%' case because the comma has to go as well. With the single operand "x",
    // "movf %1,%2" becomes "movf x".
    if (statement.substr(i, 3) == ",%2" && operands.size() < 2) {
      i += 2;
      continue;
    }
    if (statement[i] == '%' && i + 1 < statement.size()) {
      char what = statement[i + 1];
      if (what == '1' || what == '2') {
        size_t k = static_cast<size_t>(what - '1');
        // Operands go straight to `out` and are not scanned again, so a '%' inside one stays as it
        // is. A missing operand adds nothing.
        if (k < operands.size()) out += operands[k];
        ++i;
        continue;
      }
      if (what == 'n') {
        out += std::to_string(n);
        ++i;
        continue;
      }
    }
    // A '%' before any other character, or at the very end, is copied as it stands.
    out.push_back(statement[i]);
  }
  return out;
}

}  // namespace asmlib::gpasm
