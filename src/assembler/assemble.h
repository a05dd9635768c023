// The assembler proper: the location counter, the state of the statement
// being assembled, pass 1's dispatch, the directives, instruction encoding and
// pass 2's completion of statements that referred forward.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assembler/range_check.h"
#include "common/defs.h"
#include "output/pass_file.h"
#include "parse/statement.h"
#include "parse/statement_sink.h"

namespace asmlib {

struct TRunContext;
class TWordTemplate;

class TAssemble : public TStatementSink {
 public:
  explicit TAssemble(TRunContext& ctx);

  int16_t Pass = 1;
  int16_t endOfPass1 = 0;

  tagExprEvalSts Status() const { return assembleStatus; }
  int16_t PC() const { return pgmCtr; }
  void SetPC(int16_t value) { pgmCtr = value; }
  int16_t LabelFound() const { return labelFound; }
  int16_t ErrorInLine() const { return errorInLine; }

  void ScanLineForPass1(TStatement& source) override;
  // Lists, marked '-', a statement whose reading raised an error; a column-1
  // label before a word that is no operation is still defined.
  void ListRefusedStatement(TStatement& source) override;
  void CollectReptMacroSource(TStatement& srcTok);
  void ProcessLabel(const std::string& label);
  void ProcessSymbol(const std::string& symbol, int16_t value, int16_t isConstant);
  int16_t ProcessErrors(TStatement& srcTok, int16_t reportUnresolved);
  void ReportExtraneousText(TStatement& srcTok);

  tagPass DoPass1DirectiveRequiringSymbol(TStatement& srcTok);
  tagPass DoPass1DirectiveOptionalLabel(TStatement& srcTok);
  tagPass DoPass1DirectiveLabelNotAllowed(TStatement& srcTok);

  tagPass ProcessPass1Opcode(TStatement& srcTok);
  tagPass GetOperand(TStatement& srcTok, int16_t isFirstOpnd, int16_t& opndValue);
  void BuildObject(TStatement& srcTok, const char* opPtn, TWordTemplate& word);
  void SaveCode(TStatement& srcTok, uint16_t instructionValue);
  // Tells the symbol file that `count` words from `address` on come from the
  // statement being read.
  void NoteWords(int16_t address, int count);

  tagPass ProcessPass2Opcode(TStatement& srcTok, const TPatchData& patch);
  tagPass ProcessPass2Directive(TStatement& srcTok, const TPatchData& patch);
  // A variable takes the value a SET gave it in pass 1.
  void ProcessPass2Variable(const std::string& name, int16_t value);

 private:
  void ResetStatement();
  void MacroCallRule(TStatement& source);
  void FillInListing(const TPatchData& patch, uint16_t value);
  void ReservedKeyword(TStatement& srcTok, const std::string& word);
  // Reads the string operand of TITLE, SUBTTL, .OUT, .ERR and INCLUDE:
  // 0 nothing given, 1 a string (in `text`), -1 anything else.
  int ReadStringOperand(TStatement& srcTok, std::string& text);
  void ShowUserMessage(const std::string& text);
  char IncludeMarker() const;

  TRunContext& ctx;
  TRangeCheck rangeCheck{ctx};
  // The operands BuildObject laid over the template: letter and value.
  struct TOperand {
    char letter;
    int16_t value;
  };
  std::array<TOperand, 3> operands{};
  int operandCount = 0;
  int16_t labelIndex = -1;
  int16_t labelFound = 0;
  int16_t opcodeFound = 0;
  int16_t errorInLine = 0;
  int16_t pgmCtr = 0;
  uint16_t instrValue = 0;
  tagExprEvalSts assembleStatus = stOk;
};

// An instruction word laid out over its mnemonic's bit template, whose
// first character is the word's top bit: a '1' is a set bit, and an
// operand's value fills the first run of its letter, its low bit at the
// run's right end.  '0' and letters no operand filled are clear bits.
class TWordTemplate {
 public:
  TWordTemplate(const std::string& field, int size);
  void Fill(char letter, int16_t value);
  uint16_t Word() const { return static_cast<uint16_t>(word); }

 private:
  // Sets the bits of the template's characters [start, end) from `bits`,
  // whose low bit belongs to character end - 1.
  void Place(size_t start, size_t end, uint32_t bits);

  const std::string& field;
  size_t size;
  uint32_t word = 0;
};

}  // namespace asmlib
