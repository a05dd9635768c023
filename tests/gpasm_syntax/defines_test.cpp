// Text macros: definition forms, substitution with and without parameters
// (textual, rescanned), and the malformed cases, as gpasm treats them.
#include "gpasm/defines.h"

#include <gtest/gtest.h>

#include <string>

#include "gpasm/expression.h"

namespace {

using namespace asmlib::gpasm;

class TNoSymbols : public TGpSymbolSource {
 public:
  std::optional<int32_t> Lookup(const std::string&) const override { return std::nullopt; }
};

// The statement's tokens after substitution, joined by blanks.
std::string Expanded(const TGpDefines& defines, const std::string& line, TGpDiags& diags,
                     int radix = 16) {
  std::vector<TGpToken> tokens = TGpLexer::Scan(line, radix, diags);
  if (!defines.Expand(tokens, 0, radix, diags)) return "<failed>";
  std::string out;
  for (const TGpToken& t : tokens) {
    if (t.Is(TGpTok::End)) break;
    if (!out.empty()) out += ' ';
    if (t.Is(TGpTok::String))
      out += "\"" + t.text + "\"";
    else if (t.text.empty())
      out += Spelling(t.kind);
    else
      out += t.text;
  }
  return out;
}

TGpDefines Sample() {
  TGpDefines d;
  TGpDiags diags;
  for (const char* text : {"A B", "B 5", "LED 6,0", "ADD(a,b) a+b", "SQ(x) x*x", "EMPTY",
                           "MOV movlw", "G(x, y)  x-y  ; comment", "L(x) \"x\"", "REC REC+1",
                           "F (x) x", "TEN 10", "K(ab, a) a*ab", "Y( X, M, B ) ( M * X + B )"})
    EXPECT_TRUE(d.DefineFromText(text, diags)) << text;
  EXPECT_TRUE(diags.empty());
  return d;
}

TEST(GpasmDefines, Substitution) {
  const TGpDefines d = Sample();
  struct TCase {
    const char* line;
    const char* expanded;
  };
  const TCase cases[] = {
      {"movlw A", "movlw 5"},                         // rescanned: A -> B -> 5
      {"bsf LED", "bsf 6 , 0"},                       //
      {"movlw ADD(2,3) * 2", "movlw 2 + 3 * 2"},      // no parentheses added
      {"movlw SQ(1+1)", "movlw 1 + 1 * 1 + 1"},       //
      {"movlw ADD((1+2),3)", "movlw ( 1 + 2 ) + 3"},  //
      {"movlw ADD (1,2)", "movlw 1 + 2"},             // blanks before the list
      {"movlw ADD", "movlw ADD"},                     // no list: left alone
      {"MOV 7", "movlw 7"},                           // any word, the mnemonic too
      {"nop EMPTY", "nop"},                           //
      {"movlw G(5,1)", "movlw 5 - 1"},                // the comment is not part of it
      {"dt \"A\", 'A'", "dt \"A\" , 'A'"},            // quoted text is never looked into
      {"dt L(ab)", "dt \"x\""},                       //
      {"movlw a", "movlw a"},                         // names are case-sensitive
      {"movlw K(7,8)", "movlw 8 * 7"},                // a parameter that begins another
      {"movlw Y( 2, 3, 4 )", "movlw ( 3 * 2 + 4 )"},  // blanks inside both lists
  };
  for (const TCase& c : cases) {
    TGpDiags diags;
    EXPECT_EQ(Expanded(d, c.line, diags), c.expanded) << c.line;
    EXPECT_TRUE(diags.empty()) << c.line;
  }
}

// As text, for a macro call's arguments: the text as written but for the
// names replaced, so that the commas a replacement brings split arguments.
TEST(GpasmDefines, SubstitutionIntoText) {
  TGpDefines d = Sample();
  TGpDiags diags;
  ASSERT_TRUE(d.DefineFromText("CUT \"a;b\"", diags));
  struct TCase {
    const char* text;
    const char* expanded;  // nullptr: refused
  };
  const TCase cases[] = {
      {"LED, 3", "6,0, 3"},  //
      {"A+1 ; A in the comment", "5+1 ; A in the comment"},
      {"ADD(1, (2,3)), x", "1+ (2,3), x"},  // the arguments as written
      {"\"LED\", 'A'", "\"LED\", 'A'"},     // quoted text is never looked into
      {"ADD", "ADD"},                       // no list: left alone
      {"REC", nullptr},                     // names itself
      {"ADD(1)", nullptr},                  //
      {"CUT", nullptr},                     // cut inside its string
  };
  for (const TCase& c : cases) {
    std::string text = c.text;
    diags.clear();
    EXPECT_EQ(d.ExpandText(text, 16, diags), c.expanded != nullptr) << c.text;
    if (c.expanded != nullptr) {
      EXPECT_EQ(text, c.expanded) << c.text;
    }
    EXPECT_EQ(diags.empty(), c.expanded != nullptr) << c.text;
  }
}

TEST(GpasmDefines, ValuesAreReadInTheRadixOfTheUse) {
  const TGpDefines d = Sample();
  TGpDiags diags;
  for (int radix : {16, 10}) {
    std::vector<TGpToken> tokens = TGpLexer::Scan("TEN", radix, diags);
    ASSERT_TRUE(d.Expand(tokens, 0, radix, diags));
    TGpParser parser(tokens);
    TGpExpr e = parser.Parse(diags);
    EXPECT_EQ(Evaluate(e, TNoSymbols(), 0).value, radix == 16 ? 16 : 10);
  }
}

TEST(GpasmDefines, MalformedUsesAndDefinitions) {
  const TGpDefines d = Sample();
  struct TCase {
    const char* line;
    int number;
  };
  const TCase cases[] = {
      {"movlw REC", 106},                                 // names itself
      {"movlw ADD(1)", 128},                              // too few arguments
      {"movlw ADD(1,2,3)", 127}, {"movlw ADD(1,)", 128},  // an empty one
      {"movlw ADD(1,2", 1102},                            // no closing parenthesis
  };
  for (const TCase& c : cases) {
    TGpDiags diags;
    EXPECT_EQ(Expanded(d, c.line, diags), "<failed>") << c.line;
    ASSERT_FALSE(diags.empty()) << c.line;
    EXPECT_EQ(diags.back().number, c.number) << c.line;
  }

  TGpDefines fresh = Sample();
  struct TDefCase {
    const char* text;
    int number;
  };
  const TDefCase defs[] = {{"", 128},        {"5x 3", 1102},    {"B 6", 115},
                           {"P(a,", 1102},   {"Q(a)", 1102},  // parameters, no text
                           {"R(a) ;", 1102}, {"S(a b) a", 1102}};
  for (const TDefCase& c : defs) {
    TGpDiags diags;
    EXPECT_FALSE(fresh.DefineFromText(c.text, diags)) << c.text;
    ASSERT_EQ(diags.size(), 1u) << c.text;
    EXPECT_EQ(diags[0].number, c.number) << c.text;
  }
  // An empty parameter list is taken; no call of it reads.
  TGpDiags diags;
  EXPECT_TRUE(fresh.DefineFromText("NONE( ) 5", diags));
  EXPECT_EQ(Expanded(fresh, "movlw NONE()", diags), "<failed>");
}

TEST(GpasmDefines, UndefineAndGrowth) {
  TGpDefines d = Sample();
  EXPECT_TRUE(d.Undefine("A"));
  EXPECT_FALSE(d.Undefine("A"));
  EXPECT_EQ(d.Find("A"), nullptr);
  TGpDiags diags;
  EXPECT_EQ(Expanded(d, "movlw A", diags), "movlw A");

  // Each level doubles: refused long before memory runs out.
  TGpDefines grow;
  for (int i = 0; i < 30; ++i)
    ASSERT_TRUE(grow.DefineFromText(
        "D" + std::to_string(i) + " D" + std::to_string(i + 1) + " D" + std::to_string(i + 1),
        diags));
  EXPECT_EQ(Expanded(grow, "dw D0", diags), "<failed>");
  EXPECT_EQ(diags.back().number, 106);
}

// A name is looked up only when its first and last characters and its
// length are those of a defined one: that quick test turns away names that
// merely look like defined ones, never a defined one (a long one, one in
// another case under -i).
TEST(GpasmDefines, EveryDefinedNameIsFoundAmongLookAlikes) {
  const std::string longName(70, 'N');
  struct TCase {
    bool foldCase;
    std::string line;
    std::string expanded;
  };
  const TCase cases[] = {
      {false, "movlw LIMIT", "movlw 40"},                   //
      {false, "goto L000", "goto L000"},                    // first character and length shared
      {false, "goto LIMITS", "goto LIMITS"},                //
      {false, "goto LIMXT", "goto LIMXT"},                  // all three shared
      {false, "movlw limit", "movlw limit"},                //
      {false, "movlw " + longName, "movlw 9"},              //
      {false, "movlw N" + longName, "movlw N" + longName},  // longer still
      {true, "movlw limit", "movlw 40"},                    //
      {true, "movlw lImIt", "movlw 40"},                    //
      {true, "movlw " + std::string(70, 'n'), "movlw 9"},
  };
  for (const TCase& c : cases) {
    TGpDefines d;
    d.FoldCase(c.foldCase);
    TGpDiags diags;
    for (const std::string& text : {std::string("LIMIT 40"), longName + " 9"})
      ASSERT_TRUE(d.DefineFromText(text, diags)) << text;
    EXPECT_EQ(Expanded(d, c.line, diags), c.expanded) << c.line;
    EXPECT_TRUE(diags.empty()) << c.line;
  }
}

}  // namespace
