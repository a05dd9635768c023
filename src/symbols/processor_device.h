// A processor's device file (procdefs/devices/<gpasm>.dev, beside the
// library as devices/<gpasm>.dev): the facts of one part that the table's
// row does not carry, read for the selected processor only.  The format is
// described in docs/architecture.md ("The device table").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace asmlib {

// One value of a configuration setting: FOSC = XT is the setting FOSC's
// option XT, whose bits within the setting's mask are `value`.
struct TConfigOption {
  std::string name;
  uint32_t value = 0;
  bool isDefault = false;
};

struct TConfigSetting {
  std::string name;      // "FOSC"
  uint32_t address = 0;  // the configuration word that holds it
  uint32_t mask = 0;     // its bits in that word
  std::vector<TConfigOption> options;
};

struct TConfigWord {
  uint32_t address = 0;
  uint32_t mask = 0;          // the bits the word implements
  uint32_t defaultValue = 0;  // what an erased part holds
};

// A name the part's processor header defines.
struct TDeviceName {
  enum class TKind { Name, Register, Bit, Config };
  TKind kind = TKind::Name;
  std::string owner;  // for a bit, the register it belongs to
  std::string name;
  uint32_t value = 0;
};

struct TDeviceFacts {
  std::string name;   // "16F628A"
  std::string gpasm;  // "p16f628a"
  std::string core;   // "12", "12e", "14" or "18" (the PIC18, byte addressed)
  uint32_t programWords = 0;
  int pages = 1;
  uint32_t pageSize = 0;
  int banks = 1;
  uint32_t bankSize = 0;
  uint32_t bankMask = 0;
  uint32_t maxRam = 0;
  // A PIC18's access bank: registers below it and from 0xF00 plus it on
  // are reached without the bank BSR selects.
  uint32_t accessSplit = 0;
  bool hasCommon = false;
  uint32_t commonFirst = 0, commonLast = 0;
  std::vector<std::pair<uint32_t, uint32_t>> badRam;
  bool hasIdLocations = false;
  uint32_t idFirst = 0, idLast = 0;
  bool hasEeprom = false;
  uint32_t eepromFirst = 0, eepromLast = 0;
  bool hasOsccal = false;
  uint32_t osccalAddress = 0;
  // Addresses gpasm keeps code off (a 14-bit part's calibration word on).
  bool hasBadRom = false;
  uint32_t badRomFirst = 0, badRomLast = 0;
  // The last address gpasm counts as the part's memory, where it ends before
  // the data EEPROM does (gpasm warns of the rest).
  bool hasMaxRom = false;
  uint32_t maxRom = 0;
  std::vector<TConfigWord> configWords;
  std::vector<TConfigSetting> settings;
  // Whether gputils ships a header for the part; its names follow.
  bool hasHeader = false;
  std::vector<TDeviceName> names;

  // The setting named `name` (any case); null when the part has none.
  const TConfigSetting* FindSetting(std::string_view name) const;
};

// Reads a device file's text into `facts`; with `withNames` false the names
// of the header are skipped.  False with `error` ("line 7: ...") on a line
// that is not a fact.
bool ReadDeviceFacts(std::string_view text, bool withNames, TDeviceFacts& facts,
                     std::string& error);

}  // namespace asmlib
