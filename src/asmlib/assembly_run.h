// One assembly run from set-up to clean-up: the pass driver, and the place
// where the run's objects are put together (the run context's and the front
// end of the run's syntax with the parts it owns).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/run_context.h"

namespace asmlib {

struct TPassRecord;
class TFrontEnd;

class TAssemblyRun {
 public:
  explicit TAssemblyRun(THost* host);
  ~TAssemblyRun();
  TAssemblyRun(const TAssemblyRun&) = delete;
  TAssemblyRun& operator=(const TAssemblyRun&) = delete;
  int16_t Run(const char* fileName, int16_t processorType);

  int16_t init_processor(const std::string& fileName, int16_t processorType);
  void DoPass1();
  // How pass 2 runs: in full; after pass 1 found errors, in full but
  // passing over what statements in error left (the gpasm syntax, which
  // lists and files what pass 2 finds as gpasm does); or as a check that
  // only tells the host what it finds (picmac's syntax after errors): no
  // listing patch, nothing carried out.  The object file, which a run in
  // error never keeps, still follows the addresses.
  enum class TPass2 { Full, AfterErrors, CheckOnly };
  void DoPass2(TPass2 mode = TPass2::Full);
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
  // Deletes the front end and the parts it owns, before the run's objects.
  void DeleteFrontEnd();
  // Drops what pass 1 made, outputs and diagnostics too, for a run that
  // reads the program again from its first line.
  void StartAgain();

  TRunContext ctx;
  // The front end of the run's source syntax, over the objects of ctx.
  std::unique_ptr<TFrontEnd> frontEnd;
};

}  // namespace asmlib
