// The note for a source in picmac's syntax that begins like a gpasm program.
#include "syntax_hint.h"

#include <gtest/gtest.h>

#include <sstream>

namespace picmac {
namespace {

TEST(SyntaxHint, FirstStatementOnly) {
  struct Case {
    const char* source;
    int line;  // 0: no note
    const char* word;
  };
  const Case cases[] = {
      {"\tlist p=16f84\n", 1, "list"},
      {"; a comment\n\n  LIST P=16F84A, R=DEC\n", 3, "LIST"},
      {"#include <p16f84a.inc>\n", 1, "#include"},
      {"\t__CONFIG _XT_OSC\n", 1, "__CONFIG"},
      {"\tcblock 0x20\n", 1, "cblock"},
      {"\tradix dec\n", 1, "radix"},
      {"\tprocessor 16c54\n", 1, "processor"},
      {"start\tlist\n", 1, "list"},          // a label before it
      {"\tDEVICE P16C54\n\tlist\n", 0, ""},  // not the first statement
      {"\tINCLUDE \"x.inc\"\n", 0, ""},      // picmac has INCLUDE
      {"list\tequ 1\n", 0, ""},              // a label named list
      {"; only comments\n\n", 0, ""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.source);
    std::optional<SyntaxHint> hint = GpasmSyntaxHint(in);
    ASSERT_EQ(hint.has_value(), c.line != 0) << c.source;
    if (!hint) continue;
    EXPECT_EQ(hint->line, c.line) << c.source;
    EXPECT_EQ(hint->word, c.word) << c.source;
  }
  EXPECT_EQ(SyntaxHintNote("blink.asm", {3, "LIST"}),
            "picmac: note: blink.asm:3: 'LIST' is a statement of the gpasm syntax; if this is a "
            "program for gpasm, assemble it with --syntax=gpasm\n");
}

}  // namespace
}  // namespace picmac
