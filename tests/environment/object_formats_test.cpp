// picmac's object files beside gpasm's for the same program in the gpasm
// syntax.  Where the formats are meant to be equal today they are equal byte
// for byte: a program whose words stand apart (one record each in both
// assemblers), its configuration word last, in INHX8M, INHX32 and INHX16.
// A program of consecutive words, which gpasm packs up to 16 bytes a record
// and picmac writes a record per word, holds the same bytes at the same
// addresses in records of the same layout, and INHX32 begins with the
// extended linear address record.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "annotations.h"
#include "ihex.h"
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

struct TBoth {
  std::string gpasm, picmac;
};

// The object files of both assemblers for `source` in `format`.
TBoth Assemble(const std::string& gpasm, const std::string& source, const std::string& format) {
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.asm"), source);
  TBoth both;
  auto theirs = picmac_env::RunProgram(
      picmac_env::Program({gpasm, "-q", "-a", format, "-o", "gpasm.hex", "prog.asm"}, dir.Path()));
  EXPECT_EQ(theirs.status, 0) << format << "\n" << theirs.out << theirs.err;
  auto ours = picmac_env::RunProgram(picmac_env::Program(
      {PICMAC_BINARY, "-q", "--syntax=gpasm", "--format", format, "-o", "picmac.hex", "prog.asm"},
      dir.Path()));
  EXPECT_EQ(ours.status, 0) << format << "\n" << ours.err;
  both.gpasm = picmac_test::ReadFile(dir.File("gpasm.hex"));
  both.picmac = picmac_test::ReadFile(dir.File("picmac.hex"));
  return both;
}

const char* const kFormats[] = {"inhx8m", "inhx32", "inhx16"};

TEST(ObjectFormatsAgainstGpasm, WordsApartAreEqualByteForByte) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  for (const char* format : kFormats) {
    const TBoth both = Assemble(gpasm, kApart, format);
    ASSERT_FALSE(both.gpasm.empty()) << format;
    EXPECT_EQ(both.picmac, both.gpasm) << format;
  }
}

// Every line a record: upper-case hex digits, the count matching the data,
// the checksum right, a line feed alone at its end; the end record last.
void ExpectRecordLayout(const std::string& hex, const std::string& what) {
  static const std::regex kRecord(
      ":([0-9A-F]{2})([0-9A-F]{4})(0[0-5])((?:[0-9A-F]{2})*)([0-9A-F]{2})");
  ASSERT_FALSE(hex.empty()) << what;
  EXPECT_EQ(hex.back(), '\n') << what;
  EXPECT_EQ(hex.find('\r'), std::string::npos) << what;
  EXPECT_TRUE(hex.ends_with(":00000001FF\n")) << what;
  for (const std::string& line : gpasm_oracle::SplitLines(hex)) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, kRecord)) << what << ": " << line;
    const std::string data = m[4];
    EXPECT_EQ(std::stoul(m[1], nullptr, 16) * 2, data.size()) << what << ": " << line;
    unsigned sum = 0;
    for (size_t i = 1; i < line.size(); i += 2) sum += std::stoul(line.substr(i, 2), nullptr, 16);
    EXPECT_EQ(sum & 0xFF, 0u) << what << ": checksum of " << line;
  }
}

TEST(ObjectFormatsAgainstGpasm, RunsOfWordsHoldTheSameBytesInRecordsOfTheSameLayout) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  for (const char* source : {kRuns, kHigh}) {
    for (const char* format : {"inhx8m", "inhx32"}) {
      const TBoth both = Assemble(gpasm, source, format);
      const std::string what = std::string(format) + " of\n" + source;
      ExpectRecordLayout(both.gpasm, what + " (gpasm)");
      ExpectRecordLayout(both.picmac, what);
      EXPECT_EQ(ihex::ParseText(both.picmac), ihex::ParseText(both.gpasm)) << what;
      if (std::string(format) == "inhx32") {
        EXPECT_TRUE(both.picmac.starts_with(":020000040000FA\n")) << both.picmac;
      }
      // The extended linear address records, in the order they come.
      static const std::regex kExtended(":02000004[0-9A-F]{6}");
      std::vector<std::string> ours, theirs;
      for (std::sregex_iterator it(both.picmac.begin(), both.picmac.end(), kExtended), end;
           it != end; ++it)
        ours.push_back(it->str());
      for (std::sregex_iterator it(both.gpasm.begin(), both.gpasm.end(), kExtended), end; it != end;
           ++it)
        theirs.push_back(it->str());
      EXPECT_EQ(ours, theirs) << what;
    }
  }
}

}  // namespace
