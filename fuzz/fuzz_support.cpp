/*
 * Gives the fuzz targets their scratch files and the check that stops a run. The TScratchDir
 * constructor first sweeps away directories of dead processes, then makes its own with its process
 * id in the name, by which a later sweep can judge it. Require aborts without running destructors,
 * so after a violated property the directory stays until such a sweep.
 */
#include "fuzz_support.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace picmac_fuzz {

namespace {

constexpr std::string_view kScratchPrefix = "picmac-fuzz-";

// Removes the scratch directories that processes which no longer run left
// behind: a target stopped by a timeout, a crash or a signal never runs its
// destructors.  The directory's name holds its process's id.
void RemoveAbandonedScratchDirs(const std::string& parent) {
  std::error_code ignored;
  // Collected first and removed after the loop, so that the parent directory is not changed while
  // it is being iterated.
  std::vector<std::filesystem::path> abandoned;
  for (const auto& entry : std::filesystem::directory_iterator(parent, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kScratchPrefix)) continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + kScratchPrefix.size(), &end, 10);
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH means it is gone;
    // another error, such as EPERM for another user's process, keeps the directory. In
    // picmac-fuzz-4711-ab12cd the id is 4711 and end points at the hyphen after it.
    if (pid > 0 && *end == '-' && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      abandoned.push_back(entry.path());
  }
  for (const auto& dir : abandoned) std::filesystem::remove_all(dir, ignored);
}

}  // namespace

TScratchDir::TScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  const std::string parent = tmp && *tmp ? tmp : "/tmp";
  RemoveAbandonedScratchDirs(parent);
  std::string pattern =
      parent + "/" + std::string(kScratchPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
  // copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  Require(::mkdtemp(buffer.data()) != nullptr, "cannot create a scratch directory");
  path = buffer.data();
}

TScratchDir::~TScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

bool TScratchDir::HoldsNameEndingIn(std::string_view suffix) const {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
    if (entry.path().filename().string().ends_with(suffix)) return true;
  return false;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "cannot write an input file");
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// A plain substring test, so /device matches as well as /dev.
bool NamesSpecialFiles(std::string_view text) {
  for (std::string_view dir : {"/dev", "/proc", "/sys"})
    if (text.find(dir) != std::string_view::npos) return true;
  return false;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "picmac fuzz: property violated: %s\n", what);
  std::abort();
}

}  // namespace picmac_fuzz
