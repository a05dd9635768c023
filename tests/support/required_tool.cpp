#include "required_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace picmac_test {
namespace {

// The Debian package that brings each tool, for the message.
std::string_view PackageOf(std::string_view tool) {
  if (tool == "gpasm" || tool == "gpdasm") return "gputils";
  if (tool == "srec_cat") return "srecord";
  return tool;
}

// Skips or fails the current test; GTEST_SKIP returns from this function
// only, which is why RequireTool's caller returns on an empty path.
void ReportMissing(const std::string& name) {
  const std::string why =
      name + " is not on PATH (Debian package " + std::string(PackageOf(name)) + ")";
  if (RunningUnderCi()) {
    ADD_FAILURE() << why << ": under CI every test that checks picmac against " << name
                  << " must run";
    return;
  }
  GTEST_SKIP() << why;
}

}  // namespace

bool RunningUnderCi() {
  const char* value = std::getenv("CI");
  if (value == nullptr) return false;
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return !lower.empty() && lower != "0" && lower != "false";
}

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    const std::string candidate = dir + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

std::string RequireTool(const std::string& name) {
  std::string found = FindOnPath(name);
  if (found.empty()) ReportMissing(name);
  return found;
}

}  // namespace picmac_test
