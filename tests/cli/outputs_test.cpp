// The outputs of the built picmac under faults: runs of one source that
// overlap, runs killed on the way, too little memory, and files the system
// refuses.  Whatever happens, nobody finds a partial file under an output's
// name, and the system's own reason reaches the user.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "picmac_fixture.h"

namespace {

using namespace picmac_cli;

// The large program: a million lines, fewer under the sanitizers, which run
// the whole suite several times slower.
#ifdef PICMAC_SANITIZED
constexpr int kLargeBlocks = 100;
#else
constexpr int kLargeBlocks = 1000;
#endif

const char* const kOutputs[] = {".LST", ".OBJ", ".ERR", ".COD"};
constexpr const char* kSmallProgram = "\tNOP\n\tEND\n";

// Blocks of 999 words, each block from address 0 again: a long pass 1 and
// a long pass 2 (one object record per word), kLargeBlocks * 1000 + 1 lines.
std::string LargeProgram() {
  std::string text;
  text.reserve(static_cast<size_t>(kLargeBlocks) * 12000);
  char line[32];
  for (int block = 0; block < kLargeBlocks; ++block) {
    text += "\tORG\t0\n";
    for (int i = 0; i < 999; ++i) {
      std::snprintf(line, sizeof line, "\tMOVLW\t0x%02X\n", (block + i) & 0xFF);
      text += line;
    }
  }
  text += "\tEND\n";
  return text;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class OutputsTest : public PicmacTest {
 protected:
  void SetUp() override {
    PicmacTest::SetUp();
    ::setenv("SOURCE_DATE_EPOCH", "0", 1);
  }

  // The contents of the four outputs of `base` in `work`.
  std::vector<std::string> Outputs(const std::string& base) const {
    std::vector<std::string> contents;
    for (const char* ext : kOutputs) contents.push_back(ReadFile(work / (base + ext)));
    return contents;
  }

  // The names in `work` that a clean finish leaves: the source and its four
  // outputs.
  std::vector<std::string> Finished(const std::string& base, const std::string& source) const {
    std::vector<std::string> names{source};
    for (const char* ext : kOutputs) names.push_back(base + ext);
    std::sort(names.begin(), names.end());
    return names;
  }

  // The size of the temporary under which a run is writing `output` (a name
  // in `work`); none while there is none.
  std::optional<uintmax_t> TemporarySize(const std::string& output) const {
    for (const std::string& name : Entries(work)) {
      if (name.starts_with(output + ".") && name.ends_with(".$$$")) {
        std::error_code error;
        uintmax_t size = fs::file_size(work / name, error);
        if (!error) return size;
      }
    }
    return std::nullopt;
  }

  // Waits (up to half a minute) until `ready` holds or the run `pid` has ended;
  // true when `ready` held while the run was going.
  bool WaitFor(pid_t pid, const std::function<bool()>& ready) const {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         std::chrono::steady_clock::now() < end;) {
      if (ready()) return true;
      int status = 0;
      if (waitpid(pid, &status, WNOHANG | WNOWAIT) == pid) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // The run is in pass 2: its object file (`object`) has words.
  bool InPass2(const std::string& object = "big.OBJ") const {
    auto size = TemporarySize(object);
    return size && *size > 0;
  }
  // The run is in pass 1: its listing has lines, its object file none.
  bool InPass1() const {
    auto listing = TemporarySize("big.LST");
    auto object = TemporarySize("big.OBJ");
    return listing && *listing > 0 && object && *object == 0;
  }
};

// Each of two overlapping runs of one source ends with the outputs of a run
// alone, whether the second starts while the first is in pass 2 or both
// start together; the one that finishes last puts its files in place.
TEST_F(OutputsTest, OverlappingRunsEachEndWithCompleteOutputs) {
  WriteFile(work / "big.asm", LargeProgram());
  const std::vector<std::string> args{"-q", "-p", "16C54", "big.asm"};
  ASSERT_EQ(Picmac(args).status, 0);
  const std::vector<std::string> alone = Outputs("big");
  ASSERT_EQ(Count(alone[0], "Lines written"), 1u) << "one summary in the listing";
  ASSERT_GT(alone[1].size(), 1000u);

  for (int round = 0; round < 3; ++round) {
    for (bool together : {false, true}) {
      const std::string shown =
          (together ? "together, round " : "staggered, round ") + std::to_string(round);
      for (const char* ext : kOutputs) fs::remove(work / (std::string("big") + ext));
      pid_t first = Start(args);
      if (!together) {
        ASSERT_TRUE(WaitFor(first, [&] { return InPass2(); })) << shown;
      }
      pid_t second = Start(args);
      int firstStatus = 0, secondStatus = 0;
      Outcome a = Wait(first, firstStatus);
      Outcome b = Wait(second, secondStatus);
      EXPECT_EQ(a.status, 0) << shown << "\n" << a.err;
      EXPECT_EQ(b.status, 0) << shown << "\n" << b.err;
      EXPECT_EQ(a.err.find("Internal Error"), std::string::npos) << shown << "\n" << a.err;
      EXPECT_EQ(b.err.find("Internal Error"), std::string::npos) << shown << "\n" << b.err;
      EXPECT_EQ(Entries(work), Finished("big", "big.asm")) << shown;
      const std::vector<std::string> now = Outputs("big");
      EXPECT_TRUE(now[0] == alone[0]) << shown << ": the listing differs from a lone run's";
      EXPECT_TRUE(now[1] == alone[1]) << shown << ": the object file differs from a lone run's";
    }
  }
}

// SIGKILL cannot be tidied up after: a run killed in pass 1 or pass 2 leaves
// the outputs of the run before it whole, and at most its own temporaries,
// which the next run removes, also those of outputs it does not write itself
// (a dependency file, the two files of INHX8S).
TEST_F(OutputsTest, KilledRunLeavesThePreviousOutputsWhole) {
  WriteFile(work / "big.asm", LargeProgram());
  const std::vector<std::string> args{"-q", "-p", "16C54", "big.asm"};
  ASSERT_EQ(Picmac(args).status, 0);
  const std::vector<std::string> before = Outputs("big");

  const std::vector<std::string> split{"-q", "-MD", "--format", "inhx8s", "-p", "16C54", "big.asm"};
  struct TKilled {
    int pass;
    const std::vector<std::string>& args;
    const char* object;  // the object file written in pass 2
    size_t temporaries;
  };
  for (const TKilled& killed : {TKilled{1, args, "big.OBJ", 5}, TKilled{2, args, "big.OBJ", 5},
                                TKilled{2, split, "big.hxl", 7}}) {
    const int pass = killed.pass;
    const std::string shown =
        "killed in pass " + std::to_string(pass) + " writing " + killed.object;
    pid_t pid = Start(killed.args);
    ASSERT_TRUE(WaitFor(pid, [&] { return pass == 1 ? InPass1() : InPass2(killed.object); }))
        << shown;
    kill(pid, SIGKILL);
    int status = 0;
    Wait(pid, status);
    ASSERT_TRUE(WIFSIGNALED(status)) << shown << ": the run ended before it was killed";
    EXPECT_TRUE(Outputs("big") == before) << shown << ": an output of the run before changed";
    size_t debris = 0;
    const std::vector<std::string> finished = Finished("big", "big.asm");
    for (const std::string& name : Entries(work)) {
      if (std::find(finished.begin(), finished.end(), name) != finished.end()) continue;
      EXPECT_TRUE(name.ends_with(".$$$")) << shown << ": " << name;
      ++debris;
    }
    EXPECT_EQ(debris, killed.temporaries)
        << shown << ": the outputs' temporaries and the pass file";

    Outcome next = Picmac(args);
    EXPECT_EQ(next.status, 0) << shown << "\n" << next.err;
    EXPECT_EQ(Entries(work), Finished("big", "big.asm")) << shown << ": debris remains";
    EXPECT_TRUE(Outputs("big") == before) << shown;
  }
}

// The 4,000-line benchmark program.
std::string BenchmarkProgram(const fs::path& dir) {
  const std::string command =
      std::string(PICMAC_GEN_PROGRAM) + " 4000 > " + (dir / "bench.asm").string();
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadFile(dir / "bench.asm");
}

// picmac fits into 12,000 KiB of address space; with less than it needs it
// says so and ends with status 2, leaving no object file and no temporary,
// never with a signal.  (The sanitizers reserve far more address space than
// that for themselves.)
TEST_F(OutputsTest, LittleMemory) {
#ifdef PICMAC_SANITIZED
  GTEST_SKIP() << "the sanitizers need more address space than the limits tried here";
#endif
  const std::string program = BenchmarkProgram(root);
  WriteFile(work / "bench.asm", program);
  const std::vector<std::string> args{"-q", "-p", "16C71", "bench.asm"};
  ASSERT_EQ(Picmac(args).status, 0);
  const std::string object = ReadFile(work / "bench.OBJ");

  auto run = [&](rlim_t kib, Outcome& outcome, int& status) {
    fs::remove_all(work);
    fs::create_directory(work);
    WriteFile(work / "bench.asm", program);
    addressSpaceLimit = kib * 1024;
    pid_t pid = Start(args);
    outcome = Wait(pid, status);
  };
  Outcome outcome;
  int status = 0;
  run(12000, outcome, status);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(ReadFile(work / "bench.OBJ"), object);

  // Down from 12,000 KiB until picmac no longer gets through, then on down
  // until the program cannot even be loaded: every run in between says it
  // ran out of memory.  The system's loader gives up with a message and
  // status 127 (a library it cannot map, or no room for the first thread's
  // thread-local storage), or with a crash of its own before picmac has
  // done anything (no word on stderr, no file made).
  rlim_t kib = 12000;
  for (; kib > 1024; kib -= 256) {
    run(kib, outcome, status);
    ASSERT_TRUE(WIFEXITED(status)) << kib << " KiB: signal " << WTERMSIG(status);
    if (outcome.status != 0) break;
  }
  int outOfMemory = 0;
  for (; kib > 1024; kib -= 32) {
    run(kib, outcome, status);
    const bool untouched = outcome.err.empty() && Entries(work).size() == 1;
    if ((WIFEXITED(status) && outcome.status == 127 &&
         (outcome.err.find("error while loading shared libraries") != std::string::npos ||
          outcome.err.find("cannot allocate TLS data structures") != std::string::npos)) ||
        (WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV && untouched))
      break;  // too little to load the program at all
    const std::string shown = std::to_string(kib) + " KiB";
    ASSERT_TRUE(WIFEXITED(status)) << shown << ": signal " << WTERMSIG(status) << "\n"
                                   << outcome.err;
    EXPECT_EQ(outcome.status, 2) << shown << "\n" << outcome.err;
    EXPECT_NE(outcome.err.find("Out of memory"), std::string::npos) << shown << "\n" << outcome.err;
    EXPECT_FALSE(fs::exists(work / "bench.OBJ")) << shown;
    for (const std::string& name : Entries(work))
      EXPECT_FALSE(name.ends_with(".$$$")) << shown << ": " << name;
    ++outOfMemory;
  }
  EXPECT_GT(outOfMemory, 0) << "no limit made picmac run out of memory";
}

// A full file system (a small tmpfs, which only root may mount): the run
// names the file and the system's reason on a line of its own, beside the
// message box, and is abandoned without an object file or any temporary
// left.  (The file size limit is tried beside the other failed writes.)
TEST_F(OutputsTest, FullFileSystemIsNamed) {
  const fs::path full = work / "full";
  fs::create_directory(full);
  if (geteuid() != 0 || mount("picmac-full", full.c_str(), "tmpfs", 0, "size=96k") != 0)
    GTEST_SKIP() << "mounting a small tmpfs needs root";
  struct Unmount {
    const fs::path& at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{full};
  BenchmarkProgram(full);
  Outcome run = Picmac({"-q", "-p", "16C71", "full/bench.asm"});
  EXPECT_EQ(run.status, 2) << run.err;
  const std::string line = "picmac: full/bench.LST: No space left on device\n";
  EXPECT_NE(run.err.find(line), std::string::npos) << "stderr lacks " << line << run.err;
  EXPECT_NE(run.err.find("Error: Unable to write file full/bench.LST\n"), std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(full / "bench.OBJ"));
  for (const std::string& name : Entries(full)) EXPECT_FALSE(name.ends_with(".$$$")) << name;
}

// An error file that cannot be written (a link to /dev/full) abandons the
// run, in either syntax, and the listing put in place is still whole: it
// ends with the summary.
TEST_F(OutputsTest, AListingBesideAFailedErrorFileIsWhole) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* source;
    const char* errorFile;
    const char* listing;
    const char* summary;  // where the summary starts, and how it ends
    const char* end;
  };
  const Case cases[] = {
      {"picmac",
       {"-p", "16C54", "-Wrange"},
       "\tMOVLW\t0x1FF\n\tEND\n",
       "prog.ERR",
       "prog.LST",
       "\n\nSummary:\n",
       " Macro calls\n"},
      {"gpasm",
       {"--syntax=gpasm"},
       "\tlist\tp=16f84a\n\tmovwf\t0x300\n\tend\n",
       "prog.err",
       "prog.lst",
       "\n\nErrors   :",
       " suppressed\n\n"},
  };
  for (const Case& c : cases) {
    for (const std::string& entry : Entries(work)) fs::remove_all(work / entry);
    WriteFile(work / "prog.asm", c.source);
    fs::create_symlink("/dev/full", work / c.errorFile);
    std::vector<std::string> args = c.options;
    args.push_back("prog.asm");
    Outcome run = Picmac(args);
    EXPECT_EQ(run.status, 2) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("picmac: " + std::string(c.errorFile) + ": No space left on device\n"),
              std::string::npos)
        << c.name << ": " << run.err;
    const std::string listing = ReadFile(work / c.listing);
    EXPECT_NE(listing.find(c.summary), std::string::npos) << c.name << ": " << listing;
    EXPECT_TRUE(listing.ends_with(c.end)) << c.name << ": " << listing;
  }
}

// An output that is one of the run's included files, by any name (-o, -MF,
// a link at an output's own name): the include is refused and stays as it
// is, and the run goes on to end with the error.
TEST_F(OutputsTest, AnIncludedFileIsNoOutput) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    const char* link;  // an output's name made a link to the include, if any
    const char* output;
    bool gpasm = false;
  };
  const Case cases[] = {
      {"object", {"-o", "defs.inc"}, nullptr, "defs.inc"},
      {"dependencies", {"-MF", "defs.inc"}, nullptr, "defs.inc"},
      {"object in another directory",
       {"-o", "../work/sub/../defs.inc"},
       nullptr,
       "../work/sub/../defs.inc"},
      {"error file by a symbolic link", {}, "prog.ERR", "prog.ERR"},
      {"listing by a second name", {}, "prog.LST", "prog.LST"},
      {"gpasm dependencies", {"--syntax=gpasm", "-MF", "defs.inc"}, nullptr, "defs.inc", true},
      {"gpasm listing by a symbolic link", {"--syntax=gpasm"}, "prog.lst", "prog.lst", true},
  };
  const std::string defs = "VALUE\tEQU\t1\n";
  for (const Case& c : cases) {
    for (const std::string& entry : Entries(work)) fs::remove_all(work / entry);
    fs::create_directory(work / "sub");
    WriteFile(work / "defs.inc", defs);
    WriteFile(work / "prog.asm", c.gpasm ? "\tlist\tp=16f84a\n\tinclude\t\"defs.inc\"\n\tend\n"
                                         : "\tINCLUDE\t\"defs.inc\"\n\tMOVLW\tVALUE\n\tEND\n");
    if (c.link != nullptr) {
      if (std::string(c.name).find("symbolic") != std::string::npos)
        fs::create_symlink("defs.inc", work / c.link);
      else
        fs::create_hard_link(work / "defs.inc", work / c.link);
    }
    std::vector<std::string> args = {"-q"};
    if (!c.gpasm) args.insert(args.end(), {"-p", "16C54"});
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("prog.asm");
    Outcome run = Picmac(args);
    EXPECT_EQ(run.status, 1) << c.name << ": " << run.err;
    // Refused on the INCLUDE line, in the gpasm syntax with gpasm's number.
    const std::string refusal =
        c.gpasm ? "prog.asm:2: error: Include file \"defs.inc\" is an output of this run (" +
                      std::string(c.output) + ") [105]"
                : "picmac: defs.inc: is also an output of this run (" + std::string(c.output) +
                      ")\nprog.asm:1: error: File defs.inc is an output of this run.";
    EXPECT_NE(run.err.find(refusal), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(ReadFile(work / "defs.inc"), defs) << c.name;
    for (const std::string& entry : Entries(work)) EXPECT_FALSE(entry.ends_with(".$$$")) << entry;
  }
}

// Sources whose names are as long as the system allows, in a name (255
// bytes) or in a path (PATH_MAX less its terminator, as given, relative to
// the run's directory): the outputs keep the source's length, so they are
// legal too, and the run must keep its temporaries within the same limits.
// The directories are made one at a time, each inside the one before, since
// the path from the root would be too long for the system.
TEST_F(OutputsTest, NamesAtTheSystemsLimitsAreAssembled) {
  struct Case {
    size_t directories;  // of 200 letters each
    size_t pathLength;   // of the source, ".asm" included
    size_t nameLength;   // of the source's name; 0: what the path leaves
  };
  const Case cases[] = {
      {0, 239, 0},           {0, 255, 0},           {3, 255 + 3 * 201, 0},
      {20, PATH_MAX - 1, 0}, {20, PATH_MAX - 1, 6},  // a short name in a directory that nearly
                                                     // fills a path
  };
  for (const Case& c : cases) {
    // The open directories from `work` down, and the name of each below it.
    std::vector<int> dirFds{open(work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    std::vector<std::string> names;
    std::string path;
    ASSERT_GE(dirFds.back(), 0);
    for (size_t i = 0; i <= c.directories; ++i) {
      size_t length = 200;
      if (i == c.directories) {
        // The last directory takes up what the name leaves of the path.
        if (c.nameLength == 0) break;
        length = c.pathLength - path.size() - 1 - c.nameLength;
      }
      names.push_back(std::string(length, 'd'));
      ASSERT_EQ(mkdirat(dirFds.back(), names.back().c_str(), 0755), 0) << strerror(errno);
      dirFds.push_back(
          openat(dirFds.back(), names.back().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      ASSERT_GE(dirFds.back(), 0);
      path += names.back() + "/";
    }
    const int dirFd = dirFds.back();
    const std::string base = std::string(c.pathLength - path.size() - 4, 's');
    ASSERT_LE(base.size() + 4, 255u);
    const std::string source = base + ".asm";
    path += source;
    int fd = openat(dirFd, source.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << strerror(errno);
    const size_t size = strlen(kSmallProgram);
    ASSERT_EQ(write(fd, kSmallProgram, size), static_cast<ssize_t>(size));
    close(fd);

    Outcome run = Picmac({"-q", "-p", "16C54", path});
    EXPECT_EQ(run.status, 0) << c.pathLength << " in " << c.directories << ": " << run.err;
    for (const char* ext : kOutputs) {
      struct stat st {};
      EXPECT_EQ(fstatat(dirFd, (base + ext).c_str(), &st, 0), 0) << c.pathLength << ext;
    }
    // Checked and emptied, from the bottom up: the fixture's clean-up goes
    // by whole paths.
    DIR* dir = fdopendir(dup(dirFd));
    ASSERT_NE(dir, nullptr);
    std::vector<std::string> files;
    while (const dirent* entry = readdir(dir))
      if (entry->d_type == DT_REG) files.push_back(entry->d_name);
    closedir(dir);
    for (const std::string& file : files) {
      EXPECT_FALSE(file.ends_with(".$$$")) << c.pathLength;
      unlinkat(dirFd, file.c_str(), 0);
    }
    for (size_t i = names.size(); i-- > 0;) {
      close(dirFds[i + 1]);
      unlinkat(dirFds[i], names[i].c_str(), AT_REMOVEDIR);
    }
    close(dirFds[0]);
  }
}

// The final status of an abandoned run names the stage it ended in, also
// after DEVICE has loaded the definition files on the way.
TEST_F(OutputsTest, AbandonedRunNamesItsStage) {
  WriteFile(work / "fatal.asm", "\tDEVICE\tP16C54\n\tNOP\n\tIF 1\n\tEND\n");
  Outcome run = Picmac({"fatal.asm"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Terminated due to error (last stage: Pass 1)"), std::string::npos)
      << run.err;
}

}  // namespace
