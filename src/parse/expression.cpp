// Expressions: strictly left to right, parentheses group, 16-bit values.
#include <cstdint>

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "parse/opcode_token.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

// After eEmpty or eLeftWithOp an operand must come next; after eLeftOnly or eLeftOpRight, an
// operator or the end.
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

int16_t TOpcodeToken::DoBinaryOp(int16_t lOper, char operation, int16_t rOper) {
  // Widened so that no operation overflows before Wrap; the largest product, -32768 * -32768, is
  // 2^30.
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
        // A filler value; the status is what tells the caller that the division failed.
        return 1;
      }
      return Wrap(l / r);  // -32768 / -1 wraps back to -32768
    case '%':
      if (r == 0) {
        DivisionByZero();
        return 1;
      }
      return Wrap(l % r);
    case '&':
      return Wrap(l & r);
    case '|':
      return Wrap(l | r);
    case '^':
      return Wrap(l ^ r);
    case '<': {
      // Only the low five bits of the count matter: -1 counts as 31 and clears the value, while 32
      // counts as 0 and leaves it unchanged.
      int count = r & 31;
      if (count >= 16) return 0;
      // Going through the unsigned 16-bit value keeps the sign extension of a negative operand out
      // of the shift.
      return Wrap(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(l)) << count));
    }
    case '>': {
      int count = r & 31;
      // The sign fills the vacated bits, so a long shift ends at -1 or 0, just as -4 shifted by 1
      // gives -2.
      if (count >= 16) return lOper < 0 ? -1 : 0;
      return Wrap(l >> count);
    }
    default:
      parseStatus = stSyntaxError;
      return 1;
  }
}

// Folds each operand into value as soon as it is read, so 2+3*4 gives 20. An opening parenthesis
// calls the method again with level + 1, and the closing one returns from that call. At level 0 a
// separator, a comment or the end of the input finishes the expression. The result means something
// only while parseStatus is stOk.
int16_t TOpcodeToken::GetValue(int16_t level) {
  int16_t value = 0;
  char pendingOp = '+';
  bool complement = false, negate = false;
  TExprEvalState state = eEmpty;
  bool finished = false;

  auto applyUnary = [&](int16_t operand) {
    // The complement is applied before the negation in whatever order the two were written: with
    // both, 5 becomes -6 and then 6. Clearing the flags keeps them from reaching the next operand.
    if (complement) operand = static_cast<int16_t>(~operand);
    if (negate) operand = Wrap(-static_cast<int32_t>(operand));
    complement = negate = false;
    return operand;
  };
  auto combine = [&](int16_t operand) {
    if (state == eEmpty) {
      value = applyUnary(operand);
      state = eLeftOnly;
    } else if (state == eLeftWithOp) {
      operand = applyUnary(operand);
      value = DoBinaryOp(value, pendingOp, operand);
      state = eLeftOpRight;
    } else {
      parseStatus = stSyntaxError;
      exprError = xErrMissingOperator;
    }
  };

  // One token is always taken, even when an earlier operand of the statement
  // left an error status: a later operand's first token is still consumed.
  do {
    tagTokenKind kind = GetToken();
    switch (kind) {
      case OnesTok:
        complement = !complement;
        break;
      case TwosTok:
        // After an operand this is a subtraction, elsewhere a sign. In 5 - -3 the first one sets
        // the operator and the second the negation, which gives 8. Two signs in a row cancel out.
        if (state == eLeftOnly || state == eLeftOpRight) {
          pendingOp = '-';
          state = eLeftWithOp;
        } else {
          negate = !negate;
        }
        break;
      case BinaryTok:
        if (state != eLeftOnly && state != eLeftOpRight) {
          parseStatus = stSyntaxError;
          exprError = xErrExtraOperator;
        }
        pendingOp = token.empty() ? '+' : token[0];
        state = eLeftWithOp;
        break;
      case NumberTok: {
        combine(CvtToken2Number());
        break;
      }
      case SymbolTok:
      case LabelSymbolTok:
      case LabelTok: {
        int16_t row = -1;
        if (ctx && ctx->mSymbols) row = ctx->mSymbols->IsIdentInTable(token, definedSymbol);
        // A missing symbol table counts as an unknown name too. Nothing is combined, and the
        // status ends the loop with value as far as it had got.
        if (row == -1) {
          parseStatus = stUnresolved;
        } else {
          combine(ctx->mSymbols->EntryAt(row).value);
        }
        break;
      }
      case AddressTok:
        combine(locationCounter);
        break;
      case PushTok: {
        // Tested before the group is read, so that in "2(3)" the missing operator is reported and
        // not something inside the parentheses.
        if (state == eLeftOnly || state == eLeftOpRight) {
          parseStatus = stSyntaxError;
          exprError = xErrMissingOperator;
          break;
        }
        // Pending signs and the operator are locals of this call, so they wait for the group's
        // result: -(2+3) gives -5.
        combine(GetValue(static_cast<int16_t>(level + 1)));
        break;
      }
      case PopTok:
        if (level == 0) {
          parseStatus = stSyntaxError;
          exprError = xErrExtraClosingParen;
          break;
        }
        // Catches "()" and "(3+)", where the group closes while an operand is still due.
        if (state != eLeftOnly && state != eLeftOpRight) {
          parseStatus = stSyntaxError;
          exprError = xErrOperandExpected;
        }
        return value;
      case SeparatorTok:
      case CommentTok:
      case EofTok:
        finished = true;
        break;
      default:
        parseStatus = stSyntaxError;
        exprError = xErrBadToken;
        break;
    }
  } while (!finished && parseStatus == stOk);
  if (parseStatus == stOk) {
    // A closed group has already returned from inside the loop, so arriving here above level 0
    // means its parenthesis never came.
    if (level > 0) {
      parseStatus = stSyntaxError;
      exprError = xErrMissingClosingParen;
    } else if (state == eEmpty) {
      parseStatus = stUnexpectedEofSource;
    }
    // Checked last, so for "(3+" the missing operand replaces the missing parenthesis as the
    // reported error.
    if (state == eLeftWithOp) {
      parseStatus = stSyntaxError;
      exprError = xErrOperandExpected;
    }
  }
  return value;
}

// Characters other than 0 and 1 are skipped, so the caller must check the digits first. Of more
// than 16 digits the last 16 count.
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

int16_t TOpcodeToken::CvtToken2Number() {
  // Long number texts are judged whole; values wrap at 16 bits.
  std::string work = token;
  if (!work.empty() && work[0] == '#') work.erase(0, 1);
  TNumberFormat format = DEC;
  std::string digits = work;
  char first = work.size() > 0 ? work[0] : '\0';
  char second = work.size() > 1 ? work[1] : '\0';
  // The form with a leading letter, as in h'1F'. A token that starts with a quote is kept out of
  // it and read as a character below.
  if (second == '\'' && first != '\'') {
    switch (LowerCase(first)) {
      case 'a':
        format = CHAR;
        break;
      case 'b':
        format = BINARY;
        break;
      case 'd':
        format = DEC;
        break;
      case 'h':
        format = HEX;
        break;
      case 'o':
      case 'q':
        format = OCTAL;
        break;
      default:
        format = BAD_FMT;
        break;
    }
    digits = work.substr(2);
    if (format != BAD_FMT) {
      if (!digits.empty() && digits.back() == '\'')
        digits.pop_back();
      else
        format = BAD_FMT;
    }
  } else if (first == '\'') {
    format = CHAR;
    digits = work.substr(1);
    if (!digits.empty() && digits.back() == '\'')
      digits.pop_back();
    else
      format = BAD_FMT;
  } else if (first == '0' && LowerCase(second) == 'x') {
    // The prefix is tested before the suffix letters, so "0x1b" is hex 1B and not a binary number
    // ending in b.
    format = HEX;
    digits = work.substr(2);
  } else if (first == '\\') {
    format = OCTAL;
    digits = work.substr(1);
  } else if (!work.empty()) {
    // The suffix decides the radix: "101b" is 5 and "1Bh" is 27. Without a known suffix the number
    // stays decimal.
    switch (LowerCase(work.back())) {
      case 'o':
      case 'q':
        format = OCTAL;
        digits.pop_back();
        break;
      case 'b':
        format = BINARY;
        digits.pop_back();
        break;
      case 'h':
        format = HEX;
        digits.pop_back();
        break;
      default:
        break;
    }
  }

  bool ok = true;
  // What remains when readRadix finds no digits: "0x" alone yields 0xFFFF, which is returned as
  // -1.
  uint32_t value = 0xFFFF;
  auto readRadix = [&](unsigned radix) {
    if (digits.empty()) return;  // "0x" alone: no value, no error
    uint32_t v = 0;
    for (char c : digits) {
      unsigned d;
      if (IsDigit(c))
        d = static_cast<unsigned>(c - '0');
      else if (IsHexDigit(c))
        d = static_cast<unsigned>(LowerCase(c) - 'a' + 10);
      else {
        ok = false;
        return;
      }
      // Letters have been given values from 10 up, so this one test refuses an 8 in octal as well
      // as an A in decimal.
      if (d >= radix) {
        ok = false;
        return;
      }
      // Cutting to 16 bits at each step cannot overflow and gives the same low bits as cutting
      // once at the end: 65537 becomes 1.
      v = (v * radix + d) & 0xFFFF;
    }
    value = v;
  };
  const char* message = nullptr;
  switch (format) {
    case HEX:
      readRadix(16);
      message = "Illegal digit in hex number <%s>";
      break;
    case DEC:
      readRadix(10);
      message = "Illegal digit in decimal number <%s>";
      break;
    case OCTAL:
      readRadix(8);
      message = "Illegal digit in octal number <%s>";
      break;
    case BINARY:
      for (char c : digits)
        if (c != '0' && c != '1') ok = false;
      // No digits at all pass the check and give 0 here, unlike the other radices, which leave
      // value at 0xFFFF.
      if (ok) value = static_cast<uint16_t>(CvtBinaryStr2Number(digits));
      message = "Illegal digit in binary number <%s>";
      break;
    case CHAR:
      // A quote is written doubled inside quotes: four quotes in a row leave two here, and the
      // first is the value.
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
  if (!ok) {
    if (ctx)
      ctx->errors.QueueError(CRITICAL, INVALID_NUMBER_FORMAT, Format(message, token.c_str()));
    // This status ends the loop in GetValue. The -1 is still combined there, but the statement
    // already counts as failed.
    parseStatus = stSyntaxError;
    return -1;
  }
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace asmlib
