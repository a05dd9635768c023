// A file read a block at a time, for the readers that take it apart line by
// line (the source files, the pass file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace asmlib {

class TBlockInput {
 public:
  // Reads `file` from its current position on.
  void Start(std::FILE* file);

  // The bytes read and not yet taken, reading the next block when there are
  // none; 0 at the end of the file.
  size_t Available();
  const char* Data() const { return block.get() + next; }
  void Take(size_t count) { next += count; }
  // Where Data() lies in the current block, and which block that is (each
  // read of a block counts one).
  size_t Offset() const { return next; }
  uint64_t BlockNumber() const { return blocksRead; }

  // Reads a line of any length, its line end included; false at the end.
  bool ReadLine(std::string& line);

 private:
  static constexpr size_t kBlock = 1 << 16;

  bool Fill();

  std::FILE* file = nullptr;
  std::unique_ptr<char[]> block;
  size_t next = 0;
  size_t end = 0;
  bool done = false;
  uint64_t blocksRead = 0;
};

}  // namespace asmlib
