// Helpers shared by the fuzz targets: a scratch directory for the files a
// target writes, whole-file writes, and a property check that stops the
// fuzzer with a readable reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace picmac_fuzz {

// A private directory under $TMPDIR (or /tmp), removed when the process ends
// normally, and by the next target process when it did not (a timeout, a
// crash).  One per target process: every input reuses it.
class TScratchDir {
 public:
  TScratchDir();
  ~TScratchDir();
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;
  std::string File(const std::string& name) const { return path + "/" + name; }
  // True when a name in the directory ends in `suffix`.
  bool HoldsNameEndingIn(std::string_view suffix) const;

 private:
  std::string path;
};

void WriteFile(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);

// True when the text names a device or kernel file (/dev, /proc, /sys): an
// INCLUDE of /dev/zero or of a terminal reads without end, which is what the
// user asked for and no fault of the assembler, so such inputs are skipped.
bool NamesSpecialFiles(std::string_view text);

// Aborts with `what` when `holds` is false: libFuzzer then keeps the input.
void Require(bool holds, const char* what);

}  // namespace picmac_fuzz

// The entry point of every target (libFuzzer's, or the replay driver's).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
