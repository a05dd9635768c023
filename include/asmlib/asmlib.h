// picmac's assembler library: one call assembles one source file.
#pragma once

#include <cstdint>

#include "asmlib/dialogs.h"
#include "asmlib/export.h"
#include "asmlib/host.h"
#include "asmlib/options.h"

namespace asmlib {

// Assembles FileName_ac for the processor code ProcessorType_i (0: the source
// names its processor with DEVICE).  The outputs lie beside the source.
// Result: 0 no diagnostics, 3 warnings only, 2 errors found, 1 the run could
// not start or was abandoned.  A null parent runs silently.
ASMLIB_API int16_t AssembleSrcWin(THost* parent, const char* FileName_ac, int16_t ProcessorType_i);

// The program's name and version, as the listing header shows them.
ASMLIB_API const char* ProgramVersion();

}  // namespace asmlib
