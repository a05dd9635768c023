// Whole runs at and past the capacities of the macro processor, and runs
// that end their input inside a definition, a conditional or a declaration.
#include <gtest/gtest.h>

#include <string>

#include "run_fixture.h"

namespace {

using picmac_test::Assemble;
using picmac_test::ObjectWords;
using picmac_test::TRunResult;

const char* kDevice = "        DEVICE  P16C54\n";

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The error file with the directory left out of the file names.
std::string Plain(const std::string& err) {
  std::string out;
  size_t start = 0;
  while (start < err.size()) {
    size_t end = err.find('\n', start);
    // The newline stays part of the line, and a last line without one is still copied, so nothing
    // but the file names changes.
    std::string line =
        err.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
    size_t close = line.find(") ");
    // Searching backwards from the closing parenthesis keeps a slash in the message text out of
    // it: "(/a/b/prog.asm) 2: ERROR" becomes "(prog.asm) 2: ERROR".
    size_t slash = line.rfind('/', close);
    if (!line.empty() && line[0] == '(' && close != std::string::npos && slash != std::string::npos)
      line = "(" + line.substr(slash + 1);
    out += line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Assembles a source for the processor that its DEVICE line names.
TRunResult AssembleBody(const std::string& body, bool force = false) {
  picmac_test::TRunOptions options;
  // With code 0 the processor comes from the DEVICE line instead of from the options.
  options.code = 0;
  // The flag is captured by value because the lambda is stored in the options and runs later,
  // during Assemble.
  options.setup = [force](picmac_test::TRecordingHost& host) {
    if (force) host.Settings().SetForceMacroExpansion(1);
  };
  return Assemble(kDevice + body, options);
}

TEST(MacroCapacity, SeventyFiveMacrosFitAndTheSeventySixthIsRefused) {
  std::string source;
  for (int i = 0; i < 76; ++i)
    source += "M" + std::to_string(i) + "      MACRO\n        NOP\n        ENDM\n";
  // M74 is the last macro that fits, so calling it shows that the refusal of M75 leaves the
  // earlier entries usable.
  source += "        M74\n        END\n";
  TRunResult run = AssembleBody(source);
  EXPECT_EQ(run.rc, 2);
  EXPECT_TRUE(Has(run.err, "ERROR: Out of storage for defining new macro <M75>.\n")) << run.err;
  // A single error means that the body and ENDM of the refused macro are passed over without
  // diagnostics of their own.
  EXPECT_EQ(Count(run.err, "ERROR"), 1) << run.err;
  EXPECT_TRUE(Has(run.lst, "  -   M75      MACRO\n")) << run.lst;
  EXPECT_TRUE(Has(run.lst, "  75 Macros defined (100% capacity used)\n")) << run.lst;
  // Each stored macro takes two lines, its NOP and its ENDM: 75 * 2 = 150, which is 20% of 750.
  // The refused macro adds none.
  EXPECT_TRUE(Has(run.lst, " 150 Macro definition source lines (20% capacity used)\n")) << run.lst;
}

TEST(MacroCapacity, SevenHundredFiftyLinesFitAndNoMore) {
  // One macro of 749 lines and its ENDM fills the table.
  std::string source = "BIG     MACRO\n" + Lines(749, "        NOP\n") + "        ENDM\n" +
                       "SMALL   MACRO\n        CLRW\n        ENDM\n" + "        END\n";
  TRunResult run = AssembleBody(source);
  EXPECT_TRUE(Has(run.err, "ERROR: Out of storage for defining new macro <SMALL>.\n")) << run.err;
  EXPECT_TRUE(Has(run.lst, " 750 Macro definition source lines (100% capacity used)\n")) << run.lst;
  // SMALL is refused for lack of lines, not of names, and is not counted. One macro of 75 is
  // 1.33%, shown as 1%.
  EXPECT_TRUE(Has(run.lst, "   1 Macros defined (1% capacity used)\n")) << run.lst;
}

TEST(MacroCapacity, ADefinitionThatOverflowsKeepsWhatItStored) {
  // 749 lines of the first macro, then a second one whose second line no
  // longer fits; calling it reads its one stored line and stops at the end
  // of the table.
  std::string source = "BIG     MACRO\n" + Lines(748, "        NOP\n") + "        ENDM\n" +
                       "CUT     MACRO\n        CLRW\n        SLEEP\n        ENDM\n" +
                       "        CUT\n        END\n";
  // Expansion is forced into the listing because the checks below look for the word that the call
  // of CUT produces.
  TRunResult run = AssembleBody(source, true);
  EXPECT_TRUE(Has(run.err, "ERROR: Macro storage overflow for macro <CUT>.\n")) << run.err;
  EXPECT_TRUE(Has(run.lst, "  -           SLEEP\n")) << run.lst;
  EXPECT_TRUE(Has(run.lst, "0000  0040   ")) << run.lst;  // CLRW, the line stored
  EXPECT_FALSE(Has(run.lst, "0001  ")) << run.lst;        // and nothing read past the table
  EXPECT_TRUE(Has(run.lst, " 750 Macro definition source lines (100% capacity used)\n"));
}

TEST(MacroCapacity, TwelveFormalParametersAndNoMore) {
  std::string formals, actuals;
  for (int i = 1; i <= 13; ++i) {
    // There are 13 formals but only 12 actuals, so the excess parameter is the only thing to
    // complain about.
    formals += (i > 1 ? ", &p" : "&p") + std::to_string(i);
    if (i <= 12) actuals += (i > 1 ? ", " : "") + std::to_string(i);
  }
  std::string source = "MANY    MACRO   " + formals + "\n        RETLW   &p12\n        ENDM\n" +
                       "        MANY    " + actuals + "\n        END\n";
  TRunResult run = AssembleBody(source, true);
  EXPECT_EQ(Plain(run.err),
            "(prog.asm) 2: ERROR: Too many formal parameters defined (max. of 12 allowed).\n")
      << run.err;
  EXPECT_TRUE(Has(run.lst, "0000  080C   ")) << run.lst;  // RETLW 12: the definition stands
}

TEST(MacroCapacity, FourLocalsAndAFifthEndsTheRun) {
  TRunResult four = AssembleBody(
      "FOUR    MACRO\n        LOCAL   &a, &b, &c, &d\n&a      NOP\n&d      GOTO    &a\n"
      "        ENDM\n        FOUR\n        FOUR\n        END\n");
  ASSERT_EQ(four.rc, 0) << four.err;
  // Numbers are handed out in the order of the LOCAL list, four to a call. The first call gets 0
  // to 3, so &a is $L00000 and &d is $L00003; the second gets 4 to 7.
  EXPECT_TRUE(Has(four.lst, "$L00003      GOTO    $L00000\n")) << four.lst;
  EXPECT_TRUE(Has(four.lst, "$L00007      GOTO    $L00004\n")) << four.lst;

  TRunResult five = AssembleBody(
      "FIVE    MACRO\n        LOCAL   &a, &b, &c, &d, &e\n        NOP\n"
      "        ENDM\n        END\n");
  // This ends the run with 1 and a message box, whereas the refused macro definition above gives 2
  // and lets assembly go on.
  EXPECT_EQ(five.rc, 1);
  // Reported at the LOCAL line (the third, after the DEVICE line).
  EXPECT_TRUE(Has(five.err, ") 3: ERROR: Too many locals defined (max. of 4 allowed).\n"))
      << five.err;
  // The size is asserted first because the next line indexes the box.
  ASSERT_EQ(five.host.boxes.size(), 1u);
  EXPECT_EQ(five.host.boxes[0].text, "Too many locals defined (max. of 4 allowed).");
}

TEST(MacroCapacity, LocalLabelsAreNewAtEveryExpansion) {
  TRunResult run = AssembleBody(
      "WAIT    MACRO   &n\n        LOCAL   &loop\n        MOVLW   &n\n        MOVWF   8\n"
      "&loop   DECFSZ  8, 1\n        GOTO    &loop\n        ENDM\n"
      "        WAIT    1\n        WAIT    2\n        WAIT    3\n        END\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  auto words = ObjectWords(run.obj);
  // Each GOTO jumps back to the DECFSZ of its own expansion.
  EXPECT_EQ(words[3], 0x0A02);
  // An expansion is four words long with its DECFSZ third. The second one starts at address 4, so
  // its DECFSZ is at 6 and its GOTO at 7 holds 0x0A00 + 6.
  EXPECT_EQ(words[7], 0x0A06);
  EXPECT_EQ(words[11], 0x0A0A);
  EXPECT_TRUE(Has(run.lst, "$L00002   DECFSZ  8, 1\n")) << run.lst;
}

TEST(ReptCapacity, AHundredLinesFitAndTheHundredAndFirstIsRefused) {
  TRunResult fits = AssembleBody("        REPT    1\n" + Lines(100, "        NOP\n") +
                                 "        ENDM\n        END\n");
  ASSERT_EQ(fits.rc, 0) << fits.err;
  EXPECT_EQ(ObjectWords(fits.obj).size(), 100u);

  TRunResult over = AssembleBody("        REPT    2\n" + Lines(100, "        NOP\n") +
                                 "        CLRW\n" + "        ENDM\n        END\n");
  EXPECT_EQ(Plain(over.err),
            "(prog.asm) 103: ERROR: Out of repeat block storage; 100 line maximum exceeded\n");
  EXPECT_TRUE(Has(over.lst, "  -           CLRW\n")) << over.lst;
  EXPECT_FALSE(Has(over.lst, "0040   ")) << over.lst;
  // In the listing two spaces follow the address and three follow the word, so this pattern
  // matches the NOP words and not the address column.
  EXPECT_EQ(Count(over.lst, "0000   0"), 200);  // the hundred lines, twice
}

TEST(ReptCapacity, ALineOfNinetyNineCharactersAfterSubstitutionFits) {
  // 25 characters and the item twice: 99 with 37 digits, 100 with 38.
  for (size_t digits : {37u, 38u}) {
    // The fixed 25 characters are the 8 leading blanks, DATA, 4 blanks, the plus sign and the 8 of
    // " ; twice". With 37 digits the line has 25 + 74 = 99; one more digit adds two characters.
    // The items are all zeros, so the sum that fits is word 0000.
    TRunResult run = AssembleBody("        IRP     &v, " + std::string(digits, '0') +
                                  "\n        DATA    &v+&v ; twice\n        ENDM\n        END\n");
    if (digits == 37) {
      EXPECT_EQ(run.rc, 0) << run.err;
      EXPECT_TRUE(Has(run.lst, "0000  0000   ")) << run.lst;
    } else {
      EXPECT_TRUE(Has(run.err, "ERROR: Line too long after substitution in IRP block")) << run.err;
    }
  }
}

TEST(ReptCapacity, ALineTooLongAfterSubstitutionIsRefused) {
  std::string item(45, 'x');
  TRunResult run =
      AssembleBody("        IRP     &v, " + item + ", 1\n        DATA    &v+&v ; twice\n" +
                   "        ENDM\n        END\n");
  EXPECT_EQ(Plain(run.err),
            "(prog.asm) 4: ERROR: Line too long after substitution in IRP block (max. of 99 "
            "characters).\n");
  EXPECT_TRUE(Has(run.lst, "  -           DATA    &v+&v ; twice\n")) << run.lst;
  // The refused line takes no address, so the second item, 1+1, lands at 0000.
  EXPECT_TRUE(Has(run.lst, "0000  0002   ")) << run.lst;  // the second item still assembles
}

TEST(ReptBlock, ExpandsAMacroCallAtEveryRepetition) {
  TRunResult run = AssembleBody(
      "PAIR    MACRO   &v\n        MOVLW   &v\n        MOVWF   8\n        ENDM\n"
      "        IRP     &x, 1, 2\n        PAIR    &x\n        CLRW\n        ENDM\n"
      "        END\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  // The IRP item reaches PAIR as its actual parameter, giving MOVLW 1 and then MOVLW 2. Comparing
  // the whole map also proves that no further words were produced.
  std::map<uint32_t, uint16_t> expected = {{0, 0x0C01}, {1, 0x0028}, {2, 0x0040},
                                           {3, 0x0C02}, {4, 0x0028}, {5, 0x0040}};
  EXPECT_EQ(ObjectWords(run.obj), expected);
}

// The bodies have no END line, and each leaves a construct open; name labels the failures.
struct EndOfInputCase {
  const char* name;
  std::string body;
};

TEST(EndOfInput, EveryReaderStopsWhereTheInputEnds) {
  const EndOfInputCase cases[] = {
      {"definition", "OPEN    MACRO\n        NOP\n"},
      {"false branch",
       "SKIP    MACRO\n        IF a = b\n        NOP\n        ENDM\n        SKIP\n"},
      {"record", "REG     RECORD\nA       DATA\n"},
      {"enumeration", "COLORS  ENUM\nRED     = 1\n"},
      {"repeat block", "        REPT 2\n        NOP\n"},
  };
  for (const EndOfInputCase& c : cases) {
    TRunResult run = AssembleBody(c.body);
    EXPECT_EQ(run.rc, 1) << c.name;
    // Exactly one report is expected, so the reader that meets the end must not have it repeated
    // by the code that called it.
    EXPECT_EQ(Count(run.err, "Unexpected end of source: no END encountered"), 1) << c.name << "\n"
                                                                                 << run.err;
  }
}

TEST(Statistics, TheVerboseListingNamesTheMacros) {
  TRunResult run = AssembleBody(
      "        VERBOSE\nFIRST   MACRO\n        ENDM\nSECOND  MACRO\n        ENDM\n"
      "        FIRST\n        END\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  EXPECT_TRUE(Has(run.lst, "\nMacros:\n       FIRST        SECOND  ")) << run.lst;
  EXPECT_TRUE(Has(run.lst, "   2 Macros defined (2% capacity used)\n"));
  // An empty macro still stores its ENDM, hence two lines; 2 of 750 is below 1% and shows as 0%.
  EXPECT_TRUE(Has(run.lst, "   2 Macro definition source lines (0% capacity used)\n"));
  EXPECT_TRUE(Has(run.lst, "   1 Macro calls\n"));
}

}  // namespace
