// A program whose conditions, counts or addresses name what is defined
// further down is read twice.  What the corpus cannot show: that the
// outputs hold the second reading alone, that the first reading's errors
// do not end the run at the error limit, and that a run which cannot start
// again stands as its first reading left it.  (The words and messages of
// such programs, judged by gpasm, are rows of the corpus.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <string>

#include "asmlib/asmlib.h"
#include "run_fixture.h"

namespace {

picmac_test::TRunResult AssembleGpasm(const std::string& source) {
  picmac_test::TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  return picmac_test::Assemble(source, options);
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The first reading meets `later` undefined and reports it; the second
// reading knows it and moves `moved`.
constexpr char kPhaseError[] =
    "\tlist\tp=16f84\n"
    "\tifndef\tlater\n"
    "\tnop\n"
    "\tendif\n"
    "moved\tnop\n"
    "later\tequ\t1\n"
    "\tend\n";

TEST(SecondReading, OutputsAndDiagnosticsHoldTheSecondReadingAlone) {
  const picmac_test::TRunResult run = AssembleGpasm(kPhaseError);
  EXPECT_EQ(run.rc, 2);
  // Each source line listed once, and only the phase error reported: the
  // first reading's "defined only further down" is gone with it.
  EXPECT_EQ(Count(run.lst, "00005 moved"), 1u) << run.lst;
  EXPECT_EQ(Count(run.lst, " 00002 "), 1u) << run.lst;
  EXPECT_EQ(Count(run.err, "\n"), 1u) << run.err;
  EXPECT_NE(run.err.find("prog.asm) 5: ERROR: \"moved\" has another value than in the first pass"),
            std::string::npos)
      << run.err;
  ASSERT_EQ(run.host.diagnostics.size(), 1u);
  EXPECT_EQ(run.host.diagnostics[0].line, 5);
  EXPECT_FALSE(run.objExists);
  EXPECT_FALSE(run.tmpExists);
}

// Only a value needed where it stands starts a second reading: words that
// name later labels are finished in pass 2 of one reading, as ever.
TEST(SecondReading, OnlyAValueNeededEarlyReadsTheProgramAgain) {
  struct TCase {
    const char* what;
    const char* lines;
    size_t readings;
  };
  const TCase kCases[] = {
      {"a jump forward", "\tgoto\tlater\n", 1},
      {"data forward", "\tdw\tlater + 1\n", 1},
      {"a name never defined", "\tif\tnowhere\n\tendif\n", 1},
      {"a later variable", "\tif\tv\n\tendif\n", 1},
      {"IFDEF of a later #define", "\tifdef\tFLAG\n\tendif\n", 1},
      {"IFDEF of a later label", "\tifdef\tlater\n\tendif\n", 2},
      {"a count of a later constant", "\tres\tsize\n", 2},
  };
  for (const TCase& c : kCases) {
    const std::string source = std::string("\tlist\tp=16f84\n") + c.lines +
                               "later\tnop\nsize\tequ\t2\nv\tset\t1\n#define FLAG 1\n\tend\n";
    const picmac_test::TRunResult run = AssembleGpasm(source);
    size_t readings = 0;
    for (const std::string& file : run.host.assembling) readings += file.ends_with("prog.asm");
    EXPECT_EQ(readings, c.readings) << c.what;
  }
}

// More conditions on a later name than the error limit (12) allows errors:
// the first reading's reports of them are provisional.
TEST(SecondReading, TheFirstReadingsErrorsDoNotEndTheRunAtTheLimit) {
  std::string source = "\tlist\tp=16f84\n";
  for (int i = 0; i < 20; ++i)
    source += "\tif\tLEVEL > 1\n\tmovlw\t" + std::to_string(i) + "\n\tendif\n";
  source += "LEVEL\tequ\t2\n\tend\n";
  const picmac_test::TRunResult run = AssembleGpasm(source);
  EXPECT_EQ(run.rc, 0) << run.err;
  // The status window counts what the second reading found.
  EXPECT_EQ(run.Status(asmlib::TStatusField::TotalErrors), "0");
  const std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(run.obj);
  ASSERT_EQ(words.size(), 20u);
  EXPECT_EQ(words.at(0), 0x3000);
  EXPECT_EQ(words.at(19), 0x3019);  // the default radix is hexadecimal
}

// Names never defined stay errors that count: past the limit the run is
// abandoned once the first reading has ended.
TEST(SecondReading, ErrorsThatStandStillEndTheRunAtTheLimit) {
  std::string source = "\tlist\tp=16f84\n";
  for (int i = 0; i < 14; ++i) source += "\tif\tnowhere\n\tnop\n\tendif\n";
  source += "\tend\n";
  const picmac_test::TRunResult run = AssembleGpasm(source);
  EXPECT_NE(run.rc, 0);
  EXPECT_EQ(run.Status(asmlib::TStatusField::Status), "Terminated due to error");
  EXPECT_FALSE(run.objExists);
  EXPECT_GE(Count(run.err, "Symbol not defined: \"nowhere\""), 12u) << run.err;
}

// A macro that only the second reading calls is expanded as written (gpasm
// 1.4 crashes on it, so no oracle judges this one).
TEST(SecondReading, AMacroCalledOnlyInTheSecondReadingExpands) {
  const picmac_test::TRunResult run = AssembleGpasm(
      "\tlist\tp=16f84\n"
      "twice\tmacro\n\tclrw\n\tclrw\n\tendm\n"
      "\tifdef\tEXTRA\n\ttwice\n\tendif\n"
      "\tnop\n"
      "EXTRA\tequ\t1\n"
      "\tend\n");
  EXPECT_EQ(run.rc, 0) << run.err;
  const std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(run.obj);
  EXPECT_EQ(words, (std::map<uint32_t, uint16_t>{{0, 0x0103}, {1, 0x0103}, {2, 0x0000}}));
}

// A listing written in place (here a link to a device) has taken the first
// reading's rows already: the run stands as the first reading left it, and
// the name defined further down is refused where it was needed.
TEST(SecondReading, AnOutputWrittenInPlaceKeepsTheFirstReading) {
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("prog.asm"), kPhaseError);
  ASSERT_EQ(::symlink("/dev/null", dir.File("prog.lst").c_str()), 0);
  picmac_test::TRecordingHost host;
  host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("prog.asm").c_str(), 0), 2);
  const std::string err = picmac_test::ReadFile(dir.File("prog.err"));
  EXPECT_NE(err.find("2: ERROR, Pass 2: \"later\" is defined only further down"), std::string::npos)
      << err;
  EXPECT_EQ(err.find("[116]"), std::string::npos) << err;
}

}  // namespace
