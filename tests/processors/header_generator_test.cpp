// The header generator's reading of procdefs/headers.txt and its checks of
// the facts against a processor's symbols: a slip in the data stops the
// build with the line or the name at fault instead of writing a wrong
// header.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "header_facts.h"
#include "header_writer.h"

namespace {

using headergen::THeaderFacts;
using headergen::THeaderFactsFile;
using headergen::THeaderProcessor;
using headergen::TPredefinedSymbol;

// Feeds small fact texts through the steps of the generator: Parse() reads the sections,
// FactsFor() merges those that apply to one processor and its symbol file, and WriteHeader() joins
// the result with the symbols into the header text. Parse() refuses what is malformed in itself,
// with a line number; WriteHeader() refuses what only clashes with the symbols or the processor,
// with the header's name. Both return false and put the message in the error string, which the
// tables compare word for word.
struct TFactsCase {
  const char* text;
  const char* error;  // "" when the text reads
};

TEST(HeaderFacts, RefusesWhatItCannotRead) {
  // Lines count from 1, the section line included. _A=4 fails because 4 is binary 100 and the mask
  // 0x3 covers only the two low bits; 0x10000 is one more than 16 bits hold. maxram is no fact
  // line: the last RAM address comes with the THeaderProcessor.
  const TFactsCase cases[] = {
      {"# only a comment\n\n[16C54]\nalias NOT_PD PD  # trailing comment\n", ""},
      {"alias NOT_PD PD\n", "line 1: a line before the first section"},
      {"[16C54\n", "line 1: a section line is words in brackets"},
      {"[16C54] x\n", "line 1: a section line is words in brackets"},
      {"[16C54]\nalias NOT_PD\n", "line 2: alias NAME OTHER"},
      {"[16C54]\nomit 7UP\n", "line 2: omit NAME"},
      {"[16C54]\nsetting 0x3 _A=4\n", "line 2: a value outside its mask: _A=4"},
      {"[16C54]\nsetting 0x3 _A\n", "line 2: a setting is NAME[,NAME...]=VALUE: _A"},
      {"[16C54]\nsetting 0x3 _A,,_B=1\n", "line 2: not a name: '' in _A,,_B=1"},
      {"[16C54]\nsetting 010 _A=0\n", "line 2: setting MASK NAME[,NAME...]=VALUE ..."},
      {"[16C54]\nmaxram 0x1F\n", "line 2: unknown line: maxram"},
      {"[16C54]\nbadram 0x30-0x20\n", "line 2: not a range of addresses: 0x30-0x20"},
      {"[16C54]\nfrobnicate 1\n", "line 2: unknown line: frobnicate"},
      {"[16C54]\nbits\n", "line 2: bits NAME[,NAME...]|- ... (bit 0 first)"},
      {"[16C54]\nbits RB0 R-B1\n", "line 2: not a name: 'R-B1' in R-B1"},
      {"[16C54]\nname BANK1\n", "line 2: name NAME VALUE"},
      {"[16C54]\nname BANK1 0x10000\n", "line 2: name NAME VALUE"},
  };
  for (const TFactsCase& c : cases) {
    THeaderFactsFile file;
    std::string error;
    // An empty expected message means that Parse() must succeed, so one column gives both the
    // result and the text. The error string is new for each case and must stay empty on success.
    EXPECT_EQ(file.Parse(c.text, error), c.error[0] == '\0') << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(HeaderFacts, GathersTheSymbolFileFirstThenTheProcessorsOwnSections) {
  THeaderFactsFile file;
  std::string error;
  ASSERT_TRUE(
      file.Parse("[16F84 16F84A]\nconfig _CONFIG_A\n"
                 "[x.pds]\nconfig _CONFIG_X\nalias NOT_PD PD\n"
                 "[16F84A]\nbadram 0x07 0x50-0x7F\n",
                 error))
      << error;
  const THeaderFacts facts = file.FactsFor("16F84A", "x.pds");
  // Both sections set the name. The processor's wins although [x.pds] stands later in the text, so
  // it is the kind of section that decides here, not its place in the file.
  EXPECT_EQ(facts.configName, "_CONFIG_A");
  ASSERT_EQ(facts.aliases.size(), 1u);
  ASSERT_EQ(facts.badram.size(), 2u);
  // 0x07 alone is the first entry, so the range is the second; its last address is included.
  EXPECT_EQ(facts.badram[1].first, 0x50u);
  EXPECT_EQ(facts.badram[1].last, 0x7Fu);
  EXPECT_EQ(file.FactsFor("16F84", "y.pds").configName, "_CONFIG_A");
  // The bad RAM stands in a section for the 16F84A only, and the section shared by the two
  // processors must not carry it over.
  EXPECT_TRUE(file.FactsFor("16F84", "y.pds").badram.empty());
  // 16F84A heads two sections but is one key, and a symbol file counts as a key like a processor.
  EXPECT_EQ(file.SectionKeys(), (std::set<std::string>{"16F84", "16F84A", "x.pds"}));
}

struct TWriteCase {
  const char* facts;
  const char* error;  // "" when the header is written
};

TEST(HeaderWriter, RefusesFactsThatDoNotFitTheSymbols) {
  const std::vector<TPredefinedSymbol> symbols{{"STATUS", 3}, {"PD", 3}, {"PORTC", 7}};
  // A 12-bit word, so 0x1000 in the table below is the first bit beyond it, and a last RAM address
  // of 0x1F, so bad RAM at 0x20 is just outside.
  const THeaderProcessor processor{"16X99", "p16x99", "x.pds", 12, 0xFFF, 0x200, 0x1F};
  THeaderProcessor noRam = processor;
  noRam.maxRam = 0;  // the table gives no last RAM address
  // Names clash without regard to case (status and STATUS), and even when the values agree: PD as
  // bit 3 is refused although the symbol PD is 3 too.
  const TWriteCase cases[] = {
      {"[16X99]\nsetting 0x8 _CP_ON=0\n", ""},
      {"[16X99]\n", "p16x99.inc: no configuration settings"},
      {"[16X99]\nsetting 0x8 _CP_ON=0\nalias NOT_TO TO\n",
       "p16x99.inc: NOT_TO copies TO, which x.pds lacks"},
      {"[16X99]\nsetting 0x8 _CP_ON=0\nomit PORTB\n", "p16x99.inc: omits PORTB, which x.pds lacks"},
      {"[16X99]\nsetting 0x8 _CP_ON=0\nalias status PD\n", "p16x99.inc: the name status twice"},
      {"[16X99]\nsetting 0x8 _CP_ON=0 _CP_ON=0x8\n", "p16x99.inc: the name _CP_ON twice"},
      {"[16X99]\nsetting 0x8 _CP_ON=0\nbits - - - PD\n", "p16x99.inc: the name PD twice"},
      {"[16X99]\nsetting 0x1000 _BIG=0\n", "p16x99.inc: _BIG sets bits beyond the word"},
      {"[16X99]\nsetting 0x8 _CP_ON=0\nbadram 0x20\n",
       "p16x99.inc: bad RAM beyond the last RAM address"},
  };
  for (const TWriteCase& c : cases) {
    THeaderFactsFile file;
    std::string error, text;
    // The facts of each case must parse, so that a message compared below can only come from
    // WriteHeader().
    ASSERT_TRUE(file.Parse(c.facts, error)) << error;
    EXPECT_EQ(
        headergen::WriteHeader(processor, symbols, file.FactsFor("16X99", "x.pds"), text, error),
        c.error[0] == '\0')
        << c.facts;
    EXPECT_EQ(error, c.error) << c.facts;
  }
  THeaderFactsFile file;
  std::string error, text;
  ASSERT_TRUE(file.Parse("[16X99]\nsetting 0x8 _CP_ON=0\nbadram 0x07\n", error)) << error;
  // 0x07 would pass for the processor above with its last address of 0x1F; here there is no limit
  // to check it against, which has a message of its own.
  EXPECT_FALSE(
      headergen::WriteHeader(noRam, symbols, file.FactsFor("16X99", "x.pds"), text, error));
  EXPECT_EQ(error, "p16x99.inc: bad RAM without a last RAM address");
}

TEST(HeaderWriter, WritesWholeConfigurationWordsAndTheRamLayout) {
  THeaderFactsFile file;
  std::string error, text;
  ASSERT_TRUE(
      file.Parse("[16X84]\nomit portc\nalias NOT_PD PD\n"
                 "bits RB0 - RB2,INT\nname BANK1 1\n"
                 "setting 0x3FF0 _CP_ON=0 _CP_OFF=0x3FF0\n"
                 "setting 0x0003 _LP_OSC,_FOSC_LP=0 _RC_OSC=3\n"
                 "badram 0x07 0x50-0x7F\n",
                 error))
      << error;
  const THeaderProcessor processor{"16X84", "p16x84", "x.pds", 14, 0x2007, 0x2000, 0xCF};
  ASSERT_TRUE(headergen::WriteHeader(processor, {{"PD", 3}, {"PORTC", 7}},
                                     file.FactsFor("16X84", "x.pds"), text, error))
      << error;
  // A setting is written as a whole 14-bit word with the bits outside its mask at 1: _CP_ON is
  // 0x3FFF less 0x3FF0, so 0x000F, and _FOSC_LP is 0x3FFF less 3, so 0x3FFC. Settings can thus be
  // ANDed together without disturbing each other's bits. The lines are looked for one by one, so
  // their order is not checked.
  for (const char* line : {
           "        IFNDEF  __16X84\n",
           "PD                      EQU     H'0003'\n",
           "NOT_PD                  EQU     H'0003'\n",
           "RB0                     EQU     H'0000'\n",
           "RB2                     EQU     H'0002'\n",
           "INT                     EQU     H'0002'\n",
           "BANK1                   EQU     H'0001'\n",
           "_CONFIG                 EQU     H'2007'\n",
           "_IDLOC3                 EQU     H'2003'\n",
           "_CP_ON                  EQU     H'000F'\n",
           "_CP_OFF                 EQU     H'3FFF'\n",
           "_FOSC_LP                EQU     H'3FFC'\n",
           "_RC_OSC                 EQU     H'3FFF'\n",
           "        __MAXRAM H'0CF'\n",
           "        __BADRAM H'007', H'050'-H'07F'\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  EXPECT_EQ(text.find("PORTC"), std::string::npos);
}

}  // namespace
