// Expression evaluation: strictly left to right, parentheses, unary
// operators, names and the location counter, and the errors that stop it.
#include <gtest/gtest.h>

#include <string>

#include "parse/opcode_token.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

// The 12-bit processor's symbols, a few user symbols and a location counter.
class Expression : public ::testing::Test {
 protected:
  // The names cover the kinds an expression may meet: a constant, a variable with a negative value
  // and a label. STATUS and FSR are not added here; they come with the processor.
  void SetUp() override {
    TSymbolTable& symbols = unit.LoadProcessor(5);
    ASSERT_NE(symbols.AddIdentToTable("FIVE", 5, symConstant), 0);
    ASSERT_NE(symbols.AddIdentToTable("MINUS", -2, symVariable), 0);
    ASSERT_NE(symbols.AddIdentToTable("HERE", 0x40, symLabel), 0);
    tok.SetLocationCounter(0x10);
  }

  // The blank put in front moves each position by one, which counts wherever a test looks at
  // NextTokenStart. The result goes to `value` and the state stays in `tok`, so most tests ignore
  // the return value.
  TOpcodeToken& Evaluate(const std::string& expression) {
    tok.SetSource(" " + expression);
    value = tok.GetValue(0);
    return tok;
  }

  // `unit` must stay declared before `tok`. Members are built in order of declaration and
  // destroyed in reverse, so the context exists for as long as the token reader that points to it.
  unit::TUnitContext unit;
  TOpcodeToken tok{&unit.ctx};
  int16_t value = 0;
};

struct TValueRow {
  const char* expression;
  int16_t value;
};

// Values are 16 bits wide and wrap: 300*300 is 90000, less 65536 gives 24464. Without precedence
// 2+6/2 is 8/2, or 4. The complement comes before the minus in whichever order they are written:
// -~5 and ~-5 both take ~5, which is -6, and negate it to 6. Division drops the fraction towards
// zero, so -7/2 is -3, and a right shift keeps the sign.
const TValueRow kValues[] = {
    {"5", 5},
    {"1+2", 3},
    {"1 + 2", 3},
    // No precedence: strictly left to right.
    {"1+2*3", 9},
    {"2*3+1", 7},
    {"8-2-1", 5},
    {"2+6/2", 4},
    {"1<<2+1", 5},
    {"1+1<<2", 8},
    {"(1+2)*(3+4)", 21},
    {"1+(2*3)", 7},
    {"((2))", 2},
    {"(((1+1)*2)+1)*2", 10},
    // Unary operators apply to the next operand or group; complement first.
    {"-5", -5},
    {"--5", 5},
    {"~~5", 5},
    {"-~5", 6},
    {"~-5", 6},
    {"~0", -1},
    {"~(0)", -1},
    {"-(1+2)", -3},
    {"5 - -3", 8},
    {"5-~0", 6},
    {"2*-3", -6},
    {"~5+1", -5},
    // Operators.
    {"12&10", 8},
    {"12|3", 15},
    {"12^10", 6},
    {"7/2", 3},
    {"-7/2", -3},
    {"7%3", 1},
    {"-32768/1", -32768},
    {"7/-2", -3},
    {"7%-2", 1},
    {"-7%2", -1},
    {"-32768/-1", -32768},
    {"-32768%-1", 0},
    {"1<<15", -32768},
    {"1<<16", 0},
    {"-1>>4", -1},
    {"0x8000>>15", -1},
    {"0x4000>>14", 1},
    {"-4>>16", -1},
    {"4>>16", 0},
    {"1<<33", 2},  // the low five bits of the count
    {"1<<32", 1},
    {"32767+1", -32768},
    {"-32768-1", 32767},
    {"300*300", 24464},
    // Numbers of every form, names and the location counter.
    {"'A'+1", 66},
    {"#5+0x10", 21},
    {"h'10'|b'1'", 17},
    {"FIVE*2", 10},
    {"five", 5},
    {"MINUS", -2},
    {"-FIVE", -5},
    {"HERE+1", 0x41},
    {"STATUS", 3},
    {"status+FSR", 7},
    {"$", 0x10},
    {"$+1", 0x11},
    {"-$", -0x10},
};

TEST_F(Expression, Values) {
  for (const TValueRow& row : kValues) {
    Evaluate(row.expression);
    EXPECT_EQ(value, row.value) << row.expression;
    EXPECT_EQ(tok.Status(), stOk) << row.expression;
    EXPECT_EQ(tok.ExpressionError(), xErrOk) << row.expression;
    // Ending on EofTok proves that the whole text was used. A reader that stopped early with the
    // right value by chance would fail here.
    EXPECT_EQ(tok.LastToken(), EofTok) << row.expression;
  }
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

struct TErrorRow {
  const char* expression;
  tagExprEvalSts status;
  TExprError error;
  const char* token;  // the token that ended or broke the expression
};

// For syntax errors the second code says what was wrong; with the other statuses it stays xErrOk.
// A lone "~" counts as a missing expression, while "1+" is a syntax error because an operand was
// already read. For 8/(UNDEF) the group yields 0, and the status must still be stUnresolved and
// not stDivByZero. Directive and instruction words are treated like unknown names.
const TErrorRow kErrors[] = {
    {"", stUnexpectedEofSource, xErrOk, ""},
    {"; comment", stUnexpectedEofSource, xErrOk, ";"},
    {",5", stUnexpectedEofSource, xErrOk, ","},
    {"1+", stSyntaxError, xErrOperandExpected, ""},
    {"1-", stSyntaxError, xErrOperandExpected, ""},
    {"1+;", stSyntaxError, xErrOperandExpected, ";"},
    {"+1", stSyntaxError, xErrExtraOperator, "+"},
    {"1**2", stSyntaxError, xErrExtraOperator, "*"},
    {"1 2", stSyntaxError, xErrMissingOperator, "2"},
    {"1+2 3", stSyntaxError, xErrMissingOperator, "3"},
    {"1+2 (3)", stSyntaxError, xErrMissingOperator, "("},
    {"FIVE FIVE", stSyntaxError, xErrMissingOperator, "FIVE"},
    {"(1", stSyntaxError, xErrMissingClosingParen, ""},
    {"((1)", stSyntaxError, xErrMissingClosingParen, ""},
    {"(1,2)", stSyntaxError, xErrMissingClosingParen, ","},
    {"(1+", stSyntaxError, xErrOperandExpected, ""},
    {"~", stUnexpectedEofSource, xErrOk, ""},
    {"1)", stSyntaxError, xErrExtraClosingParen, ")"},
    {"()", stSyntaxError, xErrOperandExpected, ")"},
    {"(1+)", stSyntaxError, xErrOperandExpected, ")"},
    {"((1+)+2)", stSyntaxError, xErrOperandExpected, ")"},
    {"\"AB\"", stSyntaxError, xErrBadToken, "AB"},
    {"1+\"AB\"", stSyntaxError, xErrBadToken, "AB"},
    {"1 @", stSyntaxError, xErrBadToken, ""},
    {"1 < 2", stSyntaxError, xErrBadToken, "<"},
    {"#X", stSyntaxError, xErrBadToken, "#"},
    {"5/0", stDivByZero, xErrOk, "0"},
    {"5%0", stDivByZero, xErrOk, "0"},
    {"UNDEF+1", stUnresolved, xErrOk, "UNDEF"},
    {"1+UNDEF", stUnresolved, xErrOk, "UNDEF"},
    {"(UNDEF)", stUnresolved, xErrOk, "UNDEF"},
    // A group that stopped is not divided by.
    {"8/(UNDEF)", stUnresolved, xErrOk, "UNDEF"},
    {"9%(UNDEF+1)", stUnresolved, xErrOk, "UNDEF"},
    {"5/(", stSyntaxError, xErrMissingClosingParen, ""},
    {"5%()", stSyntaxError, xErrOperandExpected, ")"},
    {"ORG", stUnresolved, xErrOk, "ORG"},
    {"MOVLW", stUnresolved, xErrOk, "MOVLW"},
};

TEST_F(Expression, Errors) {
  // One token reader serves all rows, so an error left over from the row before would show up as a
  // wrong status in the next.
  for (const TErrorRow& row : kErrors) {
    Evaluate(row.expression);
    EXPECT_EQ(tok.Status(), row.status) << row.expression;
    EXPECT_EQ(tok.ExpressionError(), row.error) << row.expression;
    EXPECT_EQ(tok.Token(), row.token) << row.expression;
  }
  // The evaluator itself queues nothing: the passes turn statuses into messages.
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

TEST_F(Expression, ValueSoFarIsReturnedWhenAnErrorStopsIt) {
  // What was computed before the stop is returned: 1+UNDEF gives 1 and "3+4 5" gives 7. A zero
  // divisor is different, since the operation itself has the result 1, so 5/0 gives 1 and not 5.
  // The status has to be looked at before the value is used.
  const TValueRow rows[] = {{"", 0},    {"UNDEF+1", 0}, {"1+UNDEF", 1}, {"5/0", 1},
                            {"5%0", 1}, {"3+4 5", 7},   {"1+", 1}};
  for (const TValueRow& row : rows) {
    Evaluate(row.expression);
    EXPECT_EQ(value, row.value) << row.expression;
  }
}

TEST_F(Expression, CommaEndsOneOperandAndTheNextFollows) {
  Evaluate("5, FIVE*3 ; note");
  EXPECT_EQ(value, 5);
  EXPECT_EQ(tok.LastToken(), SeparatorTok);
  // With the blank added in front, the 5 is at position 1 and the comma at 2, so reading goes on
  // at 3, just past the comma. A further GetValue without a new SetSource takes the next operand
  // from there.
  EXPECT_EQ(tok.NextTokenStart(), 3);
  EXPECT_EQ(tok.GetValue(0), 15);
  EXPECT_EQ(tok.Status(), stOk);
  EXPECT_EQ(tok.LastToken(), CommentTok);
}

TEST_F(Expression, ErrorInsideParenthesesEndsEveryLevel) {
  // The error arises in the innermost group. The outer levels must stop at once: reading on would
  // replace the token "2", or report a missing parenthesis on top of the first error.
  Evaluate("((1 2)+3)+4");
  EXPECT_EQ(tok.Status(), stSyntaxError);
  EXPECT_EQ(tok.ExpressionError(), xErrMissingOperator);
  EXPECT_EQ(tok.Token(), "2");
}

TEST_F(Expression, NewLineClearsStatusAndError) {
  Evaluate("1+");
  ASSERT_EQ(tok.Status(), stSyntaxError);
  Evaluate("2");
  EXPECT_EQ(value, 2);
  EXPECT_EQ(tok.Status(), stOk);
  EXPECT_EQ(tok.ExpressionError(), xErrOk);
}

TEST_F(Expression, BadNumberIsReportedOnce) {
  Evaluate("1+0b101");
  EXPECT_EQ(tok.Status(), stSyntaxError);
  // In the table above a syntax status comes with a detailed code. Here it is xErrOk, because the
  // message about the number is already in the queue and a second one must not follow.
  EXPECT_EQ(tok.ExpressionError(), xErrOk);
  EXPECT_EQ(unit.TakeReports(),
            std::vector<std::string>{"Illegal digit in decimal number <0b101>"});
}

TEST_F(Expression, DollarIsTheLocationCounterGiven) {
  tok.SetLocationCounter(0x1FF);
  Evaluate("$-1");
  EXPECT_EQ(value, 0x1FE);
}

// The operator is a single character, so '<' and '>' stand for the two shifts here, not for
// comparisons.
struct TBinaryOpRow {
  int16_t left;
  char op;
  int16_t right;
  int16_t result;
  tagExprEvalSts status;
};

// Shift counts use their low five bits: 34 becomes 2, and 3 shifted by 2 is 12. A product is cut
// to 16 bits, so 256*256, which is 65536, gives 0. A zero divisor and an unknown operator both
// give 1, and the status alone tells such a 1 from a real result.
const TBinaryOpRow kBinaryOps[] = {
    {32767, '+', 1, -32768, stOk},   {-32768, '-', 1, 32767, stOk},
    {-32768, '*', -1, -32768, stOk}, {256, '*', 256, 0, stOk},
    {-32768, '/', -1, -32768, stOk}, {-32768, '%', -1, 0, stOk},
    {-7, '/', 2, -3, stOk},          {-7, '%', 2, -1, stOk},
    {7, '%', -2, 1, stOk},           {5, '/', 0, 1, stDivByZero},
    {5, '%', 0, 1, stDivByZero},     {0, '/', 0, 1, stDivByZero},
    {-1, '&', 0x0F0F, 0x0F0F, stOk}, {0x0F00, '|', 0x00F0, 0x0FF0, stOk},
    {-1, '^', 0x00FF, -256, stOk},   {1, '<', 15, -32768, stOk},
    {1, '<', 16, 0, stOk},           {1, '<', 31, 0, stOk},
    {3, '<', 34, 12, stOk},          {-32768, '>', 15, -1, stOk},
    {-32768, '>', 16, -1, stOk},     {32767, '>', 16, 0, stOk},
    {0x7000, '>', 12, 7, stOk},      {5, '?', 3, 1, stSyntaxError},
};

TEST(BinaryOp, Results) {
  for (const TBinaryOpRow& row : kBinaryOps) {
    // A new reader for each row keeps a failing status from being carried into the next one. No
    // context is needed for plain arithmetic.
    TOpcodeToken tok;
    tok.SetSource("");
    EXPECT_EQ(tok.DoBinaryOp(row.left, row.op, row.right), row.result)
        << row.left << ' ' << row.op << ' ' << row.right;
    EXPECT_EQ(tok.Status(), row.status) << row.left << ' ' << row.op << ' ' << row.right;
  }
}

}  // namespace
