// The statement object: one source line, its classification and the
// evaluation of its expressions.
#pragma once

#include <cstdint>
#include <string>

#include "parse/token.h"

namespace asmlib {

class TOpcodeToken : public TToken {
 public:
  explicit TOpcodeToken(TRunContext* ctx = nullptr);
  TOpcodeToken(TRunContext* ctx, const std::string& theLine);

  void Init() override;
  void SetSource(const std::string& theLine) override;

  void ParseToOpcode();
  int16_t KindOfDirective() const;
  TSourceKind KindOfSource() const { return sourceKind; }
  int16_t IsAComment() const { return sourceKind == kComment ? 1 : 0; }
  int16_t IsTheDirective(int16_t key) const { return dirKey == key ? 1 : 0; }
  const std::string& FirstSymbol() const { return firstSym; }
  const std::string& CurrentLabel() const { return label; }
  const std::string& CurrentOpcode() const { return currentOpcode; }
  int16_t OpcodeKey() const { return dirKey; }
  int16_t OpcodeSymbolIndex() const { return dirIndex; }
  int16_t NoOpcodeAvailable() const { return currentOpcode.empty() ? 1 : 0; }
  int16_t NoLabelAvailable() const { return label.empty() ? 1 : 0; }

  int16_t GetValue(int16_t level);
  TExprError ExpressionError() const { return exprError; }

  int16_t DoBinaryOp(int16_t lOper, char operation, int16_t rOper);
  int16_t CvtToken2Number();
  static int16_t CvtBinaryStr2Number(const std::string& tok);

  // The statement's kind is a directive of any form: plain, with a label or
  // with a symbol before it.
  bool IsDirectiveStatement() const {
    return sourceKind == kDirective || sourceKind == kLabeledDirective ||
           sourceKind == kSymboledDirective;
  }
  bool IsMacroCallStatement() const {
    return sourceKind == kMacroCall || sourceKind == kLabeledMacroCall;
  }

 private:
  void InitStatement();
  void DivisionByZero();
  bool TakeMessageDirective();
  bool LookUpMnemonic(TSourceKind kind);
  bool LookUpMacro(TSourceKind kind);
  bool LookUpDirective(TSourceKind kind);
  bool SecondWordIsMacroDirective() const;

  TExprError exprError = xErrOk;
  TSourceKind sourceKind = kOther;
  std::string label;
  std::string firstSym;
  std::string currentOpcode;
  int16_t dirIndex = -1;
  int16_t dirKey = -1;
};

}  // namespace asmlib
