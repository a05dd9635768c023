// A PIC18 program's object file against gpasm's, byte for byte: the
// configuration bytes at 0x300000, the ID bytes at 0x200000, the data
// EEPROM at 0xF00000 and their extended linear addresses, bytes that are
// not whole words; and a format that cannot hold those addresses refused
// by both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

struct TProgram {
  const char* name;
  const char* body;  // after LIST and the header's INCLUDE
  const char* processor = "18f452";
  bool inhx16 = true;  // compared in INHX16 too
};

const TProgram kPrograms[] = {
    {"settings", "\tconfig\tOSC=HS, WDT=OFF\n\tconfig\tLVP=OFF\n\tnop\n"},
    {"settings of a part with CONFIG1L",
     "\tconfig\tPLLDIV=5, CPUDIV=OSC1_PLL2, USBDIV=2, FOSC=HSPLL_HS\n\tconfig\tWDT=OFF\n\tnop\n",
     "18f4550"},
    {"a word of __CONFIG", "\t__config\t_CONFIG2H, _WDT_OFF_2H\n\tnop\n"},
    // Without an address: the configuration area's first pair, here the
    // last word of program memory (which gpasm's INHX16 writes as bytes).
    {"__CONFIG without an address", "\t__config\t0x1234\n\tnop\n", "18f45j10", false},
    {"ID bytes", "\t__idlocs\t_IDLOC0, 0x12\n\t__idlocs\t_IDLOC7, 0xFE\n"},
    {"EEPROM bytes", "\torg\t0xF00000\n\tde\t1, 2, 3\n\tdb\t4\n\tdw\t0x1234\n\tdata\t\"ab\"\n"},
    // Past the ID locations and the configuration bytes, bytes are padded
    // to a word again, and FILL's words follow each other.
    {"bytes between the areas",
     "\torg\t0x200006\n\tdb\t1, 2, 3\n\tdb\t4\n\torg\t0x200010\n\tdb\t5, 6, 7\n"
     "\tfill\t0x1234, 6\n\torg\t0x30000C\n\tdb\t1, 2, 3\n\tdb\t4\n"},
    {"program memory past 64 KiB", "\torg\t0x1FFF0\n\tgoto\t0x10000\n\tdb\t1, 2, 3\n", "18f4620"},
    {"everything at once",
     "\tconfig\tOSC=XT\n\t__idlocs\t_IDLOC1, 7\n\torg\t0\n\tgoto\tmain\n\torg\t0x18\nmain\tclrf\t"
     "LATB\n\tdb\t\"odd\"\n\torg\t0xF000FE\n\tde\t9, 8\n"},
};

const char* const kFormats[] = {"inhx32", "inhx8m", "inhx16"};

class Pic18Object : public ::testing::TestWithParam<TProgram> {};

TEST_P(Pic18Object, IsGpasmsByteForByte) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const TProgram& program = GetParam();
  const std::string source = std::string("\tlist\tp=") + program.processor + "\n\t#include <p" +
                             program.processor + ".inc>\n" + program.body + "\tend\n";
  for (const char* format : kFormats) {
    if (!program.inhx16 && std::string(format) == "inhx16") continue;
    SCOPED_TRACE(format);
    picmac_test::TempDir dir;
    picmac_test::WriteFile(dir.File("p.asm"), source);
    picmac_oracle::TToolResult theirs =
        picmac_oracle::RunTool({gpasm, "-a", format, "p.asm"}, dir.Path());
    const bool gpasmWrote = picmac_test::FileExists(dir.File("p.hex"));
    picmac_test::TRunOptions options;
    options.code = 0;
    options.name = "p.asm";
    const std::string chosen = format;
    options.setup = [&](picmac_test::TRecordingHost& host) {
      host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
      host.FileOptions().objectFormat = chosen == "inhx32"   ? asmlib::TObjectFormat::INHX32
                                        : chosen == "inhx8m" ? asmlib::TObjectFormat::INHX8M
                                                             : asmlib::TObjectFormat::INHX16;
    };
    picmac_test::TRunResult ours = picmac_test::Assemble(source, options);
    ASSERT_EQ(ours.objExists, gpasmWrote) << theirs.output << ours.err;
    if (!gpasmWrote) {
      // Refused: bytes beyond 0xFFFF need INHX32, as gpasm says.
      EXPECT_NE(theirs.output.find("Error[133]"), std::string::npos) << theirs.output;
      EXPECT_NE(ours.err.find("[133]"), std::string::npos) << ours.err;
      continue;
    }
    EXPECT_EQ(ours.obj, picmac_test::ReadFile(dir.File("p.hex"))) << ours.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Pic18Object, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<TProgram>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace

namespace {

// The extended instruction set: gpasm's words with -y, and without it an
// unknown opcode on each line, for both.
TEST(Pic18Extended, OnlyWithTheOption) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string source =
      "\tlist\tp=18f4550\n\taddfsr\t0, 3\n\taddfsr\t2, 0x3F\n\taddulnk\t5\n\tcallw\n\tpushl\t0x55\n"
      "\tsubfsr\t1, 7\n\tsubulnk\t9\n\tend\n";
  for (const bool extended : {true, false}) {
    SCOPED_TRACE(extended ? "-y" : "without -y");
    picmac_test::TempDir dir;
    picmac_test::WriteFile(dir.File("p.asm"), source);
    std::vector<std::string> argv = {gpasm, "p.asm"};
    if (extended) argv.insert(argv.begin() + 1, "-y");
    picmac_oracle::TToolResult theirs = picmac_oracle::RunTool(argv, dir.Path());
    picmac_test::TRunOptions options;
    options.code = 0;
    options.name = "p.asm";
    options.setup = [&](picmac_test::TRecordingHost& host) {
      host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
      host.GpasmCommandLine().extended = extended;
    };
    picmac_test::TRunResult ours = picmac_test::Assemble(source, options);
    ASSERT_EQ(ours.objExists, extended) << ours.err;
    ASSERT_EQ(picmac_test::FileExists(dir.File("p.hex")), extended) << theirs.output;
    if (extended) {
      EXPECT_EQ(ours.obj, picmac_test::ReadFile(dir.File("p.hex")));
      continue;
    }
    for (const char* line : {":2:", ":4:", ":5:", ":8:"}) {
      EXPECT_NE(theirs.output.find(std::string("p.asm") + line + "Error[181]"), std::string::npos)
          << theirs.output;
    }
    EXPECT_NE(ours.err.find("needs -y) [181]"), std::string::npos) << ours.err;
  }
}

// -y on a part without the extended set (no XINST setting) is gpasm's error
// 165 at the processor's selection; a part that has it assembles clean.
TEST(Pic18Extended, OnlyOnThePartsThatHaveIt) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  for (const char* part :
       {"18f452", "18c452", "18f1220", "18f4520", "18f4550", "18f45k22", "18f67j60", "18f1230"}) {
    SCOPED_TRACE(part);
    const std::string source =
        std::string("\tlist\tp=") + part + "\n\tpushl\t1\n\taddwf\t[2], F\n\tend\n";
    picmac_test::TempDir dir;
    picmac_test::WriteFile(dir.File("p.asm"), source);
    picmac_oracle::TToolResult theirs = picmac_oracle::RunTool({gpasm, "-y", "p.asm"}, dir.Path());
    const bool refused = theirs.output.find("p.asm:1:Error[165]") != std::string::npos;
    picmac_test::TRunOptions options;
    options.code = 0;
    options.name = "p.asm";
    options.setup = [](picmac_test::TRecordingHost& host) {
      host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
      host.GpasmCommandLine().extended = true;
    };
    picmac_test::TRunResult ours = picmac_test::Assemble(source, options);
    EXPECT_EQ(ours.err.find(") 1: ERROR: The PIC") != std::string::npos &&
                  ours.err.find("[165]") != std::string::npos,
              refused)
        << ours.err << theirs.output;
    EXPECT_EQ(ours.objExists, !refused) << ours.err;
    EXPECT_EQ(theirs.exitCode, refused ? 1 : 0) << theirs.output;
  }
}

}  // namespace
