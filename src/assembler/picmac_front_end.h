// The front end of picmac's own source syntax: statements are read by the
// macro processor (macros/), classified and evaluated by TOpcodeToken
// (parse/), and assembled by TAssemble's pass 1 dispatch and directives.
#pragma once

#include <string>

#include "assembler/front_end.h"

namespace asmlib {

struct TRunContext;

class TPicmacFrontEnd : public TFrontEnd {
 public:
  explicit TPicmacFrontEnd(TRunContext& ctx) : ctx(ctx) {}

  bool AtEndOfInput() const override;
  void AssembleNextStatement() override;
  void CompleteStatement(const std::string& text, const TPatchData& patch) override;
  void RunPass2Statement(const std::string& text, const TPatchData& patch) override;

 private:
  TRunContext& ctx;
};

}  // namespace asmlib
