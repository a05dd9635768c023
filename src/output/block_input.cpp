/*
 * Serves a file from one reused block, which Fill overwrites once its bytes are taken, so a
 * pointer from Data() holds only until then.
 */
#include "output/block_input.h"

#include <cstring>

namespace asmlib {

void TBlockInput::Start(std::FILE* from) {
  file = from;
  // The block count is not reset, so numbers keep rising from one file to the next.
  next = end = 0;
  done = false;
}

size_t TBlockInput::Available() {
  if (next == end && !Fill()) return 0;
  return end - next;
}

bool TBlockInput::Fill() {
  if (done || file == nullptr) return false;
  if (!block) block = std::make_unique_for_overwrite<char[]>(kBlock);
  next = 0;
  end = std::fread(block.get(), 1, kBlock, file);
  ++blocksRead;
  if (end != 0) return true;
  // The end stays the end; after a failed read the next one tries again.
  if (std::feof(file)) done = true;
  return false;
}

bool TBlockInput::ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    size_t available = Available();
    // A last line without a newline is still delivered; the call after it returns false.
    if (available == 0) return !line.empty();
    const char* start = Data();
    const char* lineEnd = static_cast<const char*>(std::memchr(start, '\n', available));
    size_t length = lineEnd ? static_cast<size_t>(lineEnd - start) + 1 : available;
    // A line crossing a block boundary is joined piece by piece.
    line.append(start, length);
    Take(length);
    if (lineEnd) return true;
  }
}

}  // namespace asmlib
