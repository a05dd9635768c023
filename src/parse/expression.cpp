// Expressions: strictly left to right, parentheses group, 16-bit values.
#include <cstdint>

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "parse/opcode_token.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

// Combine takes a level from eEmpty to eLeftOnly with its first operand and from eLeftWithOp to
// eLeftOpRight with a later one; an operator read in GetValue sets eLeftWithOp. For 2+3 the level
// passes through all four in order.
enum TExprEvalState { eEmpty = 0, eLeftOnly = 1, eLeftWithOp = 2, eLeftOpRight = 3 };

enum TNumberFormat { OCTAL = 0, DEC = 1, HEX = 2, BINARY = 3, CHAR = 4, BAD_FMT = 5 };

// Keeps the low 16 bits and reads them as signed: 40000 becomes -25536.
int16_t Wrap(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

}  // namespace

void TOpcodeToken::DivisionByZero() {
  // A group that stopped on an unresolved name or an error gives no divisor:
  // its own status stands.
  if (parseStatus == stOk) parseStatus = stDivByZero;
}

// The operands are widened to 32 bits, where no sum, difference or product of two 16-bit values
// overflows; Wrap then cuts the result, so 300*300 = 90000 gives 24464. A zero divisor or an
// unknown operator returns 1, and only parseStatus tells that this is no real result.
int16_t TOpcodeToken::DoBinaryOp(int16_t lOper, char operation, int16_t rOper) {
  int32_t l = lOper, r = rOper;
  switch (operation) {
    case '+':
      return Wrap(l + r);
    case '-':
      return Wrap(l - r);
    case '*':
      return Wrap(l * r);
    case '/':
      if (r == 0) {
        DivisionByZero();
        return 1;
      }
      return Wrap(l / r);  // -32768 / -1 wraps back to -32768
    case '%':
      if (r == 0) {
        DivisionByZero();
        return 1;
      }
      // The sign follows the left operand: -7 % 3 is -1.
      return Wrap(l % r);
    case '&':
      return Wrap(l & r);
    case '|':
      return Wrap(l | r);
    case '^':
      return Wrap(l ^ r);
    // The count is taken modulo 32, so 33 shifts by 1, while -1 counts as 31 and gives 0. The
    // operand goes through unsigned types because shifting a negative signed value left was
    // undefined before C++20.
    case '<': {
      int count = r & 31;
      if (count >= 16) return 0;
      return Wrap(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(l)) << count));
    }
    // The sign is shifted in: -8 shifted by 1 gives -4, and a masked count of 16 or more leaves -1
    // for a negative value, 0 otherwise.
    case '>': {
      int count = r & 31;
      if (count >= 16) return lOper < 0 ? -1 : 0;
      return Wrap(l >> count);
    }
    default:
      parseStatus = stSyntaxError;
      return 1;
  }
}

// One parenthesis level of an expression: the value so far, the operator
// waiting for its right operand, the unary operators before the next operand.
struct TOpcodeToken::TOperandState {
  int16_t value = 0;
  char pendingOp = '+';
  bool complement = false, negate = false;
  TExprEvalState state = eEmpty;

  // eLeftOpRight counts as a left operand because value already holds the combined result; that
  // makes 2+3*4 come out as 20.
  bool HasLeft() const { return state == eLeftOnly || state == eLeftOpRight; }
  // With both flags set the complement is taken first: 5 becomes -6, then 6. Clearing the flags
  // keeps them from reaching the next operand.
  int16_t ApplyUnary(int16_t operand) {
    if (complement) operand = static_cast<int16_t>(~operand);
    if (negate) operand = Wrap(-static_cast<int32_t>(operand));
    complement = negate = false;
    return operand;
  }
};

void TOpcodeToken::RefuseExpression(TExprError error) {
  parseStatus = stSyntaxError;
  exprError = error;
}

// Unary operators are applied to the operand before the waiting binary one: in 5 - -3 the operand
// becomes -3 and the result 8. A second operand with no operator between, as in 5 6, is refused.
void TOpcodeToken::Combine(TOperandState& s, int16_t operand) {
  if (s.state == eEmpty) {
    s.value = s.ApplyUnary(operand);
    s.state = eLeftOnly;
  } else if (s.state == eLeftWithOp) {
    operand = s.ApplyUnary(operand);
    s.value = DoBinaryOp(s.value, s.pendingOp, operand);
    s.state = eLeftOpRight;
  } else {
    RefuseExpression(xErrMissingOperator);
  }
}

// An unknown name leaves the level untouched and queues no error here; stUnresolved ends
// GetValue's loop, which then returns only the part computed so far. A missing context or symbol
// table has the same effect.
void TOpcodeToken::CombineSymbol(TOperandState& s) {
  int16_t row = -1;
  if (ctx && ctx->mSymbols) row = ctx->mSymbols->IsIdentInTable(token, definedSymbol);
  if (row == -1)
    parseStatus = stUnresolved;
  else
    Combine(s, ctx->mSymbols->EntryAt(row).value);
}

void TOpcodeToken::CheckExpressionEnd(const TOperandState& s, int16_t level) {
  if (level > 0)
    RefuseExpression(xErrMissingClosingParen);
  else if (s.state == eEmpty)
    parseStatus = stUnexpectedEofSource;
  // Comes after the parenthesis check and overrides its error: "(1+" is refused for the missing
  // operand, not for the missing parenthesis.
  if (s.state == eLeftWithOp) RefuseExpression(xErrOperandExpected);
}

// Each parenthesis level is a call with its own TOperandState, while the cursor and parseStatus
// are shared, so an error inside a group also ends the loops around it. The status is not cleared
// here, and a value is returned even on failure: callers must check Status() before using it.
int16_t TOpcodeToken::GetValue(int16_t level) {
  TOperandState s;
  bool finished = false;
  // One token is always taken, even when an earlier operand of the statement
  // left an error status: a later operand's first token is still consumed.
  do {
    tagTokenKind kind = GetToken();
    switch (kind) {
      case OnesTok:
        s.complement = !s.complement;
        break;
      // A minus is binary only after a complete operand; elsewhere it toggles negate, so two in a
      // row cancel out.
      case TwosTok:
        if (s.HasLeft()) {
          s.pendingOp = '-';
          s.state = eLeftWithOp;
        } else {
          s.negate = !s.negate;
        }
        break;
      case BinaryTok:
        if (!s.HasLeft()) RefuseExpression(xErrExtraOperator);
        s.pendingOp = token.empty() ? '+' : token[0];
        s.state = eLeftWithOp;
        break;
      case NumberTok:
        Combine(s, CvtToken2Number());
        break;
      case SymbolTok:
      case LabelSymbolTok:
      case LabelTok:
        CombineSymbol(s);
        break;
      case AddressTok:
        Combine(s, locationCounter);
        break;
      case PushTok:
        if (s.HasLeft()) {
          RefuseExpression(xErrMissingOperator);
          break;
        }
        // The inner call consumes the closing parenthesis, and its result joins this level as a
        // single operand: 2*(3+4) gives 14.
        Combine(s, GetValue(static_cast<int16_t>(level + 1)));
        break;
      case PopTok:
        if (level == 0) {
          RefuseExpression(xErrExtraClosingParen);
          break;
        }
        // Refuses an empty group and one that ends in an operator, such as (1+).
        if (!s.HasLeft()) RefuseExpression(xErrOperandExpected);
        return s.value;
      case SeparatorTok:
      case CommentTok:
      case EofTok:
        finished = true;
        break;
      default:
        RefuseExpression(xErrBadToken);
        break;
    }
  } while (!finished && parseStatus == stOk);
  if (parseStatus == stOk) CheckExpressionEnd(s, level);
  return s.value;
}

// Digits are shifted in from the right, so only the last 16 count: a 1 followed by sixteen 0s
// gives 0. Other characters are skipped silently, so the text must be checked beforehand.
int16_t TOpcodeToken::CvtBinaryStr2Number(const std::string& tok) {
  uint16_t value = 0;
  for (char c : tok) {
    if (c == '0')
      value = static_cast<uint16_t>(value << 1);
    else if (c == '1')
      value = static_cast<uint16_t>((value << 1) | 1);
  }
  return static_cast<int16_t>(value);
}

namespace {

// A number's text cut into its form and its digits: a prefix (B'101',
// 0x1F, \17, 'c'), a suffix (101b, 1Fh, 17o, 17q) or neither (decimal).
struct TNumberText {
  TNumberFormat format = DEC;
  std::string digits;
};

TNumberFormat PrefixFormat(char letter) {
  switch (LowerCase(letter)) {
    case 'a':
      return CHAR;
    case 'b':
      return BINARY;
    case 'd':
      return DEC;
    case 'h':
      return HEX;
    case 'o':
    case 'q':
      return OCTAL;
    default:
      return BAD_FMT;
  }
}

// An unlisted last character leaves the text decimal and uncut, so the z of 12z reaches ReadRadix
// and is refused there.
TNumberFormat SuffixFormat(char letter) {
  switch (LowerCase(letter)) {
    case 'o':
    case 'q':
      return OCTAL;
    case 'b':
      return BINARY;
    case 'h':
      return HEX;
    default:
      return DEC;
  }
}

// The digits after an opening quote: a closing quote must end them.
TNumberText Quoted(TNumberFormat format, std::string digits) {
  if (!digits.empty() && digits.back() == '\'')
    digits.pop_back();
  else
    format = BAD_FMT;
  return {format, digits};
}

// The order of the tests settles ambiguous texts: prefixes come before suffixes, so 0x1B is hex
// and not a binary number ending in b.
TNumberText SplitNumberText(const std::string& work) {
  char first = work.size() > 0 ? work[0] : '\0';
  char second = work.size() > 1 ? work[1] : '\0';
  if (second == '\'' && first != '\'') {
    TNumberFormat format = PrefixFormat(first);
    if (format == BAD_FMT) return {BAD_FMT, work.substr(2)};
    return Quoted(format, work.substr(2));
  }
  if (first == '\'') return Quoted(CHAR, work.substr(1));
  if (first == '0' && LowerCase(second) == 'x') return {HEX, work.substr(2)};
  if (first == '\\') return {OCTAL, work.substr(1)};
  // back() below needs at least one character.
  if (work.empty()) return {DEC, work};
  TNumberFormat format = SuffixFormat(work.back());
  return {format, format == DEC ? work : work.substr(0, work.size() - 1)};
}

// The digits in `radix`, wrapped at 16 bits, into `value`; no digits leave
// it as it is ("0x" alone: no value, no error).  False for a digit outside
// the radix.
bool ReadRadix(const std::string& digits, unsigned radix, uint32_t& value) {
  if (digits.empty()) return true;
  uint32_t v = 0;
  for (char c : digits) {
    const int d = DigitValue(c);
    if (d < 0 || static_cast<unsigned>(d) >= radix) return false;
    // Masking at each digit keeps v below 65536, so the product cannot overflow however long the
    // text is; decimal 65537 gives 1.
    v = (v * radix + static_cast<unsigned>(d)) & 0xFFFF;
  }
  value = v;
  return true;
}

}  // namespace

int16_t TOpcodeToken::CvtToken2Number() {
  // Long number texts are judged whole; values wrap at 16 bits.
  std::string work = token;
  // Only the copy loses the '#'; an error message still quotes the token with it.
  if (!work.empty() && work[0] == '#') work.erase(0, 1);
  const TNumberText number = SplitNumberText(work);
  const std::string& digits = number.digits;
  bool ok = true;
  uint32_t value = 0xFFFF;
  const char* message = nullptr;
  switch (number.format) {
    case HEX:
      ok = ReadRadix(digits, 16, value);
      message = "Illegal digit in hex number <%s>";
      break;
    case DEC:
      ok = ReadRadix(digits, 10, value);
      message = "Illegal digit in decimal number <%s>";
      break;
    case OCTAL:
      ok = ReadRadix(digits, 8, value);
      message = "Illegal digit in octal number <%s>";
      break;
    case BINARY:
      // CvtBinaryStr2Number skips foreign characters, so without this check 102b would be read as
      // binary 10, value 2.
      for (char c : digits)
        if (c != '0' && c != '1') ok = false;
      if (ok) value = static_cast<uint16_t>(CvtBinaryStr2Number(digits));
      message = "Illegal digit in binary number <%s>";
      break;
    case CHAR:
      // Two quotes between the quotes stand for one: '''' arrives here as '' and gives 39. The
      // unsigned cast keeps character codes above 127 from turning negative.
      if (digits.size() == 1 || digits == "''")
        value = static_cast<unsigned char>(digits[0]);
      else
        ok = false;
      message = "Illegal character format in <%s>";
      break;
    case BAD_FMT:
      ok = false;
      message = "Unrecognized number format in <%s>";
      break;
  }
  // Without a context the failure shows only in parseStatus. The -1 alone does not prove an error,
  // since 0xFFFF converts to it too.
  if (!ok) {
    if (ctx)
      ctx->errors.QueueError(CRITICAL, INVALID_NUMBER_FORMAT, Format(message, token.c_str()));
    parseStatus = stSyntaxError;
    return -1;
  }
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace asmlib
