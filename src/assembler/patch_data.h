// Where a statement that pass 2 completes came from, and where its value
// belongs in the listing.
#pragma once

#include <cstdint>
#include <string>

namespace asmlib {

class TPatchData {
 public:
  TPatchData() = default;
  TPatchData(std::string file, int line, int32_t index)
      : filename(std::move(file)), lineNum(line), patchIdx(index) {}

  const std::string& Filename() const { return filename; }
  int LineNum() const { return lineNum; }
  int32_t Index() const { return patchIdx; }

  // The patch line of the intermediate file: "%s %d %ld\n".
  std::string ToRecord() const;
  // Reads a patch line back; the name may hold blanks, the two numbers are
  // taken from the end of the line.  Returns false for a malformed line.
  bool FromRecord(const std::string& line);

 private:
  std::string filename;
  int lineNum = 0;
  int32_t patchIdx = -1;
};

}  // namespace asmlib
