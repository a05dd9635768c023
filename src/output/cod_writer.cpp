#include "output/cod_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "asmlib/processors.h"
#include "common/format.h"
#include "common/run_clock.h"
#include "common/run_context.h"
#include "output/files.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

constexpr size_t kBlockSize = 512;
constexpr uint32_t kWordsPerCodeBlock = 256;
// 128 index entries of 256 words cover 32768 words, or 65536 bytes, so a byte address relative to
// its segment fits in 16 bits.
constexpr uint32_t kWordsPerDirectory = 128 * kWordsPerCodeBlock;
// A slot is a length byte plus the 63 characters of kLongestName; a block holds 512 / 64 = 8 of
// them.
constexpr size_t kNameSlot = 64;
constexpr size_t kNamesPerBlock = kBlockSize / kNameSlot;
constexpr size_t kLineRecord = 6;
// 84 records of 6 bytes take 504 bytes; the last 8 stay unused, so no record is split between
// blocks.
constexpr size_t kLinesPerBlock = 84;
constexpr size_t kMapEntriesPerBlock = 128;
constexpr size_t kLongestName = 63;

// Directory fields, by their offset in the block.
constexpr size_t kSourceName = 0x100;
// Seven characters without a length byte, ending exactly where the time begins: 0x141 + 7 = 0x148.
constexpr size_t kDate = 0x141;
constexpr size_t kTime = 0x148;
constexpr size_t kVersion = 0x14A;
constexpr size_t kCompiler = 0x15E;
constexpr size_t kFileTable = 0x1AE;
constexpr size_t kLineTable = 0x1B2;
constexpr size_t kSegment = 0x1B7;
constexpr size_t kNextDirectory = 0x1B9;
constexpr size_t kMemoryMap = 0x1BB;
constexpr size_t kFileType = 0x1C3;
constexpr size_t kProcessor = 0x1C5;
constexpr size_t kLongSymbols = 0x1CE;

// Line flags: the first record of the table, and a line that produced words.
constexpr uint8_t kFirstLine = 0xFF;
constexpr uint8_t kCodeLine = 0x80;

// Symbol types: a file register, a program address, and a constant.
constexpr uint16_t kRegisterSymbol = 2;
constexpr uint16_t kAddressSymbol = 46;
constexpr uint16_t kConstantSymbol = 47;

using TBlock = TMacCOD::TBlock;

void Put16(TBlock& block, size_t at, uint32_t value) {
  block[at] = static_cast<uint8_t>(value & 0xFF);
  block[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// A length byte and the characters, cut to `longest`.
void PutText(TBlock& block, size_t at, const std::string& text, size_t longest) {
  size_t length = std::min(text.size(), longest);
  block[at] = static_cast<uint8_t>(length);
  std::memcpy(block.data() + at + 1, text.data(), length);
}

// A table's first and last block, or 0 and 0 when it has none.
void PutRange(TBlock& block, size_t at, size_t first, size_t count) {
  Put16(block, at, count == 0 ? 0 : first);
  Put16(block, at + 2, count == 0 ? 0 : first + count - 1);
}

struct TRun {
  uint32_t first, last;  // word addresses, both in the run
};

// The runs of consecutive words of one directory's segment.  The map of a
// directory holds one block; should there be more runs than it holds, the
// shortest gaps are bridged (the words between stay zero in the code).
std::vector<TRun> SegmentRuns(const std::vector<bool>& used,
                              const std::array<bool, 128>& blockUsed) {
  std::vector<TRun> runs;
  // Only the code blocks that hold a word are looked into.
  for (uint32_t b = 0; b < blockUsed.size(); ++b) {
    if (!blockUsed[b]) continue;
    const uint32_t end =
        std::min<uint32_t>((b + 1) * kWordsPerCodeBlock, static_cast<uint32_t>(used.size()));
    for (uint32_t a = b * kWordsPerCodeBlock; a < end; ++a) {
      if (!used[a]) continue;
      if (!runs.empty() && runs.back().last + 1 == a)
        runs.back().last = a;
      else
        runs.push_back({a, a});
    }
  }
  if (runs.size() <= kMapEntriesPerBlock) return runs;
  std::vector<uint32_t> gaps;
  for (size_t i = 1; i < runs.size(); ++i) gaps.push_back(runs[i].first - runs[i - 1].last);
  std::vector<uint32_t> sorted = gaps;
  size_t bridged = runs.size() - kMapEntriesPerBlock;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(bridged - 1), sorted.end());
  uint32_t widest = sorted[bridged - 1];
  std::vector<TRun> merged{runs.front()};
  for (size_t i = 1; i < runs.size(); ++i) {
    if (gaps[i - 1] <= widest && bridged > 0) {
      merged.back().last = runs[i].last;
      --bridged;
    } else {
      merged.push_back(runs[i]);
    }
  }
  return merged;
}

}  // namespace

TMacCOD::TMacCOD(TRunContext& ctx, std::FILE* cFile)
    : ctx(ctx), codFile(cFile), generate(ctx.fileOptions.generateCod) {}

// The number is the name's index in fileNames, and line records keep it, so names may only be
// appended.
int TMacCOD::FileNumber(const std::string& name) {
  if (lastFileNumber >= 0 && name == lastFile) return lastFileNumber;
  auto found = fileNumbers.find(name);
  int number;
  if (found != fileNumbers.end()) {
    number = found->second;
  } else {
    // Numbers 0 to 255 fit the record's single byte. A 257th name is refused and NoteSource drops
    // its lines, while known names still get their number.
    if (fileNames.size() > 0xFF) return -1;
    number = static_cast<int>(fileNames.size());
    fileNames.push_back(name);
    fileNumbers.emplace(name, number);
  }
  lastFile = name;
  lastFileNumber = number;
  return number;
}

void TMacCOD::NoteSource(uint32_t address, int count, const std::string& file, int line, int step) {
  if (!generate || count <= 0) return;
  int number = FileNumber(file);
  if (number < 0) return;
  uint16_t shownLine = static_cast<uint16_t>(line < 1 ? 1 : line > 0xFFFF ? 0xFFFF : line);
  for (int i = 0; i < count; ++i) {
    const uint32_t at = address + static_cast<uint32_t>(i * step);
    // A byte-addressed part's records go to the directory of their 64 KB;
    // a word-addressed core's stay in the first, by their word address.
    lines.push_back({static_cast<uint8_t>(number), shownLine, static_cast<uint16_t>(at & 0xFFFF),
                     step == 2 ? at >> 16 : 0});
  }
}

TMacCOD::TSegment& TMacCOD::Segment(uint32_t number) {
  if (lastSegment != nullptr && lastSegmentNumber == number) return *lastSegment;
  TSegment& segment = segments[number];
  if (segment.words.empty()) {
    segment.words.assign(kWordsPerDirectory, 0);
    segment.used.assign(kWordsPerDirectory, false);
  }
  lastSegmentNumber = number;
  lastSegment = &segment;
  return segment;
}

void TMacCOD::WriteData(uint32_t address, uint16_t word) {
  if (!generate) return;
  TSegment& segment = Segment(address / kWordsPerDirectory);
  segment.words[address % kWordsPerDirectory] = word;
  segment.used[address % kWordsPerDirectory] = true;
  segment.blockUsed[address % kWordsPerDirectory / kWordsPerCodeBlock] = true;
}

void TMacCOD::WriteByte(uint32_t address, uint8_t value) {
  if (!generate) return;
  const uint32_t word = address / 2;
  TSegment& segment = Segment(word / kWordsPerDirectory);
  uint16_t& held = segment.words[word % kWordsPerDirectory];
  held = (address & 1) != 0 ? static_cast<uint16_t>((held & 0x00FF) | value << 8)
                            : static_cast<uint16_t>((held & 0xFF00) | value);
  segment.used[word % kWordsPerDirectory] = true;
  segment.blockUsed[word % kWordsPerDirectory / kWordsPerCodeBlock] = true;
}

std::string TMacCOD::NameForReader(const std::string& path) const {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path source = fs::absolute(path, error);
  if (error) return path;
  std::string codName = ctx.mFiles ? ctx.mFiles->CODName() : std::string();
  fs::path parent = fs::path(codName).parent_path();
  // A symbol file name without a directory part stands for the current directory.
  fs::path directory = fs::absolute(parent.empty() ? fs::path(".") : parent, error);
  if (error) return source.lexically_normal().string();
  // The result is empty when no relative path exists, which the test below treats like one that is
  // too long.
  std::string relative = source.lexically_normal().lexically_relative(directory.lexically_normal());
  std::string absolute = source.lexically_normal().string();
  if (!relative.empty() && relative.size() <= kLongestName) return relative;
  if (absolute.size() <= kLongestName) return absolute;
  // Neither fits the table's slot: the bare name, which a reader finds
  // beside the symbol file, beats a cut path.
  return source.filename().string();
}

// Where each part of the file lies: the directories come first, then the
// code blocks, the file names, the line tables, the memory maps and the
// symbols.
struct TMacCOD::TLayout {
  // One directory for the first 64 KB of byte addresses and one for each
  // further 64 KB that holds code, by its segment.
  std::vector<uint32_t> directories{0};
  // The code block of each directory's index entry; -1 for none.
  std::vector<std::vector<int>> codeIndex;
  size_t namesFirst = 0, nameBlocks = 0;
  // Each directory's line records (by their number in `lines`, the first
  // directory's after the table's first record) and its blocks.
  std::vector<std::vector<size_t>> lineRecords;
  std::vector<size_t> linesFirst, lineBlocks;
  size_t mapsFirst = 0;
  size_t symbolsFirst = 0, symbolBlocks = 0;
  size_t total = 0;
};

TMacCOD::TLayout TMacCOD::Layout(size_t symbolBlocks) const {
  TLayout layout;
  for (const auto& [number, segment] : segments)
    if (number != 0) layout.directories.push_back(number);
  const size_t count = layout.directories.size();
  layout.codeIndex.assign(count, std::vector<int>(128, -1));
  size_t next = count;
  for (size_t d = 0; d < count; ++d) {
    const auto found = segments.find(layout.directories[d]);
    if (found == segments.end()) continue;
    for (uint32_t i = 0; i < 128; ++i)
      if (found->second.blockUsed[i]) layout.codeIndex[d][i] = static_cast<int>(next++);
  }
  layout.namesFirst = next;
  layout.nameBlocks = (fileNames.size() + kNamesPerBlock - 1) / kNamesPerBlock;
  next += layout.nameBlocks;
  layout.lineRecords.assign(count, {});
  // Records come mostly in the order of their addresses: the directory of
  // the one before is tried first.
  size_t last = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    if (layout.directories[last] != lines[n].segment) {
      const auto at =
          std::lower_bound(layout.directories.begin(), layout.directories.end(), lines[n].segment);
      if (at == layout.directories.end() || *at != lines[n].segment) continue;
      last = static_cast<size_t>(at - layout.directories.begin());
    }
    layout.lineRecords[last].push_back(n);
  }
  for (size_t d = 0; d < count; ++d) {
    const size_t records = layout.lineRecords[d].size() + (d == 0 ? 1 : 0);
    layout.linesFirst.push_back(next);
    layout.lineBlocks.push_back((records + kLinesPerBlock - 1) / kLinesPerBlock);
    next += layout.lineBlocks.back();
  }
  layout.mapsFirst = next;
  next += count;
  layout.symbolsFirst = next;
  layout.symbolBlocks = symbolBlocks;
  layout.total = next + symbolBlocks;
  return layout;
}

std::vector<TBlock> TMacCOD::SymbolBlocks() const {
  // The symbols, sorted by name; a record never straddles two blocks.
  struct TSymbol {
    std::string name;
    uint16_t type;
    uint16_t value;
  };
  std::vector<TSymbol> symbols;
  if (ctx.mSymbols) {
    const TSymbolTable& table = *ctx.mSymbols;
    for (int16_t row = table.UserIdStart(); row < table.UserIdEnd(); ++row) {
      const TSymbolTableEntry& entry = table.EntryAt(row);
      if (entry.id.empty()) continue;
      const uint16_t type = entry.key == symLabel      ? kAddressSymbol
                            : entry.key == symRegister ? kRegisterSymbol
                                                       : kConstantSymbol;
      symbols.push_back({entry.id, type, static_cast<uint16_t>(entry.value)});
    }
  }
  std::sort(symbols.begin(), symbols.end(),
            [](const TSymbol& a, const TSymbol& b) { return a.name < b.name; });
  std::vector<TBlock> symbolBlocks;
  size_t fill = kBlockSize;
  for (const TSymbol& s : symbols) {
    size_t size = s.name.size() + 7;
    if (fill + size > kBlockSize) {
      symbolBlocks.emplace_back();
      symbolBlocks.back().fill(0);
      fill = 0;
    }
    TBlock& block = symbolBlocks.back();
    PutText(block, fill, s.name, 255);
    Put16(block, fill + 1 + s.name.size(), s.type);
    size_t v = fill + 3 + s.name.size();
    block[v] = 0;
    block[v + 1] = 0;
    block[v + 2] = static_cast<uint8_t>(s.value >> 8);
    block[v + 3] = static_cast<uint8_t>(s.value & 0xFF);
    fill += size;
  }
  return symbolBlocks;
}

void TMacCOD::PutDirectories(std::vector<TBlock>& blocks, const TLayout& layout) const {
  // The first carries the names, the tables and the symbols; each has its
  // code index, its segment and its memory map.
  std::tm when = RunDateTime();
  char date[16];
  std::strftime(date, sizeof date, "%d%b%y", &when);
  std::string processor;
  if (ctx.mSymbols) {
    int kind = ctx.mSymbols->ProcessorKind();
    auto table = Processors();
    if (kind >= 0 && static_cast<size_t>(kind) < table.size())
      processor = ToLower(table[kind].name);
  }
  const size_t count = layout.directories.size();
  for (size_t d = 0; d < count; ++d) {
    TBlock& dir = blocks[d];
    for (size_t i = 0; i < 128; ++i)
      if (layout.codeIndex[d][i] >= 0)
        Put16(dir, 2 * i, static_cast<uint32_t>(layout.codeIndex[d][i]));
    Put16(dir, kSegment, layout.directories[d]);
    Put16(dir, kNextDirectory, d + 1 < count ? static_cast<uint32_t>(d + 1) : 0);
    PutRange(dir, kMemoryMap, layout.mapsFirst + d, 1);
    Put16(dir, kFileType, 1);
    PutRange(dir, kLineTable, layout.linesFirst[d], layout.lineBlocks[d]);
    if (d != 0) continue;
    std::string codName = ctx.mFiles ? ctx.mFiles->CODName() : std::string();
    PutText(dir, kSourceName, std::filesystem::path(codName).filename().string(), kLongestName);
    std::memcpy(dir.data() + kDate, date, std::min<size_t>(std::strlen(date), 7));
    Put16(dir, kTime, static_cast<uint32_t>(when.tm_hour * 100 + when.tm_min));
    PutText(dir, kVersion, PICMAC_VERSION, 19);
    PutText(dir, kCompiler, "picmac", 11);
    PutRange(dir, kFileTable, layout.namesFirst, layout.nameBlocks);
    PutText(dir, kProcessor, processor, 8);
    PutRange(dir, kLongSymbols, layout.symbolsFirst, layout.symbolBlocks);
  }
}

void TMacCOD::PutCodeAndLines(std::vector<TBlock>& blocks, const TLayout& layout) const {
  const size_t count = layout.directories.size();
  // The code: 256 words a block, low byte first.
  for (size_t d = 0; d < count; ++d) {
    const auto found = segments.find(layout.directories[d]);
    if (found == segments.end()) continue;
    const TSegment& segment = found->second;
    for (uint32_t i = 0; i < 128; ++i) {
      if (layout.codeIndex[d][i] < 0) continue;
      TBlock& block = blocks[static_cast<size_t>(layout.codeIndex[d][i])];
      const uint32_t start = i * kWordsPerCodeBlock;
      for (uint32_t w = 0; w < kWordsPerCodeBlock; ++w)
        if (segment.used[start + w]) Put16(block, 2 * w, segment.words[start + w]);
    }
  }

  for (size_t f = 0; f < fileNames.size(); ++f)
    PutText(blocks[layout.namesFirst + f / kNamesPerBlock], (f % kNamesPerBlock) * kNameSlot,
            NameForReader(fileNames[f]), kLongestName);

  // Each directory's line table; the first begins with the table's first
  // record, then one record per word.
  for (size_t d = 0; d < count; ++d) {
    size_t n = 0;
    auto putLine = [&](uint8_t file, uint8_t flags, uint16_t line, uint16_t address) {
      TBlock& block = blocks[layout.linesFirst[d] + n / kLinesPerBlock];
      size_t at = (n % kLinesPerBlock) * kLineRecord;
      block[at] = file;
      block[at + 1] = flags;
      Put16(block, at + 2, line);
      Put16(block, at + 4, address);
      ++n;
    };
    if (d == 0) putLine(0, kFirstLine, 1, 0);
    for (size_t record : layout.lineRecords[d])
      putLine(lines[record].file, kCodeLine, lines[record].line, lines[record].address);
  }

  // The memory maps: first and last byte address of each run, relative to
  // the directory's segment.
  for (size_t d = 0; d < count; ++d) {
    const auto found = segments.find(layout.directories[d]);
    if (found == segments.end()) continue;
    std::vector<TRun> runs = SegmentRuns(found->second.used, found->second.blockUsed);
    TBlock& block = blocks[layout.mapsFirst + d];
    for (size_t r = 0; r < runs.size(); ++r) {
      Put16(block, 4 * r, (runs[r].first * 2) & 0xFFFF);
      Put16(block, 4 * r + 2, (runs[r].last * 2 + 1) & 0xFFFF);
    }
  }
}

std::vector<TBlock> TMacCOD::MakeCOD() const {
  std::vector<TBlock> symbolBlocks = SymbolBlocks();
  const TLayout layout = Layout(symbolBlocks.size());
  std::vector<TBlock> blocks(layout.total);
  for (TBlock& block : blocks) block.fill(0);
  PutDirectories(blocks, layout);
  PutCodeAndLines(blocks, layout);
  std::copy(symbolBlocks.begin(), symbolBlocks.end(),
            blocks.begin() + static_cast<long>(layout.symbolsFirst));
  return blocks;
}

void TMacCOD::Terminate() {
  if (!generate || codFile == nullptr) return;
  // Blocks go out in index order from the stream's current position, so their numbers match file
  // offsets only if nothing was written before.
  for (const TBlock& block : MakeCOD()) std::fwrite(block.data(), 1, block.size(), codFile);
}

}  // namespace asmlib
