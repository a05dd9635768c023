#include "assembler/patch_data.h"

#include <cstdlib>

#include "common/format.h"

namespace asmlib {

std::string TPatchData::ToRecord() const {
  return Format("%s %d %ld\n", filename.c_str(), lineNum, static_cast<long>(patchIdx));
}

bool TPatchData::FromRecord(const std::string& line) {
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  size_t lastBlank = text.rfind(' ');
  if (lastBlank == std::string::npos || lastBlank == 0) return false;
  size_t midBlank = text.rfind(' ', lastBlank - 1);
  if (midBlank == std::string::npos) return false;
  char* end = nullptr;
  long index = std::strtol(text.c_str() + lastBlank + 1, &end, 10);
  if (end == text.c_str() + lastBlank + 1) return false;
  long number = std::strtol(text.c_str() + midBlank + 1, &end, 10);
  if (end == text.c_str() + midBlank + 1) return false;
  filename = text.substr(0, midBlank);
  lineNum = static_cast<int>(number);
  patchIdx = static_cast<int32_t>(index);
  return true;
}

}  // namespace asmlib
