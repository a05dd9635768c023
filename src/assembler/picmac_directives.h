// The directives of picmac's syntax: pass 1 of each, dispatched by tables
// of one row per directive, and pass 2 of the two that pass 2 finishes
// (a DATA that referred forward, .OUT2).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/defs.h"

namespace asmlib {

struct TRunContext;
struct TMacroContext;
class TMacData;
class TStatement;
class TPatchData;

class TPicmacDirectives {
 public:
  // `macros` and `data` are picmac's macro machinery and data layout
  // processor, which the front end owns.
  TPicmacDirectives(TRunContext& ctx, TMacroContext& macros, TMacData& data)
      : ctx(ctx), macros(macros), data(data) {}

  // Pass 1 of a directive statement, by the form of the statement: a
  // directive that may have a label, one that may not, and one that defines
  // the symbol before it.  FAILED when the form has no such directive.
  tagPass DoPass1DirectiveOptionalLabel(TStatement& srcTok);
  tagPass DoPass1DirectiveLabelNotAllowed(TStatement& srcTok);
  tagPass DoPass1DirectiveRequiringSymbol(TStatement& srcTok);

  // Pass 2 of a DATA statement that referred forward or of a .OUT2, from
  // their text.
  tagPass ProcessPass2Directive(TStatement& srcTok, const TPatchData& patch);

 private:
  using THandler = void (TPicmacDirectives::*)(TStatement&);
  struct TRow {
    int16_t key;
    THandler handler;
  };
  // Runs the handler of the statement's directive in `rows`.
  tagPass Dispatch(std::span<const TRow> rows, TStatement& srcTok);

  void DoOrg(TStatement& srcTok);
  void DoData(TStatement& srcTok);
  void DoRes(TStatement& srcTok);
  void DoZero(TStatement& srcTok);
  void DoDevice(TStatement& srcTok);
  void DoParallax(TStatement& srcTok);
  void DoVerbose(TStatement& srcTok);
  void DoPage(TStatement& srcTok);
  void DoTitle(TStatement& srcTok);
  void DoSubtitle(TStatement& srcTok);
  void DoOut(TStatement& srcTok);
  void DoOut2(TStatement& srcTok);
  void DoErr(TStatement& srcTok);
  void DoInclude(TStatement& srcTok);
  void DoEnd(TStatement& srcTok);
  void DoRepeatBlock(TStatement& srcTok);
  void DoField(TStatement& srcTok);
  void DoConditional(TStatement& srcTok);
  void DoEqu(TStatement& srcTok);
  void DoSet(TStatement& srcTok);
  void DoMacro(TStatement& srcTok);
  void DoRecord(TStatement& srcTok);
  void DoEnum(TStatement& srcTok);
  void DoReservedKeyword(TStatement& srcTok);

  // Reads the string operand of TITLE, SUBTTL, .OUT, .ERR and INCLUDE:
  // 0 nothing given, 1 a string (in `text`), -1 anything else.
  int ReadStringOperand(TStatement& srcTok, std::string& text);
  // TITLE and SUBTTL: the text becomes the title or the subtitle.
  void DoHeading(TStatement& srcTok, bool subtitle);
  void ShowUserMessage(const std::string& text);
  char IncludeMarker() const;

  TRunContext& ctx;
  TMacroContext& macros;
  TMacData& data;
};

}  // namespace asmlib
