// Repeat blocks: REPT, IRP and IRPC collect their lines and produce one
// substituted statement per line and repetition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/defs.h"
#include "common/source_position.h"
#include "parse/opcode_token.h"

namespace asmlib {

struct TRunContext;
struct TMacroContext;

class TReptBase {
 public:
  // Makes the block for a REPT, IRP or IRPC header statement.
  static std::unique_ptr<TReptBase> Create(TMacroContext& macros, int16_t key,
                                           TStatement& definition);

  TReptBase(TMacroContext& macros, int16_t macroKind);
  virtual ~TReptBase() = default;
  TReptBase(const TReptBase&) = delete;
  TReptBase& operator=(const TReptBase&) = delete;

  virtual int16_t Repetitions() const = 0;
  // Puts into LocalToken() the statement for repetition `pos` made from
  // stored line `onIndex`.  A line that the substitution would make longer
  // than a source line is refused with a diagnostic: LocalToken() then holds
  // the stored line unclassified and the result is false.
  virtual bool PerformSubstitution(int16_t pos, int16_t onIndex) = 0;
  // The &name the block replaces; empty for REPT.
  const std::string& Placeholder() const { return argName; }

  // Stores a copy of one line, written at `where`; a line beyond the block's
  // capacity is refused with a diagnostic and the result is false.
  bool Add(const std::string& s, const TSourcePosition& where);
  // Makes the statement in LocalToken(), made from stored line `onIndex`, the
  // one being assembled: written where that line was, expanded through this
  // block (and whatever expanded its header).
  void NoteReplayOrigin(int16_t onIndex);
  int16_t ItemCount() const { return size; }
  int16_t KindOfMacro() const { return mKind; }
  tagExprEvalSts Status() const { return status; }
  TOpcodeToken& LocalToken() { return localTok; }

  // An IRP list longer than the block holds: reported by pass 1 with the
  // header once the block is kept.
  void ReportDroppedItems();

  // A block whose header was in error: collected, never replayed.
  void Refuse() { refused = true; }
  bool Refused() const { return refused; }

  // The block is collected until its ENDM, then replayed.
  void StartReplay() { replaying = true; }
  bool Replaying() const { return replaying; }
  // A block collected from a macro body whose EXITM came before the block's
  // ENDM: the EXITM ends the block as well as the expansion.
  void CloseAtExit() { closedAtExit = true; }
  bool ClosedAtExit() const { return closedAtExit; }

 protected:
  // Puts `line` into the local token, classified.
  void SetLocalSource(const std::string& line);
  // Replaces every occurrence of the placeholder in stored line `onIndex`
  // by `value`; false (with a diagnostic) when the result is too long.
  bool SubstitutePlaceholder(int16_t onIndex, const std::string& value, bool doubleQuote);
  const std::string& Stored(int16_t onIndex) const;

  TRunContext& ctx;
  tagExprEvalSts status = stOk;
  TOpcodeToken localTok;
  int16_t size = 0;
  std::vector<std::string> theSource;
  std::vector<TSourcePosition> sourcePosition;
  // The expansions the replayed lines come through.
  std::shared_ptr<const TExpansionStack> replayExpansion;
  int16_t mKind;
  std::string argName;
  bool itemsDropped = false;
  bool replaying = false;
  bool closedAtExit = false;
  bool refused = false;
};

class TReptMacro : public TReptBase {
 public:
  TReptMacro(TMacroContext& macros, TStatement& definition);
  int16_t Repetitions() const override { return repCount < 1 ? 0 : repCount; }
  bool PerformSubstitution(int16_t pos, int16_t onIndex) override;

 private:
  int16_t repCount = 0;
};

class TIrpMacro : public TReptBase {
 public:
  TIrpMacro(TMacroContext& macros, TStatement& definition);
  int16_t Repetitions() const override { return argCount; }
  bool PerformSubstitution(int16_t pos, int16_t onIndex) override;
  const std::string& ArgAt(int16_t i) const;

 private:
  std::vector<std::string> theArgs;
  int16_t argCount = 0;
};

class TIrpcMacro : public TReptBase {
 public:
  TIrpcMacro(TMacroContext& macros, TStatement& definition);
  int16_t Repetitions() const override { return static_cast<int16_t>(theStrArg.size()); }
  bool PerformSubstitution(int16_t pos, int16_t onIndex) override;
  const std::string& StringArg() const { return theStrArg; }

 private:
  std::string theStrArg;
};

}  // namespace asmlib
