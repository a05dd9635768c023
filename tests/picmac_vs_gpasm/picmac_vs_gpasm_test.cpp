// Assembles a source that uses every instruction of a processor family, and
// one that uses every predefined name of each processor, with both gpasm and
// picmac and requires the same word at every address.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "gen_sources.h"
#include "ihex.h"
#include "required_tool.h"

#ifndef PICMAC_PATH
#error "PICMAC_PATH must name the picmac binary"
#endif
#ifndef PICMAC_PROCDEFS_DIR
#error "PICMAC_PROCDEFS_DIR must name the procdefs directory"
#endif

namespace {

namespace fs = std::filesystem;
using gpasm_gen::Family;

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct RunResult {
  int status;  // exit status, or -1 if the command did not exit normally
  std::string output;
};

// Runs a shell command in DIR with its output captured in DIR/LOGNAME.
RunResult RunCommand(const fs::path& dir, const std::string& command, const std::string& logName) {
  const fs::path log = dir / logName;
  const std::string line = "cd " + Quote(dir.string()) + " && " + command + " >" +
                           Quote(log.string()) + " 2>&1 </dev/null";
  const int raw = std::system(line.c_str());
  const int status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return {status, ReadFile(log)};
}

// A fresh directory per test; kept for inspection when the test failed.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag) {
    path_ = fs::temp_directory_path() / ("picmac-gpasm-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    if (::testing::Test::HasFailure()) {
      std::fprintf(stderr, "files kept in %s\n", path_.c_str());
    } else {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The object file picmac writes beside SOURCE: same base name, extension OBJ
// (matched without regard to case).
std::optional<fs::path> FindObjectFile(const fs::path& source) {
  for (const auto& entry : fs::directory_iterator(source.parent_path())) {
    const fs::path& p = entry.path();
    std::string ext = p.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (p.stem() == source.stem() && ext == ".OBJ") return p;
  }
  return std::nullopt;
}

std::string Word(std::uint16_t w) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%04X", w);
  return buf;
}

// Assembles `picmacText` with picmac and `gpasmText` with gpasm for the
// family's processor and requires the same word at the address of every
// line of `lines`, and nothing else.
void ExpectSameWords(const Family& family, const std::string& tag, const std::string& picmacText,
                     const std::string& gpasmText,
                     const std::vector<gpasm_gen::SourceLine>& lines) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const fs::path picmac = PICMAC_PATH;
  ASSERT_TRUE(fs::exists(picmac)) << "picmac binary not found at " << picmac;

  ScratchDir dir(family.id + "-" + tag);
  const fs::path asmFile = dir.Path() / (tag + ".asm");
  const fs::path gpasmFile = dir.Path() / (tag + "-gpasm.asm");
  std::ofstream(asmFile, std::ios::binary) << picmacText;
  std::ofstream(gpasmFile, std::ios::binary) << gpasmText;

  const fs::path gpasmHex = dir.Path() / "gpasm.hex";
  const RunResult gp =
      RunCommand(dir.Path(),
                 Quote(gpasm) + " -q -w 2 -a inhx32 -p " + family.gpasmProcessor + " -o " +
                     Quote(gpasmHex.string()) + " " + Quote(gpasmFile.string()),
                 "gpasm.log");
  ASSERT_EQ(gp.status, 0) << "gpasm rejected the source:\n" << gp.output;

  const RunResult ours = RunCommand(
      dir.Path(),
      Quote(picmac.string()) + " -q -p " + family.picmacProcessor + " " + Quote(asmFile.string()),
      "picmac.log");
  const std::optional<fs::path> objFile = FindObjectFile(asmFile);
  ASSERT_TRUE(objFile.has_value())
      << "picmac wrote no object file (exit status " << ours.status << "):\n"
      << ours.output;
  // Exit status 0: the object was written (warnings would be allowed).
  EXPECT_EQ(ours.status, 0) << ours.output;

  ihex::WordImage expected;
  ihex::WordImage actual;
  ASSERT_NO_THROW(expected = ihex::ToWords(ihex::ParseFile(gpasmHex))) << "gpasm's hex file";
  try {
    actual = ihex::ToWords(ihex::ParseFile(*objFile));
  } catch (const ihex::ParseError& e) {
    FAIL() << "picmac's object file " << *objFile << ": " << e.what();
  }

  int reported = 0;
  constexpr int kMaxReports = 40;
  for (const gpasm_gen::SourceLine& line : lines) {
    const auto want = expected.find(line.address);
    const auto got = actual.find(line.address);
    ASSERT_NE(want, expected.end()) << "gpasm emitted nothing for line " << line.line;
    if (got != actual.end() && got->second == want->second) continue;
    ADD_FAILURE() << family.id << " line " << line.line << " (" << line.text << "): picmac "
                  << (got == actual.end() ? std::string("nothing") : Word(got->second))
                  << ", gpasm " << Word(want->second);
    if (++reported == kMaxReports) FAIL() << "further mismatches not reported";
  }
  for (const auto& [address, word] : actual)
    if (expected.find(address) == expected.end())
      ADD_FAILURE() << "picmac wrote " << Word(word) << " at word address " << address
                    << ", where gpasm wrote nothing";
  EXPECT_EQ(expected.size(), lines.size()) << "gpasm emitted extra words";
}

// The names of a predefined-symbol file with their values.
std::vector<std::pair<std::string, std::string>> PredefinedSymbols(const std::string& pdsFile) {
  std::ifstream in(fs::path(PICMAC_PROCDEFS_DIR) / pdsFile);
  std::vector<std::pair<std::string, std::string>> symbols;
  std::string type, name, value;
  while (in >> type >> name >> value) symbols.emplace_back(name, value);
  return symbols;
}

class GpasmCompare : public ::testing::TestWithParam<Family> {};

TEST_P(GpasmCompare, SameWordAtEveryAddress) {
  const Family& family = GetParam();
  const gpasm_gen::Source source = gpasm_gen::Generate(family);
  ExpectSameWords(family, "allinsn", source.text, source.text, source.lines);
}

// Every register and bit name picmac predefines for the processor, as a data
// word each; gpasm takes them from its own header.  A name that header
// lacks is one of picmac's own spellings (PD for NOT_PD, ...) and is given
// picmac's value.
TEST_P(GpasmCompare, PredefinedNamesHaveGpasmsValues) {
  const Family& family = GetParam();
  const auto symbols = PredefinedSymbols(family.pdsFile);
  ASSERT_FALSE(symbols.empty()) << family.pdsFile;
  std::string ours, theirs = "\t#include <" + family.gpasmProcessor + ".inc>\n";
  std::vector<gpasm_gen::SourceLine> lines;
  for (const auto& [name, value] : symbols) {
    ours += "\tDATA " + name + "\n";
    theirs +=
        "\tifdef " + name + "\n\tdata " + name + "\n\telse\n\tdata D'" + value + "'\n\tendif\n";
    const uint32_t address = static_cast<uint32_t>(lines.size());
    lines.push_back({static_cast<int>(address) + 1, address, "DATA " + name});
  }
  ours += "\tEND\n";
  theirs += "\tend\n";
  ExpectSameWords(family, "names", ours, theirs, lines);
}

INSTANTIATE_TEST_SUITE_P(Families, GpasmCompare, ::testing::ValuesIn(gpasm_gen::Families()),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return "PIC" + info.param.id;
                         });

}  // namespace
