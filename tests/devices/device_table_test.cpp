// The device table: every device file reads back and agrees with its row,
// the reader refuses what is not a fact, an unknown name gets the nearest
// known ones, the family headers give every member gputils' values, and a
// part of the table brings its registers to picmac's own syntax.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "asmlib/options.h"
#include "asmlib/processors.h"
#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"
#include "symbols/processor_device.h"

namespace {

using asmlib::Processors;
using asmlib::TDeviceFacts;
using asmlib::TProcessorInfo;

// The device file text that ReadsEveryKindOfFact parses, so its expectations must change along
// with it. What stands above the header line describes the part; below it come the names a header
// would define, where a bits line gives the owner of the bit lines after it.
constexpr const char* kDevice = R"(# a comment
name 16F628A
gpasm p16f628a
core 14
program 0x800
pages 1 0x800
banks 4 0x80 0x180
maxram 0x1FF
common 0x70 0x7F
badram 0x7-0x9 0xD
idlocs 0x2000 0x2003
eeprom 0x2100 0x217F
osccal 0x7FF
badrom 0x7FF 0x20FF
configword 0x2007 0x21FF 0xFFFF
setting 0x2007 FOSC 0x13 LP=0x0 XT=0x1 EXTRCCLK=0x13*
header
name W 0x0
register STATUS 0x3
bits STATUS
bit C 0
bit Z 2
config _CP_OFF 0x3FFF
)";

TEST(DeviceFile, ReadsEveryKindOfFact) {
  TDeviceFacts f;
  std::string error;
  ASSERT_TRUE(asmlib::ReadDeviceFacts(kDevice, true, f, error)) << error;
  EXPECT_EQ(f.name, "16F628A");
  EXPECT_EQ(f.gpasm, "p16f628a");
  EXPECT_EQ(f.core, "14");
  EXPECT_EQ(f.programWords, 0x800u);
  EXPECT_EQ(f.banks, 4);
  EXPECT_EQ(f.bankMask, 0x180u);
  EXPECT_EQ(f.maxRam, 0x1FFu);
  EXPECT_TRUE(f.hasCommon);
  EXPECT_EQ(f.commonLast, 0x7Fu);
  // The two items on the badram line become two ranges with inclusive ends. A lone address such as
  // 0xD is kept as a range that starts and ends on itself.
  ASSERT_EQ(f.badRam.size(), 2u);
  EXPECT_EQ(f.badRam[0], std::make_pair(0x7u, 0x9u));
  EXPECT_EQ(f.badRam[1], std::make_pair(0xDu, 0xDu));
  EXPECT_EQ(f.idFirst, 0x2000u);
  EXPECT_EQ(f.eepromLast, 0x217Fu);
  EXPECT_TRUE(f.hasOsccal && f.hasBadRom);
  ASSERT_EQ(f.configWords.size(), 1u);
  EXPECT_EQ(f.configWords[0].mask, 0x21FFu);
  // The file writes FOSC, so the lower-case query also checks that the lookup ignores case. The
  // pointer is asserted before it is used, as an unknown setting such as WDTE below gives null.
  const asmlib::TConfigSetting* fosc = f.FindSetting("fosc");
  ASSERT_NE(fosc, nullptr);
  EXPECT_EQ(fosc->mask, 0x13u);
  ASSERT_EQ(fosc->options.size(), 3u);
  EXPECT_EQ(fosc->options[1].name, "XT");
  EXPECT_EQ(fosc->options[1].value, 1u);
  // The star after EXTRCCLK=0x13 marks the default option and is not part of its value.
  EXPECT_TRUE(fosc->options[2].isDefault);
  EXPECT_EQ(f.FindSetting("WDTE"), nullptr);
  // W, STATUS, C, Z and _CP_OFF make five names; the bits line adds none, it only sets the owner.
  // Index 3 is therefore Z, bit 2 of STATUS.
  ASSERT_EQ(f.names.size(), 5u);
  EXPECT_EQ(f.names[3].owner, "STATUS");
  EXPECT_EQ(f.names[3].value, 2u);

  // Without the names, the reader stops at them.
  TDeviceFacts quick;
  // With false as its second argument the reader still notes that there is a header, but takes no
  // names from it. The setting is found because it stands above the header line.
  ASSERT_TRUE(asmlib::ReadDeviceFacts(kDevice, false, quick, error)) << error;
  EXPECT_TRUE(quick.hasHeader);
  EXPECT_TRUE(quick.names.empty());
  EXPECT_EQ(quick.settings.size(), 1u);
}

TEST(DeviceFile, RefusesWhatIsNotAFact) {
  struct Case {
    const char* line;
    const char* error;
  };
  // A missing number, a stray letter after the digits, a range that runs backwards and an option
  // without its name or its value get the same message. Only an unknown keyword gets the other
  // one.
  const Case cases[] = {
      {"program", "line 4: a fact without its numbers"},
      {"program 0x80G", "line 4: a fact without its numbers"},
      {"banks 4 0x80", "line 4: a fact without its numbers"},
      {"badram 0x9-0x7", "line 4: a fact without its numbers"},
      {"setting 0x2007 FOSC 0x3 XT", "line 4: a fact without its numbers"},
      {"setting 0x2007 FOSC 0x3 =1", "line 4: a fact without its numbers"},
      {"register STATUS", "line 4: a fact without its numbers"},
      {"frequency 4", "line 4: not a fact of a device file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TDeviceFacts f;
    std::string error;
    const std::string text =
        std::string("name X\ncore 14\nconfigword 0x2007 0x3FFF 0x3FFF\n") + c.line + "\n";
    EXPECT_FALSE(asmlib::ReadDeviceFacts(text, true, f, error));
    EXPECT_EQ(error, c.error);
  }
  TDeviceFacts f;
  std::string error;
  // This line is well formed by itself. What fails is the check of the whole text, so the message
  // carries no line number.
  EXPECT_FALSE(asmlib::ReadDeviceFacts("name X\n", true, f, error));
  EXPECT_EQ(error, "no name or no configuration word");
}

// The file is named after the gpasm name of the row, not its picmac name. Nothing is put between
// the directory and "devices/", so HeaderDirectory must end in a separator.
std::string DeviceFileOf(const TProcessorInfo& p) {
  return asmlib::HeaderDirectory() + "devices/" + p.gpasm + ".dev";
}

// The two outputs of the import, the rows and the device files, tell the
// same story; the library reads each file beside it.
TEST(DeviceTable, EveryRowAgreesWithItsDeviceFile) {
  int rows = 0;
  for (const TProcessorInfo& p : Processors()) {
    // Rows that do not come from the table are skipped and not counted, so the lower bound on rows
    // at the end fails if the loop compared little or nothing.
    if (!p.fromTable) continue;
    SCOPED_TRACE(p.name);
    ++rows;
    TDeviceFacts f;
    std::string error;
    ASSERT_TRUE(picmac_test::FileExists(DeviceFileOf(p)));
    ASSERT_TRUE(asmlib::ReadDeviceFacts(picmac_test::ReadFile(DeviceFileOf(p)), true, f, error))
        << error;
    EXPECT_EQ(f.name, p.name);
    EXPECT_EQ(f.programWords, static_cast<uint32_t>(p.programWords));
    EXPECT_EQ(f.banks, p.banks);
    EXPECT_EQ(f.maxRam, static_cast<uint32_t>(p.maxRam));
    // Core 18 means 16-bit words, 14 and 14e mean 14-bit words, and what is left counts as 12-bit.
    // A new core name would fall into that last case unless it is added here.
    EXPECT_EQ(p.wordBits, f.core == "18" ? 16 : f.core == "14" || f.core == "14e" ? 14 : 12);
    EXPECT_EQ(p.enhanced, f.core == "12e" || f.core == "14e");
    ASSERT_FALSE(f.configWords.empty());
    EXPECT_EQ(f.configWords[0].address, static_cast<uint32_t>(p.configAddress));
    EXPECT_EQ(f.configWords.size(), static_cast<size_t>(p.configWords));
    // The row has no flag for missing ID locations or EEPROM; a zero stands for that. The EEPROM
    // size counts both ends: 0x2100 to 0x217F is 0x7F + 1 = 128 bytes.
    EXPECT_EQ(f.hasIdLocations ? f.idFirst : 0u, static_cast<uint32_t>(p.idAddress));
    EXPECT_EQ(f.hasEeprom ? f.eepromLast - f.eepromFirst + 1 : 0u,
              static_cast<uint32_t>(p.eepromBytes));
    EXPECT_EQ(f.hasCommon, p.commonLast != 0);
    // Every setting's options lie inside its mask, the mask inside its word.
    for (const asmlib::TConfigSetting& s : f.settings) {
      // Starting from zero makes a setting whose address matches no configuration word fail as
      // well, since then each bit of its mask lies outside.
      uint32_t wordMask = 0;
      for (const asmlib::TConfigWord& w : f.configWords)
        if (w.address == s.address) wordMask = w.mask;
      // In the sample above, FOSC's mask 0x13 lies inside the word's 0x21FF, so nothing is left
      // over. A mask of 0x200 would leave 0x200 and fail.
      EXPECT_EQ(s.mask & ~wordMask, 0u) << s.name;
      for (const asmlib::TConfigOption& o : s.options) EXPECT_EQ(o.value & ~s.mask, 0u) << s.name;
    }
  }
  // gpasm's 12-bit, enhanced 12-bit and 14-bit parts, the 17 rows of
  // processors.def aside.
  EXPECT_GE(rows, 200);
}

TEST(DeviceTable, UnknownNamesGetTheNearestKnownOnes) {
  struct Case {
    const char* name;
    std::vector<std::string> nearest;
  };
  // Case and a leading "pic" or "P" do not count against a name. For pic16f877b only 16F877 is
  // expected, not 16F877A, which is one replaced letter away.
  const Case cases[] = {
      {"16F628", {"16F628A"}},                // a known name is not near itself
      {"16F62A", {"16F627A", "16F628A"}},     // a character left out
      {"pic16f877b", {"16F877"}},             // one too many
      {"P12F765", {"12F675"}},                // two swapped
      {"16F8", {"16F83", "16F84", "16F87"}},  // the first three
      {"zz9", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(asmlib::NearestProcessorNames(c.name), c.nearest) << c.name;
  // The second argument caps the list, so 16F628A, second in the answer above, is dropped.
  EXPECT_EQ(asmlib::NearestProcessorNames("16F62A", 1), std::vector<std::string>{"16F627A"});
}

// Run options for sources in gpasm syntax, chosen through the setup hook on the host's settings.
// The tests that use DEVICE do without them and so run in picmac's own syntax.
picmac_test::TRunOptions GpasmSyntax() {
  picmac_test::TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  return options;
}

TEST(DeviceTable, ListAndProcessorNameTheNearestToAnUnknownPart) {
  for (const char* statement : {"        list p=16f62a", "        processor pic16f62a"}) {
    SCOPED_TRACE(statement);
    picmac_test::TRunResult run =
        picmac_test::Assemble(std::string(statement) + "\n        end\n", GpasmSyntax());
    // The expected text starts at the digits of the name, so the same string fits both statements,
    // whether or not the message repeats the "pic" prefix.
    EXPECT_NE(run.err.find("16f62a\"; did you mean 16F627A or 16F628A? [132]"), std::string::npos)
        << run.err;
  }
  picmac_test::TRunResult far =
      picmac_test::Assemble("        list p=zz9\n        end\n", GpasmSyntax());
  EXPECT_NE(far.err.find("Unknown processor: \"zz9\""), std::string::npos) << far.err;
  // Without a near name the question must be left out altogether, not printed with an empty list.
  EXPECT_EQ(far.err.find("did you mean"), std::string::npos) << far.err;
}

// The symbol table of a gpasm listing: name and value.
std::map<std::string, long> ListedSymbols(const std::string& lst) {
  std::map<std::string, long> symbols;
  std::istringstream in(lst);
  std::string line;
  bool table = false;
  // A row is a name and exactly eight upper-case hex digits, with nothing after them but blanks.
  // Other lines of the table, such as its headings, do not match and are passed over.
  static const std::regex row(R"(^(\S+)\s+([0-9A-F]{8})\s*$)");
  while (std::getline(in, line)) {
    if (line.rfind("SYMBOL TABLE", 0) == 0) table = true;
    std::smatch m;
    // Rows count only after the SYMBOL TABLE heading, as listing lines before it might look alike.
    // Names that begin with two underscores are left out of the comparison.
    if (table && std::regex_match(line, m, row) && m[1].str().rfind("__", 0) != 0)
      symbols[m[1]] = std::stol(m[2], nullptr, 16);
  }
  return symbols;
}

// For every processor a family header serves, gpasm reading ours defines
// the names and values it defines reading gputils' own; picmac reads ours
// too.
TEST(DeviceTable, FamilyHeadersGiveEveryMemberGputilsValues) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  int members = 0;
  for (const char* family : {"p16c5x", "p16f5x"}) {
    // The path is made absolute because gpasm runs in a temporary directory, where a relative one
    // would no longer lead to the header.
    const std::string ours =
        std::filesystem::absolute(asmlib::HeaderDirectory() + family + ".inc").string();
    const std::string theirs = std::string("/usr/share/gputils/header/") + family + ".inc";
    ASSERT_TRUE(picmac_test::FileExists(ours)) << ours;
    // The members are taken from gputils' header itself: a line with IFDEF __16C54 yields 16C54.
    // Names that begin with CONFIG match the pattern too but are no processors, so the loop skips
    // them.
    static const std::regex member(R"(IFDEF\s+__(\w+))");
    const std::string text = picmac_test::ReadFile(theirs);
    for (std::sregex_iterator it(text.begin(), text.end(), member), end; it != end; ++it) {
      const std::string name = (*it)[1];
      if (name.rfind("CONFIG", 0) == 0) continue;
      SCOPED_TRACE(std::string(family) + " " + name);
      ++members;
      picmac_test::TempDir dir;
      // Both calls write the same f.asm and f.lst in one directory, so each listing is read before
      // the lambda returns and the next call replaces it.
      auto symbols = [&](const std::string& header) {
        picmac_test::WriteFile(dir.File("f.asm"),
                               "\tlist p=" + name + "\n\t#include \"" + header + "\"\n\tend\n");
        picmac_oracle::TToolResult run = picmac_oracle::RunTool({gpasm, "f.asm"}, dir.Path());
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ListedSymbols(picmac_test::ReadFile(dir.File("f.lst")));
      };
      const std::map<std::string, long> expected = symbols(theirs);
      // Two empty tables would compare equal, so a listing that gave no symbols must fail here.
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(symbols(ours), expected);
      picmac_test::TRunResult run = picmac_test::Assemble(
          "        list p=" + name + "\n        #include <" + family + ".inc>\n        end\n",
          GpasmSyntax());
      EXPECT_EQ(run.rc, 0) << run.err;
    }
  }
  EXPECT_GE(members, 20);
}

TEST(DeviceTable, APartOfTheTableBringsItsRegistersToDevice) {
  picmac_test::TRunOptions options;
  options.code = 0;
  picmac_test::TRunResult run = picmac_test::Assemble(
      "        DEVICE  P16F628A\n        MOVWF   CMCON\n        BSF     STATUS, RP0\n        END\n",
      options);
  ASSERT_EQ(run.rc, 0) << run.err;
  std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(run.obj);
  // The words prove the register values: MOVWF is 0x0080 plus the address, so 0x009F puts CMCON at
  // 0x1F. BSF is 0x1400 plus the bit times 0x80 plus the address: RP0 = 5 and STATUS = 3 give
  // 0x1683.
  EXPECT_EQ(words[0], 0x009F);
  EXPECT_EQ(words[1], 0x1683);
}

// A big part's predefined names leave the source 100 rows of the symbol
// table: the hundredth name of its own fits, the next one overflows.
TEST(DeviceTable, TheBiggestPartLeavesRoomForAHundredNames) {
  for (const char* device : {"P16F887", "P16F877A"}) {
    SCOPED_TRACE(device);
    // The text is left without its END, so that each of the two runs can add its own tail: one
    // ends at U99, the other defines U100 first.
    std::string fill = std::string("        DEVICE  ") + device + "\n";
    for (int i = 0; i < 100; ++i) fill += "U" + std::to_string(i) + " EQU 1\n";
    picmac_test::TRunOptions options;
    options.code = 0;
    picmac_test::TRunResult fits = picmac_test::Assemble(fill + "        END\n", options);
    EXPECT_EQ(fits.rc, 0) << fits.err;
    picmac_test::TRunResult over =
        picmac_test::Assemble(fill + "U100 EQU 1\n        END\n", options);
    EXPECT_NE(over.err.find("Symbol table overflow"), std::string::npos) << over.err;
  }
}

// Where two texts first differ: "line 8: ... instead of ...", or "".
std::string FirstDifference(const std::string& fresh, const std::string& committed) {
  std::istringstream a(fresh), b(committed);
  std::string x, y;
  for (int line = 1;; ++line) {
    // Both texts are read before either result is tested, which keeps them on the same line
    // number. If one text ends early, its first missing line is the difference; a missing newline
    // at the very end goes unnoticed.
    const bool moreA = static_cast<bool>(std::getline(a, x));
    const bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return "";
    if (!moreA || !moreB || x != y)
      return "line " + std::to_string(line) + ": the import writes '" + (moreA ? x : "") +
             "', the committed file has '" + (moreB ? y : "") + "'";
  }
}

// The committed table is what the import writes from this machine's gputils:
// nobody edited a generated file by hand, and nobody forgot to commit an
// import.  The import keeps the host codes of the devices.def it is given.
TEST(DeviceTable, IsWhatTheImportWritesFromGputils) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string python = picmac_test::RequireTool("python3");
  if (python.empty()) return;
  namespace fs = std::filesystem;
  const fs::path source = PICMAC_SOURCE_DIR;
  const fs::path committed = source / "procdefs";
  // The import works on a scratch copy holding just the two .def files, so the source tree is not
  // written to and the device files compared below are those of this run.
  picmac_test::TempDir dir;
  const fs::path fresh = fs::path(dir.Path()) / "procdefs";
  fs::create_directories(fresh);
  for (const char* table : {"processors.def", "devices.def"})
    fs::copy_file(committed / table, fresh / table);
  picmac_oracle::TToolResult run = picmac_oracle::RunTool(
      {python, (source / "tools" / "import-devices").string(), fresh.string()}, dir.Path(), 120);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Anything the import prints fails the test, even when it exits with 0.
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(FirstDifference(picmac_test::ReadFile((fresh / "devices.def").string()),
                            picmac_test::ReadFile((committed / "devices.def").string())),
            "");
  std::vector<std::string> written, kept;
  for (const fs::directory_entry& e : fs::directory_iterator(fresh / "devices"))
    written.push_back(e.path().filename().string());
  for (const fs::directory_entry& e : fs::directory_iterator(committed / "devices"))
    kept.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so both lists are sorted before they are
  // compared.
  std::sort(written.begin(), written.end());
  std::sort(kept.begin(), kept.end());
  // Fatal on purpose: the loop below opens each name in both directories, which needs the two
  // lists to be equal.
  ASSERT_EQ(written, kept);
  for (const std::string& name : written)
    EXPECT_EQ(FirstDifference(picmac_test::ReadFile((fresh / "devices" / name).string()),
                              picmac_test::ReadFile((committed / "devices" / name).string())),
              "")
        << name;
}

}  // namespace
