/*
 * Gives a new run its defaults: the switches start at 0, while the two limits start at 8 and 12.
 */
#include "asmlib/options.h"

namespace asmlib {

TMacOptions::TMacOptions() {
  suppressMacros = 0;
  suppressWarnings = 0;
  suppressAllComments = 0;
  forceMacroExpansion = 0;
  verboseListing = 0;
  maxMacroCallListLevel = 8;
  suppressListing = 0;
  suppressInclude = 0;
  maxErrorsAllowed = 12;
  rangeWarnings = 0;
}

}  // namespace asmlib
