// The symbol file.  It is created empty with every run; with the file option
// "Generate COD" a run that keeps its object file fills it, in the COD
// format that debuggers and simulators load: 512-byte blocks holding a
// directory, the program's words, the names of its source files, a line
// table that gives every word its source file and line, a memory map and
// the program's symbols.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace asmlib {

struct TRunContext;

class TMacCOD {
 public:
  TMacCOD(TRunContext& ctx, std::FILE* cFile);
  std::FILE* File() const { return codFile; }
  bool Generating() const { return generate; }

  // Pass 1: `count` words from `address` on come from line `line` of
  // `file`, `step` addresses apart (2 on a byte-addressed part, whose line
  // table counts bytes).
  void NoteSource(uint32_t address, int count, const std::string& file, int line, int step = 1);
  // Pass 2: one word of the program at its word address, as the object file
  // receives it; and a byte at a byte address (a byte-addressed part's
  // configuration, ID and EEPROM bytes), which fills its half of a word.
  void WriteData(uint32_t address, uint16_t word);
  void WriteByte(uint32_t address, uint8_t value);
  // Writes the whole file; called once, at the end of a run that keeps its
  // object file.  A failed write shows in the stream's error state.
  void Terminate();

  using TBlock = std::array<uint8_t, 512>;
  // The file's blocks, as Terminate writes them.
  std::vector<TBlock> MakeCOD() const;

 private:
  struct TLineRecord {
    uint8_t file;
    uint16_t line;
    uint16_t address;  // the low 16 bits, as the record holds them
    uint32_t segment;  // the directory's: the 64 KB of byte addresses it lies in
  };
  // The words of 64 KB of byte addresses (32K words): one directory's.
  struct TSegment {
    std::vector<uint16_t> words;
    std::vector<bool> used;
    std::array<bool, 128> blockUsed{};  // a code block's 256 words hold one
  };
  TSegment& Segment(uint32_t number);
  // The number of `name` in the table of source files; -1 when the table
  // (one byte per number) is full.
  int FileNumber(const std::string& name);
  // The name a reader finds the file by: relative to the symbol file's
  // directory where that fits the table's 63 characters, else absolute,
  // else the bare file name.
  std::string NameForReader(const std::string& path) const;
  // The parts of MakeCOD: where each table lies, the symbol blocks, the
  // directories, and the code, file names, line table and memory maps.
  struct TLayout;
  TLayout Layout(size_t symbolBlocks) const;
  std::vector<TBlock> SymbolBlocks() const;
  void PutDirectories(std::vector<TBlock>& blocks, const TLayout& layout) const;
  void PutCodeAndLines(std::vector<TBlock>& blocks, const TLayout& layout) const;

  TRunContext& ctx;
  std::FILE* codFile;
  bool generate = false;
  // The program's words by segment; the segment written last.
  std::map<uint32_t, TSegment> segments;
  uint32_t lastSegmentNumber = 0;
  TSegment* lastSegment = nullptr;
  std::vector<std::string> fileNames;
  std::unordered_map<std::string, int> fileNumbers;
  std::string lastFile;
  int lastFileNumber = -1;
  std::vector<TLineRecord> lines;
};

}  // namespace asmlib
