// picmac's object files beside gpasm's for the same programs in the gpasm
// syntax, byte for byte in every format: words standing apart, runs of
// words that gpasm packs 16 bytes a record, data EEPROM and the
// configuration word in address order, the 16-bit core; INHX8S in its two
// files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

// Words alone at 0, 2 and 0x3FE, and the configuration word.
const char kApart[] =
    "\tlist\tp=16f84a\n"
    "\torg\t0\n"
    "\tmovlw\t1\n"
    "\torg\t2\n"
    "\tgoto\t$\n"
    "\torg\t0x3FE\n"
    "\tretlw\t0x7F\n"
    "\t__config 0x3FF1\n"
    "\tend\n";

// Runs of words, data EEPROM and the configuration word; and runs on the
// 16-bit core.
const char kRuns[] =
    "\tlist\tp=16f84a\n"
    "\tmovlw\t1\n"
    "\tgoto\t$\n"
    "\torg\t0x10\n"
    "\tdw\t0x1234, 0x2345, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n"
    "\torg\t0x2100\n"
    "\tde\t1, 2, 3\n"
    "\t__config 0x3FF1\n"
    "\tend\n";
const char kHigh[] =
    "\tlist\tp=17c42\n"
    "\tmovlw\t1\n"
    "\torg\t0x7FE\n"
    "\tmovlw\t2\n"
    "\tmovlw\t3\n"
    "\tend\n";

struct TObjectFiles {
  std::string gpasm, picmac;
};

// The object files of both assemblers for `source` in `format`: the .hex
// file, or for INHX8S the .hxl and .hxh files one after the other.
TObjectFiles Assemble(const std::string& gpasm, const std::string& source,
                      const std::string& format) {
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.asm"), source);
  auto theirs = picmac_env::RunProgram(
      picmac_env::Program({gpasm, "-q", "-a", format, "-o", "gpasm.hex", "prog.asm"}, dir.Path()));
  EXPECT_EQ(theirs.status, 0) << format << "\n" << theirs.out << theirs.err;
  auto ours = picmac_env::RunProgram(picmac_env::Program(
      {PICMAC_BINARY, "-q", "--syntax=gpasm", "--format", format, "-o", "picmac.hex", "prog.asm"},
      dir.Path()));
  EXPECT_EQ(ours.status, 0) << format << "\n" << ours.err;
  TObjectFiles files;
  for (const char* ext : format == "inhx8s" ? std::vector<const char*>{".hxl", ".hxh"}
                                            : std::vector<const char*>{".hex"}) {
    files.gpasm += picmac_test::ReadFile(dir.File(std::string("gpasm") + ext));
    files.picmac += picmac_test::ReadFile(dir.File(std::string("picmac") + ext));
  }
  return files;
}

TEST(ObjectFormatsAgainstGpasm, EveryFormatIsGpasmsByteForByte) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  for (const char* source : {kApart, kRuns, kHigh}) {
    for (const char* format : {"inhx8m", "inhx32", "inhx16", "inhx8s"}) {
      const TObjectFiles files = Assemble(gpasm, source, format);
      ASSERT_FALSE(files.gpasm.empty()) << format << " of\n" << source;
      EXPECT_EQ(files.picmac, files.gpasm) << format << " of\n" << source;
      if (std::string(format) == "inhx32") {
        EXPECT_TRUE(files.picmac.starts_with(":020000040000FA\n")) << files.picmac;
      }
    }
  }
}

}  // namespace
