// Expressions: gpasm's precedence and associativity, its 32-bit arithmetic
// and shifts, the unary operators, $, strings as characters, and the
// errors.  Every expected value is gpasm's.
#include "gpasm/expression.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/format.h"

namespace {

using namespace asmlib::gpasm;

// Names are matched exactly, and a missing one yields nullopt, which evaluation turns into the
// Undefined status. The map is public so that a test can define a symbol between two evaluations.
class TMapSymbols : public TGpSymbolSource {
 public:
  std::optional<int32_t> Lookup(const std::string& name) const override {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, int32_t> values;
};

// `value` is filled in only when `parsed` is true. `diags` holds what the lexer and the parser
// reported; an evaluation error is in `value` instead.
struct TResult {
  bool parsed = false;
  TGpValue value;
  TGpDiags diags;
};

// Runs the whole path from text to value: scan, parse, evaluate. The radix applies to numbers
// without a prefix, and `dollar` is what $ stands for.
TResult Calc(const std::string& text, int radix = 10, const TMapSymbols& symbols = {},
             int32_t dollar = 0) {
  TResult r;
  std::vector<TGpToken> tokens = TGpLexer::Scan(text, radix, r.diags);
  TGpParser parser(tokens);
  TGpExpr e = parser.Parse(r.diags);
  // Leftover tokens count as a failed parse even if the parser reported nothing, since it may stop
  // after a complete expression.
  r.parsed = !e.Empty() && parser.AtEnd();
  if (r.parsed) r.value = Evaluate(e, symbols, dollar);
  return r;
}

// Results are compared as 32-bit patterns, so a negative one is written in its two's complement
// form: -6 is 0xFFFFFFFA.
struct TCase {
  const char* text;
  uint32_t value;
};

TEST(GpasmExpression, PrecedenceAndAssociativity) {
  // Several rows differ from C. "1 | 2 & 0" is (1 | 2) & 0 = 0 here, where C gives 1. "HIGH
  // 0x1234+1" is 0x12 + 1 = 0x13, because the operator takes 0x1234 alone.
  const TCase cases[] = {
      {"1 | 2 & 0", 0},           // & | ^ share one level
      {"1 << 2 + 1", 8},          // << looser than +
      {"1 < 2 == 1", 1},          // comparisons left to right
      {"1 | 2 == 2", 1},          // comparison tighter than |
      {"6 & 3 == 3", 0},          //
      {"1 + 2 * 3", 7},           //
      {"10 - 2 - 3", 5},          //
      {"100 / 10 / 5", 2},        //
      {"1 || 0 && 0", 1},         // && tighter than ||
      {"0 && 1 || 1", 1},         //
      {"2 < 3 < 1", 0},           //
      {"1 << 2 << 3", 32},        //
      {"3 ^ 5 | 8", 14},          //
      {"5 == 5 == 1", 1},         //
      {"7 > 3 & 1", 1},           //
      {"10 % 4 * 3", 6},          //
      {"HIGH 0x1234+1", 0x13},    // a unary operator takes one primary
      {"high(0x1234)", 0x12},     //
      {"upper 0x123456", 0x12},   //
      {"low(0x1234) + 1", 0x35},  //
      {"high (-1)", 0xFF},        //
      {"low 0x1ff", 0xFF},        //
      {"~0", 0xFFFFFFFF},         //
      {"!0", 1},                  //
      {"!5", 0},                  //
      {"+5", 5},                  //
      {"1 + -1", 0},              //
      {"2 * -3", 0xFFFFFFFA},     //
      {"2 - -3", 5},              //
      {"-(-1)", 1},               //
  };
  for (const TCase& c : cases) {
    TResult r = Calc(c.text);
    ASSERT_TRUE(r.parsed && r.value.Ok()) << c.text;
    EXPECT_EQ(static_cast<uint32_t>(r.value.value), c.value) << c.text;
  }
}

// A lone operator between two names or numbers (the commonest operand after
// a lone one) makes the tree the same expression in parentheses makes.
TEST(GpasmExpression, OneOperatorMakesTheTreeOfItsParenthesizedForm) {
  const char* const cases[] = {"A + 1",  "A - B", "2 * B",  "A / 2",  "A % 3",  "A << 2",
                               "A >> 1", "A < B", "A >= B", "A == 2", "A != B", "A & 0xF",
                               "A | B",  "A ^ B", "A && B", "A || 0", "A = 5"};
  auto tree = [](const std::string& text) {
    TGpDiags diags;
    std::vector<TGpToken> tokens = TGpLexer::Scan(text, 16, diags);
    TGpParser parser(tokens);
    TGpExpr e = parser.Parse(diags);
    EXPECT_TRUE(diags.empty() && parser.AtEnd()) << text;
    std::string shape = std::to_string(e.root) + ":";
    for (const TGpNode& n : e.nodes)
      shape +=
          asmlib::Format(" %d/%d/%d/%d/%s/%d", static_cast<int>(n.kind), static_cast<int>(n.op),
                         n.left, n.right, n.text.c_str(), static_cast<int>(n.value));
    return shape + " " + ExprText(e);
  };
  for (const char* c : cases) {
    const std::string text = c;
    EXPECT_EQ(tree(text), tree("(" + text + ")")) << text;
    // As one of a list: the comma ends it.
    TGpDiags diags;
    std::vector<TGpToken> tokens = TGpLexer::Scan(text + ", 1", 16, diags);
    TGpParser parser(tokens);
    EXPECT_FALSE(parser.Parse(diags).Empty()) << text;
    EXPECT_TRUE(parser.Current().Is(TGpTok::Comma)) << text;
  }
}

TEST(GpasmExpression, ThirtyTwoBitArithmeticAndShifts) {
  const TCase cases[] = {
      {"-7 / 2", 0xFFFFFFFD},
      {"-7 % 2", 0xFFFFFFFF},
      {"5 / -2", 0xFFFFFFFE},
      {"-5 % 3", 0xFFFFFFFE},
      {"2147483647 + 1", 0x80000000},
      {"0x40000000 * 4", 0},
      {"1 << 31", 0x80000000},
      {"(1 << 31) >> 31", 0xFFFFFFFF},
      {"1 << 32", 0},
      {"-8 << 32", 0},  // gpasm gives -1 for a negative value shifted out
      {"-1 << 40", 0},
      {"-1 >> 32", 0xFFFFFFFF},
      {"-1 >> 100", 0xFFFFFFFF},
      {"5 >> -1", 0},
      {"-5 >> -1", 0xFFFFFFFF},
      {"1 << -32", 0},
      {"0x80000000 >> 1", 0xC0000000},
      {"0x7fffffff >> 1", 0x3FFFFFFF},
      {"-0x80000000 / 2", 0xC0000000},
      {"-8 >> 1", 0xFFFFFFFC},
      {"-2147483648 / -1", 0x80000000},  // gpasm stops on this one; here it wraps
  };
  for (const TCase& c : cases) {
    TResult r = Calc(c.text);
    ASSERT_TRUE(r.parsed && r.value.Ok()) << c.text;
    EXPECT_EQ(static_cast<uint32_t>(r.value.value), c.value) << c.text;
  }
}

TEST(GpasmExpression, PrimariesSymbolsDollarAndStrings) {
  TMapSymbols symbols;
  symbols.values = {{"lab", 5}, {"Lab", 7}, {"a.b", 1}};
  EXPECT_EQ(Calc("lab + Lab", 10, symbols).value.value, 12);  // names are case-sensitive
  EXPECT_EQ(Calc("a.b * 3", 10, symbols).value.value, 3);
  // The radix is 16 here, but $ comes from the last argument: 0x0D + 1 = 0x0E.
  EXPECT_EQ(Calc("$ + 1", 16, symbols, 0x0D).value.value, 0x0E);
  EXPECT_EQ(Calc("$ - $", 16, symbols, 0x0E).value.value, 0);
  // A one-character string counts as its character code, so "a" + 1 is 0x61 + 1 = 0x62.
  EXPECT_EQ(Calc("\"a\" + 1").value.value, 0x62);
  EXPECT_EQ(Calc("(\"a\")").value.value, 0x61);
  EXPECT_EQ(Calc("\"\"").value.value, 0);
  EXPECT_EQ(Calc("'a' + 1").value.value, 0x62);

  // An unknown name is no syntax error: the text parses, and evaluation returns a status with the
  // name as written. "LAB" matches neither "lab" nor "Lab".
  TResult undefined = Calc("LAB + 1", 10, symbols);
  EXPECT_EQ(undefined.value.status, TGpEvalStatus::Undefined);
  EXPECT_EQ(undefined.value.undefinedName, "LAB");
}

TEST(GpasmExpression, Errors) {
  struct TErrorCase {
    const char* text;
    int number;  // the diagnostic, from the parser or the evaluation
  };
  // A sign cannot directly follow another unary operator, so "- -1" is refused, while "-(-1)" and
  // "2 - -3" in the precedence table are accepted.
  const TErrorCase cases[] = {
      {"- -1", 1102},      {"low -1", 1102}, {"-high 0x1234", 1102}, {"~-1", 1102},  {"1 +", 1102},
      {"(1", 1102},        {"high", 1102},   {"(1)(2)", 1102},       {"7 / 0", 114}, {"7 % 0", 114},
      {"\"ab\" + 1", 124}, {"1 = 1", 108},   {"D'1A'", 1102},        {"'ab'", 1102},
  };
  for (const TErrorCase& c : cases) {
    TResult r = Calc(c.text);
    // Stays 0 if the expression is accepted, which matches no expected number and so fails the
    // case. The first diagnostic wins, then an incomplete parse, then the evaluation's error.
    int number = 0;
    if (!r.diags.empty())
      number = r.diags[0].number;
    else if (!r.parsed)
      number = 1102;  // stopped before the end: the caller reports it
    else if (r.value.status == TGpEvalStatus::Error)
      number = r.value.error.number;
    EXPECT_EQ(number, c.number) << c.text;
  }
}

// Parentheses nest as deep as gpasm takes them (a little under 10000), with
// unary operators and operators between the levels; one more is refused
// with the limit, and an expression of too many nodes still is.
TEST(GpasmExpression, DeepParenthesesAreTakenToTheLimit) {
  auto nested = [](int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  struct Case {
    std::string text;
    bool parsed;
    int32_t value;
  };
  const Case cases[] = {
      {nested(10000, "(", ")"), true, 1},
      {nested(2000, "-(", ")"), true, 1},  // an even number of minus signs
      {nested(2000, "(1+", ")"), true, 2001},
      {nested(1000, "(2*", "-1)"), true, 1},
      {nested(10001, "(", ")"), false, 0},
      {nested(10000, "(", ""), false, 0},  // never closed
  };
  for (const Case& c : cases) {
    TResult r = Calc(c.text);
    EXPECT_EQ(r.parsed, c.parsed) << c.text.size();
    if (c.parsed) {
      EXPECT_EQ(r.value.value, c.value) << c.text.size();
    }
  }
  TResult tooDeep = Calc(nested(10001, "(", ")"));
  ASSERT_FALSE(tooDeep.diags.empty());
  EXPECT_EQ(tooDeep.diags[0].text, "Parentheses nested deeper than 10000");
  EXPECT_EQ(tooDeep.diags[0].column, 10000);  // the parenthesis past the limit
  std::string wide = "1";
  for (int i = 0; i < 5000; ++i) wide += "+1";
  TResult r = Calc(wide);
  EXPECT_FALSE(r.parsed);
  ASSERT_FALSE(r.diags.empty());
}

TEST(GpasmExpression, TextKeepsTheValueOfEveryResolvedPart) {
  TMapSymbols symbols;
  symbols.values = {{"k", 3}};
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan("high(later + k) - $ * \"a\"", 16, diags);
  TGpParser parser(tokens);
  TGpExpr e = parser.Parse(diags);
  ASSERT_FALSE(e.Empty());
  // `k` and $ are replaced by their values, 0x3 and 0x20, while `later` is not yet defined and
  // stays as a name. The added parentheses fix the grouping.
  std::string text = ExprText(e, &symbols, 0x20);
  EXPECT_EQ(text, "(high((later+0x3))-(0x20*\"a\"))");
  // Read back, it gives the same value once the rest is known.
  symbols.values["later"] = 0x1200;
  // Read in radix 10 although the original was scanned in 16: the numbers carry a 0x prefix, so
  // the radix in force does not matter.
  std::vector<TGpToken> again = TGpLexer::Scan(text, 10, diags);
  TGpParser reparser(again);
  TGpExpr back = reparser.Parse(diags);
  // The reparsed text is evaluated with $ as 0 because no $ is left in it. Both sides give 0x12 -
  // 0x20 * 0x61 = -3086.
  EXPECT_EQ(Evaluate(back, symbols, 0).value, Evaluate(e, symbols, 0x20).value);
}

}  // namespace
