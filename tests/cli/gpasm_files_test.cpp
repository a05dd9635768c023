// Programs in the gpasm syntax as files on disk: where their include files
// are found (as gpasm finds them), and the processor named on the command
// line winning over the source's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picmac_fixture.h"

namespace {

using namespace picmac_cli;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(PicmacTest, GpasmIncludeFilesAreLookedForWhereGpasmLooks) {
  fs::create_directory(work / "sub");
  WriteFile(work / "sub" / "more.inc", "VALUE\tequ\t0x2A\n");
  const std::string program =
      "\tlist\tp=16f84a\n"
      "\t#include <P16F84A.INC>\n"  // picmac's header, its name in lower case
      "\t#include \"sub/defs.inc\"\n"
      "\tmovlw\tVALUE\n"
      "\tmovwf\tPORTB\n"
      "\tend\n";
  WriteFile(work / "main.asm", program);

  // From the current directory: found, with gpasm's warning on the line.
  WriteFile(work / "sub" / "defs.inc", "\tinclude \"sub/more.inc\"\n");
  Outcome found = Picmac({"--syntax=gpasm", "main.asm"});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_TRUE(
      Has(found.err, "main.asm:2: warning: Include file \"P16F84A.INC\" found in lower case"))
      << found.err;
  EXPECT_EQ(ReadFile(work / "main.hex"), ":020000040000FA\n:040000002A3086001C\n:00000001FF\n");

  // Not beside the file that includes it, as gpasm does not look there:
  // refused on the line of the INCLUDE.
  WriteFile(work / "sub" / "defs.inc", "\tinclude \"more.inc\"\n");
  Outcome beside = Picmac({"--syntax=gpasm", "main.asm"});
  EXPECT_EQ(beside.status, 1);
  EXPECT_TRUE(Has(beside.err, "sub/defs.inc:1: error: Include file \"more.inc\" not found [105]"))
      << beside.err;

  // The include path finds it.
  Outcome path = Picmac({"--syntax=gpasm", "-I", "sub", "main.asm"});
  EXPECT_EQ(path.status, 0) << path.err;
}

TEST_F(PicmacTest, GpasmProcessorOnTheCommandLineWinsWithGpasmsWarning) {
  // However the source spells its processor, -p wins: the 14-bit MOVLW.
  for (const char* selection :
       {"\tlist\tp=16c54", "\tLIST\tP=PIC16C54", "\tprocessor\t16c54", "\tPROCESSOR\tp16c54"}) {
    WriteFile(work / "sp.asm", std::string(selection) + "\n\tmovlw\t10\n\tend\n");
    Outcome run = Picmac({"--syntax=gpasm", "-p", "16C71", "sp.asm"});
    EXPECT_EQ(run.status, 0) << selection << "\n" << run.err;
    // The column where the message knows it (PROCESSOR's operand).
    const bool column = std::string(selection).find("rocessor") != std::string::npos ||
                        std::string(selection).find("ROCESSOR") != std::string::npos;
    EXPECT_TRUE(Has(run.err, std::string("sp.asm:1:") + (column ? "12:" : "") +
                                 " warning: Processor superseded by the command line [215]"))
        << selection << "\n"
        << run.err;
    EXPECT_EQ(ReadFile(work / "sp.hex"), ":020000040000FA\n:020000001030BE\n:00000001FF\n")
        << selection;
  }
}

// NOLIST leaves the statements after it out of the listing up to a LIST,
// as the processor header does with its names; what they raise is still
// reported.
TEST_F(PicmacTest, GpasmNolistLeavesStatementsOutOfTheListing) {
  WriteFile(work / "n.asm",
            "\tlist\tp=16f84a\n"
            "\t#include <p16f84a.inc>\n"
            "\tnolist\n"
            "\tmovlw\t0x11\n"
            "\tmovlw\t0x1FF\n"
            "\tlist\n"
            "\tmovlw\t0x22\n"
            "\tend\n");
  Outcome run = Picmac({"--syntax=gpasm", "n.asm"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.err, "n.asm:5:8: warning: Argument out of range")) << run.err;
  const std::string whole = ReadFile(work / "n.lst");
  // The statements, before the symbol table (which names the header's too).
  const std::string listing = whole.substr(0, whole.find("SYMBOL TABLE"));
  EXPECT_TRUE(Has(listing, "movlw   0x22")) << listing;
  EXPECT_FALSE(Has(listing, "movlw   0x11")) << listing;
  EXPECT_FALSE(Has(listing, "INDF")) << listing;
  EXPECT_EQ(ReadFile(work / "n.hex"), ":020000040000FA\n:060000001130FF30223038\n:00000001FF\n");
}

// The listing's symbol table names this syntax's macros, without a value,
// among its symbols.
TEST_F(PicmacTest, GpasmListingNamesItsMacros) {
  WriteFile(work / "m.asm",
            "\tlist\tp=16f84a\n"
            "two\tmacro\n\tnop\n\tnop\n\tendm\n"
            "one\tmacro\tx\n\tmovlw\tx\n\tendm\n"
            "\ttwo\n\tone\t1\n\tone\t2\n\tend\n");
  Outcome run = Picmac({"--syntax=gpasm", "m.asm"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string listing = ReadFile(work / "m.lst");
  for (const char* line :
       {"\none                               \n", "\ntwo                               \n"})
    EXPECT_TRUE(Has(listing, line)) << line << "in\n" << listing;
}

}  // namespace
