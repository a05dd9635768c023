// Reading a processor's device file (devices/<name>.dev beside the
// library): the facts the probes of the sweep are written from.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace picmac_devices {

struct TOption {
  std::string name;
  long value = 0;
  bool isDefault = false;
};

struct TSetting {
  long address = 0;  // of its configuration word
  std::string name;
  long mask = 0;
  std::vector<TOption> options;
};

struct TConfigWord {
  long address = 0, mask = 0, defaultValue = 0;
};

struct TBit {
  std::string reg, name;
  long position = 0;
};

struct TDevice {
  std::string core;  // "12", "12e", "14"
  long programWords = 0;
  long pages = 1, pageSize = 0;
  long banks = 1;
  long maxRam = 0;
  long commonFirst = 0, commonLast = -1;  // the RAM every bank shares; none: -1
  long idFirst = 0;                       // 0: no ID locations
  long eepromFirst = 0, eepromLast = -1;
  std::optional<long> osccal;
  std::vector<TConfigWord> configWords;
  std::vector<TSetting> settings;
  std::vector<std::pair<std::string, long>> registers;
  std::vector<TBit> bits;
};

// Nothing when `text` is not a device file; lines it does not know are
// passed over.
std::optional<TDevice> ParseDevice(const std::string& text);

}  // namespace picmac_devices
