// Fuzz target: the token scanner and the expression evaluator on an
// arbitrary line, with the 16C54's predefined symbols in the table.  Every
// token but the end of the line and a comment must move the scan forward, so
// a scan always ends; then the line is classified and every operand of it
// evaluated, in cooked and in raw string mode.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/run_context.h"
#include "diag/errors.h"
#include "fuzz_support.h"
#include "parse/opcode_token.h"
#include "parse/text_parser.h"
#include "symbols/symbol_table.h"

namespace {

using picmac_fuzz::Require;

struct TScannerWorld {
  TScannerWorld() : ctx(&host) {
    ctx.mSymbols = std::make_unique<asmlib::TSymbolTable>(ctx, 5);
    Require(ctx.mSymbols->IsOk() == 1, "the 16C54 definition files load beside the target");
  }
  asmlib::THost host;
  asmlib::TRunContext ctx;
};

void ScanToEnd(asmlib::TOpcodeToken& tok) {
  for (;;) {
    int16_t before = tok.NextTokenStart();
    asmlib::tagTokenKind kind = tok.GetToken();
    if (kind == asmlib::EofTok || kind == asmlib::CommentTok) {
      Require(tok.NextTokenStart() == tok.TokenStart(), "the end and a comment are not consumed");
      return;
    }
    Require(tok.NextTokenStart() > before, "every other token moves the scan forward");
    Require(tok.TokenStart() >= before && tok.TokenStart() < tok.NextTokenStart(),
            "a token starts inside what it consumed");
    Require(tok.Token().size() <= tok.Source().size() + 1, "a token is no longer than its line");
  }
}

void EvaluateOperands(asmlib::TOpcodeToken& tok) {
  tok.ParseToOpcode();
  // One operand after another, as the encoder reads them; each evaluation
  // takes at least one token, so this ends within the line.
  for (int operand = 0; operand <= asmlib::kLineLength; ++operand) {
    tok.GetValue(0);
    asmlib::tagTokenKind last = tok.LastToken();
    if (last == asmlib::EofTok || last == asmlib::CommentTok) return;
    if (tok.Status() != asmlib::stOk) tok.GetToken();
  }
  Require(false, "the operands of a line end within the line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TScannerWorld world;
  const std::string line(reinterpret_cast<const char*>(data), size);
  world.ctx.errors.InitErrs();
  for (int16_t cook : {1, 0}) {
    asmlib::TOpcodeToken tok(&world.ctx);
    tok.SetSource(line);
    Require(asmlib::TMacParser::FitsALine(tok.Source()) &&
                tok.Source().size() <= std::min(line.size(), size_t{asmlib::kLineLength} + 1),
            "at most 99 characters of a line and its line end are kept");
    tok.SetCookMode(cook);
    ScanToEnd(tok);
    tok.SetSource(line);
    tok.SetCookMode(cook);
    EvaluateOperands(tok);
    tok.CvtToken2Number();
  }
  return 0;
}
