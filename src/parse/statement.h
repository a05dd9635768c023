// picmac's statement as pass 1's shared routines see it: one source line,
// the token a scan stopped at, the statement's classification and the status
// of the evaluation of its expressions.  picmac's statement (TOpcodeToken)
// derives from it with its scanner (ExtractToken), its classifier
// (Classify) and its expression evaluator (GetValue); the label and operand
// routines of TAssemble, its encoder and pass 2 of picmac's statements work
// on this base.  The gpasm syntax has statements of its own and does not
// use it.
#pragma once

#include <cstdint>
#include <string>

#include "common/defs.h"

namespace asmlib {

struct TRunContext;

class TStatement {
 public:
  explicit TStatement(TRunContext* ctx) : ctx(ctx) {}
  virtual ~TStatement() = default;

  // Empties the statement; SetSource then gives it a line (cut to 99
  // characters) to scan from its start.
  virtual void Init();
  virtual void SetSource(const std::string& theLine);

  // The scanner: the next token from the cursor.
  virtual tagTokenKind ExtractToken() = 0;
  tagTokenKind GetToken() { return lastTokenKind = ExtractToken(); }
  tagTokenKind LastToken() const { return lastTokenKind; }
  const std::string& Token() const { return token; }
  const std::string& Source() const { return lineBuffer; }
  int16_t TokenStart() const { return tokenStart; }
  int16_t NextTokenStart() const { return tokenIndex; }
  // Makes the token scanned last the next one again.
  void Backup() { tokenIndex = tokenStart; }

  // The classifier.  In pass 2 a statement is classified again from its
  // text; a name defined as a macro after the statement was read does not
  // change what it is.
  void ParseToOpcode() { Classify(false); }
  void ParseToOpcodeInPass2() { Classify(true); }
  TSourceKind KindOfSource() const { return sourceKind; }
  int16_t IsAComment() const { return sourceKind == kComment ? 1 : 0; }
  int16_t IsTheDirective(int16_t key) const { return dirKey == key ? 1 : 0; }
  const std::string& FirstSymbol() const { return firstSym; }
  const std::string& CurrentLabel() const { return label; }
  const std::string& CurrentOpcode() const { return currentOpcode; }
  // The directive's key, the mnemonic's operand pattern or the macro's
  // index, by the kind of the statement.
  int16_t OpcodeKey() const { return dirKey; }
  // The mnemonic's row in the symbol table's mnemonics.
  int16_t OpcodeSymbolIndex() const { return dirIndex; }
  int16_t NoOpcodeAvailable() const { return currentOpcode.empty() ? 1 : 0; }
  int16_t NoLabelAvailable() const { return label.empty() ? 1 : 0; }
  // The statement's kind is a directive of any form: plain, with a label or
  // with a symbol before it.
  bool IsDirectiveStatement() const {
    return sourceKind == kDirective || sourceKind == kLabeledDirective ||
           sourceKind == kSymboledDirective;
  }
  bool IsMacroCallStatement() const {
    return sourceKind == kMacroCall || sourceKind == kLabeledMacroCall;
  }

  // The evaluator: the value of the expression at the cursor, which it
  // leaves after the expression's last token.  `level` is the depth of
  // parentheses the evaluation starts in (0 for an operand).
  virtual int16_t GetValue(int16_t level) = 0;
  tagExprEvalSts Status() const { return parseStatus; }
  TExprError ExpressionError() const { return exprError; }
  // The location counter an expression's '$' stands for, given by the pass
  // that evaluates the statement.
  void SetLocationCounter(int16_t value) { locationCounter = value; }
  int16_t LocationCounter() const { return locationCounter; }

 protected:
  TStatement(const TStatement&) = default;
  TStatement& operator=(const TStatement&) = default;

  virtual void Classify(bool inPass2) = 0;

  // Takes `theLine` as the statement's line: 99 characters and its line end.
  void KeepLine(const std::string& theLine);

  char At(int index) const {
    return index >= 0 && index < static_cast<int>(lineBuffer.size()) ? lineBuffer[index] : '\0';
  }

  TRunContext* ctx;
  std::string lineBuffer;
  std::string token;
  int16_t tokenIndex = 0;
  int16_t tokenStart = 0;
  tagTokenKind lastTokenKind = EofTok;
  tagExprEvalSts parseStatus = stOk;
  int16_t locationCounter = 0;

  TExprError exprError = xErrOk;
  TSourceKind sourceKind = kOther;
  std::string label;
  std::string firstSym;
  std::string currentOpcode;
  int16_t dirIndex = -1;
  int16_t dirKey = -1;
};

}  // namespace asmlib
