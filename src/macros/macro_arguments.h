// Formal parameter and LOCAL names of every macro, and the actual parameters
// and generated local labels of every expansion level.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/defs.h"

namespace asmlib {

class TMacArguments {
 public:
  TMacArguments();

  int16_t IsOk() const { return isOk; }

  // Records the &names of a MACRO line (at most 12) for macro `falIndex`.
  // A name already recorded is not recorded again; it is added, as written,
  // to `duplicates` for the caller to report.  FAILED when the line holds a
  // thirteenth name.
  tagPass SetupMacroArgList(const std::string& argSource, int16_t falIndex,
                            std::vector<std::string>& duplicates);
  // The same for the LOCAL line (at most 4 names); a name that is also a
  // formal parameter of the macro counts as already defined.
  tagPass SetupLocalArgList(const std::string& argSource, int16_t llaIndex,
                            std::vector<std::string>& duplicates);

  int16_t FormalArgNumber(const std::string& arg, int16_t falIndex) const;
  int16_t LocalLabelNumber(const std::string& arg, int16_t llaIndex) const;
  int16_t NumberOfArgsDefined(int16_t falIndex) const;
  int16_t NumberOfLocalsDefined(int16_t llaIndex) const;

  // The actual parameter and generated label slots of one expansion level.
  std::string& ActParm(int16_t level, int16_t position);
  std::string& LabelParmAt(int16_t level, int16_t position);
  const std::string& LabelPrefix() const { return labelPrefix; }
  // The number the next generated local label gets, and taking it.
  int16_t LabelCount() const { return labelCount; }
  int16_t TakeLabelNumber();

  static int16_t IsAddressLabelArg(const std::string& arg);

  const std::string& FormalParm(int16_t macroIndex, int16_t position) const;
  void SetFormalParm(int16_t macroIndex, int16_t position, const std::string& name);

 private:
  static bool ValidMacro(int16_t index) { return index >= 0 && index < kMaxMacros; }

  int16_t labelCount = 0;
  int16_t isOk = 0;
  std::array<std::array<std::string, kMaxFormalParms>, kMaxCallDepth> actParmList;
  std::array<std::array<std::string, kMaxFormalParms>, kMaxMacros> formalParmList;
  std::string labelPrefix;
  std::array<std::array<std::string, kMaxLocals>, kMaxCallDepth> labelList;
  std::array<std::array<std::string, kMaxLocals>, kMaxMacros> labelArgs;
  // What an out-of-range slot reads and writes: never a real slot.
  std::string scratch;
};

}  // namespace asmlib
