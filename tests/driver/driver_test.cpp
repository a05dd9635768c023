// Whole runs through the library's entry point: results, final status,
// surviving files, independence of runs.
#include <gtest/gtest.h>

#include <thread>

#include "run_fixture.h"

using asmlib::TStatusField;
using picmac_test::Assemble;
using picmac_test::TRunOptions;

namespace {

// The smallest program with a label and a jump back to it. Several tests use it as the run without
// errors or warnings, so it has to stay free of both.
const char* const kClean =
    "        DEVICE  P16C54\n"
    "START   MOVLW   1\n"
    "        GOTO    START\n"
    "        END\n";

// One run and its expected end. code is the processor the host asks for, 0 when the source names
// it. rc is 0 for a clean run, 3 for warnings only, 2 for errors and 1 for a run that was
// abandoned.
struct OutcomeCase {
  const char* name;
  const char* source;
  int16_t code;
  int16_t rc;
  const char* finalStatus;
  bool objKept;
};

// Warnings keep the object file; errors and an abandoned run remove it. An open IF and a missing
// END both abandon the run, so they end with 1 and not with 2. The last case has no DEVICE line,
// so that code 26 alone decides.
const OutcomeCase kOutcomes[] = {
    {"clean", kClean, 0, 0, "Success!", true},
    {"warnings only", "        DEVICE P16C54\n        DEVICE P16C55\n        NOP\n        END\n", 0,
     3, "Success!", true},
    {"error", "        DEVICE P16C54\n        MOVLW\n        END\n", 0, 2, "Errors were found",
     false},
    {"fatal", "        DEVICE P16C54\n        IF 1\n        END\n", 0, 1, "Terminated due to error",
     false},
    {"no END", "        DEVICE P16C54\n        NOP\n", 0, 1, "Terminated due to error", false},
    {"unknown processor code", "        NOP\n        END\n", 26, 1, "Terminated due to error",
     false},
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

// The listing, the error file and the COD file must exist after every outcome, even an abandoned
// one, while the temporary file must be gone. Only the object file depends on the result.
TEST_P(Outcome, ResultStatusAndFiles) {
  const OutcomeCase& c = GetParam();
  TRunOptions options;
  options.code = c.code;
  auto run = Assemble(c.source, options);
  EXPECT_EQ(run.rc, c.rc);
  EXPECT_EQ(run.Status(TStatusField::Status), c.finalStatus);
  EXPECT_TRUE(run.lstExists);
  EXPECT_TRUE(run.errExists);
  EXPECT_TRUE(run.codExists);
  EXPECT_FALSE(run.tmpExists);
  EXPECT_EQ(run.objExists, c.objKept);
  EXPECT_EQ(run.host.busy, run.host.restored)
      << "the busy cursor is restored as often as it is set";
}

// The outcome names contain spaces, which GoogleTest does not allow in a test name, so they become
// underscores.
INSTANTIATE_TEST_SUITE_P(Runs, Outcome, ::testing::ValuesIn(kOutcomes), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// Every stage text a run shows, in order.
struct StageHost : picmac_test::TRecordingHost {
  // Has no default, so it must be set before the run starts. The vector belongs to the test.
  std::vector<std::string>* stages;
  // Does not pass the call on to TRecordingHost, so the host's status map stays empty here and the
  // tests go by stages alone. Empty texts, which only clear the field, are left out.
  void SetStatusField(TStatusField field, const std::string& text) override {
    if (field == TStatusField::Status && !text.empty()) stages->push_back(text);
  }
};

TEST(Driver, PassTwoRunsOnlyWithoutErrors) {
  std::vector<std::string> stages;
  for (bool withError : {false, true}) {
    StageHost host;
    // The vector is shared by both rounds; without this the "Pass 2" of the clean run would still
    // be found in the round with the error.
    stages.clear();
    host.stages = &stages;
    picmac_test::TempDir dir;
    picmac_test::WriteFile(
        dir.File("p.asm"),
        withError ? "        DEVICE P16C54\n        MOVLW\n        END\n" : kClean);
    asmlib::AssembleSrcWin(&host, dir.File("p.asm").c_str(), 0);
    bool sawPass2 = std::find(stages.begin(), stages.end(), "Pass 2") != stages.end();
    EXPECT_EQ(sawPass2, !withError);
    EXPECT_EQ(stages.front(), "Pass 1");
  }
}

// DEVICE shows the loading of the definition files on the way; the display
// goes back to the pass, so that the run ends on the stage it was in.
TEST(Driver, AbandonedRunEndsOnTheStageItWasIn) {
  std::vector<std::string> stages;
  StageHost host;
  host.stages = &stages;
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("p.asm"), "        DEVICE P16C54\n        IF 1\n        END\n");
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("p.asm").c_str(), 0), 1);
  // Guards the access to the last but one entry below.
  ASSERT_GE(stages.size(), 2u);
  EXPECT_EQ(stages.back(), "Terminated due to error");
  EXPECT_EQ(stages[stages.size() - 2], "Pass 1");
  EXPECT_NE(std::find(stages.begin(), stages.end(), "Loading the Predefined Symbols File"),
            stages.end());
}

// When the source cannot be opened, the user gets a message box and the host the system's reason,
// and no output file may be left behind under the absent source's name.
TEST(Driver, MissingSourceCreatesNothing) {
  picmac_test::TempDir dir;
  picmac_test::TRecordingHost host;
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("absent.asm").c_str(), 5), 1);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Unable to open source file");
  EXPECT_EQ(host.boxes[0].caption, "Error");
  EXPECT_EQ(host.fileErrors,
            std::vector<std::string>{dir.File("absent.asm") + ": No such file or directory"});
  EXPECT_FALSE(picmac_test::FileExists(dir.File("absent.LST")));
  EXPECT_FALSE(picmac_test::FileExists(dir.File("absent.OBJ")));
}

// The host is optional: with a null pointer the run has nobody to report to, but must still write
// its files and return its result.
TEST(Driver, ANullHostRunsSilently) {
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("p.asm"), kClean);
  EXPECT_EQ(asmlib::AssembleSrcWin(nullptr, dir.File("p.asm").c_str(), 0), 0);
  EXPECT_TRUE(picmac_test::FileExists(dir.File("p.OBJ")));
}

TEST(Driver, RunsDoNotCarryStateIntoTheNext) {
  // The first run defines symbols, turns VERBOSE on and counts errors; the
  // second must look exactly like a first run.
  const char* first =
      "        DEVICE  P16C54\n"
      "        VERBOSE\n"
      "A       EQU     1\n"
      "        MOVLW\n"
      "        END\n";
  picmac_test::TRecordingHost host;
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("one.asm"), first);
  picmac_test::WriteFile(dir.File("two.asm"),
                         "        DEVICE  P16C54\nA       EQU     2\n        END\n");
  // Both runs share one host, so state could leak through its settings as well as through the
  // library itself.
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("one.asm").c_str(), 0), 2);
  EXPECT_EQ(host.Settings().VerboseListing(), 0) << "VERBOSE changes only its own run";
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("two.asm").c_str(), 0), 0);
  std::string lst = picmac_test::ReadFile(dir.File("two.LST"));
  // Each check covers one leftover: the symbol section that VERBOSE would add, the error count of
  // the first run, and the value 1 of A, which would clash with the new EQU.
  EXPECT_EQ(lst.find("Labels:"), std::string::npos);
  EXPECT_NE(lst.find("   0 Total errors"), std::string::npos);
  EXPECT_NE(lst.find("  = 0002"), std::string::npos);
}

TEST(Driver, TwoThreadsAssembleIndependently) {
  // Builds 200 labels, each loading a literal and jumping to the next, with the last going back to
  // L0. n scales the literals, so the two programs differ: at i = 150, n = 1 gives 150 and n = 2
  // gives 300 & 0xFF = 44.
  auto source = [](int n) {
    std::string text = "        DEVICE  P16C54\n";
    for (int i = 0; i < 200; ++i)
      text += "L" + std::to_string(i) + "      MOVLW   " + std::to_string((i * n) & 0xFF) + "\n" +
              "        GOTO    L" + std::to_string((i + 1) % 200) + "\n";
    return text + "        END\n";
  };
  std::string expected[2];
  // The reference results are made one after the other, before any thread starts.
  for (int n = 0; n < 2; ++n) expected[n] = Assemble(source(n + 1)).obj;
  for (int round = 0; round < 5; ++round) {
    std::string got[2];
    // Each thread writes only its own element of got, and the test reads them after both joins, so
    // no lock is needed.
    std::thread a([&] { got[0] = Assemble(source(1)).obj; });
    std::thread b([&] { got[1] = Assemble(source(2)).obj; });
    a.join();
    b.join();
    EXPECT_EQ(got[0], expected[0]);
    EXPECT_EQ(got[1], expected[1]);
  }
  // If the two objects were equal, a mix-up between the threads would go unnoticed above.
  EXPECT_NE(expected[0], expected[1]);
}

TEST(Driver, CancellationRemovesTemporaryAndObjectFiles) {
  struct CancellingHost : picmac_test::TRecordingHost {
    int polls = 0;
    // Three polls let the run go on and the fourth stops it, by which time the output files have
    // been opened.
    bool CancelRequested() override { return ++polls > 3; }
  };
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("p.asm"), kClean);
  CancellingHost host;
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("p.asm").c_str(), 0), 1);
  EXPECT_EQ(host.status[TStatusField::Status], "Terminated due to error");
  // Compares the whole directory, so a leftover of any name fails the test and not just the two
  // expected to vanish.
  EXPECT_EQ(picmac_test::Entries(dir.Path()),
            (std::vector<std::string>{"p.COD", "p.ERR", "p.LST", "p.asm"}))
      << "no object file, no temporary";
}

// A repeated DEVICE warns even when it names the same chip, and MOVLW without its operand is the
// one error.
TEST(Driver, StatusShowsFilesAndCounts) {
  TRunOptions options;
  options.code = 0;
  options.extraFiles["inc.asm"] = "        NOP\n        END\n";
  auto run = Assemble(
      "        DEVICE  P16C54\n        DEVICE  P16C54\n        INCLUDE \"inc.asm\"\n        "
      "MOVLW\n        END\n",
      options);
  EXPECT_EQ(run.Status(TStatusField::TotalWarnings), "1");
  EXPECT_EQ(run.Status(TStatusField::TotalErrors), "1");
  // Every statement read counts, the included file's END among them.
  EXPECT_EQ(run.Status(TStatusField::TotalLines), "7");
  ASSERT_EQ(run.host.assembling.size(), 3u);  // cleared, the main file, the included file
  EXPECT_NE(run.host.assembling[2].find("inc.asm"), std::string::npos);
  EXPECT_NE(run.Status(TStatusField::AssembleFile).find("inc.asm"), std::string::npos)
      << "the included file stays shown after its END";
  EXPECT_NE(run.Status(TStatusField::MainFile).find("prog.asm"), std::string::npos);
}

TEST(Driver, FileLineShowsTheLineBeingRead) {
  struct LineHost : picmac_test::TRecordingHost {
    std::vector<std::string> shown;
    void SetStatusField(TStatusField field, const std::string& text) override {
      // Passed on to the base class, because the last check reads the final value from the host's
      // status map.
      TRecordingHost::SetStatusField(field, text);
      if (field == TStatusField::FileLine) shown.push_back(text);
    }
  };
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("p.asm"), "        DEVICE  P16C54\n        NOP\n        END\n");
  LineHost host;
  EXPECT_EQ(asmlib::AssembleSrcWin(&host, dir.File("p.asm").c_str(), 0), 0);
  // Cleared when the display opens, then the number of each line as it is
  // read; the last line of the three stays shown.
  EXPECT_EQ(host.shown, (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(host.status[TStatusField::FileLine], "3");
}

// A host that shows the status only at the end gets the counts once, as the
// run ends, and one that shows none gets no status at all.
TEST(Driver, StatusReachesAHostAsItShowsIt) {
  // Answers the library's question about how much status it wants, and counts every call so that
  // silence can be proved, not just a missing line count.
  struct DisplayHost : picmac_test::TRecordingHost {
    asmlib::TStatusDisplay display = asmlib::TStatusDisplay::Live;
    std::vector<std::string> lines;
    int calls = 0;
    asmlib::TStatusDisplay StatusDisplay() const override { return display; }
    void SetStatusField(TStatusField field, const std::string& text) override {
      TRecordingHost::SetStatusField(field, text);
      ++calls;
      if (field == TStatusField::TotalLines) lines.push_back(text);
    }
  };
  // The program has four lines. Live shows the cleared 0 and then each count, AtEnd only the 0 and
  // the final 4, and None nothing.
  const struct {
    asmlib::TStatusDisplay display;
    std::vector<std::string> lines;
    const char* errors;  // the last error count shown, or null for none
  } cases[] = {
      {asmlib::TStatusDisplay::Live, {"0", "1", "2", "3", "4"}, "1"},
      {asmlib::TStatusDisplay::AtEnd, {"0", "4"}, "1"},
      {asmlib::TStatusDisplay::None, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.display));
    picmac_test::TempDir dir;
    // The undefined NOWHERE supplies the one error, so the error count differs from its cleared
    // state.
    picmac_test::WriteFile(
        dir.File("p.asm"),
        "        DEVICE  P16C54\n        NOP\n        GOTO NOWHERE\n        END\n");
    DisplayHost host;
    host.display = c.display;
    EXPECT_NE(asmlib::AssembleSrcWin(&host, dir.File("p.asm").c_str(), 0), 0);
    EXPECT_EQ(host.lines, c.lines);
    // With no status there is no value to look up, so the test demands that the host was never
    // called.
    if (c.errors == nullptr)
      EXPECT_EQ(host.calls, 0);
    else
      EXPECT_EQ(host.status[TStatusField::TotalErrors], c.errors);
  }
}

}  // namespace

namespace {

TEST(Driver, AHiddenErrorLineDoesNotSwallowTheStatementsAfterIt) {
  // The definition's error is raised on a line that the listing hides (and
  // with it the END line): it is reported with that line's number when the
  // line is done, and every statement after it is assembled.
  TRunOptions options;
  options.code = 0;
  // Suppressing macros in the listing is what hides the line with the faulty definition.
  options.setup = [](picmac_test::TRecordingHost& host) { host.Settings().SetSuppressMacros(1); };
  auto run = Assemble(
      "        DEVICE  P16C54\n"
      "M       MACRO   &a, &a\n"
      "        ENDM\n"
      "        NOP\n"
      "        MOVLW   7\n"
      "        END\n",
      options);
  // 2 means the run reached its end with errors; 1 would mean it was abandoned.
  EXPECT_EQ(run.rc, 2);
  EXPECT_EQ(run.Status(TStatusField::Status), "Errors were found");
  EXPECT_NE(run.err.find(") 2: ERROR: Macro argument &a already defined."), std::string::npos)
      << run.err;
  // This message would appear if the END line had been lost along with the hidden ones.
  EXPECT_EQ(run.err.find("Unexpected end of source"), std::string::npos) << run.err;
  // The NOP at address 0 and MOVLW 7 at address 1 as 0x0C07 show that both statements after the
  // definition were assembled.
  EXPECT_NE(run.lst.find("0000  0000"), std::string::npos) << run.lst;
  EXPECT_NE(run.lst.find("0001  0C07"), std::string::npos) << run.lst;
}

}  // namespace

namespace {

// Counts occurrences of part, not lines, so one that appears twice in a line counts twice. With
// "\n" as part the result is the number of lines.
int CountLines(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Driver, AMaximumOfErrorsBelowOneFromTheHostMeans25) {
  std::string thirtyErrors = "        DEVICE  P16C54\n";
  for (int i = 0; i < 30; ++i) thirtyErrors += "        MOVLW\n";
  thirtyErrors += "        END\n";
  for (int16_t setting : {0, -3}) {
    TRunOptions options;
    options.code = 0;
    options.setup = [setting](picmac_test::TRecordingHost& host) {
      host.Settings().SetMaxErrorsAllowed(setting);
    };
    // The clean program shows that a limit of 0 does not stop a run at once.
    auto clean = Assemble(kClean, options);
    EXPECT_EQ(clean.rc, 0) << setting << "\n" << clean.lst;
    auto abandoned = Assemble(thirtyErrors, options);
    EXPECT_EQ(abandoned.rc, 1) << setting;
    // Each error takes one line in the error file, so the number of line breaks is the number of
    // errors reported before the run gave up at 25 of 30.
    EXPECT_EQ(CountLines(abandoned.err, "\n"), 25) << setting << "\n" << abandoned.err;
  }
}

TEST(Driver, ASymbolRefusedByTheFullTableIsReportedOnce) {
  // More names than the table holds, each kind of definition refused once.
  std::string source = "        DEVICE  P16C54\n";
  for (int i = 0; i < 300; ++i) source += "K" + std::to_string(i) + "      EQU     1\n";
  source += "V       SET     1\nL\nL2      NOP\n        END\n";
  TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    // The largest value of the 16-bit setting, so that the error limit does not end the run before
    // the last definitions are reached.
    host.Settings().SetMaxErrorsAllowed(32767);
  };
  auto run = Assemble(source, options);
  int refused = CountLines(run.err, "\n");
  // Every line of the error file must be an overflow, so a refused name may not cause a second
  // error of another kind.
  EXPECT_EQ(CountLines(run.err, ": ERROR: Symbol table overflow\n"), refused) << run.err;
  EXPECT_GT(refused, 3);
  // One line each: no two error lines name the same source line.
  for (const char* line : {") 302: ", ") 303: ", ") 304: ", ") 301: "})
    EXPECT_EQ(CountLines(run.err, line), 1) << line << "\n" << run.err;
}

}  // namespace

TEST(Driver, ASourceSyntaxTheLibraryDoesNotKnowEndsTheRunBeforeItStarts) {
  TRunOptions options;
  options.setup = [](picmac_test::TRecordingHost& host) {
    // 99 is not a syntax the library knows; the cast gets it past the type, as a host with a bad
    // setting might.
    host.Settings().SetSourceSyntax(static_cast<asmlib::TSourceSyntax>(99));
  };
  auto run = Assemble(kClean, options);
  EXPECT_EQ(run.rc, 1);
  EXPECT_EQ(run.Status(TStatusField::Status), "Terminated due to error");
  ASSERT_EQ(run.host.boxes.size(), 1u);
  EXPECT_EQ(run.host.boxes[0].text, "Unknown source syntax.");
  // The setting is refused before the temporary file is created or after it is removed; either way
  // none may remain.
  EXPECT_FALSE(run.tmpExists);
  // The busy cursor must balance on this early way out too.
  EXPECT_EQ(run.host.busy, run.host.restored);
}
