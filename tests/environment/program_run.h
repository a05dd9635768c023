// Running a program as a user runs it: in a directory, with changes to the
// environment, optionally as another user, with its standard error on a
// pseudo-terminal or in a file.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace picmac_env {

struct TProgramRun {
  std::vector<std::string> argv;  // argv[0] a path
  std::string dir;                // its current directory
  // Set (a value) or removed (nullopt) in its environment.
  std::map<std::string, std::optional<std::string>> env;
  std::optional<uid_t> uid;  // run as this user (with its group), when set
  gid_t gid = 0;
  bool terminal = false;  // stderr on a pseudo-terminal of 80 columns
};

struct TProgramResult {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string out, err;
};

TProgramResult RunProgram(const TProgramRun& run);

// A run of `argv` in `dir`, as the user the tests are.
TProgramRun Program(std::vector<std::string> argv, std::string dir);

}  // namespace picmac_env
