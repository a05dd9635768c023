/*
 * Reads a header line by line, with its comment cut off, and sorts each line into a RAM limit, a
 * list of bad addresses or an EQU definition. ParseValue decides for all three whether a number is
 * readable; a line with one that is not goes to `problems`, and reading goes on.
 */
#include "header_reader.h"

#include <cctype>
#include <sstream>

namespace picmac_headers {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<long> ParseValue(std::string text) {
  int base = 10;
  if (text.size() > 3 && (text[0] == 'H' || text[0] == 'h') && text[1] == '\'' &&
      text.back() == '\'') {
    // Drops the H, and both quotes: H'1F' has five characters, so two are taken from the third on,
    // "1F".
    text = text.substr(2, text.size() - 3);
    base = 16;
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text = text.substr(2);
    base = 16;
  }
  if (text.empty()) return std::nullopt;
  size_t used = 0;
  long value = 0;
  try {
    value = std::stol(text, &used, base);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // stol stops at the first character it cannot use, so "12x" would pass as 12 without this.
  if (used != text.size()) return std::nullopt;
  return value;
}

THeader ParseHeader(const std::string& text) {
  THeader header;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find(';'));
    std::istringstream words(line);
    std::string first, second;
    if (!(words >> first)) continue;
    const std::string upper = Upper(first);
    if (upper == "__MAXRAM") {
      std::string value;
      words >> value;
      header.maxram = ParseValue(value);
      if (!header.maxram) header.problems.push_back(line);
      continue;
    }
    if (upper == "__BADRAM") {
      std::string rest, item;
      std::getline(words, rest);
      std::istringstream items(rest);
      while (std::getline(items, item, ',')) {
        std::istringstream parts(item);
        std::string range;
        parts >> range;
        const size_t dash = range.find('-');
        std::optional<long> low = ParseValue(range.substr(0, dash));
        // A single address is a range of one. The ends are inclusive, so 0x20-0x22 adds three
        // addresses, and a range whose low end is above its high adds none.
        std::optional<long> high =
            dash == std::string::npos ? low : ParseValue(range.substr(dash + 1));
        if (!low || !high) {
          header.problems.push_back(line);
          continue;
        }
        for (long a = *low; a <= *high; ++a) header.badram.insert(a);
      }
      continue;
    }
    if (!(words >> second) || Upper(second) != "EQU") continue;
    std::string value;
    words >> value;
    std::optional<long> v = ParseValue(value);
    if (!v) {
      header.problems.push_back(line);
      continue;
    }
    // The first definition of a name wins, and `order` lists it once, so every name in `order` is
    // also in `names`.
    if (header.names.emplace(first, *v).second) header.order.push_back(first);
  }
  return header;
}

}  // namespace picmac_headers
