// The directive table and the table of pseudo-instruction and selection
// statements.
#include <gtest/gtest.h>

#include <stdexcept>

#include "gpasm/directive_table.h"
#include "gpasm/expansions.h"

namespace {

using namespace asmlib::gpasm;

// Several spellings can share one directive, as __CONFIG and __fuses do, while CONFIG without
// underscores is a different one. How a label on the line is treated depends on the directive
// found, not on its spelling.
TEST(GpasmTables, DirectivesInAnyCase) {
  EXPECT_EQ(FindDirective("LIST"), TGpDirective::List);
  EXPECT_EQ(FindDirective("list"), TGpDirective::List);
  EXPECT_EQ(FindDirective("#Include"), TGpDirective::Include);
  EXPECT_EQ(FindDirective("include"), TGpDirective::Include);
  EXPECT_EQ(FindDirective("__CONFIG"), TGpDirective::Config);
  EXPECT_EQ(FindDirective("__fuses"), TGpDirective::Config);
  EXPECT_EQ(FindDirective("CONFIG"), TGpDirective::ConfigSettings);
  EXPECT_EQ(FindDirective("subtitl"), TGpDirective::Subtitle);
  EXPECT_EQ(FindDirective("udata"), TGpDirective::Relocatable);
  EXPECT_EQ(LabelUseOf(FindDirective("equ")), TGpLabelUse::Named);
  EXPECT_EQ(LabelUseOf(FindDirective("Macro")), TGpLabelUse::Named);
  EXPECT_EQ(LabelUseOf(FindDirective("org")), TGpLabelUse::AfterOrigin);
  EXPECT_EQ(LabelUseOf(FindDirective("list")), TGpLabelUse::Refused);
  EXPECT_EQ(LabelUseOf(FindDirective("__config")), TGpLabelUse::Ignored);
  EXPECT_EQ(LabelUseOf(FindDirective("dt")), TGpLabelUse::Address);
  // Unknown names give None instead of an error. The leading # is not optional in general:
  // #Include is known, but #list and plain define are not.
  for (const char* unknown :
       {"", "movlw", "undefine", "#list", "define", "elifdef", "assume", "averyveryverylongword"})
    EXPECT_EQ(FindDirective(unknown), TGpDirective::None) << unknown;
  EXPECT_TRUE(IsConditional(FindDirective("#ELSE")));
  EXPECT_FALSE(IsConditional(FindDirective("while")));
}

// The same name can have an entry for one core and none for another, so each lookup passes the
// core. A null result means the name is not a pseudo-instruction there.
TEST(GpasmTables, PseudoInstructionsByCore) {
  const TGpExpansions& table = TGpExpansions::Builtin();
  const TGpExpansion* bz = table.FindPseudoOp("BZ", TGpCore::Core14);
  ASSERT_NE(bz, nullptr);
  ASSERT_EQ(bz->statements.size(), 2u);
  // The operands given replace the placeholders of a statement, here "$" as the target of the
  // second statement of bz.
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
  // The optional second operand takes its comma with it: one operand gives "incf 0x0c", two give
  // "incf 0x0c,w".
  EXPECT_EQ(FillStatement(addcf->statements[1], {"0x0c"}), "incf 0x0c");
  EXPECT_EQ(FillStatement(addcf->statements[1], {"0x0c", "w"}), "incf 0x0c,w");
  const TGpExpansion* page = table.FindSelection("pagesel", TGpCore::Core14);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->firstAddressBit, 11);
  // The last argument is added to the bit number as text, so 1 yields "3+1" and not 4.
  EXPECT_EQ(FillStatement(page->statements[0], {}, 1), "bsf 0x0A,3+1");
  // A result of 0 means no warning applies, either to that name or on that core.
  EXPECT_EQ(table.WarningFor("OPTION", TGpCore::Core14), 224);
  EXPECT_EQ(table.WarningFor("option", TGpCore::Core12), 0);
  EXPECT_EQ(table.WarningFor("movlw", TGpCore::Core14), 0);
}

// Each bad line breaks one rule: the equals sign is absent, core 13 is unknown, the operand count
// is not a number, and the warn line stops too early. The constructor throws at once, so a bad
// table cannot be used. Comment lines and blank lines are accepted.
TEST(GpasmTables, MalformedTableIsAFaultOfTheBuild) {
  EXPECT_THROW(TGpExpansions("movfw 12 1 movf %1,0\n"), std::logic_error);
  EXPECT_THROW(TGpExpansions("movfw 13 1 = movf %1,0\n"), std::logic_error);
  EXPECT_THROW(TGpExpansions("movfw 12 x = movf\n"), std::logic_error);
  EXPECT_THROW(TGpExpansions("warn option 14\n"), std::logic_error);
  EXPECT_NO_THROW(TGpExpansions("# nothing\n\n"));
}

}  // namespace
