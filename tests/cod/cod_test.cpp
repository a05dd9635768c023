// The .COD symbol file: its layout read back block by block (following the
// directory, as a debugger does), when it stays empty, and gpvc and gpsim
// reading what picmac writes.
#include <gtest/gtest.h>

#include <algorithm>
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
using picmac_test::Assemble;
using picmac_test::ObjectWords;
using picmac_test::TRecordingHost;
using picmac_test::TRunOptions;

constexpr size_t kBlock = 512;

struct TLine {
  int file, flags, line, address;
  bool operator==(const TLine&) const = default;
};

struct TSymbol {
  std::string name;
  int type;
  uint32_t value;
  bool operator==(const TSymbol&) const = default;
};

// What a reader of the file sees.
struct TCod {
  std::string problem;  // empty when the file reads cleanly
  std::string processor, compiler, version, sourceName, date;
  int time = -1;
  int directories = 0;
  std::map<uint32_t, uint16_t> words;               // by word address, from the code blocks
  std::vector<std::pair<uint32_t, uint32_t>> runs;  // memory map, word addresses
  std::vector<std::string> files;
  std::vector<TLine> lines;
  std::vector<TSymbol> symbols;
};

class TCodReader {
 public:
  explicit TCodReader(const std::string& bytes) : bytes(bytes) {}

  TCod Read() {
    TCod cod;
    if (bytes.empty() || bytes.size() % kBlock != 0) {
      cod.problem = "length " + std::to_string(bytes.size()) + " is not a multiple of 512";
      return cod;
    }
    const size_t first = 0;
    cod.sourceName = Text(first, 0x100);
    cod.date = bytes.substr(0x141, 7);
    cod.time = U16(first, 0x148);
    cod.version = Text(first, 0x14A);
    cod.compiler = Text(first, 0x15E);
    cod.processor = Text(first, 0x1C5);
    for (size_t dir = 0, guard = 0; guard < 8; ++guard) {
      ++cod.directories;
      if (U16(dir, 0x1C3) != 1) cod.problem = "directory type is not 1";
      uint32_t segment = static_cast<uint32_t>(U16(dir, 0x1B7)) << 15;  // in words
      for (int i = 0; i < 128; ++i) {
        int block = U16(dir, 2 * i);
        if (block == 0) continue;
        for (uint32_t w = 0; w < 256; ++w)
          code[segment + i * 256 + w] = static_cast<uint16_t>(U16(block, 2 * w));
      }
      int mapStart = U16(dir, 0x1BB), mapEnd = U16(dir, 0x1BD);
      if (mapStart == 0 || mapStart != mapEnd) cod.problem = "memory map is not one block";
      for (size_t e = 0; e < 128 && mapStart != 0; ++e) {
        uint32_t from = U16(mapStart, 4 * e), to = U16(mapStart, 4 * e + 2);
        if (from == 0 && to == 0) break;
        cod.runs.push_back({segment + from / 2, segment + to / 2});
        for (uint32_t a = segment + from / 2; a <= segment + to / 2; ++a) cod.words[a] = code[a];
      }
      size_t next = U16(dir, 0x1B9);
      if (next == 0) break;
      dir = next;
    }
    for (int b = U16(first, 0x1AE); b != 0 && b <= U16(first, 0x1B0); ++b)
      for (size_t slot = 0; slot < 8; ++slot) {
        if (Byte(b, slot * 64) == 0) break;
        cod.files.push_back(Text(b, slot * 64));
      }
    for (int b = U16(first, 0x1B2); b != 0 && b <= U16(first, 0x1B4); ++b)
      for (size_t r = 0; r < 84; ++r) {
        size_t at = r * 6;
        TLine line{Byte(b, at), Byte(b, at + 1), U16(b, at + 2), U16(b, at + 4)};
        if (line.flags == 0) break;
        cod.lines.push_back(line);
      }
    for (int b = U16(first, 0x1CE); b != 0 && b <= U16(first, 0x1D0); ++b)
      for (size_t at = 0; at < kBlock && Byte(b, at) != 0;) {
        size_t n = Byte(b, at);
        TSymbol symbol{bytes.substr(b * kBlock + at + 1, n), U16(b, at + 1 + n), 0};
        for (size_t i = 0; i < 4; ++i) symbol.value = symbol.value << 8 | Byte(b, at + 3 + n + i);
        cod.symbols.push_back(symbol);
        at += n + 7;
      }
    return cod;
  }

 private:
  int Byte(size_t block, size_t at) const {
    size_t i = block * kBlock + at;
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
  }
  int U16(size_t block, size_t at) const { return Byte(block, at) | Byte(block, at + 1) << 8; }
  std::string Text(size_t block, size_t at) const {
    return bytes.substr(block * kBlock + at + 1, static_cast<size_t>(Byte(block, at)));
  }

  const std::string& bytes;
  std::map<uint32_t, uint16_t> code;
};

TRunOptions WithCod(TRunOptions options = {}) {
  options.code = 0;  // the sources name their processor
  options.setup = [](TRecordingHost& host) { host.FileOptions().generateCod = true; };
  return options;
}

// A program with a macro and an INCLUDE, the one the oracles read too.
const char* const kProgram =
    "        DEVICE  P16C54\n"        // 1
    "COUNT   EQU     0x0C\n"          // 2
    "STEP    SET     3\n"             // 3
    "BUMP    MACRO\n"                 // 4
    "        INCF    COUNT, 1\n"      // 5
    "        NOP\n"                   // 6
    "        ENDM\n"                  // 7
    "        ORG     0\n"             // 8
    "START   MOVLW   10\n"            // 9
    "        MOVWF   COUNT\n"         // 10
    "LOOP    DECFSZ  COUNT, 1\n"      // 11
    "        GOTO    LOOP\n"          // 12
    "        BUMP\n"                  // 13
    "        CALL    HELPER\n"        // 14
    "        GOTO    START\n"         // 15
    "        INCLUDE \"help.inc\"\n"  // 16
    "        ORG     0x1FF\n"         // 17
    "        GOTO    START\n"         // 18
    "        END\n";                  // 19
const char* const kHelp =
    "; the subroutine\n"      // 1
    "HELPER  RETLW   STEP\n"  // 2
    "        END\n";          // 3

TEST(CodLayout, HoldsTheWordsTheirSourceLinesAndTheSymbols) {
  TRunOptions options = WithCod();
  options.extraFiles = {{"help.inc", kHelp}};
  auto run = Assemble(kProgram, options);
  ASSERT_EQ(run.rc, 0) << run.err;
  TCod cod = TCodReader(run.cod).Read();
  ASSERT_EQ(cod.problem, "");
  EXPECT_EQ(cod.processor, "16c54");
  EXPECT_EQ(cod.compiler, "picmac");
  EXPECT_EQ(cod.version, std::string(asmlib::ProgramVersion()).substr(7));
  EXPECT_EQ(cod.sourceName, "prog.COD");
  EXPECT_EQ(cod.date, "01Jan70");  // SOURCE_DATE_EPOCH=0
  EXPECT_EQ(cod.time, 0);
  EXPECT_EQ(cod.directories, 1);

  // The words are the object file's, and the map covers exactly them.
  std::map<uint32_t, uint16_t> objectWords = ObjectWords(run.obj);
  EXPECT_EQ(cod.words, objectWords);
  EXPECT_EQ(cod.runs, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 8}, {0x1FF, 0x1FF}}));
  EXPECT_EQ(objectWords.at(6), 0x0908);  // CALL HELPER

  // Every word has its line: the macro's words the lines of its body, the
  // subroutine its line in the included file.
  EXPECT_EQ(cod.files, (std::vector<std::string>{"prog.asm", "help.inc"}));
  const int main = 0, inc = 1;
  std::vector<TLine> expected = {
      {main, 0xFF, 1, 0},  // the table's first record
      {main, 0x80, 9, 0}, {main, 0x80, 10, 1},     {main, 0x80, 11, 2}, {main, 0x80, 12, 3},
      {main, 0x80, 5, 4}, {main, 0x80, 6, 5},      {main, 0x80, 14, 6}, {main, 0x80, 15, 7},
      {inc, 0x80, 2, 8},  {main, 0x80, 18, 0x1FF},
  };
  EXPECT_EQ(cod.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size() && i < cod.lines.size(); ++i)
    EXPECT_EQ(cod.lines[i], expected[i]) << i;

  // Labels are addresses, EQU and SET constants, sorted by name.
  EXPECT_EQ(cod.symbols, (std::vector<TSymbol>{{"COUNT", 47, 0x0C},
                                               {"HELPER", 46, 8},
                                               {"LOOP", 46, 2},
                                               {"START", 46, 0},
                                               {"STEP", 47, 3}}));
}

TEST(CodLayout, StaysEmptyWithoutTheOptionAndWithoutAnObjectFile) {
  struct Case {
    const char* name;
    const char* source;
    bool generate;
  };
  const Case cases[] = {
      {"option off", "        DEVICE P16C54\n        NOP\n        END\n", false},
      {"errors", "        DEVICE P16C54\n        MOVF\n        END\n", true},
      {"pass-2 error", "        DEVICE P16C54\n        GOTO NOWHERE\n        END\n", true},
      {"abandoned", "        DEVICE P16C54\n        NOP\n", true},
  };
  for (const Case& c : cases) {
    TRunOptions options;
    options.code = 0;
    if (c.generate) options = WithCod();
    auto run = Assemble(c.source, options);
    EXPECT_TRUE(run.codExists) << c.name;
    EXPECT_EQ(run.cod.size(), 0u) << c.name;
  }
}

TEST(CodLayout, WarningsStillGiveTheFile) {
  auto run = Assemble("        DEVICE P16C54\n        DEVICE P16C55\n        NOP\n        END\n",
                      WithCod());
  ASSERT_EQ(run.rc, 3);
  TCod cod = TCodReader(run.cod).Read();
  EXPECT_EQ(cod.problem, "");
  EXPECT_EQ(cod.words, (std::map<uint32_t, uint16_t>{{0, 0}}));
}

TEST(CodLayout, CodeFrom32KWordsOnHasADirectoryOfItsOwn) {
  TRunOptions options = WithCod();
  options.code = 60;  // PIC17C42, which DEVICE cannot name
  auto run = Assemble(
      "        NOP\n        ORG 0x8000\nHIGH1   RETURN\n        ORG 0xFE00\n        DATA 0x1234\n"
      "        END\n",
      options);
  ASSERT_EQ(run.rc, 0) << run.err;
  TCod cod = TCodReader(run.cod).Read();
  ASSERT_EQ(cod.problem, "");
  EXPECT_EQ(cod.processor, "17c42");
  EXPECT_EQ(cod.directories, 2);
  EXPECT_EQ(cod.words, ObjectWords(run.obj));
  EXPECT_EQ(cod.runs, (std::vector<std::pair<uint32_t, uint32_t>>{
                          {0, 0}, {0x8000, 0x8000}, {0xFE00, 0xFE00}}));
  ASSERT_EQ(cod.lines.size(), 4u);
  EXPECT_EQ(cod.lines[2], (TLine{0, 0x80, 3, 0x8000}));
  EXPECT_EQ(cod.lines[3], (TLine{0, 0x80, 5, 0xFE00}));
}

// The map's runs go on over the edge of a 256-word code block, and skip the
// blocks that hold no word.
TEST(CodLayout, AMapRunCrossesACodeBlockAndSkipsEmptyBlocks) {
  auto run = Assemble(
      "        DEVICE P16C57\n        ORG 0xFE\n        NOP\n        NOP\n        NOP\n"
      "        NOP\n        ORG 0x300\n        NOP\n        END\n",
      WithCod());
  ASSERT_EQ(run.rc, 0) << run.err;
  TCod cod = TCodReader(run.cod).Read();
  ASSERT_EQ(cod.problem, "");
  EXPECT_EQ(cod.runs, (std::vector<std::pair<uint32_t, uint32_t>>{{0xFE, 0x101}, {0x300, 0x300}}));
  EXPECT_EQ(cod.words, ObjectWords(run.obj));
}

TEST(CodLayout, AMapOfMoreRunsThanABlockHoldsBridgesTheShortestGaps) {
  // 200 single words, most two words apart, some four: the map holds 128.
  std::string source = "        DEVICE P16C57\n";
  int address = 0;
  for (int i = 0; i < 200; ++i) {
    source += "        ORG " + std::to_string(address) + "\n        NOP\n";
    address += i % 3 == 0 ? 4 : 2;
  }
  source += "        END\n";
  auto run = Assemble(source, WithCod());
  ASSERT_EQ(run.rc, 0) << run.err;
  TCod cod = TCodReader(run.cod).Read();
  ASSERT_EQ(cod.problem, "");
  EXPECT_EQ(cod.runs.size(), 128u);
  // Every word is covered.  Of the 199 gaps, the 72 bridged are gaps of
  // one word (there are 132), whose word reads as zero.
  std::map<uint32_t, uint16_t> objectWords = ObjectWords(run.obj);
  for (const auto& [a, w] : objectWords) EXPECT_EQ(cod.words.count(a), 1u) << a;
  size_t bridged = 0;
  for (const auto& [a, w] : cod.words) {
    if (objectWords.contains(a)) continue;
    ++bridged;
    EXPECT_EQ(w, 0) << a;
    EXPECT_TRUE(objectWords.contains(a - 1) && objectWords.contains(a + 1)) << a;
  }
  EXPECT_EQ(bridged, 72u);
}

// The program above assembled by the picmac binary with --cod in a fresh
// directory, for the oracles.
class CodOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    picmac_test::WriteFile(dir.File("prog.asm"), kProgram);
    picmac_test::WriteFile(dir.File("help.inc"), kHelp);
    auto assembled = RunTool({PICMAC_PATH, "-q", "--cod", "prog.asm"}, dir.Path());
    ASSERT_EQ(assembled.exitCode, 0) << assembled.output;
  }
  picmac_test::TempDir dir;
};

TEST_F(CodOracle, GpvcReadsIt) {
  std::string gpvc = picmac_test::RequireTool("gpvc");
  if (gpvc.empty()) return;
  auto shown = RunTool({gpvc, "prog.COD"}, dir.Path());
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  for (const char* expected : {
           "Processor:                16c54",
           "000000-0001ff: 1",
           "using ROM 000000 to 000008",
           "using ROM 0001ff to 0001ff",
           "000000:  0c0a 002c 02ec 0a02 02ac 0000 0908 0a00",
           "000008:  0803",
           "COUNT = c, type = constant",
           "STEP = 3, type = constant",
           "LOOP = 2, type = address",
           "HELPER = 8, type = address",
           "prog.asm",
           "help.inc",
       })
    EXPECT_NE(shown.output.find(expected), std::string::npos) << expected << "\n" << shown.output;
  // One row per word, the subroutine's from the included file.
  EXPECT_NE(shown.output.find("2  000008  80 C.......  help.inc"), std::string::npos)
      << shown.output;
}

// In the gpasm syntax a CBLOCK name is a file register, as gpasm's COD file
// has it, so that a simulator shows the register by its name.
// A program in the gpasm syntax runs on gpsim from the COD file picmac
// writes without being asked, as gpasm's: its source lines, its labels and
// its CBLOCK variables by name.
TEST(CodGpasmSyntax, GpsimRunsTheDefaultCodFile) {
  std::string gpsim = picmac_test::RequireTool("gpsim");
  if (gpsim.empty()) return;
  struct TCase {
    const char* processor;
    const char* code;  // from the reset vector on
    std::vector<const char*> expected;
  };
  // The 14-bit core counts words, the PIC18 bytes: its line table and
  // labels are byte addresses.
  const TCase cases[] = {
      {"16f84",
       "\tgoto\tstart\nstart\tmovlw\t3\n\tmovwf\tcount\nloop\tdecfsz\tcount, f\n\tgoto\tloop\n"
       "done\tgoto\tdone\n",
       {"Hit a Breakpoint!", "Execution at line_0005(0x5)", "11: loop\tdecfsz\tcount, f",
        "Wrote: 0x0000 to count(0x000C)"}},
      {"18f452",
       "\tgoto\tstart\nstart\tmovlw\t3\n\tmovwf\tcount\nloop\tdecfsz\tcount, f\n\tbra\tloop\n"
       "done\tbra\tdone\n",
       {"Hit a Breakpoint!", "Execution at line_000c(0xc)", "11: loop\tdecfsz\tcount, f",
        "Wrote: 0x0000 to count(0x0020)"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.processor);
    picmac_test::TempDir dir;
    const bool pic18 = std::string(c.processor).rfind("18", 0) == 0;
    picmac_test::WriteFile(
        dir.File("prog.asm"),
        std::string("\tlist\tp=") + c.processor + "\n\t#include <p" + c.processor + ".inc>\n" +
            (pic18 ? "\tconfig\tWDT=OFF\n" : "\t__config _XT_OSC & _WDT_OFF\n") + "\tcblock\t" +
            (pic18 ? "0x20" : "0x0C") + "\n\tcount\n\tendc\n\torg\t0\n" + c.code + "\tend\n");
    auto assembled = RunTool({PICMAC_PATH, "-q", "--syntax=gpasm", "prog.asm"}, dir.Path());
    ASSERT_EQ(assembled.exitCode, 0) << assembled.output;
    picmac_test::WriteFile(dir.File("cmds.stc"), "break e done\nrun\nquit\n");
    auto session = RunTool({gpsim, "-i", "-s", "prog.cod", "-c", "cmds.stc"}, dir.Path(), 30);
    ASSERT_FALSE(session.timedOut) << session.output;
    for (const char* expected : c.expected)
      EXPECT_NE(session.output.find(expected), std::string::npos) << expected << "\n"
                                                                  << session.output;
    EXPECT_EQ(session.output.find("ERROR"), std::string::npos) << session.output;
  }
}

TEST(CodGpasmSyntax, CblockNamesAreRegisters) {
  std::string gpvc = picmac_test::RequireTool("gpvc");
  if (gpvc.empty()) return;
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("g.asm"),
                         "\tlist\tp=16f84\n"
                         "\tcblock\t0x0C\n\tcount\n\tendc\n"
                         "limit\tequ\t0x0D\n"
                         "start\tincf\tcount,f\n\tgoto\tstart\n\tend\n");
  // The gpasm syntax fills its COD file without being asked, as gpasm does.
  auto assembled = RunTool({PICMAC_PATH, "-q", "--syntax=gpasm", "g.asm"}, dir.Path());
  ASSERT_EQ(assembled.exitCode, 0) << assembled.output;
  auto shown = RunTool({gpvc, "-s", "g.cod"}, dir.Path());
  ASSERT_EQ(shown.exitCode, 0) << shown.output;
  for (const char* expected :
       {"count = c, type = c_short", "limit = d, type = constant", "start = 0, type = address"})
    EXPECT_NE(shown.output.find(expected), std::string::npos) << expected << "\n" << shown.output;
}

TEST_F(CodOracle, GpsimShowsTheSourceStopsAtALabelAndKnowsTheLabels) {
  std::string gpsim = picmac_test::RequireTool("gpsim");
  if (gpsim.empty()) return;
  // Started on the file, and with the file loaded by a command.
  for (bool loadCommand : {false, true}) {
    std::string commands = loadCommand ? "load prog.COD\n" : "";
    commands +=
        "list\n"
        "break e LOOP\n"
        "run\n"
        "step\n"
        "clear 0\n"
        "break e HELPER\n"
        "run\n"
        "step\n"
        "symbol START\n"
        "symbol LOOP\n"
        "quit\n";
    picmac_test::WriteFile(dir.File("cmds.stc"), commands);
    std::vector<std::string> argv = {gpsim, "-i"};
    if (!loadCommand) argv.insert(argv.end(), {"-s", "prog.COD"});
    argv.insert(argv.end(), {"-c", "cmds.stc"});
    auto session = RunTool(argv, dir.Path(), 30);
    const std::string& out = session.output;
    ASSERT_FALSE(session.timedOut) << out;
    SCOPED_TRACE(loadCommand ? "load" : "-s");
    // The program counter starts at the reset vector's GOTO.
    EXPECT_NE(out.find("==>        GOTO    START"), std::string::npos) << out;
    // Stopped at LOOP (address 2), after MOVWF COUNT; a step shows DECFSZ.
    EXPECT_NE(out.find("Execution at line_0002(0x2)"), std::string::npos) << out;
    EXPECT_NE(out.find("10:         MOVWF   COUNT"), std::string::npos) << out;
    EXPECT_NE(out.find("11: LOOP    DECFSZ  COUNT, 1"), std::string::npos) << out;
    // Stopped at HELPER (address 8) after the CALL; a step shows the
    // included file's line.
    EXPECT_NE(out.find("(0x8)"), std::string::npos) << out;
    EXPECT_NE(out.find("14:         CALL    HELPER"), std::string::npos) << out;
    EXPECT_NE(out.find("2: HELPER  RETLW   STEP"), std::string::npos) << out;
    // The labels are address symbols: gpsim names each by the instruction there.
    EXPECT_NE(out.find("movlw = 0xc0a"), std::string::npos) << out;
    EXPECT_NE(out.find("decfsz = 0x2ec"), std::string::npos) << out;
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
  }
}

// The sections of gpvc's view of a COD file that hold the program image:
// the runs of the memory map and the words, each line once, sorted (a
// reader follows the directories, whatever their order).
std::vector<std::string> ImageLines(const std::string& shown) {
  std::vector<std::string> lines;
  const size_t from = shown.find("ROM Usage:");
  const size_t to = shown.find("Symbol Table", from);
  if (from == std::string::npos || to == std::string::npos) return lines;
  std::istringstream in(shown.substr(from, to - from));
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("using ROM") || (line.size() > 7 && line[6] == ':')) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A PIC18 program's COD file holds, beside its code, its ID bytes, data
// EEPROM and configuration bytes, each 64 KB of them in a directory of its
// own, as gpasm's does; gpsim loads it with LOAD, knows the part, takes its
// configuration (the watchdog off) and its EEPROM, and shows the source of
// the code at address 0, not of the EEPROM byte there in its own 64 KB.
TEST(CodGpasmSyntax, Pic18FileHoldsConfigurationIdAndEepromBytes) {
  const std::string source =
      "\tlist\tp=18f452\n"
      "\t#include <p18f452.inc>\n"
      "\tconfig\tOSC = HS, WDT = OFF, LVP = OFF\n"
      "\t__idlocs\t_IDLOC0, 0x12\n"
      "\t__idlocs\t_IDLOC3, 0x34\n"
      "\torg\t0\n"
      "\tgoto\tmain\n"
      "\torg\t0x20\n"
      "main\tmovlw\t5\n"
      "\tmovwf\tPORTB\n"
      "done\tbra\tdone\n"
      "\torg\t0xF00000\n"
      "\tde\t0xA5, 0x5A, 7\n"
      "\tend\n";
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.asm"), source);
  auto assembled = RunTool({PICMAC_PATH, "-q", "--syntax=gpasm", "prog.asm"}, dir.Path());
  ASSERT_EQ(assembled.exitCode, 0) << assembled.output;

  const std::string gpvc = picmac_test::RequireTool("gpvc");
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (!gpvc.empty() && !gpasm.empty()) {
    picmac_test::TempDir theirs;
    picmac_test::WriteFile(theirs.File("prog.asm"), source);
    ASSERT_EQ(RunTool({gpasm, "prog.asm"}, theirs.Path()).exitCode, 0);
    const std::string ours = RunTool({gpvc, "prog.cod"}, dir.Path()).output;
    const std::string gpasms = RunTool({gpvc, "prog.cod"}, theirs.Path()).output;
    const std::vector<std::string> image = ImageLines(ours);
    EXPECT_NE(std::find(image.begin(), image.end(), "using ROM 300000 to 30000d"), image.end())
        << ours;
    EXPECT_EQ(image, ImageLines(gpasms)) << ours << gpasms;
    EXPECT_NE(ours.find("Processor:                18f452"), std::string::npos) << ours;
  }

  const std::string gpsim = picmac_test::RequireTool("gpsim");
  if (gpsim.empty()) return;
  picmac_test::WriteFile(dir.File("cmds.stc"),
                         "load prog.cod\nbreak e main\nrun\nbreak e done\nrun\ndump e\nquit\n");
  auto session = RunTool({gpsim, "-i", "-c", "cmds.stc"}, dir.Path(), 30);
  const std::string& out = session.output;
  ASSERT_FALSE(session.timedOut) << out;
  for (const char* expected : {"Disabling WDT", "p18f452 Execution at line_0020(0x20)",
                               "7: \tgoto\tmain", "p18f452 Execution at line_0024(0x24)",
                               "Wrote: 0x0005 to portb(0x0F81)", "0000:  a5 5a 07 00"})
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

}  // namespace
