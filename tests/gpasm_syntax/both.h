// One source assembled by gpasm and by picmac in the gpasm syntax, and the
// comparison of their words (the configuration word included).
#pragma once

#include <map>
#include <string>

#include "gpasm_oracle.h"
#include "run_fixture.h"

namespace gpasm_oracle {

struct TBothRuns {
  TGpasmRun gpasm;
  picmac_test::TRunResult picmac;
};

// Assembles `text` as `name` with gpasm (found at `gpasm`) and with picmac
// (the library, in the gpasm syntax, processor from the source); with
// `extended`, both take the PIC18's extended set (-y).
TBothRuns AssembleWithBoth(const std::string& gpasm, const std::string& name,
                           const std::string& text, bool extended = false);

// The words both assemblers wrote are equal; failures name `what`.
void ExpectSameWords(const TBothRuns& runs, const std::string& what);

}  // namespace gpasm_oracle
