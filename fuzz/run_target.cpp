// Fuzz target: one whole assembly run of an arbitrary source text in a
// scratch directory, for the host processor code PICMAC_FUZZ_PROCESSOR
// (5: 16C54, 30: 16C71, 60: 17C42, 0: the source names it with DEVICE),
// in picmac's syntax, or in the gpasm syntax when PICMAC_FUZZ_GPASM is set
// (the source naming its processor with LIST P= or PROCESSOR; one whose
// first line is "; -y" with the PIC18's extended set, as gpasm's -y).
// Besides not crashing, a run must end with one of its four results, never
// meet an internal consistency error (those are faults of the assembler
// whatever the source), never leave a temporary file behind, and leave
// an object file exactly when it found no errors.
//
// A run that takes longer than kRunBudget is cancelled through the host (the
// run abandoned, as a user's cancel does), and an input that took longer
// than kSlowRun is kept out of the corpus: the fuzzer's time goes to many
// small runs, and no slow input makes every restart slow.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "asmlib/asmlib.h"
#include "fuzz_support.h"

#ifndef PICMAC_FUZZ_PROCESSOR
#error "PICMAC_FUZZ_PROCESSOR must name the host processor code"
#endif

namespace {

class TWatchingHost : public asmlib::THost {
 public:
  TWatchingHost() {
#ifdef PICMAC_FUZZ_GPASM
    Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
#endif
  }
  // The internal error's box; a user message (.OUT) may say the same words.
  void MessageBox(const std::string& text, const std::string& caption, asmlib::TIcon) override {
    if (caption == "ERROR" && text.rfind("Internal Error ", 0) == 0) internalError = text;
  }
  // Polled between statements; the clock is read every 64th time.
  bool CancelRequested() override {
    if (!cancelled && ++polls % 64 == 0) cancelled = Clock::now() - start > kRunBudget;
    return cancelled;
  }

  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kRunBudget{250};
  const Clock::time_point start = Clock::now();
  std::string internalError;
  bool cancelled = false;

 private:
  unsigned polls = 0;
};

constexpr std::chrono::milliseconds kSlowRun{25};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (picmac_fuzz::NamesSpecialFiles(text)) return -1;
  static picmac_fuzz::TScratchDir dir;
  const std::string source = dir.File("fuzz.asm");
  picmac_fuzz::WriteFile(source, text);
  // An INCLUDE may name an output: each run starts without the last one's.
  for (const char* output : {"fuzz.LST", "fuzz.OBJ", "fuzz.ERR", "fuzz.COD", "fuzz.lst", "fuzz.hex",
                             "fuzz.err", "fuzz.cod"})
    std::remove(dir.File(output).c_str());

  TWatchingHost host;
#ifdef PICMAC_FUZZ_GPASM
  host.GpasmCommandLine().extended = text.starts_with("; -y\n");
#endif
  const int result = asmlib::AssembleSrcWin(&host, source.c_str(), PICMAC_FUZZ_PROCESSOR);

  if (!host.internalError.empty()) std::fprintf(stderr, "%s\n", host.internalError.c_str());
  picmac_fuzz::Require(host.internalError.empty(), "no source provokes an internal error");

  picmac_fuzz::Require(result >= 0 && result <= 3, "the run's result is 0, 1, 2 or 3");
  picmac_fuzz::Require(host.Temporaries().Count() == 0 && !dir.HoldsNameEndingIn(".$$$"),
                       "the run's temporaries are gone after the run");
  // The gpasm syntax names its object file as gpasm does.
  const bool gpasm = host.Settings().SourceSyntax() == asmlib::TSourceSyntax::Gpasm;
  const bool object = picmac_fuzz::FileExists(dir.File(gpasm ? "fuzz.hex" : "fuzz.OBJ"));
  if (result == 0 || result == 3)
    picmac_fuzz::Require(object, "a run without errors leaves its object file");
  else
    picmac_fuzz::Require(!object, "a run with errors, or abandoned, leaves no object file");
  if (host.cancelled) picmac_fuzz::Require(result == 1, "a cancelled run is abandoned");
  return host.cancelled || TWatchingHost::Clock::now() - host.start > kSlowRun ? -1 : 0;
}
