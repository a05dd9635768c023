// Reading a processor header in the gpasm syntax, ours or gputils': the
// names it defines with EQU and their values, its __MAXRAM and the addresses
// its __BADRAM lines name.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace picmac_headers {

struct THeader {
  std::map<std::string, long> names;
  // The names in the order the header defines them.
  std::vector<std::string> order;
  std::optional<long> maxram;
  std::set<long> badram;
  // Lines that look like definitions but could not be read.
  std::vector<std::string> problems;
};

// H'1F', 0x1F or decimal.
std::optional<long> ParseValue(std::string text);

THeader ParseHeader(const std::string& text);

}  // namespace picmac_headers
