// Pass 1: the routines that every statement's handling shares.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "symbols/symbol_table.h"

namespace asmlib {

TAssemble::TAssemble(TRunContext& ctx) : ctx(ctx) {}

// Clears what the previous statement left behind, so that its label or its failure cannot be taken
// for the next one's. A labelIndex of -1 stands for no row in the symbol table; the program
// counter is not touched.
void TAssemble::ResetStatement() {
  labelFound = 0;
  labelIndex = -1;
  assembleStatus = stOk;
  instrValue = 0;
}

// Looks the name up first and adds it at the current program counter only when it is absent.
// labelFound is set even when the name turns out to be a duplicate or is refused, so a caller must
// also check labelIndex before it changes the row, as DoOrg does.
void TAssemble::ProcessLabel(const std::string& label) {
  labelFound = 1;
  TSymbolTable& symbols = *ctx.mSymbols;
  labelIndex = symbols.IsIdentInTable(label, definedSymbol);
  if (labelIndex == -1) {
    // A refusal is reported by the table, with its reason.
    labelIndex = symbols.AddIdentToTable(label, pgmCtr, symLabel);
  } else if (Pass == 1) {
    // Only pass 1 treats an existing name as a duplicate. Pass 2 assembles labeled statements a
    // second time and is expected to find the row that pass 1 made.
    ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
  }
}

// Only an isConstant of exactly 1 makes a constant, which can be defined once; any other value
// makes a variable, whose row is updated in place.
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

// Turns the status of the statement into a queued diagnostic. A result of 1 tells the caller that
// the value must not be used. With reportUnresolved at 0 an undefined name still gives 1 but
// queues nothing, which lets pass 1 leave a forward reference to pass 2.
int16_t TAssemble::ProcessErrors(TStatement& srcTok, int16_t reportUnresolved) {
  switch (assembleStatus) {
    case stOk:
      return 0;
    case stUnresolved:
      // The name the evaluation stopped at is the one that is not defined.
      if (reportUnresolved == 1)
        ctx.errors.QueueStockError(EXPRESSION_UNRESOLVABLE, CRITICAL, srcTok.TokenStart());
      return 1;
    case stUnexpectedEofSource:
      ctx.errors.QueueStockError(UNEXPECTED_END_OF_LINE, CRITICAL);
      return 1;
    case stIllegalMnemonic:
      // Nothing is queued for this status here, and the caller sees the same 0 as for stOk.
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
          // An expression error without a message of its own gets the stock operand message, and
          // returning here keeps the empty text from being queued below.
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
  // One diagnostic per statement is enough: after a failure the scanner may have stopped in the
  // middle of an operand, and the rest of the line would be reported as well.
  if (assembleStatus != stOk || ctx.errors.ErrorIsQueued() == 1 || srcTok.LastToken() == EofTok ||
      srcTok.LastToken() == CommentTok)
    return;
  // This consumes a token, so the call belongs after the handler has read its operands.
  tagTokenKind next = srcTok.GetToken();
  if (next != EofTok && next != CommentTok)
    ctx.errors.QueueError(CRITICAL, EXTRANEOUS_TEXT,
                          Format("End of line expected, but <%s> was found at column %d",
                                 srcTok.Token().c_str(), srcTok.TokenStart()));
}

}  // namespace asmlib
