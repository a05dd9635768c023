// Running the independent tools the tests check picmac's output with
// (gpsim, gpdasm, srec_cat; found with picmac_test::RequireTool) and picmac
// itself: run with no input, their output collected, and killed when they
// overrun a deadline.
#pragma once

#include <string>
#include <vector>

namespace picmac_oracle {

struct TToolResult {
  int exitCode = -1;  // -1 when it did not exit normally
  bool timedOut = false;
  std::string output;  // stdout and stderr together
};

// Runs argv[0] (a path, or a name looked up on PATH) in `dir` with stdin
// from /dev/null.  After `timeoutSeconds` it is killed and timedOut set.
TToolResult RunTool(const std::vector<std::string>& argv, const std::string& dir,
                    int timeoutSeconds = 60);

// The processor named by the source's `DEVICE P16C5x` line in gpsim's and
// gpdasm's spelling ("p16c54"), or empty when it has none.
std::string DeviceOf(const std::string& source);

}  // namespace picmac_oracle
