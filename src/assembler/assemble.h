// What pass 1 and pass 2 share whatever the source syntax: the location
// counter and the state of the statement being assembled, labels and
// symbols, the report of an evaluation's status, the instruction encoder
// (operands laid over the mnemonic's bit template), and the completion in
// pass 2 of the statements that referred forward.  A front end (see
// front_end.h) calls these from its own dispatch of statements.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "assembler/emitter.h"
#include "assembler/range_check.h"
#include "assembler/word_template.h"
#include "common/defs.h"
#include "output/pass_file.h"
#include "parse/statement.h"
#include "symbols/core_table.h"

namespace asmlib {

struct TRunContext;

class TAssemble {
 public:
  explicit TAssemble(TRunContext& ctx);

  int16_t Pass = 1;
  int16_t endOfPass1 = 0;

  // The state of the statement being assembled, reset for each statement.
  void ResetStatement();
  tagExprEvalSts Status() const { return assembleStatus; }
  void SetStatus(tagExprEvalSts status) { assembleStatus = status; }
  int16_t PC() const { return pgmCtr; }
  void SetPC(int16_t value) { pgmCtr = value; }
  // Whether the statement has a label, and its row in the symbol table
  // (-1 when it could not be defined).
  int16_t LabelFound() const { return labelFound; }
  int16_t LabelIndex() const { return labelIndex; }
  // The location counter when the statement has a label.
  std::optional<int16_t> LabelAddress() const {
    return labelFound ? std::optional<int16_t>(pgmCtr) : std::nullopt;
  }
  int16_t ErrorInLine() const { return errorInLine; }

  void ProcessLabel(const std::string& label);
  void ProcessSymbol(const std::string& symbol, int16_t value, int16_t isConstant);
  // Queues the diagnostic of the statement's status; 1 when it is an error
  // (an unresolved name only when `reportUnresolved`), else 0.
  int16_t ProcessErrors(TStatement& srcTok, int16_t reportUnresolved);
  void ReportExtraneousText(TStatement& srcTok);

  // The instruction of a classified statement: encoded, written to the pass
  // file and listed (in pass 2, only encoded).
  tagPass ProcessPass1Opcode(TStatement& srcTok);
  tagPass GetOperand(TStatement& srcTok, int16_t isFirstOpnd, int16_t& opndValue);
  void BuildObject(TStatement& srcTok, const TOperandPattern& pattern, TWordTemplate& word);
  int16_t RelativeOffset(const TStatement& srcTok, int16_t target) const;
  // Writes the statement's word to the pass file: finished, in error, or the
  // statement itself when it referred forward.
  void SaveCode(TStatement& srcTok, uint16_t instructionValue);
  // Where every statement's words, origins and listing rows go.
  TEmitter& Emitter() { return emitter; }

  // Pass 2 of an instruction statement that referred forward, classified
  // again: its word goes to the object file and into the listing.
  tagPass ProcessPass2Opcode(TStatement& srcTok, const TPatchData& patch);
  // Writes a value completed in pass 2 over its placeholder in the listing.
  // `digits` hex digits of `value` (a word's four, a byte's two) at the
  // patch's place in the listing.
  void FillInListing(const TPatchData& patch, uint16_t value, int digits = 4);
  // A variable takes the value a SET gave it in pass 1.
  void ProcessPass2Variable(const std::string& name, int16_t value);

 private:
  TRunContext& ctx;
  TEmitter emitter{ctx};
  TRangeCheck rangeCheck{ctx};
  // The operands BuildObject laid over the template: field and value.
  struct TOperand {
    TOperandField field;
    int16_t value;
  };
  std::array<TOperand, 3> operands{};
  int operandCount = 0;
  int16_t labelIndex = -1;
  int16_t labelFound = 0;
  int16_t errorInLine = 0;
  int16_t pgmCtr = 0;
  uint16_t instrValue = 0;
  tagExprEvalSts assembleStatus = stOk;
};

}  // namespace asmlib
