// The object file formats (--format): each read back by srec_cat (and the
// INHX8M and INHX32 files decoded by gpdasm), held against gpasm's output of
// the same program in the same format, and the PARALLAX record at the same
// words in each.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using picmac_oracle::RunTool;
using picmac_test::ObjectWords;
using picmac_test::ReadFile;
using picmac_test::RequireTool;
using picmac_test::TempDir;
using picmac_test::WriteFile;

using TImage = std::map<uint32_t, uint16_t>;  // words by word address

// One body both assemblers read alike (hexadecimal numbers written with
// 0x), with several runs of words.
struct TProgram {
  const char* name;
  const char* picmacProcessor;
  const char* gpasmProcessor;
  const char* body;
};

const TProgram kPrograms[] = {
    {"pic16c54", "16C54", "p16c54",
     "        ORG     0x0000\n"
     "START   MOVLW   0x01\n"
     "        MOVWF   0x0C\n"
     "        GOTO    START\n"
     "        ORG     0x0100\n"
     "        RETLW   0xA5\n"
     "        ORG     0x01FF\n"
     "        GOTO    START\n"
     "        END\n"},
    {"pic17c42", "17C42", "p17c42",
     "        ORG     0x0000\n"
     "START   MOVLW   0xA5\n"
     "        MOVWF   0x20\n"
     "        GOTO    START\n"
     "        ORG     0x0400\n"
     "        RETLW   0x5A\n"
     "        END\n"},
};

const char* const kFormats[] = {"inhx8m", "inhx8s", "inhx16", "inhx32"};

class Formats : public ::testing::Test {
 protected:
  // The picmac binary's output of `body`, in `format`, named `base`.*.
  void Assemble(const std::string& source, const char* processor, const char* format,
                const std::string& base) {
    WriteFile(dir.File(base + ".asm"), source);
    auto run = RunTool({PICMAC_PATH, "-q", "-p", processor, "--format", format, "-o", base + ".hex",
                        base + ".asm"},
                       dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }

  // The words of Intel HEX files as srec_cat reads them (`args` names the
  // files with their formats), through its INHX8M output.
  TImage ReadBySrecCat(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {srecCat};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"-o", "-", "-intel"});
    auto run = RunTool(argv, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return ObjectWords(run.output);
  }

  // The words of picmac's or gpasm's file(s) `base`.* in `format`.
  TImage Image(const std::string& base, const std::string& format) {
    if (format == "inhx8s")
      return ReadBySrecCat({base + ".hxl", "-intel", "-unsplit", "2", "0", base + ".hxh", "-intel",
                            "-unsplit", "2", "1"});
    return ReadBySrecCat({base + ".hex", format == "inhx16" ? "-INtel_HeX_16" : "-intel"});
  }

  bool ToolsPresent() {
    srecCat = RequireTool("srec_cat");
    if (srecCat.empty()) return false;
    gpasm = RequireTool("gpasm");
    if (gpasm.empty()) return false;
    gpdasm = RequireTool("gpdasm");
    return !gpdasm.empty();
  }

  TempDir dir;
  std::string srecCat, gpasm, gpdasm;
};

// gpasm's INHX8S file as gpasm means it: a record at byte address A holds
// the words from A / 2 on, one byte each.  (Its addresses are byte
// addresses of the whole program, which srec_cat's -unsplit, and picmac,
// take as word addresses: see the note on INHX8S.)
TImage GpasmSplitImage(const std::string& low, const std::string& high) {
  TImage image;
  for (int half = 0; half < 2; ++half) {
    std::istringstream in(half == 0 ? low : high);
    for (std::string line; std::getline(in, line);) {
      if (line.size() < 11 || line[0] != ':' || line.substr(7, 2) != "00") continue;
      uint32_t count = std::stoul(line.substr(1, 2), nullptr, 16);
      uint32_t address = std::stoul(line.substr(3, 4), nullptr, 16);
      for (uint32_t i = 0; i < count; ++i) {
        uint16_t byte = static_cast<uint16_t>(std::stoul(line.substr(9 + 2 * i, 2), nullptr, 16));
        uint16_t& word = image[address / 2 + i];
        word =
            static_cast<uint16_t>(half == 0 ? (word & 0xFF00) | byte : (word & 0xFF) | byte << 8);
      }
    }
  }
  return image;
}

TEST_F(Formats, EveryFormatHoldsTheWordsGpasmWrites) {
  if (!ToolsPresent()) return;
  for (const TProgram& program : kPrograms) {
    SCOPED_TRACE(program.name);
    std::string base = std::string("p_") + program.name;
    Assemble(program.body, program.picmacProcessor, "inhx8m", base + "_reference");
    TImage reference = Image(base + "_reference", "inhx8m");
    ASSERT_FALSE(reference.empty());
    for (const char* format : kFormats) {
      SCOPED_TRACE(format);
      std::string ours = base + "_" + format;
      Assemble(program.body, program.picmacProcessor, format, ours);
      std::string theirs = std::string("g_") + program.name + "_" + format;
      WriteFile(dir.File(theirs + ".asm"), program.body);
      auto run = RunTool({gpasm, "-p", program.gpasmProcessor, "-a", format, "-o", theirs + ".hex",
                          theirs + ".asm"},
                         dir.Path());
      ASSERT_EQ(run.exitCode, 0) << run.output;

      // srec_cat reads picmac's file as the same program in every format.
      EXPECT_EQ(Image(ours, format), reference);
      if (std::string(format) == "inhx8s") {
        EXPECT_EQ(GpasmSplitImage(ReadFile(dir.File(theirs + ".hxl")),
                                  ReadFile(dir.File(theirs + ".hxh"))),
                  reference);
        continue;
      }
      EXPECT_EQ(Image(theirs, format), reference);
      if (std::string(format) == "inhx16") continue;
      // gpdasm decodes INHX8M and INHX32 alike for both.
      auto decodedOurs = RunTool({gpdasm, "-p", program.gpasmProcessor, ours + ".hex"}, dir.Path());
      auto decodedTheirs =
          RunTool({gpdasm, "-p", program.gpasmProcessor, theirs + ".hex"}, dir.Path());
      EXPECT_EQ(decodedOurs.exitCode, 0) << decodedOurs.output;
      EXPECT_EQ(decodedOurs.output, decodedTheirs.output);
    }
  }
}

TEST_F(Formats, TheParallaxRecordCoversTheSameWordsInEveryFormat) {
  if (!ToolsPresent()) return;
  const std::string source =
      "        DEVICE  P16C57\n"
      "        PARALLAX XT_OSC,WDT_OFF,PROTECT_OFF\n"
      "        NOP\n"
      "        END\n";
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    std::string base = std::string("x_") + format;
    WriteFile(dir.File(base + ".asm"), source);
    auto run = RunTool({PICMAC_PATH, "-q", "--format", format, base + ".asm"}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string object = std::string(format) == "inhx8s" ? "" : base + ".OBJ";
    TImage image =
        std::string(format) == "inhx8s"
            ? ReadBySrecCat({base + ".hxl", "-intel", "-unsplit", "2", "0", base + ".hxh", "-intel",
                             "-unsplit", "2", "1"})
            : ReadBySrecCat({object, std::string(format) == "inhx16" ? "-INtel_HeX_16" : "-intel"});
    ASSERT_EQ(image.size(), 4u);
    EXPECT_EQ(image.at(0), 0x0000);
    EXPECT_EQ(image.at(0xFFD), 0x0000);
    EXPECT_EQ(image.at(0xFFE), 0xFFFF);
    // The fuse byte over the processor kind (3, the PIC16C57).
    EXPECT_EQ(image.at(0xFFF) & 0xFF, 3);
  }
  // And the fuse byte is the same in all of them.
  std::vector<uint16_t> configs;
  for (const char* format : {"inhx8m", "inhx32"}) {
    TImage image = ObjectWords(ReadFile(dir.File(std::string("x_") + format + ".OBJ")));
    configs.push_back(image.at(0xFFF));
  }
  EXPECT_EQ(configs[0], configs[1]);
}

TEST_F(Formats, EachFileEndsWithTheEndRecordAndSumsToZero) {
  if (!ToolsPresent()) return;
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    std::string base = std::string("s_") + format;
    Assemble(kPrograms[0].body, kPrograms[0].picmacProcessor, format, base);
    std::vector<std::string> files = std::string(format) == "inhx8s"
                                         ? std::vector<std::string>{base + ".hxl", base + ".hxh"}
                                         : std::vector<std::string>{base + ".hex"};
    for (const std::string& file : files) {
      std::string text = ReadFile(dir.File(file));
      EXPECT_TRUE(text.ends_with(":00000001FF\n")) << file;
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) {
        unsigned sum = 0;
        for (size_t i = 1; i + 1 < line.size(); i += 2)
          sum += std::stoul(line.substr(i, 2), nullptr, 16);
        EXPECT_EQ(sum & 0xFF, 0u) << file << ": " << line;
      }
    }
  }
}

}  // namespace

// In the gpasm syntax the object file is gpasm's, byte for byte, in every
// format and by default: the words sorted by address (here written out of
// order), records cut at gpasm's boundaries, the configuration word and the
// data EEPROM in their own records, an extended linear address record where
// the upper half of the byte address changes, and DOS line ends with -n.
TEST_F(Formats, TheGpasmSyntaxWritesTheFileGpasmWrites) {
  if (!ToolsPresent()) return;
  const std::string midrange =
      "\tlist\tp=16f84a\n"
      "\t__config\t0x3FF1\n"
      "\torg\t0x48\n"
      "\tfill\t0x3FFF, 4\n"
      "\torg\t3\n"
      "\tfill\t0x3001, 40\n"
      "\torg\t0x50\n"
      "\tnop\n"
      "\torg\t0x2100\n"
      "\tde\t1, 2, 3\n"
      "\tend\n";
  const std::string high =
      "\tlist\tp=17c42\n"
      "\t__config\t0xFFFF\n"
      "\torg\t0x7F0\n"
      "\tfill\t0x1234, 0x10\n"
      "\torg\t0\n"
      "\tgoto\t0x20\n"
      "\tend\n";
  struct TCase {
    const char* name;
    const std::string& source;
    std::vector<std::string> options;  // the same for both assemblers
  };
  const TCase cases[] = {
      {"default", midrange, {}},
      {"inhx8m", midrange, {"-a", "inhx8m"}},
      {"inhx16", midrange, {"-a", "inhx16"}},
      {"inhx32", midrange, {"--hex-format", "inhx32"}},
      {"inhx8s", midrange, {"-a", "inhx8s"}},
      {"dos", midrange, {"-n"}},
      {"upper_half", high, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* who : {"ours", "theirs"}) {
      std::string base = std::string(who) + "_" + c.name;
      WriteFile(dir.File(base + ".asm"), c.source);
      std::vector<std::string> argv = {who == std::string("ours") ? PICMAC_PATH : gpasm.c_str()};
      if (who == std::string("ours")) argv.insert(argv.end(), {"-q", "--syntax=gpasm"});
      argv.insert(argv.end(), c.options.begin(), c.options.end());
      argv.push_back(base + ".asm");
      auto run = RunTool(argv, dir.Path());
      ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    for (const char* extension : {".hex", ".hxl", ".hxh"}) {
      const std::string ours = dir.File(std::string("ours_") + c.name + extension);
      const std::string theirs = dir.File(std::string("theirs_") + c.name + extension);
      EXPECT_EQ(picmac_test::FileExists(ours), picmac_test::FileExists(theirs)) << extension;
      EXPECT_EQ(ReadFile(ours), ReadFile(theirs)) << extension;
    }
  }
}
