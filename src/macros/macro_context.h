// picmac's macro machinery of one run: the macro tables, the parameter
// processor, the text parser, the input reader, the argument lists and the
// repeat block being collected.  picmac's front end creates them in a fixed
// order and owns them; each of them reaches the others through this record,
// and everything else of the run through `ctx`.
#pragma once

#include <cstdint>
#include <memory>

namespace asmlib {

struct TRunContext;
class TMacMDT;
class TMacMNT;
class TMacroParmProcessor;
class TMacParser;
class TMacroProcessor;
class TMacArguments;
class TReptBase;

struct TMacroContext {
  explicit TMacroContext(TRunContext& ctx);
  ~TMacroContext();
  TMacroContext(const TMacroContext&) = delete;
  TMacroContext& operator=(const TMacroContext&) = delete;

  // Deletes the objects that exist, in their teardown order.
  void DeleteObjects();

  TRunContext& ctx;
  std::unique_ptr<TMacMDT> mMDT;
  std::unique_ptr<TMacMNT> mMNT;
  std::unique_ptr<TMacroParmProcessor> mParmProc;
  std::unique_ptr<TMacParser> mParse;
  std::unique_ptr<TMacroProcessor> mProc;
  std::unique_ptr<TMacArguments> mMacArgs;
  // While a repeat block is being collected; null otherwise.
  std::unique_ptr<TReptBase> mReptMacro;
  // The expansions started in the run, for the summary.
  int16_t numberOfMacroCalls = 0;
};

}  // namespace asmlib
