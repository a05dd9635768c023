// The tests that check picmac against an independent tool, run with a PATH
// that holds none: without CI each reports itself skipped, never passed;
// under CI=true each fails, so a CI run cannot pass with no oracle run.  And
// the script that installs the tools, which under CI fails when it cannot.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "required_tool.h"
#include "run_fixture.h"

extern char** environ;

namespace {

struct TOracleCase {
  const char* name;
  const char* binary;
  const char* filter;  // the tests of the binary that need the tool
  const char* tool;
};

const TOracleCase kCases[] = {
    {"gpasm", PICMAC_VS_GPASM_TEST, "*GpasmCompare*", "gpasm"},
    {"gpasm_memory_facts", PROCESSOR_TABLE_TEST, "ProcessorTable.MemoryFactsAgreeWithGpasm",
     "gpasm"},
    {"gpsim", SIM_TEST, "*SimProgram*", "gpsim"},
    {"gpdasm_and_srec_cat", OBJCHECK_TEST, "ObjectFiles.*", "gpdasm"},
};

struct TChildRun {
  int wstatus = -1;
  std::string output;
};

// Runs `argv` with the environment of this process, but PATH set to `path`
// (an empty directory when it is empty) and CI set only when `ci` is given.
TChildRun RunWithPath(const std::vector<std::string>& argv, const char* ci,
                      const std::string& path = {}) {
  picmac_test::TempDir dir;
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "PATH=", 5) != 0 && std::strncmp(*e, "CI=", 3) != 0) env.emplace_back(*e);
  ::mkdir(dir.File("empty").c_str(), 0755);
  env.push_back("PATH=" + (path.empty() ? dir.File("empty") : path));
  if (ci != nullptr) env.push_back(std::string("CI=") + ci);

  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const std::string log = dir.File("output");
  TChildRun run;
  pid_t pid = ::fork();
  if (pid == 0) {
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = ::open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  if (pid < 0 || ::waitpid(pid, &run.wstatus, 0) != pid) return run;
  run.output = picmac_test::ReadFile(log);
  return run;
}

class OracleRequired : public testing::TestWithParam<TOracleCase> {};

TEST_P(OracleRequired, SkippedWithoutCiFailedUnderCi) {
  const TOracleCase& c = GetParam();
  const std::vector<std::string> argv{c.binary, std::string("--gtest_filter=") + c.filter};
  const std::string missing = std::string(c.tool) + " is not on PATH";

  TChildRun local = RunWithPath(argv, nullptr);
  ASSERT_TRUE(WIFEXITED(local.wstatus)) << local.output;
  EXPECT_EQ(WEXITSTATUS(local.wstatus), 0) << local.output;
  EXPECT_NE(local.output.find("[  SKIPPED ] "), std::string::npos) << local.output;
  EXPECT_NE(local.output.find("[  PASSED  ] 0 tests."), std::string::npos) << local.output;
  EXPECT_NE(local.output.find(missing), std::string::npos) << local.output;

  for (const char* ci : {"true", "1"}) {
    TChildRun underCi = RunWithPath(argv, ci);
    ASSERT_TRUE(WIFEXITED(underCi.wstatus)) << underCi.output;
    EXPECT_EQ(WEXITSTATUS(underCi.wstatus), 1) << "CI=" << ci << "\n" << underCi.output;
    EXPECT_EQ(underCi.output.find("[  SKIPPED ] "), std::string::npos) << underCi.output;
    EXPECT_NE(underCi.output.find("[  PASSED  ] 0 tests."), std::string::npos) << underCi.output;
    EXPECT_NE(underCi.output.find(missing), std::string::npos) << underCi.output;
  }

  // "false" and "0" say it is not CI.
  TChildRun notCi = RunWithPath(argv, "false");
  ASSERT_TRUE(WIFEXITED(notCi.wstatus)) << notCi.output;
  EXPECT_EQ(WEXITSTATUS(notCi.wstatus), 0) << notCi.output;
}

INSTANTIATE_TEST_SUITE_P(Tools, OracleRequired, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// tools/install-deps with every package missing, run by a user who cannot
// install them (no root, no sudo) and by root whose apt-get fails: under CI
// it fails, elsewhere it notes what is missing and lets the build go on.
TEST(InstallDeps, FailsOnlyUnderCiWhenPackagesCannotBeInstalled) {
  struct TScene {
    const char* name;
    const char* uid;
    const char* reason;
  };
  const TScene scenes[] = {
      {"no root and no sudo", "1000", "install them as root"},
      {"apt-get fails", "0", "apt-get update failed"},
  };
  for (const TScene& scene : scenes) {
    picmac_test::TempDir stubs;
    auto stub = [&](const std::string& name, const std::string& body) {
      picmac_test::WriteFile(stubs.File(name), "#!/bin/sh\n" + body + "\n");
      ::chmod(stubs.File(name).c_str(), 0755);
    };
    stub("dpkg", "exit 1");
    stub("id", std::string("echo ") + scene.uid);
    stub("apt-get", "exit 100");
    const std::vector<std::string> argv{"/bin/sh", PICMAC_SOURCE_DIR "/tools/install-deps"};

    TChildRun local = RunWithPath(argv, nullptr, stubs.Path());
    ASSERT_TRUE(WIFEXITED(local.wstatus)) << scene.name;
    EXPECT_EQ(WEXITSTATUS(local.wstatus), 0) << scene.name << "\n" << local.output;
    EXPECT_NE(local.output.find("missing packages: cmake g++"), std::string::npos) << local.output;
    EXPECT_NE(local.output.find(scene.reason), std::string::npos) << local.output;
    EXPECT_NE(local.output.find("tests needing them are skipped"), std::string::npos)
        << local.output;

    TChildRun underCi = RunWithPath(argv, "true", stubs.Path());
    ASSERT_TRUE(WIFEXITED(underCi.wstatus)) << scene.name;
    EXPECT_EQ(WEXITSTATUS(underCi.wstatus), 1) << scene.name << "\n" << underCi.output;
    EXPECT_NE(underCi.output.find("cannot install cmake g++"), std::string::npos) << underCi.output;
    EXPECT_NE(underCi.output.find(scene.reason), std::string::npos) << underCi.output;
  }
}

}  // namespace
