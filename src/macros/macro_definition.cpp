// Macro definition and expansion.
#include "common/format.h"
#include "common/run_context.h"
#include "macros/macro_processor.h"
#include "output/listing.h"

namespace asmlib {

void TMacroProcessor::RegisterNewMacro(TOpcodeToken& srcTok) {
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

int16_t TMacroProcessor::ProcessMdefSrc(int16_t&, int16_t&, const std::string&) { return 1; }

void TMacroProcessor::PrepareForMacroExpansion(const std::string&) {}

void TMacroProcessor::ReadInputFromMDT() { sourceOfMacroDefn = FROM_FILE; }

}  // namespace asmlib
