/*
 * Sets the fuse byte from option words, matched in any case through a table; an unknown word
 * returns FAILED and changes nothing.
 */
#include "symbols/parallax.h"

#include "common/format.h"

namespace asmlib {

tagPass TParallax::SetOption(const std::string& option) {
  struct Rule {
    const char* word;
    uint8_t clear;
    uint8_t set;
  };
  static constexpr Rule kRules[] = {
      {"PROTECT_ON", 0x08, 0x08}, {"PROTECT_OFF", 0x08, 0x00}, {"WDT_ON", 0x04, 0x04},
      {"WDT_OFF", 0x04, 0x00},    {"LP_OSC", 0x03, 0x00},      {"XT_OSC", 0x03, 0x01},
      {"HS_OSC", 0x03, 0x02},     {"RC_OSC", 0x03, 0x03},
  };
  for (const Rule& rule : kRules) {
    if (EqualNoCase(option, rule.word)) {
      // Clearing the option's bits first lets a later choice replace an earlier one: 0x03 with
      // XT_OSC becomes 0x01.
      fuses = static_cast<uint8_t>((fuses & ~rule.clear) | rule.set);
      return PASSED;
    }
  }
  return FAILED;
}

}  // namespace asmlib
