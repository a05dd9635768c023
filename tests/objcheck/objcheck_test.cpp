// Checks the object file of every program the test suite assembles with
// two independent tools: gpdasm must decode, at each address the listing
// gives an instruction, the mnemonic the source wrote there; srec_cat must
// read the file without a format or checksum complaint.
//
// The programs: every *.asm under tests/sim/programs, examples and
// tests/golden, assembled here by the picmac binary in a copy of its
// directory.  One whose run does not exit 0 (an error case, or a file only
// meant to be included) or that names no processor is skipped.  The
// processor comes from the DEVICE line, or for a golden fixture from its
// first line "; code N [options]".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using picmac_oracle::DeviceOf;
using picmac_oracle::RunTool;

const char* const kSourceDirs[] = {"tests/sim/programs", "examples", "tests/golden",
                                   "tests/inline"};

// ---------------------------------------------------------------------------
// The processors: the DEVICE name, picmac's host processor code (what -p
// passes on), gpdasm's name, the instruction width, the program memory.

struct TDevice {
  const char* device;  // as DeviceOf() spells it
  int code;
  const char* gpdasm;
  int family;
  uint32_t words;
};

const TDevice kDevices[] = {
    {"p16c54", 5, "p16c54", 12, 0x200},    {"p16c55", 10, "p16c55", 12, 0x200},
    {"p16c56", 14, "p16c56", 12, 0x400},   {"p16c57", 18, "p16c57", 12, 0x800},
    {"p16c58", 22, "p16c58b", 12, 0x800},  {"p16c71", 30, "p16c71", 14, 0x400},
    {"p17c42", 60, "p17c42", 16, 0x800},   {"p12c508", 70, "p12c508", 12, 0x200},
    {"p12c509", 71, "p12c509", 12, 0x400}, {"p12f508", 72, "p12f508", 12, 0x200},
    {"p12f509", 73, "p12f509", 12, 0x400}, {"p16f54", 74, "p16f54", 12, 0x200},
    {"p16f57", 75, "p16f57", 12, 0x800},   {"p16c84", 80, "p16c84", 14, 0x400},
    {"p16f83", 81, "p16f83", 14, 0x200},   {"p16f84", 82, "p16f84", 14, 0x400},
    {"p16f84a", 83, "p16f84a", 14, 0x400},
};

const TDevice* FindDevice(const std::string& name) {
  for (const TDevice& d : kDevices)
    if (name == d.device) return &d;
  return nullptr;
}

const TDevice* DeviceOfCode(int code) {
  for (const TDevice& d : kDevices)
    if (code == d.code) return &d;
  return nullptr;
}

// How a source is assembled.  A golden fixture's first line is "; code N
// [options] [-- comment]": the host processor code (0: the source's DEVICE
// line decides) and the options of the run.  Any other source names its
// processor with DEVICE.
struct TRecipe {
  const TDevice* device = nullptr;
  std::vector<std::string> options;  // picmac's
  std::string problem;
};

TRecipe RecipeFor(const std::string& source) {
  TRecipe recipe;
  int code = 0;
  std::istringstream first(source.substr(0, source.find('\n')));
  std::string word;
  if (first >> word && word == ";") {
    for (bool firstWord = true; first >> word && word != "--"; firstWord = false) {
      std::string value;
      if (word == "code" && first >> code) {
        if (code != 0) recipe.options.insert(recipe.options.begin(), {"-p", std::to_string(code)});
      } else if (word == "suppress-include" || word == "suppress-comments") {
        recipe.options.push_back("--" + word);
      } else if (word == "max-errors" && first >> value) {
        recipe.options.insert(recipe.options.end(), {"--max-errors", value});
      } else if (word == "include-dir" && first >> value) {
        recipe.options.insert(recipe.options.end(), {"-I", value});
      } else if (firstWord) {
        break;  // an ordinary comment
      } else {
        recipe.problem = "option <" + word + ">";
        return recipe;
      }
    }
  }
  if (code != 0) {
    recipe.device = DeviceOfCode(code);
    if (!recipe.device) recipe.problem = "processor code " + std::to_string(code);
  } else {
    recipe.device = FindDevice(DeviceOf(source));
    if (!recipe.device) recipe.problem = "no DEVICE line naming a processor gpdasm knows";
  }
  return recipe;
}

// ---------------------------------------------------------------------------
// The instruction sets, written out here rather than read from picmac's
// definition files.

const std::set<std::string>& Mnemonics(int family) {
  static const std::set<std::string> k12 = {
      "addwf", "andwf",  "clrf",  "clrw",  "comf",  "decf", "decfsz", "incf",  "incfsz",
      "iorwf", "movf",   "movwf", "nop",   "rlf",   "rrf",  "subwf",  "swapf", "xorwf",
      "bcf",   "bsf",    "btfsc", "btfss", "andlw", "call", "clrwdt", "goto",  "iorlw",
      "movlw", "option", "retlw", "sleep", "tris",  "xorlw"};
  static const std::set<std::string> k14 = [] {
    std::set<std::string> s = k12;
    s.insert({"addlw", "sublw", "retfie", "return"});
    return s;
  }();
  static const std::set<std::string> k16 = {
      "addwf", "addwfc", "andwf",  "clrf",   "comf",  "cpfseq", "cpfsgt", "cpfslt",
      "daw",   "decf",   "decfsz", "dcfsnz", "incf",  "incfsz", "infsnz", "iorwf",
      "movfp", "movpf",  "movwf",  "negw",   "nop",   "rlcf",   "rlncf",  "rrcf",
      "rrncf", "setf",   "subwf",  "subwfb", "swapf", "tablrd", "tablwt", "tlrd",
      "tlwt",  "tstfsz", "xorwf",  "bcf",    "bsf",   "btfsc",  "btfss",  "btg",
      "addlw", "andlw",  "call",   "clrwdt", "goto",  "iorlw",  "lcall",  "movlb",
      "movlw", "retfie", "retlw",  "return", "sleep", "sublw",  "xorlw"};
  return family == 12 ? k12 : family == 14 ? k14 : k16;
}

// What gpdasm shows in place of the mnemonic written: a branch whose target
// lies beyond the device's program memory comes out as a data word.
struct TAlias {
  const char* written;
  const char* shown;
};
const TAlias kAliases[] = {{"call", "dw"}, {"goto", "dw"}};

uint32_t BranchTarget(int family, const std::string& mnemonic, uint16_t word) {
  if (family == 12) return mnemonic == "goto" ? word & 0x1FF : word & 0xFF;
  if (family == 14) return word & 0x7FF;
  return word & 0x1FFF;
}

bool AliasApplies(const TDevice& d, const std::string& written, const std::string& shown,
                  uint16_t word) {
  for (const TAlias& a : kAliases)
    if (written == a.written && shown == a.shown)
      return BranchTarget(d.family, written, word) >= d.words;
  return false;
}

// ---------------------------------------------------------------------------
// The listing: "AAAA  WWWW f NNNN.I M   source" for each word an
// instruction produced.

struct TListedWord {
  uint32_t address;
  uint16_t word;
  std::string mnemonic;  // lower case: the source line's first word after a label
  std::string line;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<TListedWord> ListedWords(const std::string& listing) {
  static const std::regex row(R"(^([0-9A-F]{4})  ([0-9A-F]{4}) [ f] \d{4,}\.. .   (.*)$)");
  std::vector<TListedWord> words;
  std::istringstream in(listing);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!std::regex_match(line, m, row)) continue;
    std::string source = m[3].str();
    std::string code = source.substr(0, source.find(';'));
    std::istringstream tokens(code);
    std::string first, second;
    tokens >> first >> second;
    bool labelled = !code.empty() && !std::isspace(static_cast<unsigned char>(code[0]));
    words.push_back({static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16)),
                     static_cast<uint16_t>(std::stoul(m[2].str(), nullptr, 16)),
                     Lower(labelled ? second : first), line});
  }
  return words;
}

// gpdasm's "0005:  1683  bsf     0x03, 0x5" by word address.
struct TDecoded {
  uint16_t word;
  std::string mnemonic;
};

std::map<uint32_t, TDecoded> Disassembly(const std::string& output) {
  static const std::regex row(R"(^([0-9a-f]+):\s+([0-9a-f]+)\s+(\S+))");
  std::map<uint32_t, TDecoded> decoded;
  std::istringstream in(output);
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, row))
      decoded[static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16))] = {
          static_cast<uint16_t>(std::stoul(m[2].str(), nullptr, 16)), Lower(m[3].str())};
  return decoded;
}

// srec_cat's messages, each joined with its indented continuation lines
// (srec_cat wraps them), less the one an object written in source order
// rightly draws after an ORG back to a lower address.
std::vector<std::string> SrecComplaints(const std::string& output) {
  std::vector<std::string> messages;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (std::isspace(static_cast<unsigned char>(line[0])) && !messages.empty()) {
      std::istringstream words(line);
      std::string word;
      while (words >> word) messages.back() += " " + word;
    } else {
      messages.push_back(line);
    }
  }
  std::erase_if(messages, [](const std::string& m) {
    return m.find("warning: data records not in strictly ascending order") != std::string::npos;
  });
  return messages;
}

// ---------------------------------------------------------------------------
// The checker's own pieces.

TEST(ObjcheckParsing, ReadsInstructionRowsOfTheListing) {
  auto words = ListedWords(
      "             0003.              DEVICE  P16C54\n"
      "  = 0008     0006.      COUNT1  EQU     0x08\n"
      "01FF         0010.              ORG     0x1FF\n"
      "01FF  0A00 f 0011.              GOTO    START\n"
      "0000  0CFE   0014.      START   MOVLW   0xFE            ; RB0 output\n"
      "0013  0041   12345.A +   \tdata \"AB\"\n");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].address, 0x1FFu);
  EXPECT_EQ(words[0].word, 0x0A00);
  EXPECT_EQ(words[0].mnemonic, "goto");
  EXPECT_EQ(words[1].mnemonic, "movlw");  // after the label
  EXPECT_EQ(words[2].address, 0x13u);
  EXPECT_EQ(words[2].mnemonic, "data");
}

TEST(ObjcheckParsing, ReadsGpdasmRowsOfEachWidth) {
  auto d = Disassembly(
      "000:  cfe  movlw   0xfe\n"
      "0005:  1683  bsf     0x03, 0x5\n"
      "000010:  b0ff  movlw   0xff\n");
  EXPECT_EQ(d.at(0).mnemonic, "movlw");
  EXPECT_EQ(d.at(5).word, 0x1683);
  EXPECT_EQ(d.at(0x10).word, 0xB0FF);
}

TEST(ObjcheckParsing, ToleratesOnlyTheOrderWarning) {
  EXPECT_TRUE(SrecComplaints("srec_cat: a.OBJ: 2: warning: data records not in strictly "
                             "ascending order\n    (expected >= 0x0400, got 0x0000)\n")
                  .empty());
  EXPECT_TRUE(SrecComplaints("srec_cat: a.OBJ: 2: warning: data records not in\n"
                             "    strictly ascending order (expected >= 0x0400, got 0x0000)\n")
                  .empty());
  EXPECT_EQ(SrecComplaints("srec_cat: a.OBJ: 1: checksum mismatch (01 != 00)\n").size(), 1u);
  EXPECT_EQ(
      SrecComplaints("srec_cat: a.OBJ: 2: warning: redundant 0x00000000 value (0xFE)\n").size(),
      1u);
  EXPECT_EQ(SrecComplaints("srec_cat: a.OBJ: 2: warning: no end-of-file record\n").size(), 1u);
}

TEST(ObjcheckParsing, BranchAliasOnlyBeyondMemory) {
  const TDevice& c71 = *FindDevice("p16c71");
  EXPECT_TRUE(AliasApplies(c71, "call", "dw", 0x27FF));    // call 0x7FF, memory 0x400
  EXPECT_FALSE(AliasApplies(c71, "call", "dw", 0x23FF));   // call 0x3FF is inside
  EXPECT_FALSE(AliasApplies(c71, "movlw", "dw", 0x30FF));  // only branches
  const TDevice& c54 = *FindDevice("p16c54");
  EXPECT_FALSE(AliasApplies(c54, "goto", "dw", 0x0BFF));  // 9 bits always fit
}

TEST(ObjcheckParsing, RecipeFromTheFixtureHeaderOrTheDeviceLine) {
  TRecipe golden =
      RecipeFor("; code 60 suppress-comments include-dir sub -- a comment\n        NOP\n");
  ASSERT_NE(golden.device, nullptr);
  EXPECT_STREQ(golden.device->gpdasm, "p17c42");
  EXPECT_EQ(golden.options,
            (std::vector<std::string>{"-p", "60", "--suppress-comments", "-I", "sub"}));
  EXPECT_TRUE(golden.problem.empty());

  TRecipe device = RecipeFor("; a comment\n        DEVICE  P16C58\n");
  ASSERT_NE(device.device, nullptr);
  EXPECT_STREQ(device.device->gpdasm, "p16c58b");
  EXPECT_TRUE(device.options.empty());

  TRecipe zero = RecipeFor("; code 0 suppress-include -- and\n        DEVICE  P16C71\n");
  ASSERT_NE(zero.device, nullptr);
  EXPECT_STREQ(zero.device->gpdasm, "p16c71");
  EXPECT_EQ(zero.options, (std::vector<std::string>{"--suppress-include"}));

  EXPECT_FALSE(RecipeFor("; code 7\n").problem.empty());
  EXPECT_FALSE(RecipeFor("; code 5 fancy\n").problem.empty());
  EXPECT_FALSE(RecipeFor("        NOP\n").problem.empty());
}

// ---------------------------------------------------------------------------
// Every program.

std::vector<std::string> Sources() {
  std::vector<std::string> found;
  for (const char* dir : kSourceDirs) {
    fs::path root = fs::path(PICMAC_SOURCE_DIR) / dir;
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && Lower(entry.path().extension().string()) == ".asm")
        found.push_back(fs::relative(entry.path(), PICMAC_SOURCE_DIR).string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Checks one program; false when it yields no object file to check (an
// error case, or a file only meant to be included).
bool CheckProgram(const std::string& relative, const std::string& gpdasm,
                  const std::string& srecCat) {
  SCOPED_TRACE(relative);
  const fs::path source = fs::path(PICMAC_SOURCE_DIR) / relative;
  const std::string text = picmac_test::ReadFile(source.string());

  const TRecipe recipe = RecipeFor(text);
  if (!recipe.problem.empty()) return false;
  const TDevice& device = *recipe.device;

  // A copy of the source's directory (and of the fixture's NAME.dir), so
  // INCLUDE files beside it are found and no outputs land in the tree.
  picmac_test::TempDir dir;
  fs::copy(source.parent_path(), dir.Path(), fs::copy_options::recursive);
  const fs::path extra = source.parent_path() / (source.stem().string() + ".dir");
  if (fs::is_directory(extra))
    fs::copy(extra, dir.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::vector<std::string> argv{PICMAC_PATH, "-q"};
  argv.insert(argv.end(), recipe.options.begin(), recipe.options.end());
  argv.push_back(source.filename().string());
  auto assembled = RunTool(argv, dir.Path());
  if (assembled.exitCode != 0) return false;

  const std::string stem = source.stem().string();
  const std::string obj = dir.File(stem + ".OBJ");
  EXPECT_TRUE(picmac_test::FileExists(obj));
  if (!picmac_test::FileExists(obj)) return true;

  auto srec = RunTool({srecCat, obj, "-Intel", "-o", "/dev/null"}, dir.Path());
  EXPECT_EQ(srec.exitCode, 0) << srec.output;
  for (const std::string& complaint : SrecComplaints(srec.output))
    ADD_FAILURE() << "srec_cat: " << complaint;

  auto disassembled = RunTool({gpdasm, "-p", device.gpdasm, obj}, dir.Path());
  EXPECT_EQ(disassembled.exitCode, 0) << disassembled.output;
  if (disassembled.exitCode != 0) return true;
  std::map<uint32_t, TDecoded> decoded = Disassembly(disassembled.output);

  const std::vector<TListedWord> listed =
      ListedWords(picmac_test::ReadFile(dir.File(stem + ".LST")));
  const bool programWords = std::any_of(decoded.begin(), decoded.end(), [&](const auto& entry) {
    return entry.first < device.words;  // not the PARALLAX record at 0xFFD..0xFFF
  });
  EXPECT_TRUE(!listed.empty() || !programWords)
      << "the object has words but no listing row was recognised";
  for (const TListedWord& w : listed) {
    if (!Mnemonics(device.family).count(w.mnemonic)) continue;  // DATA, ZERO, ...
    auto it = decoded.find(w.address);
    if (it == decoded.end()) {
      ADD_FAILURE() << "no word at " << std::hex << w.address << " in the object\n  " << w.line;
      continue;
    }
    EXPECT_EQ(it->second.word, w.word) << "the object and the listing differ\n  " << w.line;
    if (it->second.mnemonic != w.mnemonic &&
        !AliasApplies(device, w.mnemonic, it->second.mnemonic, it->second.word))
      ADD_FAILURE() << "gpdasm shows " << it->second.mnemonic << " for the word " << std::hex
                    << it->second.word << " at " << w.address << "\n  " << w.line;
  }
  return true;
}

TEST(ObjectFiles, EveryCompleteProgramOfTheSuiteDecodesAndReadsCleanly) {
  const std::string gpdasm = picmac_test::RequireTool("gpdasm");
  const std::string srecCat = picmac_test::RequireTool("srec_cat");
  if (gpdasm.empty() || srecCat.empty()) return;
  int checked = 0;
  for (const std::string& source : Sources())
    if (CheckProgram(source, gpdasm, srecCat)) ++checked;
  // The suite's examples, simulator programs and clean fixtures.
  EXPECT_GE(checked, 30);
}

}  // namespace
