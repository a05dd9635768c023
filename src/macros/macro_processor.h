// The input reader: the one source of statements for pass 1.  A statement
// comes from the current source file or, during an expansion, from the body
// of the macro being expanded; macro definition, expansion and conditional
// assembly happen underneath ReadInput.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/defs.h"
#include "parse/opcode_token.h"

namespace asmlib {

struct TRunContext;

class TMacroProcessor {
 public:
  enum tagIfControl : int16_t { IGNORE_BOTH = 0, IGNORE_NEITHER = 1 };
  using IFCTL = tagIfControl;

  explicit TMacroProcessor(TRunContext& ctx);

  void ReadInput();
  TOpcodeToken& Source() { return tokSource; }
  tagMacroDefnSrc SourceOfMacroDefn() const { return sourceOfMacroDefn; }
  int16_t MacroDefnInProgress() const { return macroDefnInProgress; }
  int16_t NestedIfLevel() const { return nestedIfLevel; }
  int TotalLinesAssembled() const { return totalLinesAssembled; }
  void SetOpcodeToken(const TOpcodeToken& token) { tokSource = token; }
  // The input has been exhausted: every reading loop stops on it.
  bool AtEndOfInput() const { return endOfInput; }

  void RegisterNewMacro(TOpcodeToken& srcTok);
  int16_t ProcessMdefSrc(int16_t& endmCount, int16_t& discardSource, const std::string& macroName);
  void PrepareForMacroExpansion(const std::string& macroCallSource);
  void ReadInputFromMDT();

  void ConditionallyExpandMacro();
  tagPass PerformEqualityTest(const std::string& lhs, const std::string& oprator,
                              const std::string& rhs, int16_t& result);
  void SkipToEndifAtThisLevel(int16_t if_lvl, int16_t stop_at_else);
  void SkipElseClause();

 private:
  TRunContext& ctx;
  tagMacroDefnSrc sourceOfMacroDefn = FROM_FILE;
  int16_t macroDefnLevel = 0;
  int16_t macroDefnInProgress = 0;
  int16_t nestedIfLevel = 0;
  int totalLinesAssembled = 0;
  TOpcodeToken tokSource;
  std::array<tagIfControl, 8> ignoreIf;
  int16_t disableMacroExpansion = 0;
  bool endOfInput = false;
  std::array<int16_t, kMaxCallDepth> mnt_index_stack{};
  std::array<int16_t, kMaxCallDepth> mdt_index_stack{};
  std::array<int16_t, kMaxCallDepth + 1> if_nst_lvl_stack{};
};

}  // namespace asmlib
