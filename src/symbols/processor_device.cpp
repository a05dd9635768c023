/*
 * Turns the text of a device file into a TDeviceFacts, one fact to a line. ReadDeviceFacts cuts a
 * line into words, chooses a branch by the first word and has Number, Range or ReadSetting convert
 * the others. The first line that fails ends the reading with its number in `error`, while facts
 * from earlier lines stay in the record. Lists are appended to and the first name is kept, so the
 * caller should pass a fresh record.
 */
#include "symbols/processor_device.h"

#include <charconv>

#include "common/format.h"

namespace asmlib {

namespace {

// The words are views into `line`, valid only as long as its text. A carriage return counts as a
// blank, so files with CR LF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r')) ++pos;
    size_t end = pos;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    if (end > pos) words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// A number in decimal or with 0x in hexadecimal, the whole word.
bool Number(std::string_view word, uint32_t& value) {
  // "0x1F" gives 31. A bare "0x" stays decimal and fails at the x, and a sign or a value beyond 32
  // bits fails too. On failure `value` may already be changed: "12ab" leaves 12 in it.
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return ec == std::errc() && end == word.data() + word.size();
}

// FIRST-LAST or one address.
bool Range(std::string_view word, uint32_t& first, uint32_t& last) {
  // "0x20-0x7F" gives 32 and 127; a single address gives a range of one, and a range written
  // backwards is refused.
  const size_t dash = word.find('-');
  if (dash == std::string_view::npos) {
    if (!Number(word, first)) return false;
    last = first;
    return true;
  }
  return Number(word.substr(0, dash), first) && Number(word.substr(dash + 1), last) &&
         first <= last;
}

// setting ADDRESS NAME MASK OPTION=VALUE[*] ...
bool ReadSetting(const std::vector<std::string_view>& w, TConfigSetting& s) {
  bool ok = w.size() >= 4 && Number(w[1], s.address) && Number(w[3], s.mask);
  if (ok) s.name = w[2];
  for (size_t i = 4; ok && i < w.size(); ++i) {
    std::string_view option = w[i];
    const size_t equals = option.find('=');
    TConfigOption o;
    // The '*' marks the default and must go before the value is read, since Number wants the whole
    // word to be digits. "XT=0x1*" becomes option XT with value 1, the default. Cutting the end
    // does not move `equals`.
    o.isDefault = option.ends_with('*');
    if (o.isDefault) option.remove_suffix(1);
    // The search result is tested first: npos + 1 wraps to 0 and would read the whole word as the
    // value.
    ok = equals != std::string_view::npos && equals != 0 &&
         Number(option.substr(equals + 1), o.value);
    o.name = option.substr(0, equals);
    s.options.push_back(std::move(o));
  }
  return ok;
}

}  // namespace

// The pointer leads into `settings` and is good only until that vector changes.
const TConfigSetting* TDeviceFacts::FindSetting(std::string_view wanted) const {
  for (const TConfigSetting& s : settings)
    if (EqualNoCase(s.name, wanted)) return &s;
  return nullptr;
}

bool ReadDeviceFacts(std::string_view text, bool withNames, TDeviceFacts& facts,
                     std::string& error) {
  std::string owner;  // the register whose bits follow
  size_t number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const std::vector<std::string_view> w = Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string_view key = w[0];
    auto fail = [&](const char* why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    // Wants exactly `count` numbers after the key and stores them in order; `count` must equal the
    // length of `out`, since the loop indexes the words by it.
    auto numbers = [&](size_t count, std::initializer_list<uint32_t*> out) {
      if (w.size() != count + 1) return false;
      size_t i = 1;
      for (uint32_t* v : out)
        if (!Number(w[i++], *v)) return false;
      return true;
    };
    uint32_t a = 0, b = 0, c = 0;
    bool ok = true;
    // The first two-word "name" line names the part. A "name" line with a value after the name
    // fails this test and is taken further down as a header name.
    if (key == "name" && facts.name.empty() && w.size() == 2) {
      facts.name = w[1];
    } else if (key == "gpasm" && w.size() == 2) {
      facts.gpasm = w[1];
    } else if (key == "core" && w.size() == 2) {
      facts.core = w[1];
    } else if (key == "program") {
      ok = numbers(1, {&facts.programWords});
    } else if (key == "pages") {
      ok = numbers(2, {&a, &facts.pageSize});
      facts.pages = static_cast<int>(a);
    } else if (key == "banks") {
      ok = numbers(3, {&a, &facts.bankSize, &facts.bankMask});
      facts.banks = static_cast<int>(a);
    } else if (key == "maxram") {
      ok = numbers(1, {&facts.maxRam});
    } else if (key == "access") {
      ok = numbers(1, {&facts.accessSplit});
    } else if (key == "common") {
      // The flag is set from the same result, so it is true only when both numbers were read.
      ok = facts.hasCommon = numbers(2, {&facts.commonFirst, &facts.commonLast});
    } else if (key == "badram") {
      for (size_t i = 1; ok && i < w.size(); ++i) {
        ok = Range(w[i], a, b);
        facts.badRam.emplace_back(a, b);
      }
    } else if (key == "idlocs") {
      ok = facts.hasIdLocations = numbers(2, {&facts.idFirst, &facts.idLast});
    } else if (key == "eeprom") {
      ok = facts.hasEeprom = numbers(2, {&facts.eepromFirst, &facts.eepromLast});
    } else if (key == "osccal") {
      ok = facts.hasOsccal = numbers(1, {&facts.osccalAddress});
    } else if (key == "maxrom") {
      ok = facts.hasMaxRom = numbers(1, {&facts.maxRom});
    } else if (key == "badrom") {
      ok = facts.hasBadRom = numbers(2, {&facts.badRomFirst, &facts.badRomLast});
    } else if (key == "configword") {
      ok = numbers(3, {&a, &b, &c});
      facts.configWords.push_back({a, b, c});
    } else if (key == "setting") {
      ok = ReadSetting(w, facts.settings.emplace_back());
    } else if (key == "header" && w.size() == 1) {
      facts.hasHeader = true;
      // Nothing after this line is read or checked when names are not wanted, so the part's own
      // facts have to stand before "header" in the file.
      if (!withNames) return true;
    } else if (key == "bits" && w.size() == 2) {
      // Holds for the "bit" lines that follow, until another "bits" line replaces it.
      owner = w[1];
    } else if (key == "bit" || key == "register" || key == "config" || key == "name") {
      TDeviceName n;
      n.kind = key == "bit"        ? TDeviceName::TKind::Bit
               : key == "register" ? TDeviceName::TKind::Register
               : key == "config"   ? TDeviceName::TKind::Config
                                   : TDeviceName::TKind::Name;
      if (key == "bit") n.owner = owner;
      ok = w.size() == 3 && Number(w[2], n.value);
      // A line with the key alone has no second word to copy; `ok` is already false for it.
      n.name = w.size() > 1 ? std::string(w[1]) : std::string();
      if (withNames) facts.names.push_back(std::move(n));
    } else {
      return fail("not a fact of a device file");
    }
    if (!ok) return fail("a fact without its numbers");
  }
  // Without a header line that ended the reading early, the part's name and at least one
  // configuration word are required.
  if (facts.name.empty() || facts.configWords.empty()) {
    error = "no name or no configuration word";
    return false;
  }
  return true;
}

}  // namespace asmlib
