// The input reader: the one source of statements for pass 1.  A statement
// comes from the current source file or, during an expansion, from the body
// of the macro being expanded; macro definition, expansion and conditional
// assembly happen underneath ReadInput.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/defs.h"
#include "common/source_position.h"
#include "parse/opcode_token.h"
#include "parse/statement_sink.h"

namespace asmlib {

struct TRunContext;
struct TMacroContext;

class TMacroProcessor {
 public:
  enum tagIfControl : int16_t { IGNORE_BOTH = 0, IGNORE_NEITHER = 1 };
  using IFCTL = tagIfControl;

  // `pass1` is where statements read from a body go to be assembled.
  TMacroProcessor(TMacroContext& macros, TStatementSink& pass1);

  void ReadInput();
  TOpcodeToken& Source() { return tokSource; }
  int16_t MacroDefnInProgress() const { return macroDefnInProgress; }
  int16_t NestedIfLevel() const { return nestedIfLevel; }
  void SetOpcodeToken(const TOpcodeToken& token) { tokSource = token; }
  // The input has been exhausted: every reading loop stops on it.
  bool AtEndOfInput() const { return endOfInput; }

  void RegisterNewMacro(TStatement& srcTok);
  int16_t ProcessMdefSrc(int16_t& endmCount, int16_t& discardSource, const std::string& macroName);
  void PrepareForMacroExpansion(const std::string& macroCallSource);
  void ReadInputFromMDT();

  // One statement of a repeat block being replayed: hands it to pass 1 and
  // runs an expansion that it starts to its end before returning.
  void ReplayStatement(TOpcodeToken& statement);

  // While set, a line for which `rule` holds is delivered unclassified: the
  // entries of an enumeration body, name = value, which the classifier
  // would take for a label before an unknown word.  Null clears it.
  using TLineRule = bool (*)(const std::string& line);
  void DeliverUnclassified(TLineRule rule) { unclassifiedLines = rule; }

  void ConditionallyExpandMacro();
  tagPass PerformEqualityTest(const std::string& lhs, const std::string& oprator,
                              const std::string& rhs, int16_t& result);
  void SkipToEndifAtThisLevel(int16_t if_lvl, int16_t stop_at_else);
  void SkipElseClause();

 private:
  // Counts a line obtained and shows the counts.
  void CountLine();
  // Makes the statement in tokSource the one being assembled, written at
  // line `line` of `file` and expanded through `expansion`.
  void NoteOrigin(const std::string& file, int line,
                  const std::shared_ptr<const TExpansionStack>& expansion);
  // The same for the body line at `index` of the expansion under way.
  void NoteBodyOrigin(int16_t index);
  void ReadInputFromFile();
  void Classify(const std::string& line);
  // Where a line read from a body goes once it is classified.
  enum class TBodyLine { kDeliver, kReadOn };
  TBodyLine DispatchBodyLine();
  TBodyLine DispatchConditional(int16_t key);
  // Starts the expansion of the nested call in tokSource: saves where the
  // caller goes on and hands the call to pass 1.  False when pass 1 did not
  // expand it.
  bool StartNestedCall(bool fromBlockReplay);
  // A call of the macro in tokSource would go deeper than the deepest
  // expansion level: the error is queued and the result is true.
  bool RefuseCallTooDeep();
  // Ends the expansion at the current level.  False when the statement that
  // ended it must go back to the repeat block replay that started it.
  bool EndExpansion();
  // The placeholder of an IRP or IRPC header written in `line`, if any.
  static std::string BlockPlaceholderIn(const std::string& line);

  TMacroContext& macros;
  TRunContext& ctx;
  TStatementSink& pass1;
  int16_t macroDefnLevel = 0;
  int16_t macroDefnInProgress = 0;
  int16_t nestedIfLevel = 0;
  int totalLinesAssembled = 0;
  TOpcodeToken tokSource;
  std::array<tagIfControl, 8> ignoreIf;
  int16_t disableMacroExpansion = 0;
  bool endOfInput = false;
  TLineRule unclassifiedLines = nullptr;
  std::string fileLine;  // the line read last, kept to reuse its storage
  std::array<int16_t, kMaxCallDepth> mnt_index_stack{};
  std::array<int16_t, kMaxCallDepth> mdt_index_stack{};
  std::array<int16_t, kMaxCallDepth + 1> if_nst_lvl_stack{};
  // Per expansion level: the expansions its body lines come through.
  std::array<std::shared_ptr<const TExpansionStack>, kMaxCallDepth + 1> levelExpansion{};
  // Which ENDM ends what inside an expansion with repeat blocks (the table
  // in docs/architecture.md).  Per expansion level: where its end goes, and
  // how many ENDM lines of its body close repeat blocks that nothing
  // collects (a header in a skipped branch, one that opened no block).
  enum class TLevelEnd : int8_t { kToCaller, kToBlockReplay };
  struct TLevelBlocks {
    TLevelEnd end = TLevelEnd::kToCaller;
    int16_t endmOwed = 0;
  };
  std::array<TLevelBlocks, kMaxCallDepth> levelBlocks{};
  // The level whose body delivered a repeat block header last, until the
  // next read learns whether pass 1 opened its block.
  std::optional<int16_t> headerAwaitingBlock;
  // A macro call on its way through pass 1: whether the body reader saved
  // the caller's place (else the call saves it itself), whether the call
  // is a line of a repeat block replay (its end then goes back there), and
  // then that pass 1 started its expansion.
  enum class TCallHandoff : int8_t {
    kNone,
    kCallerSaved,
    kCallerSavedFromReplay,
    kFromReplay,
    kStarted,
  };
  TCallHandoff callHandoff = TCallHandoff::kNone;
};

}  // namespace asmlib
