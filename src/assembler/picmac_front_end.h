// The front end of picmac's own source syntax: statements are read by the
// macro processor (macros/), classified and evaluated by TOpcodeToken
// (parse/), dispatched here by their kind and assembled by the shared
// routines of TAssemble and the directives of TPicmacDirectives.  It owns
// the parts of its syntax: the data layout processor and the macro
// machinery (macros/macro_context.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assembler/front_end.h"
#include "assembler/picmac_directives.h"
#include "macros/macro_context.h"
#include "parse/statement_sink.h"

namespace asmlib {

struct TRunContext;
class TMacData;

// As a statement sink, it is where its input reader (macro expansions,
// repeat block replays) and its data layout declarations hand statements to
// be assembled in pass 1.
class TPicmacFrontEnd : public TFrontEnd, public TStatementSink {
 public:
  // Creates the data layout processor, the macro tables, the parameter
  // processor, the text parser and the input reader, in that order.
  explicit TPicmacFrontEnd(TRunContext& ctx);
  ~TPicmacFrontEnd() override;
  TPicmacFrontEnd(const TPicmacFrontEnd&) = delete;
  TPicmacFrontEnd& operator=(const TPicmacFrontEnd&) = delete;

  // The macro argument lists.
  std::string CompleteSetUp() override;
  void AddCounts(TRunCounts& counts) const override;
  std::vector<std::string> ListedMacroNames() const override;
  // picmac's syntax counts program memory in words: a core whose program
  // memory is addressed in bytes (the PIC18) is the gpasm syntax's.
  std::string RefusedProcessor(const TProcessorInfo& processor) const override;
  // The macro machinery, for the tests of its parts.
  TMacroContext& Macros() { return macros; }

  bool AtEndOfInput() const override;
  void AssembleNextStatement() override;
  void CompleteStatement(const TPassRecord& record) override;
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
  TMacroContext macros;
  std::unique_ptr<TMacData> mData;
  TPicmacDirectives directives;
};

}  // namespace asmlib
