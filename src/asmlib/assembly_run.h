// One assembly run from set-up to clean-up: the pass driver.
#pragma once

#include <cstdint>
#include <string>

#include "common/run_context.h"

namespace asmlib {

struct TPassRecord;

class TAssemblyRun {
 public:
  explicit TAssemblyRun(THost* host);
  int16_t Run(const char* fileName, int16_t processorType);

  int16_t init_processor(const std::string& fileName, int16_t processorType);
  void DoPass1();
  void DoPass2();
  void ReportStatistics();
  void Cleanup(const std::string& stsMessage);

 private:
  void StatisticsTable(const char* heading, int kind);
  // Ends an abandoned run: no object file, the final status; returns 1.
  int16_t Abandon();
  // Abandons the run when an output could not be written.
  void CheckWrites();
  // Abandons the run when the host asks for it.
  void CheckCancel();
  // Pass 2: the statement of `record` is the one being assembled.
  void NoteOrigin(TPassRecord& record);

  TRunContext ctx;
};

}  // namespace asmlib
