/*
 * Turns the text of the facts file into sections of split lines, then replays the lines that
 * concern one processor into a THeaderFacts. Parse must run first: it checks the syntax of each
 * line by applying it to a throwaway THeaderFacts and stores the line's words, not its meaning.
 * FactsFor applies the stored words again to a fresh result, so one Apply serves both as checker
 * and as interpreter. A section may carry several keys, and a key may appear in several sections,
 * whose lines then add up.
 */
#include "header_facts.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace headergen {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A decimal or 0x hexadecimal number of at most 16 bits.
bool ReadNumber(const std::string& text, uint32_t& value) {
  // strtoul would accept a sign and wrap "-1" round to a huge value, so signs are refused first.
  // `value` is written only on success.
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long v = std::strtoul(text.c_str(), &end, 0);
  // A number must use up the whole word: "12ab" stops at 'a', and "0x" alone stops at 'x', so both
  // are refused.
  if (errno != 0 || *end != '\0' || v > 0xFFFF) return false;
  // strtoul takes a leading 0 as octal; only 0x and plain decimals are meant.
  if (text.size() > 1 && text[0] == '0' && text[1] != 'x' && text[1] != 'X') return false;
  value = static_cast<uint32_t>(v);
  return true;
}

bool IsName(const std::string& word) {
  // The cast matters: the character tests are undefined for a negative char, which a byte above
  // 127 can be.
  return !word.empty() && !std::isdigit(static_cast<unsigned char>(word[0])) &&
         std::all_of(word.begin(), word.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

// Sections are appended to those already held, and a failure keeps the ones read before the bad
// line, so an object that returned false is not fit for FactsFor.
bool THeaderFactsFile::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Takes what Apply adds during the check and is then dropped. Facts half added by a failing line
  // therefore reach no caller.
  THeaderFacts scratch;
  while (std::getline(in, line)) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (words[0].front() == '[') {
      if (words.front().size() < 2 || words.back().back() != ']')
        return fail("a section line is words in brackets");
      TSection section;
      // Brackets may touch any word and are peeled off one per side: "[16F84 16F84A]" gives the
      // keys 16F84 and 16F84A. A bracket standing alone becomes an empty word and fails, as does
      // one left inside a word.
      for (std::string word : words) {
        if (word.front() == '[') word.erase(0, 1);
        if (!word.empty() && word.back() == ']') word.pop_back();
        if (word.empty() || word.find_first_of("[]") != std::string::npos)
          return fail("a section line is words in brackets");
        section.keys.push_back(word);
      }
      sections.push_back(std::move(section));
      continue;
    }
    // Guards the sections.back() below, which needs at least one section.
    if (sections.empty()) return fail("a line before the first section");
    TLine entry{number, words};
    std::string why;
    if (!Apply(entry, scratch, why)) return fail(why);
    sections.back().lines.push_back(std::move(entry));
  }
  return true;
}

// The first word picks the kind of line and the rest are its operands. Names, aliases, settings
// and ranges accumulate, while a later config line replaces an earlier one. On failure `facts` may
// already hold part of the line. w[0] exists because Parse skips lines without words.
bool THeaderFactsFile::Apply(const TLine& line, THeaderFacts& facts, std::string& error) {
  const std::vector<std::string>& w = line.words;
  const std::string& verb = w[0];
  auto fail = [&](const std::string& why) {
    error = why;
    return false;
  };
  if (verb == "alias") {
    if (w.size() != 3 || !IsName(w[1]) || !IsName(w[2])) return fail("alias NAME OTHER");
    facts.aliases.emplace_back(w[1], w[2]);
  } else if (verb == "bits") {
    // The names of bits 0, 1, 2, ... of one register; '-' for a bit without
    // one, NAME,NAME for a bit with several.
    if (w.size() < 2 || w.size() > 17) return fail("bits NAME[,NAME...]|- ... (bit 0 first)");
    // The position is the value: "bits C DC - X,Y" gives C 0, DC 1, nothing for bit 2, and both X
    // and Y 3. These are bit numbers, not masks.
    for (size_t bit = 0; bit + 1 < w.size(); ++bit) {
      if (w[bit + 1] == "-") continue;
      std::istringstream names(w[bit + 1]);
      for (std::string name; std::getline(names, name, ',');) {
        if (!IsName(name)) return fail("not a name: '" + name + "' in " + w[bit + 1]);
        facts.names.emplace_back(name, static_cast<uint32_t>(bit));
      }
    }
  } else if (verb == "name") {
    uint32_t value = 0;
    if (w.size() != 3 || !IsName(w[1]) || !ReadNumber(w[2], value)) return fail("name NAME VALUE");
    facts.names.emplace_back(w[1], value);
  } else if (verb == "omit") {
    if (w.size() != 2 || !IsName(w[1])) return fail("omit NAME");
    facts.omitted.insert(w[1]);
  } else if (verb == "config") {
    if (w.size() != 2 || !IsName(w[1])) return fail("config NAME");
    facts.configName = w[1];
  } else if (verb == "setting") {
    uint32_t mask = 0;
    // A zero mask would select no bits, so the setting could say nothing.
    if (w.size() < 3 || !ReadNumber(w[1], mask) || mask == 0)
      return fail("setting MASK NAME[,NAME...]=VALUE ...");
    for (size_t i = 2; i < w.size(); ++i) {
      const size_t equals = w[i].find('=');
      uint32_t value = 0;
      if (equals == std::string::npos || !ReadNumber(w[i].substr(equals + 1), value))
        return fail("a setting is NAME[,NAME...]=VALUE: " + w[i]);
      // The value is given in place, not shifted down: with mask 0x0C, 0x08 passes, while 0x02
      // fails because it has a bit the mask lacks.
      if ((value & ~mask) != 0) return fail("a value outside its mask: " + w[i]);
      std::istringstream names(w[i].substr(0, equals));
      for (std::string name; std::getline(names, name, ',');) {
        if (!IsName(name)) return fail("not a name: '" + name + "' in " + w[i]);
        facts.settings.push_back({name, mask, value});
      }
    }
  } else if (verb == "badram") {
    if (w.size() < 2) return fail("badram ADDRESS[-ADDRESS] ...");
    for (size_t i = 1; i < w.size(); ++i) {
      const size_t dash = w[i].find('-');
      TAddressRange range;
      if (!ReadNumber(w[i].substr(0, dash), range.first)) return fail("not an address: " + w[i]);
      // A single address is a range of one, so "0x07" gives 7 to 7 and "0x50-0x7F" gives 0x50 to
      // 0x7F, both ends included.
      range.last = range.first;
      if (dash != std::string::npos &&
          (!ReadNumber(w[i].substr(dash + 1), range.last) || range.last < range.first))
        return fail("not a range of addresses: " + w[i]);
      facts.badram.push_back(range);
    }
  } else {
    return fail("unknown line: " + verb);
  }
  return true;
}

THeaderFacts THeaderFactsFile::FactsFor(const std::string& name,
                                        const std::string& symbolFile) const {
  THeaderFacts facts;
  std::string ignored;
  // The symbol file's key goes first so that the processor's own config line wins over a shared
  // one. Errors can be ignored because Parse stores only lines that Apply has accepted. A key
  // found nowhere adds nothing and leaves the defaults.
  for (const std::string& key : {symbolFile, name})
    for (const TSection& section : sections)
      if (std::find(section.keys.begin(), section.keys.end(), key) != section.keys.end())
        for (const TLine& line : section.lines) Apply(line, facts, ignored);
  return facts;
}

std::set<std::string> THeaderFactsFile::SectionKeys() const {
  std::set<std::string> keys;
  for (const TSection& section : sections) keys.insert(section.keys.begin(), section.keys.end());
  return keys;
}

}  // namespace headergen
