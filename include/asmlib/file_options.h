// The file options: which of a run's outputs are written, and how.  The
// defaults keep a run's outputs as they always were.
#pragma once

namespace asmlib {

struct TFileOptions {
  // "Generate COD": the .COD file describes the program for a debugger
  // (its words, the source line of each, its symbols); otherwise it is
  // created empty.
  bool generateCod = false;
};

}  // namespace asmlib
