// The device configuration: processor kind and fuse byte for the object
// file's configuration record.
#pragma once

#include <cstdint>
#include <string>

#include "common/defs.h"

namespace asmlib {

class TParallax {
 public:
  explicit TParallax(TProcKind theProcessor) : procKind(theProcessor) {}

  tagPass SetOption(const std::string& option);
  int16_t Address() const { return 0x1FFA; }
  uint8_t ProcType() const { return static_cast<uint8_t>(procKind & 0xFF); }
  uint8_t Fuses() const { return fuses; }

 private:
  TProcKind procKind;
  uint8_t fuses = 0;
};

}  // namespace asmlib
