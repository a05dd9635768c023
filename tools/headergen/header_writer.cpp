/*
 * Reads predefined-symbol records and builds the complete text of one processor's header from them
 * and the gathered facts. WriteHeader collects the body first, passing each EQU name through one
 * check for duplicates, and wraps it in the processor guard only once nothing can fail any more.
 * Names are compared in upper case but written in their given spelling. The caller's text is
 * therefore left untouched when an error is returned.
 */
#include "header_writer.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace headergen {

namespace {

// `digits` is a minimum width: 5 with three digits gives H'005', and a wider value is printed in
// full. Eight digits, the most 32 bits need, still fit the buffer.
std::string Hex(uint32_t value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "H'%0*X'", digits, static_cast<unsigned>(value));
  return buf;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Equ(const std::string& name, uint32_t value) {
  std::string line = name;
  // Pads the name to 24 columns; a name of 24 characters or more gets one space, so it never runs
  // into EQU.
  line.resize(std::max<size_t>(line.size() + 1, 24), ' ');
  return line + "EQU     " + Hex(value, 4) + "\n";
}

}  // namespace

bool ReadPredefinedSymbols(const std::string& text, std::vector<TPredefinedSymbol>& symbols,
                           std::string& error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string type, name, value, extra;
    if (!(words >> type)) continue;
    uint32_t v = 0;
    // The read of a fourth word has to fail, since a record is exactly three words.
    const bool complete = (words >> name >> value) && !(words >> extra);
    // from_chars reads plain decimal here, so "0x10" stops at the 'x' and is refused by the end
    // check. A missing value is an empty range, which it reports as an error.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (!complete || ec != std::errc() || end != value.data() + value.size() || v > 0xFFFF) {
      error = "line " + std::to_string(number) + ": not TYPE NAME VALUE";
      return false;
    }
    symbols.push_back({name, v});
  }
  return true;
}

bool WriteHeader(const THeaderProcessor& processor, const std::vector<TPredefinedSymbol>& symbols,
                 const THeaderFacts& facts, std::string& text, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = processor.header + ".inc: " + why;
    return false;
  };
  std::map<std::string, uint32_t> known;  // the symbol file's names, in upper case
  // Omitted symbols are entered too, so an alias may copy a symbol that the header itself leaves
  // out. Of names equal but for case, the first one counts.
  for (const TPredefinedSymbol& s : symbols) known.emplace(Upper(s.name), s.value);
  std::set<std::string> written;  // every name of the header, in upper case
  std::string body;
  auto add = [&](const std::string& name, uint32_t value) {
    // Names that differ only in case count as the same one. An omitted symbol never gets here, so
    // a fact may reuse its name with another value.
    if (!written.insert(Upper(name)).second) return fail("the name " + name + " twice");
    body += Equ(name, value);
    return true;
  };

  std::set<std::string> omitted;  // in upper case
  for (const std::string& name : facts.omitted) omitted.insert(Upper(name));
  // Walks the original set, not the upper-case one, so that the message shows the name as the
  // facts file spells it.
  for (const std::string& name : facts.omitted)
    if (!known.count(Upper(name)))
      return fail("omits " + name + ", which " + processor.symbolFile + " lacks");
  body += "\n; Registers and bits\n";
  for (const TPredefinedSymbol& s : symbols)
    if (!omitted.count(Upper(s.name)) && !add(s.name, s.value)) return false;
  for (const auto& [name, other] : facts.aliases) {
    const auto it = known.find(Upper(other));
    if (it == known.end())
      return fail(name + " copies " + other + ", which " + processor.symbolFile + " lacks");
    if (!add(name, it->second)) return false;
  }
  for (const auto& [name, value] : facts.names)
    if (!add(name, value)) return false;

  if (facts.settings.empty()) return fail("no configuration settings");
  // With 14-bit words this is 0x3FFF. The shift needs wordBits to be from 0 to 31.
  const uint32_t allBits = (1u << processor.wordBits) - 1;
  body += "\n; The configuration word and its settings\n";
  if (!add(facts.configName, processor.configAddress)) return false;
  if (processor.idAddress != 0)
    for (uint32_t i = 0; i < 4; ++i)
      if (!add("_IDLOC" + std::to_string(i), processor.idAddress + i)) return false;
  for (const TConfigSetting& s : facts.settings) {
    if ((s.mask & ~allBits) != 0) return fail(s.name + " sets bits beyond the word");
    // Bits outside the mask stay 1 so that settings can be combined with AND. With 14 bits, mask
    // 0x0003 and value 1 give 0x3FFC | 1 = 0x3FFD; a setting with mask 0x0004 and value 0 gives
    // 0x3FFB, and both together 0x3FF9.
    if (!add(s.name, (allBits & ~s.mask) | s.value)) return false;
  }

  if (processor.maxRam != 0) {
    body += "\n; RAM\n";
    body += "        __MAXRAM " + Hex(processor.maxRam, 3) + "\n";
    std::string bad;
    for (const TAddressRange& r : facts.badram) {
      // Checking the last address is enough, as the facts parser refuses a range whose last lies
      // below its first.
      if (r.last > processor.maxRam) return fail("bad RAM beyond the last RAM address");
      bad += (bad.empty() ? "" : ", ") + Hex(r.first, 3);
      if (r.last != r.first) bad += "-" + Hex(r.last, 3);
    }
    if (!bad.empty()) body += "        __BADRAM " + bad + "\n";
  } else if (!facts.badram.empty()) {
    return fail("bad RAM without a last RAM address");
  }

  const std::string symbol = "__" + Upper(processor.name);
  // The guard comes before the body, so a program assembled for another processor gets the message
  // ahead of the names.
  text = "; " + processor.header + ".inc: the names of the PIC" + processor.name +
         " for programs in gpasm syntax.\n"
         "; Written by picmac's build from its processor definition files; edit those.\n"
         "        NOLIST\n"
         "        IFNDEF  " +
         symbol +
         "\n"
         "        MESSG   \"" +
         processor.header + ".inc is for the PIC" + processor.name +
         ", another processor is selected\"\n"
         "        ENDIF\n" +
         body + "\n        LIST\n";
  return true;
}

}  // namespace headergen
