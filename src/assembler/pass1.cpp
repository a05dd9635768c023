// Pass 1: the dispatch of each statement by its kind, and the routines that
// every handler shares.
#include "asmlib/asmlib.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "macros/macro_processor.h"
#include "macros/repeat_blocks.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib {

TAssemble::TAssemble(TRunContext& ctx) : ctx(ctx) {}

void TAssemble::ResetStatement() {
  labelFound = 0;
  labelIndex = -1;
  assembleStatus = stOk;
  instrValue = 0;
}

void TAssemble::ScanLineForPass1(TStatement& source) {
  ResetStatement();
  source.SetLocationCounter(pgmCtr);
  const std::string& text = source.Source();
  TListPage& page = *ctx.mPage;
  switch (source.KindOfSource()) {
    case kComment:
      page.PrintComment(text);
      break;
    case kLabel:
      ProcessLabel(source.CurrentLabel());
      page.PrintLabel(text);
      break;
    case kMacroCall:
      MacroCallRule(source);
      break;
    case kLabeledMacroCall:
      ProcessLabel(source.CurrentLabel());
      MacroCallRule(source);
      break;
    case kSymboledMacroCall:
      ctx.errors.QueueError(CRITICAL, SyntaxError,
                            "Syntax error: macro calls cannot be preceded by a symbol (only labels "
                            "are allowed)");
      page.PrintPlainSource(text);
      break;
    case kDirective:
      if (DoPass1DirectiveOptionalLabel(source) != PASSED &&
          DoPass1DirectiveLabelNotAllowed(source) != PASSED) {
        ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error");
        page.PrintPlainSource(text);
      }
      break;
    case kLabeledDirective:
      ProcessLabel(source.CurrentLabel());
      if (DoPass1DirectiveOptionalLabel(source) != PASSED) {
        ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error");
        page.PrintPlainSource(text);
      }
      break;
    case kSymboledDirective:
      if (DoPass1DirectiveRequiringSymbol(source) != PASSED) {
        ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error-PS");
        page.PrintPlainSource(text);
      }
      break;
    case kOpcode:
      ProcessPass1Opcode(source);
      break;
    case kLabeledOpcode:
      ProcessLabel(source.CurrentLabel());
      ProcessPass1Opcode(source);
      break;
    case kSymboledOpcode:
      ctx.errors.QueueError(CRITICAL, SyntaxError, "Syntax error (first symbol must be a label)");
      page.PrintPlainSource(text);
      break;
    default:
      ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error");
      page.PrintPlainSource(text);
      break;
  }
}

void TAssemble::ListRefusedStatement(TStatement& source) {
  ResetStatement();
  if (source.KindOfSource() == kLabel && source.NoLabelAvailable() == 0)
    ProcessLabel(source.CurrentLabel());
  ctx.mPage->PrintMacroText('-', source.Source());
}

void TAssemble::MacroCallRule(TStatement& source) {
  if (ctx.errors.ErrorsFound() == 1 && ctx.mOptions->ForceMacroExpansion() != 1) {
    ctx.mPage->PrintMacroText('-', source.Source());
    return;
  }
  std::string text = source.Source();
  ctx.mProc->PrepareForMacroExpansion(text);
  ctx.mPage->PrintMacroText(text);
}

void TAssemble::ProcessLabel(const std::string& label) {
  labelFound = 1;
  TSymbolTable& symbols = *ctx.mSymbols;
  labelIndex = symbols.IsIdentInTable(label, definedSymbol);
  if (labelIndex == -1) {
    // A refusal is reported by the table, with its reason.
    labelIndex = symbols.AddIdentToTable(label, pgmCtr, symLabel);
  } else if (Pass == 1) {
    ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
  }
}

void TAssemble::ProcessSymbol(const std::string& symbol, int16_t value, int16_t isConstant) {
  tagSymbolType type = isConstant == 1 ? symConstant : symVariable;
  TSymbolTable& symbols = *ctx.mSymbols;
  int16_t index = symbols.IsIdentInTable(symbol, definedSymbol);
  if (index == -1) {
    symbols.AddIdentToTable(symbol, value, type);
  } else if (type == symConstant) {
    ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
  } else {
    symbols.SetValue(index, value);
  }
}

int16_t TAssemble::ProcessErrors(TStatement& srcTok, int16_t reportUnresolved) {
  switch (assembleStatus) {
    case stOk:
      return 0;
    case stUnresolved:
      if (reportUnresolved == 1) ctx.errors.QueueStockError(EXPRESSION_UNRESOLVABLE, CRITICAL);
      return 1;
    case stUnexpectedEofSource:
      ctx.errors.QueueStockError(UNEXPECTED_END_OF_LINE, CRITICAL);
      return 1;
    case stIllegalMnemonic:
      return 0;
    case stSyntaxError: {
      // The line end is named, so that every diagnostic stays one line.
      const char* tok = srcTok.LastToken() == EofTok ? "end of line" : srcTok.Token().c_str();
      int column = srcTok.TokenStart();
      std::string message;
      switch (srcTok.ExpressionError()) {
        case xErrExtraOperator:
          message = Format("Adjacent operators not allowed: %s at column %d", tok, column);
          break;
        case xErrMissingOperator:
          message = Format("Missing operator prior to symbol <%s> at column %d", tok, column);
          break;
        case xErrBadToken:
          message = Format("Invalid symbol <%s> at column %d", tok, column);
          break;
        case xErrMissingClosingParen:
          message = Format("Missing closing parenthesis at column %d", column);
          break;
        case xErrExtraClosingParen:
          message = Format("Extra closing parenthesis at column %d", column);
          break;
        case xErrOperandExpected:
          message = Format("Operand required prior to <%s> at column %d", tok, column);
          break;
        default:
          ctx.errors.QueueStockError(BAD_OPERAND, CRITICAL);
          return 1;
      }
      ctx.errors.QueueError(CRITICAL, SyntaxError, message);
      return 1;
    }
    case stDivByZero:
      ctx.errors.QueueError(CRITICAL, DIVIDE_BY_ZERO, "Divide by zero detected");
      return 1;
  }
  return 0;
}

void TAssemble::ReportExtraneousText(TStatement& srcTok) {
  if (assembleStatus != stOk || ctx.errors.ErrorIsQueued() == 1 || srcTok.LastToken() == EofTok ||
      srcTok.LastToken() == CommentTok)
    return;
  tagTokenKind next = srcTok.GetToken();
  if (next != EofTok && next != CommentTok)
    ctx.errors.QueueError(CRITICAL, EXTRANEOUS_TEXT,
                          Format("End of line expected, but <%s> was found at column %d",
                                 srcTok.Token().c_str(), srcTok.TokenStart()));
}

void TAssemble::CollectReptMacroSource(TStatement& srcTok) {
  assembleStatus = stOk;
  instrValue = 0;
  TReptBase& block = *ctx.mReptMacro;
  // A block collected from a macro body also ends at an EXITM of that body.
  bool blockEnd =
      (srcTok.KindOfSource() == kDirective && srcTok.OpcodeKey() == dENDM) || block.ClosedAtExit();
  if (!blockEnd) {
    bool stored = block.Add(srcTok.Source());
    ctx.mPage->PrintMacroText(stored ? '+' : '-', srcTok.Source());
    return;
  }
  ctx.mPage->PrintMacroText('+', srcTok.Source());
  TMacroProcessor& proc = *ctx.mProc;
  block.StartReplay();
  const int16_t repetitions = block.Refused() ? 0 : block.Repetitions();
  for (int16_t r = 0; r < repetitions; ++r) {
    for (int16_t n = 0; n < block.ItemCount(); ++n) {
      if (!block.PerformSubstitution(r, n)) {
        ctx.mPage->PrintMacroText('-', block.LocalToken().Source());
        continue;
      }
      // A macro call among the lines expands completely before the next line.
      proc.ReplayStatement(block.LocalToken());
    }
  }
  ctx.mReptMacro.reset();
}

}  // namespace asmlib
