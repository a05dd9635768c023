// The date and time a run stamps on its outputs: SOURCE_DATE_EPOCH (in UTC)
// when it is set to a number, else the local clock, so that a build can
// reproduce its outputs byte for byte.
#pragma once

#include <ctime>

namespace asmlib {

std::tm RunDateTime();

}  // namespace asmlib
