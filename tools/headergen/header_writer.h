// Writes the header a gpasm-syntax program includes for one processor
// (p16f84a.inc): its predefined symbols, the names of the header facts and
// the configuration word's names, as EQU lines, and its RAM layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "header_facts.h"

namespace headergen {

// What the processor table says of one processor.
struct THeaderProcessor {
  std::string name;        // "16F84A"
  std::string header;      // "p16f84a": the header is p16f84a.inc
  std::string symbolFile;  // "pic16c8x.pds"
  int wordBits = 0;
  uint32_t configAddress = 0;
  uint32_t idAddress = 0;  // the first of four ID locations; 0 when there are none
  uint32_t maxRam = 0;     // the last RAM address; 0 when the table gives none
};

struct TPredefinedSymbol {
  std::string name;
  uint32_t value = 0;
};

// The symbols of a predefined-symbol file's text; false with `error` on a
// record that is not TYPE NAME VALUE.
bool ReadPredefinedSymbols(const std::string& text, std::vector<TPredefinedSymbol>& symbols,
                           std::string& error);

// The header's text; false with `error` when the facts do not fit the
// symbols (an alias or omitted name the file lacks, a name given twice, a
// processor without configuration settings).
bool WriteHeader(const THeaderProcessor& processor, const std::vector<TPredefinedSymbol>& symbols,
                 const THeaderFacts& facts, std::string& text, std::string& error);

}  // namespace headergen
