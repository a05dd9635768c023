// Repeat blocks: REPT, IRP and IRPC collect their lines and produce one
// substituted statement per line and repetition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/defs.h"
#include "parse/opcode_token.h"

namespace asmlib {

struct TRunContext;

class TReptBase {
 public:
  // Makes the block for a REPT, IRP or IRPC header statement.
  static std::unique_ptr<TReptBase> Create(TRunContext& ctx, int16_t key, TOpcodeToken& definition);

  TReptBase(TRunContext& ctx, int16_t macroKind);
  virtual ~TReptBase() = default;
  TReptBase(const TReptBase&) = delete;
  TReptBase& operator=(const TReptBase&) = delete;

  virtual int16_t Repetitions() const = 0;
  virtual void PerformSubstitution(int16_t pos, int16_t onIndex) = 0;

  void Add(const std::string& s);
  int16_t ItemCount() const { return size; }
  int16_t KindOfMacro() const { return mKind; }
  tagExprEvalSts Status() const { return status; }
  TOpcodeToken& LocalToken() { return localTok; }

 protected:
  TRunContext& ctx;
  tagExprEvalSts status = stOk;
  TOpcodeToken localTok;
  int16_t size = 0;
  std::vector<std::string> theSource;
  int16_t mKind;
};

class TReptMacro : public TReptBase {
 public:
  TReptMacro(TRunContext& ctx, TOpcodeToken& definition);
  int16_t Repetitions() const override { return repCount < 1 ? 0 : repCount; }
  void PerformSubstitution(int16_t pos, int16_t onIndex) override;

 private:
  int16_t repCount = 0;
};

}  // namespace asmlib
