/*
 * Picks the one time source for a run's stamp.
 */
#include "common/run_clock.h"

#include <cstdlib>

namespace asmlib {

std::tm RunDateTime() {
  std::tm parts{};
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  char* end = nullptr;
  long long pinned = epoch ? std::strtoll(epoch, &end, 10) : 0;
  // The whole value must be a number: an empty text or one like "12x" falls back to the local
  // clock.
  if (epoch && *epoch && end && *end == '\0') {
    std::time_t t = static_cast<std::time_t>(pinned);
    gmtime_r(&t, &parts);
  } else {
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &parts);
  }
  return parts;
}

}  // namespace asmlib
