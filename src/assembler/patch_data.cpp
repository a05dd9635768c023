/*
 * Writes a TPatchData as one line of text and reads it back, escaping the file name on the way out
 * and undoing that on the way in.
 */
#include "assembler/patch_data.h"

#include <cstdlib>

#include "common/format.h"

namespace asmlib {

namespace {

// The intermediate file is read line by line, and a file name may hold a
// line end: in the record it is written as \n, and a backslash as \\.
std::string EscapeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out.push_back(c);
  }
  return out;
}

// The single pass from left to right keeps the two escapes apart: of two backslashes followed by
// n, the pair gives one backslash and the n stays a letter.
std::string UnescapeName(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 'n')) {
      out.push_back(text[i + 1] == 'n' ? '\n' : '\\');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace

std::string TPatchData::ToRecord() const {
  return Format("%s %d %ld\n", EscapeName(filename).c_str(), lineNum, static_cast<long>(patchIdx));
}

// The fields are assigned only after both numbers have parsed, so a malformed line leaves the
// object as it was.
bool TPatchData::FromRecord(const std::string& line) {
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  size_t lastBlank = text.rfind(' ');
  // A blank at position 0 is refused because lastBlank - 1 would wrap around in the next search.
  if (lastBlank == std::string::npos || lastBlank == 0) return false;
  size_t midBlank = text.rfind(' ', lastBlank - 1);
  if (midBlank == std::string::npos) return false;
  char* end = nullptr;
  long index = std::strtol(text.c_str() + lastBlank + 1, &end, 10);
  // strtol leaves end at its start when it finds no digits.
  if (end == text.c_str() + lastBlank + 1) return false;
  long number = std::strtol(text.c_str() + midBlank + 1, &end, 10);
  if (end == text.c_str() + midBlank + 1) return false;
  filename = UnescapeName(text.substr(0, midBlank));
  lineNum = static_cast<int>(number);
  patchIdx = static_cast<int32_t>(index);
  return true;
}

}  // namespace asmlib
