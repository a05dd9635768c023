// The front end of picmac's own source syntax: statements are read by the
// macro processor (macros/), classified and evaluated by TOpcodeToken
// (parse/), dispatched here by their kind and assembled by the shared
// routines of TAssemble and the directives of TPicmacDirectives.
#pragma once

#include <string>

#include "assembler/front_end.h"
#include "assembler/picmac_directives.h"

namespace asmlib {

struct TRunContext;

class TPicmacFrontEnd : public TFrontEnd {
 public:
  explicit TPicmacFrontEnd(TRunContext& ctx) : ctx(ctx), directives(ctx) {}

  bool AtEndOfInput() const override;
  void AssembleNextStatement() override;
  void CompleteStatement(const std::string& text, const TPatchData& patch) override;
  void RunPass2Statement(const std::string& text, const TPatchData& patch) override;

  // Pass 1 of one statement, by its kind.
  void ScanLineForPass1(TStatement& source) override;
  // A column-1 label before a word that is no operation is still defined.
  void ListRefusedStatement(TStatement& source) override;
  std::optional<int16_t> LabelAddress() const override;

 private:
  // A line read while a repeat block is open: stored, or at the block's end
  // the block is replayed.
  void CollectReptMacroSource(TStatement& srcTok);
  void MacroCallRule(TStatement& source);

  TRunContext& ctx;
  TPicmacDirectives directives;
};

}  // namespace asmlib
