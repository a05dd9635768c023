// Formal parameter and LOCAL names of every macro, and the actual parameters
// and generated local labels of every expansion level.
#pragma once

#include <cstdint>
#include <string>

namespace asmlib {

class TMacArguments {
 public:
  TMacArguments() : isOk(1) {}
  int16_t IsOk() const { return isOk; }

 private:
  int16_t isOk;
};

}  // namespace asmlib
