// The pass file: the records pass 1 leaves for pass 2, in the order pass 2
// replays them.  This class is the one place that knows their text.
//
//   @ ADDR       the location counter moves to ADDR (hex)
//   # WORD       a finished word (hex) at the location counter
//   ? WORD       a word whose statement has an error
//   $ TEXT       a statement pass 2 completes, with its line end, followed by
//   FILE LINE POS  where it came from and where its placeholder lies in the
//                listing (POS -1: it has none); a line end in FILE is
//                written \n and a backslash \\ so the record stays one line;
//                then the statement's origin:
//   < LINE N FILE  the file and line it was written at, and N lines
//   ^ LINE K NAME FILE  of the calls it was expanded from, innermost first
//                (K: M macro, R REPT, I IRP, C IRPC block; NAME - for a block)
//   % START CONTEXT INDEX TEXT  one word of a statement of several words
//                that pass 2 completes (hex numbers: the address of the
//                statement's first word, the front end's context at its
//                line, which of its words), followed like $ by its patch
//                line and origin
//   ! TEXT       a statement whose work belongs to pass 2, followed by its
//                origin
//   = NAME VALUE a variable takes VALUE (hex) at this point of the replay
//   & ADDR BYTE  a byte (hex) at the byte address ADDR, outside the words
//                (a byte-addressed part's configuration, ID and EEPROM bytes)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/source_position.h"
#include "output/block_input.h"

namespace asmlib {

// Where a statement that pass 2 completes came from, and where its value
// belongs in the listing.
class TPatchData {
 public:
  TPatchData() = default;
  TPatchData(std::string file, int line, int32_t index, int32_t highIndex = -1)
      : filename(std::move(file)), lineNum(line), patchIdx(index), highIdx(highIndex) {}

  const std::string& Filename() const { return filename; }
  int LineNum() const { return lineNum; }
  int32_t Index() const { return patchIdx; }
  // Where the high byte's two digits lie when the word is listed as two
  // bytes apart (Index then holds the low byte's); -1 for a word listed
  // whole.
  int32_t HighIndex() const { return highIdx; }

 private:
  std::string filename;
  int lineNum = 0;
  int32_t patchIdx = -1;
  int32_t highIdx = -1;
};

// Where a word that pass 2 completes lies among the words of its statement,
// for a syntax whose statements have several: the address of the
// statement's first word, the front end's context at its line (what it
// needs to assemble the line the same way again), and which of its words.
struct TWordPlace {
  uint32_t start = 0;
  uint32_t context = 0;
  uint32_t index = 0;
};

struct TPassRecord {
  enum class TKind {
    Origin,
    Word,
    FailedWord,
    Statement,
    Pass2Statement,
    Variable,
    Byte,
    Malformed
  };

  TKind kind = TKind::Malformed;
  // The address, the word or the variable's value; a byte's address.
  uint32_t number = 0;
  // A byte's value.
  uint8_t byte = 0;
  // A statement's text with its line end, or the variable's name.
  std::string text;
  // A statement to complete written with its word's place; for a statement
  // written without, none.
  bool placed = false;
  TWordPlace place;
  // A statement's origin and placeholder; for a pass-2 statement, those of
  // the statement to complete read last (at first, the main source's name,
  // line 0 and no placeholder).
  TPatchData patch;
  // Where a statement (to complete, or of pass 2) was written, and the
  // expansions it came through; its text is left empty.
  TStatementOrigin origin;
};

class TPassFile {
 public:
  // The records are kept in memory up to this many bytes, and go to the
  // file in blocks of it past that: a short run reads no file back, and a
  // long one stays within the same memory.
  static constexpr size_t kKeptInMemory = 1 << 20;

  explicit TPassFile(size_t keptInMemory = kKeptInMemory) : memoryLimit(keptInMemory) {}

  // Writes to and reads from `file`, which its owner opened; null writes
  // and reads nothing.  What was held for the file before is dropped.
  void Attach(std::FILE* to);

  // Pass 1.
  void WriteOrigin(uint32_t address);
  void WriteWord(uint16_t word);
  void WriteFailedWord(uint16_t word);
  // A statement to complete; its patch line must follow it.
  void WriteStatement(const std::string& text);
  // One word of a statement to complete; its patch line must follow it.
  void WriteStatement(const TWordPlace& place, const std::string& text);
  void WritePatch(const TPatchData& patch, const TStatementOrigin& origin);
  void WritePass2Statement(const std::string& text, const TStatementOrigin& origin);
  void WriteVariable(const std::string& name, int16_t value);
  void WriteByte(uint32_t address, uint8_t value);
  // Hands the records held in memory to the file.
  void Flush();

  // Pass 2: reads the records from the first on: from memory, or from the
  // file when anything is in it (the records that went there come first).
  // `mainSource` names the source of a pass-2 statement read before any
  // statement to complete.
  void StartReading(const std::string& mainSource);
  // The next record; false at the end.
  bool Read(TPassRecord& record);

 private:
  void Put(const char* data, size_t size) {
    if (size <= memoryCapacity - memoryUsed && memoryCapacity != 0) {
      std::memcpy(memory.get() + memoryUsed, data, size);
      memoryUsed += size;
      return;
    }
    PutPast(data, size);
  }
  void Put(std::string_view text) { Put(text.data(), text.size()); }
  // Put's bytes when memory cannot take them as it is.
  void PutPast(const char* data, size_t size);
  void WriteNumber(char kind, uint32_t value);
  void WriteText(char kind, const std::string& text);
  void PutName(const std::string& name);
  // The next line with its line end, valid until the next call; false at
  // the end.
  bool NextLine(std::string_view& text);
  // The patch line and origin after a statement to complete; false when
  // they are malformed.
  bool ReadPatchAndOrigin(TPassRecord& record);
  void WriteStatementOrigin(const TStatementOrigin& origin);
  // Reads the origin lines; false when they are malformed.
  bool ReadStatementOrigin(TStatementOrigin& origin);

  std::FILE* file = nullptr;
  size_t memoryLimit;
  // The records not yet in the file, and where reading them has come to.
  std::unique_ptr<char[]> memory;
  size_t memoryUsed = 0;
  size_t memoryCapacity = 0;
  size_t memoryRead = 0;
  bool readFromFile = false;
  TBlockInput input;
  std::string line;
  TPatchData lastPatch;
};

}  // namespace asmlib
