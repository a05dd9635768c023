// The probe programs of the processor sweep: for one processor, sources in
// the gpasm syntax that touch what the processor brings (every instruction
// of its core at the edges of its operands, a bank selection to every bank
// and a page selection to every page, every name of its header, its
// configuration words, ID locations and data EEPROM, and one word past its
// program memory), written from picmac's own facts of the processor.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace picmac_probe {

enum class TCore { Base12, Enhanced12, Mid14, Enhanced14 };
// The 14-bit cores: 128 registers a bank, 2048 words a page.
inline bool IsMid(TCore core) { return core == TCore::Mid14 || core == TCore::Enhanced14; }

struct TConfigWord {
  // The header's name of its address (_CONFIG, _CONFIG1, ...).
  std::string addressName;
  // Header names of settings, one per group of bits, ANDed into the word.
  std::vector<std::string> settings;
};

// What a probe is written from.
struct TTarget {
  std::string name;  // the processor as LIST P= names it: "16f628a"
  TCore core = TCore::Mid14;
  int programWords = 0;
  int banks = 1;
  int pages = 1;
  int idAddress = 0;  // 0: no ID locations
  int eepromAddress = 0;
  int eepromBytes = 0;  // 0: no data EEPROM
  long maxRam = 0;
  // A register of the RAM every bank shares, as bank 0 addresses it; -1:
  // none.
  long common = -1;
  std::set<long> badRam;
  // Whether BANKSEL is written: not where the reference assembler fails on
  // it, so that the rest of the probe still compares.
  bool bankSelection = true;
  std::vector<TConfigWord> config;
  // Every setting of the configuration words, as CONFIG writes one:
  // "FOSC=XT".
  std::vector<std::string> configSettings;
  // Instructions of the core the probe leaves out on this part.
  std::set<std::string> leftOut;
  // The header's names, in its order.
  std::vector<std::pair<std::string, long>> names;
  // Its registers, and its bits with the register of each.
  std::vector<std::string> registers;
  std::vector<std::pair<std::string, std::string>> bits;
};

struct TProbe {
  std::string stem;  // the file name without extension: "16f628a-main"
  // The lines after the two that select the processor and include its
  // header; line numbers of the whole file are these plus kHeadLines.
  std::vector<std::string> body;
  // Word address -> the body line (0-based) that wrote the word there.
  std::map<uint32_t, int> lineOfAddress;
};

constexpr int kHeadLines = 2;

// The source of a probe for an assembler that knows the processor as
// `processor` and its header as `header` ("p16f628a.inc"; empty: none).
std::string Text(const TProbe& probe, const std::string& processor, const std::string& header);

// The probes of one processor: the main one, those of CONFIG (its settings,
// and one it lacks), and as many as its names need, each within its
// program memory.
std::vector<TProbe> ProbesFor(const TTarget& target);

}  // namespace picmac_probe
