// picmac in a build: -o puts every output beside the object file, -MD and
// its friends write the make rule of the object file, and a real make
// rebuilds the object file when an included file changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "picmac_fixture.h"
#include "required_tool.h"

namespace {

using namespace picmac_cli;

constexpr const char* kMain =
    "        DEVICE  P16C54\n"
    "        INCLUDE \"defs.inc\"\n"
    "START   MOVLW   ONE\n"
    "        GOTO    START\n"
    "        END\n";
constexpr const char* kDefs =
    "ONE     EQU     1\n"
    "        END\n";

class ToolchainTest : public PicmacTest {
 protected:
  void SetUp() override {
    PicmacTest::SetUp();
    fs::create_directory(work / "src");
    WriteFile(work / "src/prog.asm", kMain);
    WriteFile(work / "src/defs.inc", kDefs);
  }
};

TEST_F(ToolchainTest, AnObjectFileNamedWithDashOTakesTheOtherOutputsAlong) {
  fs::create_directory(work / "out");
  Outcome run = Picmac({"-o", "out/fw.hex", "src/prog.asm"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Entries(work / "out"),
            (std::vector<std::string>{"fw.COD", "fw.ERR", "fw.LST", "fw.hex"}));
  EXPECT_EQ(Entries(work / "src"), (std::vector<std::string>{"defs.inc", "prog.asm"}));
  EXPECT_EQ(ReadFile(work / "out/fw.hex"), ":02000000010CF1\n:02000200000AF2\n:00000001FF\n");
}

constexpr const char* kGpasmMain =
    "\tlist\tp=16f84a\n"
    "\t#include <p16f84a.inc>\n"
    "\t#include \"g.inc\"\n"
    "\tmovlw\tTWO\n"
    "\tend\n";

// In the gpasm syntax the outputs take gpasm's names, and -o names their
// base as gpasm's -o does: the same files as gpasm -k writes.
TEST_F(ToolchainTest, TheGpasmSyntaxNamesItsOutputsAsGpasmDoes) {
  WriteFile(work / "src/g.asm", kGpasmMain);
  WriteFile(work / "src/g.inc", "TWO\tequ\t2\n");
  for (const char* dir : {"ours", "theirs"}) fs::create_directory(work / dir);
  // As gpasm, the gpasm syntax looks for "g.inc" in the -I directories, not
  // beside the source.
  Outcome beside = Picmac({"-q", "-Isrc", "src/g.asm"});
  ASSERT_EQ(beside.status, 0) << beside.err;
  EXPECT_EQ(Entries(work / "src"),
            (std::vector<std::string>{"defs.inc", "g.asm", "g.cod", "g.err", "g.hex", "g.inc",
                                      "g.lst", "prog.asm"}));
  Outcome run = Picmac({"-q", "--syntax=gpasm", "-Isrc", "-o", "ours/fw.bin", "src/g.asm"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Entries(work / "ours"),
            (std::vector<std::string>{"fw.cod", "fw.err", "fw.hex", "fw.lst"}));
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  Outcome theirs = Run({gpasm, "-k", "-Isrc", "-o", "theirs/fw.bin", "src/g.asm"});
  ASSERT_EQ(theirs.status, 0) << theirs.err << theirs.out;
  EXPECT_EQ(Entries(work / "ours"), Entries(work / "theirs"));
  EXPECT_EQ(ReadFile(work / "ours/fw.hex"), ReadFile(work / "theirs/fw.hex"));
}

// gpasm's own options do in picmac what they do in gpasm: the same object
// file, the same lines warned of, the same listing rows kept.
TEST_F(ToolchainTest, GpasmsOptionsDoWhatTheyDoInGpasm) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  const std::string program =
      "\tlist\tp=16f84a\n"
      "\tifdef\tFOO\n\tmovlw\tFOO\n\tendif\n"
      "\tifdef\tBAR\n\tmovlw\t1\n\tendif\n"
      "\tmovlw\t10\n"
      "\tradix\tdec\n"
      "\tmovlw\t10\n"
      "\tmovlw\t0x1ff\n"
      "\tmovwf\t0x88\n"
      "\tnolist\n\tmovlw\t0x77\n\tlist\n"
      "Mixed\tequ\t5\n\tmovlw\tMIXED\n"
      "\tend\n";
  const std::vector<std::vector<std::string>> cases = {
      {"-D", "FOO=3", "-D", "BAR", "-i"},
      {"--define=FOO=0x21", "-i"},
      {"-r", "dec", "-i"},
      {"-w", "1", "-i"},
      {"-w", "2", "-i"},
      {"-L", "-i"},
      {"-a", "inhx8m", "-i"},
  };
  const std::regex kLine(
      R"(^g\.asm:(\d+):(?:\d+:)? ?(?:(warning|error):|(Warning|Error|Message)\[).*)");
  auto lines = [&](const std::string& err) {
    std::set<std::string> found;
    for (const std::string& line : Lines(err)) {
      std::smatch m;
      if (std::regex_match(line, m, kLine)) found.insert(m[1]);
    }
    return found;
  };
  WriteFile(work / "g.asm", program);
  for (const std::vector<std::string>& options : cases) {
    std::string shown;
    for (const std::string& o : options) shown += o + " ";
    SCOPED_TRACE(shown);
    fs::create_directories(work / "ours");
    fs::create_directories(work / "theirs");
    std::vector<std::string> ours = {"-q", "--syntax=gpasm", "-o", "ours/g.hex"};
    ours.insert(ours.end(), options.begin(), options.end());
    ours.push_back("g.asm");
    Outcome us = Picmac(ours);
    ASSERT_EQ(us.status, 0) << us.err;
    std::vector<std::string> theirs = {gpasm, "-o", "theirs/g.hex"};
    theirs.insert(theirs.end(), options.begin(), options.end());
    theirs.push_back("g.asm");
    Outcome them = Run(theirs);
    ASSERT_EQ(them.status, 0) << them.out << them.err;
    EXPECT_EQ(ReadFile(work / "ours/g.hex"), ReadFile(work / "theirs/g.hex"));
    EXPECT_EQ(lines(us.err), lines(them.out + them.err)) << us.err << "\n" << them.out;
    const bool listed = ReadFile(work / "ours/g.lst").find("0x77") != std::string::npos;
    EXPECT_EQ(listed, ReadFile(work / "theirs/g.lst").find("0x77") != std::string::npos);
  }
  // A source's LIST F= chooses the format where the command line does not.
  WriteFile(work / "f.asm", "\tlist\tp=16f84a, f=inhx8m\n\tmovlw\t1\n\tend\n");
  Outcome us = Picmac({"-q", "-o", "ours/f.hex", "f.asm"});
  Outcome them = Run({gpasm, "-o", "theirs/f.hex", "f.asm"});
  EXPECT_EQ(ReadFile(work / "ours/f.hex"), ReadFile(work / "theirs/f.hex"));
  EXPECT_EQ(ReadFile(work / "ours/f.hex"), ":020000000130CD\n:00000001FF\n");
  // The command line's format wins, with gpasm's warning 217.
  us = Picmac({"-q", "-a", "inhx32", "-o", "ours/f.hex", "f.asm"});
  them = Run({gpasm, "-a", "inhx32", "-o", "theirs/f.hex", "f.asm"});
  EXPECT_EQ(ReadFile(work / "ours/f.hex"), ReadFile(work / "theirs/f.hex"));
  EXPECT_NE(them.out.find("f.asm:1:Warning[217]"), std::string::npos) << them.out;
  EXPECT_NE(us.err.find("f.asm:1: warning: Object file format superseded by the command line "
                        "[217]"),
            std::string::npos)
      << us.err;
}

TEST_F(ToolchainTest, ASourceInAReadOnlyDirectoryAssemblesWithDashO) {
  fs::create_directory(work / "out");
  fs::permissions(work / "src", fs::perms::owner_read | fs::perms::owner_exec);
  // Without -o the outputs would go beside the source, where nothing may be
  // made (unless the tests run with the power to ignore that).
  if (geteuid() != 0) {
    Outcome beside = Picmac({"-q", "src/prog.asm"});
    EXPECT_EQ(beside.status, 2);
    EXPECT_NE(beside.err.find("Permission denied"), std::string::npos) << beside.err;
  }
  Outcome run = Picmac({"-q", "-o", "out/fw.hex", "src/prog.asm"});
  fs::permissions(work / "src", fs::perms::owner_all);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(work / "out/fw.hex"));
}

TEST_F(ToolchainTest, DashORefusesTheSourceAndTheOtherOutputsNames) {
  struct Case {
    const char* object;
    const char* reason;
  };
  const Case cases[] = {
      {"src/prog.asm", "src/prog.asm: is the source file under another name"},
      {"fw.LST", "fw.LST: has the extension of an output (.LST)"},
  };
  for (const Case& c : cases) {
    Outcome run = Picmac({"-q", "-o", c.object, "src/prog.asm"});
    EXPECT_EQ(run.status, 2) << c.object;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(work / "src/prog.asm"), kMain);
  }
}

TEST_F(ToolchainTest, DependencyFilesNameTheObjectAndEverySource) {
  WriteFile(work / "src/my defs.inc", "V       SET     1\n        END\n");
  WriteFile(
      work / "src/spaced.asm",
      "        DEVICE  P16C54\n        INCLUDE \"my defs.inc\"\n        INCLUDE \"defs.inc\"\n"
      "        INCLUDE \"my defs.inc\"\n        END\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* file;
    const char* rules;
  };
  const Case cases[] = {
      {"-MD", {"-MD", "src/prog.asm"}, "src/prog.d", "src/prog.OBJ: src/prog.asm src/defs.inc\n"},
      {"-MD -MP",
       {"-MD", "-MP", "src/prog.asm"},
       "src/prog.d",
       "src/prog.OBJ: src/prog.asm src/defs.inc\n\nsrc/defs.inc:\n"},
      {"-MF FILE",
       {"-MF", "deps.mk", "src/prog.asm"},
       "deps.mk",
       "src/prog.OBJ: src/prog.asm src/defs.inc\n"},
      {"-MFFILE with -o",
       {"-MFx.d", "-o", "fw.hex", "src/prog.asm"},
       "x.d",
       "fw.hex: src/prog.asm src/defs.inc\n"},
      {"beside the object file",
       {"-MD", "-o", "fw.hex", "src/prog.asm"},
       "fw.d",
       "fw.hex: src/prog.asm src/defs.inc\n"},
      {"split object file",
       {"-MD", "--format", "inhx8s", "-o", "fw.hex", "src/prog.asm"},
       "fw.d",
       "fw.hxl fw.hxh: src/prog.asm src/defs.inc\n"},
      {"names quoted for make, each once",
       {"-MD", "src/spaced.asm"},
       "src/spaced.d",
       "src/spaced.OBJ: src/spaced.asm src/my\\ defs.inc src/defs.inc\n"},
      {"gpasm's -M",
       {"-M", "src/prog.asm"},
       "src/prog.d",
       "src/prog.OBJ: src/prog.asm src/defs.inc\n"},
      {"-MT names the targets as make reads them",
       {"-MD", "-MT", "$(OUT)/fw.hex", "-MTfw.d", "src/prog.asm"},
       "src/prog.d",
       "$(OUT)/fw.hex fw.d: src/prog.asm src/defs.inc\n"},
      {"-MMD leaves picmac's processor headers out",
       {"-MMD", "-Isrc", "src/g.asm"},
       "src/g.d",
       "src/g.hex: src/g.asm src/g.inc\n"},
  };
  WriteFile(work / "src/g.asm", kGpasmMain);
  WriteFile(work / "src/g.inc", "TWO\tequ\t2\n");
  for (const Case& c : cases) {
    Outcome run = Picmac(c.args);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(ReadFile(work / c.file), c.rules) << c.name;
  }
  // Without -MMD the processor header is a prerequisite like any other.
  Outcome all = Picmac({"-q", "-MD", "-Isrc", "src/g.asm"});
  EXPECT_EQ(all.status, 0) << all.err;
  // The header's path is as long as the build directory's, so the rule may
  // be continued on a second line before the include.
  std::string rule = ReadFile(work / "src/g.d");
  for (size_t at; (at = rule.find(" \\\n ")) != std::string::npos;) rule.replace(at, 4, " ");
  EXPECT_NE(rule.find("/p16f84a.inc src/g.inc\n"), std::string::npos) << rule;
}

TEST_F(ToolchainTest, ARunWithErrorsLeavesNoDependencyFile) {
  WriteFile(work / "src/bad.asm", "        DEVICE  P16C54\n        MOVF\n        END\n");
  Outcome run = Picmac({"-q", "-MD", "src/bad.asm"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(work / "src/bad.d"));
  EXPECT_FALSE(fs::exists(work / "src/bad.OBJ"));
}

// A makefile that builds the object file with -MD -MP and reads its rule.
class MakeTest : public ToolchainTest {
 protected:
  void SetUp() override {
    ToolchainTest::SetUp();
    make = picmac_test::RequireTool("make");
    if (make.empty()) return;
    WriteFile(work / "src/Makefile", std::string("fw.hex: prog.asm\n\t") + PICMAC_BINARY +
                                         " -q -MD -MP -o $@ prog.asm\n-include fw.d\n");
    // The sources are old, so that what the build makes is newer.
    const auto old = fs::file_time_type::clock::now() - std::chrono::seconds(60);
    for (const char* name : {"Makefile", "prog.asm", "defs.inc"})
      fs::last_write_time(work / "src" / name, old);
  }

  // make's exit status in src/; with `question`, only whether fw.hex is up
  // to date (0) or not (1).
  int Make(bool question = false) {
    std::string command = make + (question ? " -q" : " -s") + " -C " + (work / "src").string() +
                          " fw.hex >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Makes `file` newer than the object file, whatever the clock's grain,
  // and without a time in the future (that a rebuild could not pass).
  void Touch(const fs::path& file) {
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(work / "src/fw.hex", now - std::chrono::seconds(20));
    fs::last_write_time(file, now - std::chrono::seconds(10));
  }

  std::string make;
};

TEST_F(MakeTest, TouchingAnIncludedFileRebuildsTheObjectFile) {
  if (make.empty()) return;
  ASSERT_EQ(Make(), 0);
  ASSERT_TRUE(fs::exists(work / "src/fw.hex"));
  EXPECT_EQ(ReadFile(work / "src/fw.d"), "fw.hex: prog.asm defs.inc\n\ndefs.inc:\n");
  EXPECT_EQ(Make(true), 0) << "up to date after the build";

  Touch(work / "src/defs.inc");
  EXPECT_EQ(Make(true), 1) << "an included file changed";
  auto before = fs::last_write_time(work / "src/fw.hex");
  ASSERT_EQ(Make(), 0);
  EXPECT_GT(fs::last_write_time(work / "src/fw.hex"), before);
  EXPECT_EQ(Make(true), 0);

  // The include goes away: the phony target keeps make from stopping at
  // the missing file, and the rule forgets it.
  WriteFile(work / "src/prog.asm", "        DEVICE  P16C54\nSTART   GOTO    START\n        END\n");
  fs::remove(work / "src/defs.inc");
  Touch(work / "src/prog.asm");
  EXPECT_EQ(Make(), 0);
  EXPECT_EQ(ReadFile(work / "src/fw.d"), "fw.hex: prog.asm\n");
}

}  // namespace
