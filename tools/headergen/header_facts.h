// The facts a processor header carries beyond the predefined-symbol file
// (procdefs/headers.txt): names for active-low bits, bit and other names of
// the header alone, names left out, the
// configuration bits and the RAM layout, gathered per processor from the
// sections of the file.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace headergen {

// One name of a configuration setting: the whole configuration word with
// every bit outside `mask` set and the bits of `mask` equal to `value`.
struct TConfigSetting {
  std::string name;
  uint32_t mask = 0;
  uint32_t value = 0;
};

struct TAddressRange {
  uint32_t first = 0;
  uint32_t last = 0;
};

struct THeaderFacts {
  std::vector<std::pair<std::string, std::string>> aliases;  // name, the symbol it copies
  std::vector<std::pair<std::string, uint32_t>> names;       // names of the header alone
  std::set<std::string> omitted;
  std::string configName = "_CONFIG";
  std::vector<TConfigSetting> settings;
  std::vector<TAddressRange> badram;
};

class THeaderFactsFile {
 public:
  // Reads the file's text; on a line it cannot read, false with `error`
  // naming the line.
  bool Parse(const std::string& text, std::string& error);

  // The facts of the processor `name` whose predefined symbols come from
  // `symbolFile`: the lines of the symbol file's sections, then those of the
  // processor's own, in file order.
  THeaderFacts FactsFor(const std::string& name, const std::string& symbolFile) const;

  // Every word that names a section (processor names and symbol files).
  std::set<std::string> SectionKeys() const;

 private:
  struct TLine {
    int number = 0;
    std::vector<std::string> words;
  };
  struct TSection {
    std::vector<std::string> keys;
    std::vector<TLine> lines;
  };
  // Adds what one line says; false with `error` when it says nothing sound.
  static bool Apply(const TLine& line, THeaderFacts& facts, std::string& error);

  std::vector<TSection> sections;
};

}  // namespace headergen
