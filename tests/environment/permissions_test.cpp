// What the file system's permissions refuse, seen by an unprivileged user:
// the suite may run as root, who may write anything, so every run here
// drops to `nobody` first (or runs as the user it is, when that is not
// root).  The program and its library are copied where that user may run
// them.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "program_run.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;

const char kProgram[] =
    "        DEVICE  P16C54\nSTART   MOVLW   1\n        GOTO    START\n        END\n";

// The files of a directory and their contents.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file())
      files[entry.path().filename()] = picmac_test::ReadFile(entry.path().string());
  return files;
}

class Permissions : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chmod(root.Path().c_str(), 0755), 0);
    install = fs::path(root.Path()) / "install";
    fs::create_directories(install / "bin");
    fs::create_directories(install / "lib");
    fs::copy_file(PICMAC_BINARY, install / "bin/picmac");
    for (const auto& entry : fs::directory_iterator(PICMAC_LIBRARY_DIR)) {
      const std::string name = entry.path().filename();
      const std::string ext = entry.path().extension();
      if (name.starts_with("libasmlib.so") || ext == ".mn" || ext == ".pds" || ext == ".inc")
        fs::copy(entry.path(), install / "lib" / name, fs::copy_options::copy_symlinks);
    }
    work = fs::path(root.Path()) / "work";
    fs::create_directory(work);
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      ASSERT_NE(nobody, nullptr) << "no user nobody to drop to";
      user = nobody->pw_uid;
      group = nobody->pw_gid;
      ASSERT_EQ(chown(work.c_str(), user, group), 0);
    } else {
      user = geteuid();
      group = getegid();
    }
  }

  // Writes a file in `work` owned by the user who runs picmac.
  void Put(const std::string& name, const std::string& text, mode_t mode = 0644) {
    const std::string path = (work / name).string();
    picmac_test::WriteFile(path, text);
    ASSERT_EQ(chown(path.c_str(), user, group), 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
  }

  picmac_env::TProgramResult Picmac(std::vector<std::string> args) {
    args.insert(args.begin(), (install / "bin/picmac").string());
    picmac_env::TProgramRun run = picmac_env::Program(std::move(args), work.string());
    run.env["LD_LIBRARY_PATH"] = (install / "lib").string();
    run.uid = user;
    run.gid = group;
    return picmac_env::RunProgram(run);
  }

  picmac_test::TempDir root;
  fs::path install, work;
  uid_t user = 0;
  gid_t group = 0;
};

TEST_F(Permissions, TheUserRunsAsNobodyUnderRoot) {
  Put("prog.asm", kProgram);
  picmac_env::TProgramRun run = picmac_env::Program({"/usr/bin/id", "-u"}, work.string());
  run.uid = user;
  run.gid = group;
  const auto id = picmac_env::RunProgram(run);
  EXPECT_EQ(id.out, std::to_string(user) + "\n");
  if (geteuid() == 0) {
    EXPECT_NE(user, 0u) << "the permission tests would pass for root";
  }
  // And the copied program runs for that user.
  EXPECT_EQ(Picmac({"-q", "prog.asm"}).status, 0);
}

// An existing output that may not be written is not replaced: the run does
// not start, names the file and its reason, and changes no file.
TEST_F(Permissions, AReadOnlyOutputIsNotReplaced) {
  struct Case {
    const char* readOnly;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"prog.OBJ", {"prog.asm"}},
      {"prog.LST", {"prog.asm"}},
      {"prog.ERR", {"prog.asm"}},
      {"prog.COD", {"--cod", "prog.asm"}},
      {"fw.hex", {"-o", "fw.hex", "prog.asm"}},
      {"prog.d", {"-MD", "prog.asm"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(work);
    fs::create_directory(work);
    ASSERT_EQ(chown(work.c_str(), user, group), 0);
    Put("prog.asm", kProgram);
    Put(c.readOnly, "an earlier run's file\n", 0444);
    const auto before = Contents(work);
    const auto run = Picmac(c.args);
    EXPECT_EQ(run.status, 2) << c.readOnly << "\n" << run.err;
    EXPECT_NE(run.err.find(std::string("picmac: ") + c.readOnly + ": Permission denied"),
              std::string::npos)
        << c.readOnly << "\n"
        << run.err;
    EXPECT_EQ(Contents(work), before) << c.readOnly << ": a file changed, appeared or went";
    struct stat st {};
    ASSERT_EQ(stat((work / c.readOnly).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u) << c.readOnly;
  }
}

// A writable output is replaced and keeps the permissions it had.
TEST_F(Permissions, AReplacedOutputKeepsItsPermissions) {
  Put("prog.asm", kProgram);
  Put("prog.OBJ", "old\n", 0640);
  Put("prog.LST", "old\n", 0600);
  ASSERT_EQ(Picmac({"-q", "prog.asm"}).status, 0);
  for (auto [name, mode] : {std::pair{"prog.OBJ", 0640u}, std::pair{"prog.LST", 0600u}}) {
    struct stat st {};
    ASSERT_EQ(stat((work / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode) << name;
    EXPECT_EQ(st.st_uid, user) << name;
    EXPECT_NE(picmac_test::ReadFile((work / name).string()), "old\n") << name;
  }
}

// What may not be read or made beside the source ends the run before it
// starts, with the system's reason.
TEST_F(Permissions, AnUnreadableSourceAndAReadOnlyDirectoryAreRefused) {
  Put("secret.asm", kProgram, 0200);
  auto unreadable = Picmac({"-q", "secret.asm"});
  EXPECT_EQ(unreadable.status, 2) << unreadable.err;
  EXPECT_NE(unreadable.err.find("Permission denied"), std::string::npos) << unreadable.err;
  EXPECT_EQ(Contents(work).size(), 1u) << "no output was made";

  fs::create_directory(work / "ro");
  Put("ro/prog.asm", kProgram);
  ASSERT_EQ(chown((work / "ro").c_str(), user, group), 0);
  ASSERT_EQ(chmod((work / "ro").c_str(), 0555), 0);
  auto beside = Picmac({"-q", "ro/prog.asm"});
  EXPECT_EQ(beside.status, 2) << beside.err;
  EXPECT_NE(beside.err.find("Permission denied"), std::string::npos) << beside.err;
  EXPECT_EQ(Contents(work / "ro").size(), 1u) << "nothing was made in the read-only directory";
  auto elsewhere = Picmac({"-q", "-o", "fw.hex", "ro/prog.asm"});
  EXPECT_EQ(elsewhere.status, 0) << elsewhere.err;
  ASSERT_EQ(chmod((work / "ro").c_str(), 0755), 0);
}

}  // namespace
