// The directive table and the table of pseudo-instruction and selection
// statements.
#include <gtest/gtest.h>

#include <stdexcept>

#include "gpasm/directive_table.h"
#include "gpasm/expansions.h"

namespace {

using namespace asmlib::gpasm;

// Lookup ignores case, yet the row keeps the table's own lower-case spelling, so comparing
// row->name shows which row was hit: "EndC" must land on "endc".
TEST(GpasmTables, DirectivesInAnyCase) {
  // A name found in any case, and each spelling of a directive to its row.
  const struct {
    const char* name;
    const char* row;
  } kSpellings[] = {
      {"LIST", "list"},         {"#Include", "#include"}, {"include", "include"},
      {"__CONFIG", "__config"}, {"__fuses", "__fuses"},   {"CONFIG", "config"},
      {"subtitl", "subtitl"},   {"udata", "udata"},       {"EndC", "endc"},
  };
  for (const auto& s : kSpellings) {
    const TDirectiveRow* row = FindDirective(s.name);
    ASSERT_NE(row, nullptr) << s.name;
    EXPECT_EQ(row->name, s.row) << s.name;
  }
  // Synonyms are rows of their own that share a handler: "__fuses" keeps its name above but runs
  // the code of "__config". CONFIG, despite the likeness, has a separate handler.
  EXPECT_EQ(FindDirective("__fuses")->handler, FindDirective("__config")->handler);
  EXPECT_EQ(FindDirective("stitle")->handler, FindDirective("subtitle")->handler);
  EXPECT_NE(FindDirective("config")->handler, FindDirective("__config")->handler);
  EXPECT_EQ(FindDirective("equ")->label, TGpLabelUse::Named);
  EXPECT_EQ(FindDirective("Macro")->label, TGpLabelUse::Named);
  EXPECT_EQ(FindDirective("org")->label, TGpLabelUse::AfterOrigin);
  EXPECT_EQ(FindDirective("list")->label, TGpLabelUse::Refused);
  EXPECT_EQ(FindDirective("__config")->label, TGpLabelUse::Ignored);
  EXPECT_EQ(FindDirective("dt")->label, TGpLabelUse::Address);
  EXPECT_EQ(FindDirective("dt")->words, TWordDirective::Dt);
  EXPECT_EQ(FindDirective("pageselw")->words, TWordDirective::Pageselw);
  EXPECT_EQ(FindDirective("org")->words, TWordDirective::None);
  // A leading # belongs to the name: "#define" is found below while "define" is not, and "#list"
  // does not fall back to "list". Instructions, the empty name and overlong words give null too.
  for (const char* unknown :
       {"", "movlw", "undefine", "#list", "define", "elifdef", "assume", "averyveryverylongword"})
    EXPECT_EQ(FindDirective(unknown), nullptr) << unknown;
  EXPECT_TRUE(FindDirective("#ELSE")->Has(kInFalseBlock));
  EXPECT_FALSE(FindDirective("while")->Has(kInFalseBlock));
  // The flags are independent of each other: #define reads its line as text, but is not among the
  // directives marked for a false block.
  EXPECT_TRUE(FindDirective("#define")->Has(kReadsText));
  EXPECT_FALSE(FindDirective("#define")->Has(kInFalseBlock));
  EXPECT_TRUE(FindDirective("list")->Has(kQuietInColumnOne));
  EXPECT_FALSE(FindDirective("dw")->Has(kQuietInColumnOne));
}

// Entries are found by name and core together, so the same word can expand on one core and give
// null on another.
TEST(GpasmTables, PseudoInstructionsByCore) {
  const TGpExpansions& table = TGpExpansions::Builtin();
  const TGpExpansion* bz = table.FindPseudoOp("BZ", TGpCore::Core14);
  ASSERT_NE(bz, nullptr);
  ASSERT_EQ(bz->statements.size(), 2u);
  // The operands replace the placeholders of the template as text; nothing is evaluated, so "$"
  // arrives in the GOTO unchanged.
  EXPECT_EQ(FillStatement(bz->statements[1], {"$"}), "goto $");
  EXPECT_NE(table.FindPseudoOp("movfw", TGpCore::Core12), nullptr);
  // RETURN is an instruction of the 14-bit core, a pseudo-instruction of the 12-bit one.
  EXPECT_NE(table.FindPseudoOp("return", TGpCore::Core12), nullptr);
  EXPECT_EQ(table.FindPseudoOp("return", TGpCore::Core14), nullptr);
  // The 17C4x core has none.
  for (const char* name : {"movfw", "skpz", "bz", "lgoto", "negf"})
    EXPECT_EQ(table.FindPseudoOp(name, TGpCore::Core16), nullptr) << name;
  const TGpExpansion* addcf = table.FindPseudoOp("addcf", TGpCore::Core14);
  ASSERT_NE(addcf, nullptr);
  EXPECT_TRUE(addcf->special);
  EXPECT_EQ(addcf->minOperands, 1);
  EXPECT_EQ(addcf->maxOperands, 2);
  // An operand left out takes its comma with it: one operand gives "incf 0x0c", two give "incf
  // 0x0c,w".
  EXPECT_EQ(FillStatement(addcf->statements[1], {"0x0c"}), "incf 0x0c");
  EXPECT_EQ(FillStatement(addcf->statements[1], {"0x0c", "w"}), "incf 0x0c,w");
  const TGpExpansion* page = table.FindSelection("pagesel", TGpCore::Core14);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->firstAddressBit, 11);
  // The last argument is added to the bit number and the sum stays unfolded: 1 gives "3+1", bit 4
  // of PCLATH, which holds address bit 12, one above firstAddressBit.
  EXPECT_EQ(FillStatement(page->statements[0], {}, 1), "bsf 0x0A,3+1");
  // 0 means that the word draws no warning on that core.
  EXPECT_EQ(table.WarningFor("OPTION", TGpCore::Core14), 224);
  EXPECT_EQ(table.WarningFor("option", TGpCore::Core12), 0);
  EXPECT_EQ(table.WarningFor("movlw", TGpCore::Core14), 0);
}

// Each bad row breaks one thing: no "=", a core 13, a count that is no number, a WARN without its
// number.
TEST(GpasmTables, MalformedTableIsAFaultOfTheBuild) {
  EXPECT_THROW(TGpExpansions("movfw 12 1 movf %1,0\n"), std::logic_error);
  EXPECT_THROW(TGpExpansions("movfw 13 1 = movf %1,0\n"), std::logic_error);
  EXPECT_THROW(TGpExpansions("movfw 12 x = movf\n"), std::logic_error);
  EXPECT_THROW(TGpExpansions("warn option 14\n"), std::logic_error);
  // Comment and blank lines are skipped, so a table without entries is valid.
  EXPECT_NO_THROW(TGpExpansions("# nothing\n\n"));
}

}  // namespace
