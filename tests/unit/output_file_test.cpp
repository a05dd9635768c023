// Output files: the naming rule, the temporaries an output is written
// under, putting them in place, and removing what ended runs left behind.
#include "output/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "asmlib/outputs.h"
#include "output/output_names.h"
#include "run_fixture.h"

namespace {

using namespace asmlib;
using picmac_test::Entries;
using picmac_test::FileExists;
using picmac_test::ReadFile;
using picmac_test::TempDir;
using picmac_test::WriteFile;
namespace fs = std::filesystem;

TEST(OutputPath, ReplacesTheExtensionOfTheFileName) {
  struct Case {
    const char* source;
    const char* extension;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"prog.asm", ".OBJ", "prog.OBJ"},
      {"src/prog.asm", ".$$$", "src/prog.$$$"},
      {"prog", ".OBJ", "prog.OBJ"},
      {"v1.0/prog", ".OBJ", "v1.0/prog.OBJ"},  // a dot in a directory is no extension
      {"v1.0/prog.asm", ".OBJ", "v1.0/prog.OBJ"},
      {"a.b.asm", ".OBJ", "a.b.OBJ"},  // only the last extension goes
      {"./prog.asm", ".OBJ", "./prog.OBJ"},
      {"dir/.hidden", ".OBJ", "dir/.OBJ"},
      {"prog.OBJ", ".OBJ", std::nullopt},  // would be the source itself
      {"prog.obj", ".OBJ", std::nullopt},
      {"prog.$$$", ".$$$", std::nullopt},
      {"prog.OBJ", ".$$$", "prog.$$$"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OutputPath(c.source, c.extension), c.path) << c.source << " " << c.extension;
}

TEST(TemporaryNames, AreKnownByTheFileTheyStandFor) {
  struct Case {
    const char* entry;
    const char* name;
    bool temporary;
    long pid;
  };
  const Case cases[] = {
      {"prog.LST.123.AbC12z.$$$", "prog.LST", true, 123},
      {"prog.4194304.zzzzzz.$$$", "prog", true, 4194304},  // the pass file
      {"prog.LST.123.AbC12z.$$$", "prog", false, 0},       // the listing's, not the pass file's
      {"prog.LST.123.AbC12z.$$$", "prog.OBJ", false, 0},
      {"prog.LSTX.123.AbC12z.$$$", "prog.LST", false, 0},
      {"prog.LST.123.AbC12.$$$", "prog.LST", false, 0},    // five letters
      {"prog.LST.123.AbC12zz.$$$", "prog.LST", false, 0},  // seven
      {"prog.LST.123.Ab-12z.$$$", "prog.LST", false, 0},
      {"prog.LST..AbC12z.$$$", "prog.LST", false, 0},
      {"prog.LST.12a.AbC12z.$$$", "prog.LST", false, 0},
      {"prog.LST.123.AbC12z.tmp", "prog.LST", false, 0},
      {"prog.$$$", "prog", false, 0},  // the fixed name of earlier versions
  };
  for (const Case& c : cases) {
    long pid = 0;
    EXPECT_EQ(IsTemporaryOf(c.entry, c.name, pid), c.temporary) << c.entry << " of " << c.name;
    if (c.temporary) {
      EXPECT_EQ(pid, c.pid) << c.entry;
    }
  }
  const std::string one = TemporaryNameFor("dir/prog.LST");
  const std::string two = TemporaryNameFor("dir/prog.LST");
  EXPECT_NE(one, two);
  long pid = 0;
  EXPECT_EQ(DirectoryOf(one), "dir/");
  EXPECT_TRUE(IsTemporaryOf(NameOf(one), "prog.LST", pid)) << one;
  EXPECT_EQ(pid, getpid());
  // A name as long as the system allows: its temporaries begin with as much
  // of it as leaves them within the limit, and are known by that stem.
  const std::string longest = "dir/" + std::string(NAME_MAX, 'n');
  const std::string cut = TemporaryNameFor(longest);
  EXPECT_LE(NameOf(cut).size(), static_cast<size_t>(NAME_MAX)) << cut;
  EXPECT_TRUE(NameOf(longest).starts_with(TemporaryStemOf(longest)));
  EXPECT_TRUE(IsTemporaryOf(NameOf(cut), TemporaryStemOf(longest), pid)) << cut;
  EXPECT_EQ(TemporaryStemOf("dir/prog.LST"), "prog.LST");
}

TEST(TemporaryFiles, RecordsNamesInFixedSlots) {
  TempDir dir;
  TTemporaryFiles files;
  std::vector<int> slots;
  for (size_t i = 0; i < TTemporaryFiles::kSlots; ++i) {
    std::string name = dir.File("t" + std::to_string(i));
    WriteFile(name, "x");
    slots.push_back(files.Register(name));
    EXPECT_GE(slots.back(), 0);
  }
  EXPECT_EQ(files.Register(dir.File("one too many")), -1);
  EXPECT_EQ(files.Register(std::string(TTemporaryFiles::kNameSize, 'n')), -1);
  EXPECT_EQ(files.Count(), TTemporaryFiles::kSlots);
  EXPECT_EQ(TTemporaryFiles(files).Count(), 0u) << "a copy starts with no names";

  files.Release(slots[0]);  // renamed into place: not to be removed
  files.Release(-1);
  EXPECT_EQ(files.Count(), TTemporaryFiles::kSlots - 1);
  files.RemoveAll();
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"t0"});
  // A freed slot is used again.
  EXPECT_EQ(files.Register(dir.File("again")), slots[0]);
}

// An output opened on `path`; fails the test when it cannot be.
void Open(TOutputFile& output, const std::string& path, TTemporaryFiles* registry = nullptr) {
  ASSERT_TRUE(output.Prepare(path)) << path << ": " << std::strerror(output.Error());
  ASSERT_TRUE(output.Create(TOutputFile::TAccess::Write, registry))
      << path << ": " << std::strerror(output.Error());
}

// An output over the file `name` in `dir`, which holds "old"; "new" is
// written to the output.
std::string OpenOverOld(TOutputFile& output, const TempDir& dir, const char* name,
                        TTemporaryFiles& registry) {
  const std::string path = dir.File(name);
  WriteFile(path, "old");
  Open(output, path, &registry);
  std::fputs("new", output.Stream());
  return path;
}

TEST(OutputFile, AppearsUnderItsNameOnlyWhenPutInPlace) {
  TempDir dir;
  TTemporaryFiles registry;
  TOutputFile output;
  const std::string path = OpenOverOld(output, dir, "prog.LST", registry);
  ASSERT_TRUE(output.Flush());
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(ReadFile(output.WritingPath()), "new");
  EXPECT_EQ(registry.Count(), 1u);
  ASSERT_TRUE(output.Commit());
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(registry.Count(), 0u);
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"prog.LST"});
  EXPECT_EQ(output.Stream(), nullptr);
}

// Put in place over an earlier file, the output takes its name alone: another
// name of the earlier file keeps the earlier text, and no temporary stays.
TEST(OutputFile, ReplacesOnlyTheNameOfTheEarlierFile) {
  TempDir dir;
  TTemporaryFiles registry;
  TOutputFile output;
  const std::string path = OpenOverOld(output, dir, "prog.LST", registry);
  ASSERT_EQ(::link(path.c_str(), dir.File("keep.LST").c_str()), 0);
  ASSERT_TRUE(output.Commit());
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_EQ(ReadFile(dir.File("keep.LST")), "old");
  EXPECT_EQ(registry.Count(), 0u);
  std::vector<std::string> entries = Entries(dir.Path());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"keep.LST", "prog.LST"}));
}

// A directory put where the earlier file was, while the run wrote, stays:
// the output is not put in place, and its temporary goes.
TEST(OutputFile, LeavesADirectoryThatTookTheFilesPlace) {
  TempDir dir;
  TTemporaryFiles registry;
  TOutputFile output;
  const std::string path = OpenOverOld(output, dir, "prog.LST", registry);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  EXPECT_FALSE(output.Commit());
  EXPECT_NE(output.Error(), 0);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(registry.Count(), 0u);
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"prog.LST"});
}

TEST(OutputFile, DiscardedLeavesTheEarlierFileOrRemovesIt) {
  for (bool removeTarget : {false, true}) {
    TempDir dir;
    TTemporaryFiles registry;
    std::string path;
    {
      TOutputFile output;
      path = OpenOverOld(output, dir, "prog.OBJ", registry);
      output.Discard(removeTarget);
      EXPECT_EQ(registry.Count(), 0u);
      output.Discard(true);  // a second time does nothing more
    }
    EXPECT_EQ(FileExists(path), !removeTarget);
    if (!removeTarget) {
      EXPECT_EQ(ReadFile(path), "old");
    }
    EXPECT_EQ(Entries(dir.Path()).size(), removeTarget ? 0u : 1u);
  }
}

TEST(OutputFile, KeepsThePermissionsOfTheFileItReplaces) {
  TempDir dir;
  const std::string path = dir.File("prog.LST");
  WriteFile(path, "old");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  TOutputFile output;
  Open(output, path);
  ASSERT_TRUE(output.Commit());
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A link is the user's: the file it names is replaced, the link stays.
TEST(OutputFile, FollowsSymbolicLinks) {
  TempDir dir;
  fs::create_directory(dir.File("elsewhere"));
  for (bool targetExists : {true, false}) {
    const std::string target = dir.File("elsewhere/real.LST");
    const std::string link = dir.File("prog.LST");
    fs::remove(target);
    fs::remove(link);
    if (targetExists) WriteFile(target, "old");
    fs::create_symlink("elsewhere/real.LST", link);
    TOutputFile output;
    Open(output, link);
    EXPECT_EQ(output.Target(), target);
    EXPECT_EQ(DirectoryOf(output.WritingPath()), dir.File("elsewhere/"));
    std::fputs("new", output.Stream());
    ASSERT_TRUE(output.Commit());
    EXPECT_TRUE(fs::is_symlink(link)) << "target existed: " << targetExists;
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(Entries(dir.File("elsewhere")), std::vector<std::string>{"real.LST"});
  }
}

// An output `name` in `dir` that is a link to the device `device`, with a
// text written to it.
std::string OpenDevice(TOutputFile& output, const TempDir& dir, const char* name,
                       const char* device) {
  const std::string link = dir.File(name);
  fs::create_symlink(device, link);
  Open(output, link);
  std::fputs("text", output.Stream());
  return link;
}

TEST(OutputFile, DeviceIsWrittenDirectlyAndNeverRemoved) {
  TempDir dir;
  TOutputFile output;
  const std::string link = OpenDevice(output, dir, "prog.OBJ", "/dev/null");
  ASSERT_TRUE(output.Commit());
  output.Discard(true);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"prog.OBJ"});
}

TEST(OutputFile, RecordsTheReasonOfAFailedWrite) {
  TempDir dir;
  TOutputFile output;
  OpenDevice(output, dir, "prog.LST", "/dev/full");
  EXPECT_FALSE(output.Flush());
  EXPECT_EQ(output.Error(), ENOSPC);
  EXPECT_FALSE(output.Commit());
  EXPECT_EQ(output.Error(), ENOSPC);
}

TEST(OutputFile, RefusesWhatCannotBeReplaced) {
  TempDir dir;
  fs::create_directory(dir.File("prog.LST"));
  TOutputFile directory;
  EXPECT_FALSE(directory.Prepare(dir.File("prog.LST")));
  EXPECT_EQ(directory.Error(), EISDIR);

  fs::create_symlink("loop.LST", dir.File("loop.LST"));
  TOutputFile loop;
  EXPECT_FALSE(loop.Prepare(dir.File("loop.LST")));
  EXPECT_EQ(loop.Error(), ELOOP);

  TOutputFile missingDirectory;
  ASSERT_TRUE(missingDirectory.Prepare(dir.File("absent/prog.LST")));
  EXPECT_FALSE(missingDirectory.Create(TOutputFile::TAccess::Write, nullptr));
  EXPECT_EQ(missingDirectory.Error(), ENOENT);

  if (geteuid() != 0) {  // root may write anything
    const std::string readOnly = dir.File("kept.LST");
    WriteFile(readOnly, "kept");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    TOutputFile output;
    EXPECT_FALSE(output.Prepare(readOnly));
    EXPECT_EQ(output.Error(), EACCES);
    EXPECT_EQ(ReadFile(readOnly), "kept");
  }
}

// The id of a process that has ended.
pid_t EndedProcess() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid;
}

TEST(StaleTemporaries, OnlyThoseOfEndedRunsThatNobodyHoldsGo) {
  TempDir dir;
  const std::string dead = std::to_string(EndedProcess());
  const std::string self = std::to_string(getpid());
  const std::string parent = std::to_string(getppid());
  const std::vector<std::string> names = {
      "prog.LST." + dead + ".aaaaaa.$$$",    // an ended run's: goes
      "prog." + dead + ".bbbbbb.$$$",        // its pass file: goes
      "prog.LST." + self + ".cccccc.$$$",    // a run of this process
      "prog.LST." + parent + ".dddddd.$$$",  // a process still running
      "prog.LST." + dead + ".eeeeee.$$$",    // an ended run's, but locked
      "other.LST." + dead + ".ffffff.$$$",   // another source's
      "prog.LST",
  };
  for (const std::string& name : names) WriteFile(dir.File(name), "x");
  int held = open(dir.File(names[4]).c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // Held through an open file of its own, as a live run holds its own.
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  RemoveStaleTemporaries({dir.File("prog.LST"), dir.File("prog")});
  close(held);
  std::vector<std::string> left = {names[2], names[3], names[4], names[5], names[6]};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Entries(dir.Path()), left);
}

}  // namespace
