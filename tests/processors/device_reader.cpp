/*
 * Fills a TDevice in one pass over the text: the first word of a line picks the field, and the
 * words after it are its values. Single facts overwrite an earlier line's, while configuration
 * words, settings, registers and bits accumulate in file order. Only `bit` lines depend on an
 * earlier line, the `bits` that names their register.
 */
#include "device_reader.h"

#include <sstream>

namespace picmac_devices {

namespace {

// Base 0 lets the prefix choose: 0x is hexadecimal, a leading 0 octal, else decimal. Text that is
// no number, or overflows, gives -1.
long Number(const std::string& text) {
  try {
    return std::stol(text, nullptr, 0);
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

std::optional<TDevice> ParseDevice(const std::string& text) {
  TDevice d;
  bool sawCore = false;
  std::string reg;  // the register of the `bit` lines that follow
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, a, b, c;
    if (!(words >> key) || key[0] == '#') continue;
    if (key == "core") {
      words >> d.core;
      sawCore = true;
    } else if (key == "program" && words >> a) {
      d.programWords = Number(a);
    } else if (key == "pages" && words >> a >> b) {
      d.pages = Number(a);
      d.pageSize = Number(b);
    } else if (key == "banks" && words >> a) {
      d.banks = Number(a);
    } else if (key == "maxram" && words >> a) {
      d.maxRam = Number(a);
    } else if (key == "common" && words >> a >> b) {
      d.commonFirst = Number(a);
      d.commonLast = Number(b);
    } else if (key == "idlocs" && words >> a) {
      d.idFirst = Number(a);
    } else if (key == "eeprom" && words >> a >> b) {
      d.eepromFirst = Number(a);
      d.eepromLast = Number(b);
    } else if (key == "osccal" && words >> a) {
      d.osccal = Number(a);
    } else if (key == "configword" && words >> a >> b >> c) {
      d.configWords.push_back({Number(a), Number(b), Number(c)});
    } else if (key == "setting" && words >> a >> b >> c) {
      TSetting s{Number(a), b, Number(c), {}};
      for (std::string option; words >> option;) {
        const size_t eq = option.find('=');
        if (eq == std::string::npos) continue;
        TOption o{option.substr(0, eq), 0, option.back() == '*'};
        // The length drops the name, the '=' and a closing '*': for "XT=0x1*", eq is 2 and the
        // size 7, so three characters from 3 on give "0x1".
        o.value = Number(option.substr(eq + 1, option.size() - eq - 1 - (o.isDefault ? 1 : 0)));
        s.options.push_back(o);
      }
      d.settings.push_back(std::move(s));
    } else if (key == "register" && words >> a >> b) {
      d.registers.emplace_back(a, Number(b));
    } else if (key == "bits" && words >> a) {
      reg = a;
    } else if (key == "bit" && words >> a >> b) {
      d.bits.push_back({reg, a, Number(b)});
    }
  }
  // A `core` line is what marks the text as a device file.
  if (!sawCore) return std::nullopt;
  return d;
}

}  // namespace picmac_devices
