// The scanner: token boundaries, names, numbers by radix, characters with
// their escapes, strings, operators and the comment; every value as gpasm
// reads it.
#include "gpasm/lexer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using asmlib::gpasm::TGpDiags;
using asmlib::gpasm::TGpLexer;
using asmlib::gpasm::TGpTok;
using asmlib::gpasm::TGpToken;

// The tokens as one text: name:TEXT, #VALUE (hex; !N when the number has a
// problem N), "BYTES" (control bytes as \xHH), bad:N, operators as spelt.
std::string Show(const std::vector<TGpToken>& tokens) {
  std::string out;
  for (const TGpToken& t : tokens) {
    if (t.Is(TGpTok::End)) break;
    if (!out.empty()) out += ' ';
    char buffer[32];
    switch (t.kind) {
      case TGpTok::Name:
        out += "name:" + t.text;
        break;
      case TGpTok::Number:
        std::snprintf(buffer, sizeof buffer, "#%X", static_cast<uint32_t>(t.value));
        out += buffer;
        if (t.problem != 0) out += "!" + std::to_string(t.problem);
        break;
      case TGpTok::String:
        out += '"';
        for (char c : t.text) {
          if (static_cast<unsigned char>(c) < 0x20) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(c));
            out += buffer;
          } else {
            out += c;
          }
        }
        out += '"';
        break;
      case TGpTok::Bad:
        out += "bad:" + std::to_string(t.problem);
        break;
      default:
        out += asmlib::gpasm::Spelling(t.kind);
        break;
    }
  }
  return out;
}

struct TCase {
  const char* line;
  int radix;
  const char* tokens;
};

TEST(GpasmLexer, Tokens) {
  const TCase cases[] = {
      // Names: _ . ? @ # inside; a leading '.' before a letter; any case kept.
      {"a.b ?x @y _z .w a?b@c.d_e a#b MoVlW", 16,
       "name:a.b name:?x name:@y name:_z name:.w name:a?b@c.d_e name:a#b name:MoVlW"},
      {"lab:nop", 16, "name:lab : name:nop"},
      {"#define X 1", 16, "name:#define name:X #1"},
      // Numbers: the radix, the prefixes and suffixes, the b/d trap.
      {"10 0x1F 1Fh .10 17o 17q", 16, "#10 #1F #1F #A #F #F"},
      {"101b 10d 0FFh", 16, "#101B #10D #FF"},
      {"101b 10d 17", 10, "#5 #A #11"},
      {"17 08", 8, "#F #0!181"},
      {"5_x 12.5", 16, "#5 name:_x #12 #5"},
      {"0xg", 16, "#0!181"},
      // Quoted numbers and character codes.
      {"D'10' H'1F' O'17' Q'17' B'0101' d'-5' h'-1'", 16, "#A #1F #F #F #5 #FFFFFFFB #FFFFFFFF"},
      {"A'a' a'Z' A'\\n'", 16, "#61 #5A #5C"},
      {"D'1A' H''", 16, "bad:1102 bad:1102"},
      {"A'xy' A''", 16, "bad:1102 bad:1102"},
      {"B'102'", 16, "#0!181"},
      // Characters: the escapes gpasm takes, and the ones it refuses.
      {"'a' '\\x41' '\\'' '\\\\' '\\0' '\\012' '\\n' ';'", 16, "#61 #41 #27 #5C #0 #A #A #3B"},
      {"'ab'", 16, "bad:1102"},
      {"''", 16, "bad:1102"},
      {"'\\7'", 16, "bad:1102"},
      {"'\\q'", 16, "bad:1102"},
      {"'a", 16, "bad:1102"},
      // Strings: escapes, and the comment character inside.
      {"\"a;b\" \"\\101\\x41\\q\" \"a\\\"b\" \"\\t\"", 16, "\"a;b\" \"AAq\" \"a\"b\" \"\\x09\""},
      // Operators, longest first; the comment ends the tokens.
      {"1<<=2>>=3<<4>>5<=6>=7==8!=9", 16, "#1 <<= #2 >>= #3 << #4 >> #5 <= #6 >= #7 == #8 != #9"},
      {"a&&b||c&d|e^f!g~h", 16,
       "name:a && name:b || name:c & name:d | name:e ^ name:f ! name:g ~ name:h"},
      {"v+=1 v-=1 v*=2 v/=2 v%=2 v&=1 v|=1 v^=1 v++ v--", 16,
       "name:v += #1 name:v -= #1 name:v *= #2 name:v /= #2 name:v %= #2 name:v &= #1 name:v |= #1 "
       "name:v ^= #1 name:v ++ name:v --"},
      {"movlw $+1 ; comment 'x", 16, "name:movlw $ + #1"},
      {"2 -- 3", 16, "#2 -- #3"},
      {"[1] `", 16, "[ #1 ] bad:108"},
  };
  for (const TCase& c : cases) {
    TGpDiags diags;
    EXPECT_EQ(Show(TGpLexer::Scan(c.line, c.radix, diags)), c.tokens) << c.line;
    EXPECT_TRUE(diags.empty()) << c.line;
  }
}

TEST(GpasmLexer, MissingQuoteIsAWarningAndRunsToTheEnd) {
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan("dt \"abc ; x", 16, diags);
  EXPECT_EQ(Show(tokens), "name:dt \"abc ; x\"");
  ASSERT_EQ(diags.size(), 1u);
  EXPECT_EQ(diags[0].number, 209);
  EXPECT_FALSE(diags[0].IsError());
}

TEST(GpasmLexer, ColumnsAndCommentStart) {
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan("lab\tmovlw  0x10 ; c", 16, diags);
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[0].column, 0);
  EXPECT_EQ(tokens[1].column, 4);
  EXPECT_EQ(tokens[2].column, 11);
  EXPECT_EQ(tokens[2].end, 15);
  EXPECT_EQ(tokens[3].column, 16);  // End at the comment
  EXPECT_EQ(TGpLexer::CommentStart("movlw ';' ; c"), 10u);
  EXPECT_EQ(TGpLexer::CommentStart("dt \"a;b\""), 8u);
  EXPECT_EQ(TGpLexer::CommentStart("nop"), 3u);
}

}  // namespace
