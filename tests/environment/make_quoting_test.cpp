// The dependency file read back by a real make: included files whose names
// hold the characters make gives a meaning to (`$`, `#`, a backslash, a
// space) are prerequisites under their own names, so touching any one of
// them makes the object file out of date, and with -MP removing one does not
// stop make.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kIncludes[] = {"a$b.inc", "c#d.inc",   "e\\f.inc",
                                 "g h.inc", "i\\ j.inc", "k$$l #m.inc"};

void SetTime(const fs::path& path, time_t when) {
  const utimbuf times{when, when};
  ASSERT_EQ(utime(path.c_str(), &times), 0) << path;
}

TEST(MakeReadsTheDependencyFile, EveryQuotedNameIsAPrerequisite) {
  const std::string make = picmac_test::RequireTool("make");
  if (make.empty()) return;
  picmac_test::TempDir dir;
  const fs::path work = dir.Path();
  std::string source = "        DEVICE  P16C54\n";
  for (const char* name : kIncludes) {
    picmac_test::WriteFile((work / name).string(), "V       SET     1\n        END\n");
    source += std::string("        INCLUDE \"") + name + "\"\n";
  }
  source += "        END\n";
  picmac_test::WriteFile((work / "prog.asm").string(), source);
  // A recipe of its own, so that make -q has something to run when it is
  // out of date.
  picmac_test::WriteFile((work / "Makefile").string(),
                         "prog.OBJ:\n\ttouch prog.OBJ\n-include prog.d\n");

  const auto assembled = picmac_env::RunProgram(
      picmac_env::Program({PICMAC_BINARY, "-q", "-MD", "-MP", "prog.asm"}, work));
  ASSERT_EQ(assembled.status, 0) << assembled.err;
  ASSERT_TRUE(fs::exists(work / "prog.d"));

  // make -q: 0 when prog.OBJ is up to date, 1 when it is not, 2 on trouble
  // (a prerequisite it cannot find or make, a malformed rule).
  auto question = [&] {
    return picmac_env::RunProgram(picmac_env::Program({make, "-q", "prog.OBJ"}, work));
  };
  const time_t old = 1000000000, now = old + 1000;
  auto allOld = [&] {
    for (const char* name : kIncludes) SetTime(work / name, old);
    SetTime(work / "prog.asm", old);
    SetTime(work / "prog.OBJ", now);
  };
  allOld();
  auto fresh = question();
  ASSERT_EQ(fresh.status, 0) << "up to date after the run\n"
                             << picmac_test::ReadFile((work / "prog.d").string()) << fresh.err;
  for (const char* name : kIncludes) {
    allOld();
    SetTime(work / name, now + 10);
    const auto stale = question();
    EXPECT_EQ(stale.status, 1) << name << " is not seen as a prerequisite\n"
                               << picmac_test::ReadFile((work / "prog.d").string()) << stale.err;
  }
  // The phony rules let make go on when an included file is gone.
  allOld();
  fs::remove(work / kIncludes[0]);
  fs::remove(work / kIncludes[3]);
  const auto removed = question();
  EXPECT_EQ(removed.status, 1) << "a removed include stops make\n" << removed.err;
}

}  // namespace
