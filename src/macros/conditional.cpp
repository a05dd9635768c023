// Conditional assembly inside macro expansions.
#include "common/format.h"
#include "common/run_context.h"
#include "macros/macro_processor.h"

namespace asmlib {

void TMacroProcessor::ConditionallyExpandMacro() {}

tagPass TMacroProcessor::PerformEqualityTest(const std::string&, const std::string&,
                                             const std::string&, int16_t& result) {
  result = 0;
  return FAILED;
}

void TMacroProcessor::SkipToEndifAtThisLevel(int16_t, int16_t) {}

void TMacroProcessor::SkipElseClause() {}

}  // namespace asmlib
