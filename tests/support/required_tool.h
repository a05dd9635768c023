// The independent tools the tests check picmac against (gpasm, gpdasm,
// gpsim, srec_cat).  On a developer's machine a test whose tool is missing
// reports itself skipped; under CI every such test must run, so there a
// missing tool fails the test.
#pragma once

#include <string>

namespace picmac_test {

// True when the environment variable CI is set to anything but "", "0" or
// "false" (any case): the way CI services, and .ci/run, announce themselves.
bool RunningUnderCi();

// The full path of the executable `name` found on PATH, or empty.
std::string FindOnPath(const std::string& name);

// The full path of `name` on PATH.  When it is missing, the current test is
// marked skipped (failed under CI) and the result is empty: the caller
// returns at once.
std::string RequireTool(const std::string& name);

}  // namespace picmac_test
