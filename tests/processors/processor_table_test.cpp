// The table of processors: every row names definition files that lie beside
// the library and agree with it, every lookup finds the row it should, and
// each row's memory facts (program memory, configuration word, ID
// locations, data EEPROM) are what gpasm knows of the processor.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asmlib/processors.h"
#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"
#include "symbols/symbol_table.h"

namespace {

using asmlib::Processors;
using asmlib::TProcessorInfo;

// A register of the processor's own symbol file; GPIO and EEDATA are only
// in the files of the PIC12C5xx/12F5xx and of the PIC16C8x, so an assembled
// CLRF shows that DEVICE loaded that file.
std::string ProbeRegister(const TProcessorInfo& p) {
  const std::string name = p.symbols;
  if (name == "pic12c5xx.pds" || name == "pic12f5xx.pds") return "GPIO";
  if (name == "pic16c8x.pds") return "EEDATA";
  // The enhanced 14-bit core has two file select registers.
  if (p.enhanced && p.wordBits == 14) return "FSR0L";
  return "FSR";
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(ProcessorTable, RowsNameDefinitionFilesThatAgreeWithThem) {
  const std::string dir = asmlib::TSymbolTable::LibraryDirectory();
  ASSERT_FALSE(Processors().empty());
  for (const TProcessorInfo& p : Processors()) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(picmac_test::FileExists(dir + p.mnemonics)) << dir + p.mnemonics;
    EXPECT_TRUE(picmac_test::FileExists(dir + p.symbols)) << dir + p.symbols;
    // The mnemonic file's first word is the word size.
    std::istringstream mnemonics(picmac_test::ReadFile(dir + p.mnemonics));
    int wordBits = 0;
    mnemonics >> wordBits;
    EXPECT_EQ(wordBits, p.wordBits);
    EXPECT_GT(p.programWords, 0);
  }
}

TEST(ProcessorTable, EveryLookupFindsItsOwnRow) {
  std::set<std::string> names, devices;
  for (const TProcessorInfo& p : Processors()) {
    SCOPED_TRACE(p.name);
    int16_t kind = asmlib::KindOf(p);
    EXPECT_EQ(&Processors()[static_cast<size_t>(kind)], &p);
    EXPECT_TRUE(names.insert(p.name).second) << "name twice";
    EXPECT_EQ(asmlib::FindProcessorByName(p.name), &p);
    EXPECT_EQ(asmlib::FindProcessorByName(Lower(p.name)), &p);
    // The processor's own code stands for it, and no earlier row claims it.
    int16_t code = asmlib::HostCodeOf(p);
    EXPECT_GT(code, 0);
    EXPECT_EQ(asmlib::FindProcessorByHostCode(code), &p);
    if (p.device[0] != '\0') {
      EXPECT_TRUE(devices.insert(p.device).second) << "DEVICE name twice";
      EXPECT_EQ(asmlib::FindProcessorByDevice(Lower(p.device)), &p);
    }
  }
  EXPECT_EQ(asmlib::FindProcessorByName(""), nullptr);
  EXPECT_EQ(asmlib::FindProcessorByDevice(""), nullptr);
  EXPECT_EQ(asmlib::FindProcessorByHostCode(0), nullptr);
  EXPECT_EQ(asmlib::FindProcessorByHostCode(-1), nullptr);
}

// Every processor but the PIC17C42 is named by DEVICE, in any case, and
// brings its own names; DEVICE P17C42 is an unknown device.
TEST(ProcessorTable, DeviceSelectsEveryProcessorItNames) {
  for (const TProcessorInfo& p : Processors()) {
    SCOPED_TRACE(p.name);
    picmac_test::TRunOptions options;
    options.code = 0;
    const std::string device = p.device[0] != '\0' ? Lower(p.device) : "p" + Lower(p.name);
    picmac_test::TRunResult run = picmac_test::Assemble(
        "        DEVICE  " + device + "\n        CLRF    " + ProbeRegister(p) + "\n        END\n",
        options);
    if (p.device[0] == '\0') {
      EXPECT_NE(run.err.find("Unknown device type"), std::string::npos) << run.err;
      continue;
    }
    EXPECT_EQ(run.rc, 0) << run.err;
    EXPECT_EQ(run.err, "");
  }
}

// gpasm's warning for an address beyond the program memory.
bool BeyondProgramMemory(const std::string& output) {
  return output.find("Warning[220]") != std::string::npos;
}

TEST(ProcessorTable, MemoryFactsAgreeWithGpasm) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  int checked = 0;
  for (const TProcessorInfo& p : Processors()) {
    // A PIC18 counts bytes and has configuration bytes: tests/gpasm_syntax
    // holds its facts against gpasm.
    if (p.accessSplit != 0) continue;
    SCOPED_TRACE(p.name);
    picmac_test::TempDir dir;
    // gpasm's output for BODY, and the words of its object file.
    std::map<uint32_t, uint16_t> words;
    auto assemble = [&](const std::string& body) {
      picmac_test::WriteFile(dir.File("t.asm"),
                             "\tlist p=" + std::string(p.gpasm) + "\n" + body + "\tend\n");
      picmac_oracle::TToolResult run = picmac_oracle::RunTool({gpasm, "t.asm"}, dir.Path());
      words = picmac_test::ObjectWords(picmac_test::ReadFile(dir.File("t.hex")));
      return run;
    };
    auto org = [](int address) {
      std::ostringstream text;
      text << "\torg 0x" << std::hex << address << "\n";
      return text.str();
    };
    // gpasm keeps code off the calibration word of a 14-bit part (its bad
    // ROM starts there).
    const int lastCode = p.programWords - (p.osccal && p.wordBits == 14 ? 2 : 1);
    picmac_oracle::TToolResult inside = assemble("\t__config 0x5\n" + org(lastCode) + "\tnop\n");
    if (inside.output.find("Unknown processor") != std::string::npos) continue;
    ASSERT_EQ(inside.exitCode, 0) << inside.output;
    EXPECT_FALSE(BeyondProgramMemory(inside.output)) << inside.output;
    EXPECT_EQ(words.count(static_cast<uint32_t>(p.configAddress)), 1u);
    EXPECT_EQ(words[static_cast<uint32_t>(p.configAddress)], 5);
    EXPECT_TRUE(BeyondProgramMemory(assemble(org(p.programWords) + "\tnop\n").output));
    // The last RAM address, with gpasm's header (whose __MAXRAM gpasm's own
    // data contradicts for the 16C84): a register there is below it, the
    // next one is beyond it (gpasm's "> MAXRAM", beside its warnings of bad
    // RAM).
    auto ramWarning = [&](int address) {
      std::ostringstream text;
      text << "\tinclude \"" << asmlib::HeaderFileOf(p) << "\"\n\tmovwf 0x" << std::hex << address
           << "\n";
      return assemble(text.str()).output.find("> MAXRAM") != std::string::npos;
    };
    EXPECT_FALSE(ramWarning(p.maxRam)) << "maxRam";
    EXPECT_TRUE(ramWarning(p.maxRam + 1)) << "maxRam";
    if (p.idAddress != 0) {
      assemble("\t__idlocs 0x1234\n");
      for (uint16_t i = 0; i < 4; ++i) EXPECT_EQ(words[p.idAddress + i], i + 1) << "ID word " << i;
    }
    if (p.eepromBytes != 0) {
      assemble(org(p.eepromAddress) + "\tde 5\n");
      EXPECT_EQ(words[static_cast<uint32_t>(p.eepromAddress)], 5);
      const int end = p.eepromAddress + p.eepromBytes;
      // The flash data memory of the 12-bit parts lies beyond what gpasm
      // counts as program memory: it warns of all of it.
      // gpasm's own description of the PIC16LF18313 and 16LF18323 ends their
      // memory at the program memory, and it warns of their EEPROM too.
      const std::string name = p.name;
      if (p.wordBits == 14 && name != "16LF18313" && name != "16LF18323") {
        EXPECT_FALSE(BeyondProgramMemory(assemble(org(end - 1) + "\tde 5\n").output));
      }
      EXPECT_TRUE(BeyondProgramMemory(assemble(org(end) + "\tde 5\n").output));
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

// Every processor gpasm lists for the 12-bit, enhanced 12-bit and 14-bit
// cores, its two generic names aside, is one --list-processors names.
TEST(ProcessorTable, ListsEveryTwelveAndFourteenBitPartOfGpasm) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  picmac_test::TempDir dir;
  std::set<std::string> ours;
  {
    picmac_oracle::TToolResult listed =
        picmac_oracle::RunTool({PICMAC_PATH, "--list-processors"}, dir.Path());
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    std::istringstream lines(listed.output);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string name;
      if (words >> name) ours.insert(name);
    }
  }
  int theirs = 0;
  std::string missing;
  for (const char* core : {"-l12c", "-l12e", "-l14c"}) {
    picmac_oracle::TToolResult listed = picmac_oracle::RunTool({gpasm, core}, dir.Path());
    std::istringstream words(listed.output);
    for (std::string name; words >> name;) {
      if (name == "p16c5x" || name == "p16cxx") continue;
      ++theirs;
      // gpasm's p16f628a is picmac's 16F628A; hcs1365 stays as it is.
      if (name.size() > 1 && name[0] == 'p' && std::isdigit(static_cast<unsigned char>(name[1])))
        name.erase(0, 1);
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (!ours.count(name)) missing += " " + name;
    }
  }
  EXPECT_GT(theirs, 200);
  EXPECT_EQ(missing, "") << "processors gpasm knows that --list-processors does not name";
}

}  // namespace
