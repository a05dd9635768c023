// Test helpers: a temporary directory, whole-file reads and writes, and one
// assembly run through the library with a host that records what it is shown.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "asmlib/asmlib.h"

namespace picmac_test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path; }
  std::string File(const std::string& name) const { return path + "/" + name; }

 private:
  std::string path;
};

// Makes `dir` the working directory until destroyed, then goes back to the
// one before.  The working directory is the whole process's: this is for
// tests that run one at a time in their process (a test binary runs its
// tests one after another, and ctest starts each in a process of its own)
// and that start no thread meanwhile.  A test that can name its files with
// a directory, or that changes directory in a child it forks, needs none.
class TWorkingDirectory {
 public:
  explicit TWorkingDirectory(const std::string& dir);
  ~TWorkingDirectory();
  TWorkingDirectory(const TWorkingDirectory&) = delete;
  TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

 private:
  std::string previous;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
// True when the expected files of the golden runs and the inline sources
// are to be rewritten from what the build prints now instead of compared
// (PICMAC_UPDATE_EXPECTED set, as make update-golden does).
bool UpdatingExpectedFiles();
bool FileExists(const std::string& path);
// The whole text written to an open stream; the stream is left at its end.
std::string StreamText(std::FILE* file);
// The names in a directory, sorted.
std::vector<std::string> Entries(const std::string& directory);

struct TMessageBoxCall {
  std::string text;
  std::string caption;
  asmlib::TIcon icon;
};

class TRecordingHost : public asmlib::THost {
 public:
  void MessageBox(const std::string& text, const std::string& caption, asmlib::TIcon icon) override;
  void SetStatusField(asmlib::TStatusField field, const std::string& text) override;
  void OnDiagnostic(const asmlib::TDiagnostic& diagnostic) override;
  void OnFileError(const std::string& file, const std::string& reason) override {
    fileErrors.push_back(file + ": " + reason);
  }
  void SetBusyCursor() override { ++busy; }
  void RestoreCursor() override { ++restored; }

  std::vector<TMessageBoxCall> boxes;
  std::map<asmlib::TStatusField, std::string> status;
  std::vector<std::string> assembling;  // every file shown as being read
  std::vector<asmlib::TDiagnostic> diagnostics;
  std::vector<std::string> fileErrors;  // "FILE: REASON"
  int busy = 0;
  int restored = 0;
};

struct TRunResult {
  int16_t rc = -1;
  std::string lst, err, obj, cod;
  bool lstExists = false, errExists = false, objExists = false, codExists = false,
       tmpExists = false;
  std::string Status(asmlib::TStatusField field) const {
    auto it = host.status.find(field);
    return it == host.status.end() ? std::string() : it->second;
  }
  TRecordingHost host;
};

// Assembles `source` as `name` in a fresh temporary directory (extra files
// may be written there first) with the host processor code `code`.  The
// listing's clock is pinned with SOURCE_DATE_EPOCH=0.
struct TRunOptions {
  int16_t code = 5;
  std::string name = "prog.asm";
  std::map<std::string, std::string> extraFiles;
  std::function<void(TRecordingHost&)> setup;
};
TRunResult Assemble(const std::string& source, const TRunOptions& options = {});

// Runs the library on an existing file; outputs are read from beside it.
TRunResult AssemblePath(const std::string& path, int16_t code,
                        const std::function<void(TRecordingHost&)>& setup = {});

// The listing without its first header (the first three lines).
std::string ListingBody(const std::string& lst);

// The words of an Intel HEX object file, by word address.
std::map<uint32_t, uint16_t> ObjectWords(const std::string& obj);

}  // namespace picmac_test
