// The statement object of the source language: one source line, its
// classification and the evaluation of its expressions.
#pragma once

#include <cstdint>
#include <string>

#include "parse/token.h"

namespace asmlib {

// The names the classifier takes a statement's word for as a macro call:
// the macro name table provides them to the statements of its input reader.
class TMacroNames {
 public:
  // 1, and the macro's index in `mntIndex`, when `name` is a macro's; else 0.
  virtual int16_t IsMacro(const std::string& name, int16_t& mntIndex) const = 0;

 protected:
  ~TMacroNames() = default;
};

// The statement of the source language: its classifier and its expression
// evaluator over its scanner.
class TOpcodeToken : public TToken {
 public:
  // Without `macroNames` no word is taken for a macro call (pass 2, tests).
  explicit TOpcodeToken(TRunContext* ctx = nullptr, const TMacroNames* macroNames = nullptr);
  TOpcodeToken(TRunContext* ctx, const std::string& theLine,
               const TMacroNames* macroNames = nullptr);
  TOpcodeToken(const TOpcodeToken&) = default;
  TOpcodeToken& operator=(const TOpcodeToken&) = default;

  int16_t KindOfDirective() const;

  int16_t GetValue(int16_t level) override;

  int16_t DoBinaryOp(int16_t lOper, char operation, int16_t rOper);
  int16_t CvtToken2Number();
  static int16_t CvtBinaryStr2Number(const std::string& tok);

 protected:
  void Classify(bool inPass2) override;

 private:
  struct TOperandState;
  void DivisionByZero();
  // Evaluation: an operand joined to the value so far, a name's value, the
  // checks at the end of a level, a refusal with its error.
  void Combine(TOperandState& s, int16_t operand);
  void CombineSymbol(TOperandState& s);
  void CheckExpressionEnd(const TOperandState& s, int16_t level);
  void RefuseExpression(TExprError error);
  bool TakeMessageDirective();
  bool LookUpMnemonic(TSourceKind kind);
  bool LookUpMacro(TSourceKind kind, bool inPass2);
  bool LookUpDirective(TSourceKind kind);
  bool SecondWordIsMacroDirective() const;

  const TMacroNames* macroNames = nullptr;
};

}  // namespace asmlib
