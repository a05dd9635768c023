// Macro arguments and substitution, the conditional stack and #v(), as
// gpasm treats them.
#include "gpasm/macros.h"

#include <gtest/gtest.h>

#include <string>

#include "gpasm/conditionals.h"
#include "gpasm/expression.h"
#include "gpasm/hash_v.h"

namespace {

using namespace asmlib::gpasm;

// Brackets around each part make empty arguments visible: "[][5]" is two arguments with an empty
// first, while an empty string means no arguments at all.
std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += "[" + p + "]";
  return out;
}

// A trailing comma adds no argument, but each comma before it closes one: "1," gives [1], while
// "5,," gives [5][]. Parentheses do not group, so "(1,2)" splits inside them, and blank or
// comment-only text yields an empty list.
TEST(GpasmMacros, Arguments) {
  struct TCase {
    const char* text;
    const char* args;
  };
  const TCase cases[] = {
      {"0x20, 5", "[0x20][5]"},
      {" 1 + 2 ", "[1 + 2]"},
      {"\"x,y\"", "[\"x,y\"]"},    // a comma in a string is text
      {"'a', ','", "['a'][',']"},  // and in a character
      {"(1,2)", "[(1][2)]"},       // not in parentheses
      {", 5", "[][5]"},            // an empty first argument
      {"1,", "[1]"},               // one trailing comma adds nothing
      {"5,,", "[5][]"},
      {"", ""},
      {"   ; comment", ""},
      {"\"a\\\",b\", 1", "[\"a\\\",b\"][1]"},  // an escaped quote
  };
  for (const TCase& c : cases) EXPECT_EQ(Joined(SplitMacroArguments(c.text)), c.args) << c.text;
}

// A name is replaced only where it stands as a complete token, so val_x, 0xval and .val stay as
// they are, and so does text in quotes or after the comment sign. The argument of #v() is still
// replaced, which lets lbl_#v(val) become lbl_#v(3) before it is evaluated.
TEST(GpasmMacros, SubstitutionIsByWholeWordsOutsideQuotes) {
  const TGpWordMap words = {{"val", "3"}, {"reg", "0x20"}, {"here", "here#L1"}};
  struct TCase {
    const char* line;
    const char* result;
  };
  const TCase cases[] = {
      {"\tmovlw\tval", "\tmovlw\t3"},
      {"\tmovlw\tval+reg", "\tmovlw\t3+0x20"},
      {"\tmovlw\tval_x", "\tmovlw\tval_x"},
      {"\tmessg\t\"val is reg\"", "\tmessg\t\"val is reg\""},
      {"\tmovlw\t'v'", "\tmovlw\t'v'"},
      {"here\tgoto\there ; here", "here#L1\tgoto\there#L1 ; here"},
      {"\tmovlw\tD'10'+val", "\tmovlw\tD'10'+3"},
      {"\tmovlw\t0xval", "\tmovlw\t0xval"},  // inside a number
      {"\tmovlw\t.val", "\tmovlw\t.val"},    // another name
      {"lbl_#v(val)", "lbl_#v(3)"},
  };
  for (const TCase& c : cases) EXPECT_EQ(SubstituteWords(c.line, words), c.result) << c.line;
}

// A word at the start of the line is the label, and a leading blank means there is none. The
// offset `rest` points past the operation at its operands: in "\tLOCAL\ta" the tab is 0, LOCAL
// fills 1 to 5, a tab is 6, so `rest` is 7.
TEST(GpasmMacros, FirstWordsAndLocals) {
  TGpLineWords w = FirstWords("lab:nop");
  EXPECT_EQ(w.label, "lab");
  EXPECT_EQ(w.operation, "nop");
  w = FirstWords("\tLOCAL\ta, b ; c");
  EXPECT_EQ(w.label, "");
  EXPECT_EQ(w.operation, "LOCAL");
  EXPECT_EQ(w.rest, 7u);
  w = FirstWords("name\tmacro\tp1,p2");
  EXPECT_EQ(w.label, "name");
  EXPECT_EQ(w.operation, "macro");
  // LOCAL is matched in any case and on any line of the body, and the names come back in the order
  // declared. The l1 line declares nothing, so it adds no name.
  std::vector<TGpBodyLine> body = {{"\tlocal\tl1, l2", 1}, {"l1\tgoto l2", 2}, {"\tLocal x", 3}};
  EXPECT_EQ(Joined(LocalNames(body)), "[l1][l2][x]");

  // Adding a name already present returns false, even when its parameters differ.
  TGpMacroTable table;
  EXPECT_TRUE(table.Add({"load", {"reg", "val"}, {}, "f.asm", 3}));
  EXPECT_FALSE(table.Add({"load", {}, {}, "f.asm", 9}));
  EXPECT_NE(table.Find("load"), nullptr);
  EXPECT_EQ(table.Find("Load"), nullptr);  // case-sensitive
}

// Three blocks are opened, true, false and true, and then closed from the inside out. An ELSE can
// turn a block active only if the blocks around it are active.
TEST(GpasmConditionals, NestingAndElse) {
  TGpConditionals c;
  EXPECT_TRUE(c.Active());
  c.Open(true, 1);
  EXPECT_TRUE(c.Active());
  c.Open(false, 2);
  EXPECT_FALSE(c.Active());
  c.Open(true, 3);  // inside a false block: false whatever it says
  EXPECT_FALSE(c.Active());
  EXPECT_TRUE(c.Else());
  EXPECT_FALSE(c.Active());  // nor does its ELSE make it true
  EXPECT_FALSE(c.Else());    // a second ELSE
  EXPECT_TRUE(c.Close());
  EXPECT_TRUE(c.Else());
  EXPECT_TRUE(c.Active());
  // The block still reports the line of its IF after its ELSE was taken.
  EXPECT_EQ(c.InnermostLine(), 2);
  EXPECT_TRUE(c.Close());
  EXPECT_TRUE(c.Close());
  // With the stack empty, Close and Else return false instead of changing anything.
  EXPECT_FALSE(c.Close());
  EXPECT_FALSE(c.Else());
  c.Open(false, 7);
  c.Open(false, 8);
  c.CloseDownTo(0);
  EXPECT_EQ(c.Depth(), 0u);
  EXPECT_TRUE(c.Active());
}

// The evaluator is handed in, so expansion is tested here with a small parser setup in radix 16,
// where the only symbol is n, worth 5. For lbl_#v(n*2) it returns 10, which is written in decimal
// as lbl_10.
TEST(GpasmHashV, ReplacedByTheDecimalValue) {
  TGpTextEvaluator evaluate = [](std::string_view text, TGpDiags& diags) -> std::optional<int32_t> {
    std::vector<TGpToken> tokens = TGpLexer::Scan(text, 16, diags);
    TGpParser parser(tokens);
    TGpExpr e = parser.Parse(diags);
    // An empty result stands for text that has no value, either because nothing was parsed or
    // because the evaluation failed.
    if (e.Empty()) return std::nullopt;
    struct : TGpSymbolSource {
      std::optional<int32_t> Lookup(const std::string& name) const override {
        if (name == "n") return 5;
        return std::nullopt;
      }
    } symbols;
    TGpValue v = Evaluate(e, symbols, 0);
    if (!v.Ok()) return std::nullopt;
    return v.value;
  };
  struct TCase {
    const char* line;
    const char* result;
  };
  // Inner calls are expanded first: x#v(#v(1)+1) becomes x#v(1+1) and then x2. Strings and
  // comments keep their #v() text.
  const TCase cases[] = {
      {"lbl_#v(n*2) equ 3", "lbl_10 equ 3"},
      {"a#v(1)b#v(2) equ 7", "a1b2 equ 7"},
      {"\tmovlw #v(3)", "\tmovlw 3"},
      {"x#v(#v(1)+1)", "x2"},
      {"x#V(0x10)", "x16"},
      {"\tdt \"#v(1)\" ; #v(2)", "\tdt \"#v(1)\" ; #v(2)"},
      {"neg#v(-1)", "neg-1"},
  };
  for (const TCase& c : cases) {
    std::string line = c.line;
    TGpDiags diags;
    EXPECT_TRUE(ExpandHashV(line, evaluate, diags)) << c.line;
    EXPECT_EQ(line, c.result);
  }
  // Without its closing parenthesis the call fails and leaves exactly one diagnostic.
  std::string open = "x#v(1";
  TGpDiags diags;
  EXPECT_FALSE(ExpandHashV(open, evaluate, diags));
  EXPECT_EQ(diags.size(), 1u);
  EXPECT_FALSE(HasHashV("\tmovlw 1"));
  EXPECT_TRUE(HasHashV("x#v(1)"));
}

}  // namespace
