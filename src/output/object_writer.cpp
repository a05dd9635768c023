#include "output/object_writer.h"

#include <algorithm>

#include "asmlib/options.h"
#include "common/format.h"
#include "common/run_context.h"
#include "output/cod_writer.h"
#include "output/output_file.h"
#include "symbols/parallax.h"

namespace asmlib {

namespace {

// Sorts by address, keeping the order of items at one address, by merging
// the runs already in address order: the words mostly come in that order,
// in a few runs (an ORG back, a configuration word written first).
template <typename T>
void SortByAddress(std::vector<T>& items) {
  const auto byAddress = [](const T& a, const T& b) { return a.first < b.first; };
  std::vector<size_t> runs{0};  // where each run starts, then the end
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i].first < items[i - 1].first) runs.push_back(i);
  runs.push_back(items.size());
  const auto at = [&](size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
  while (runs.size() > 2) {
    std::vector<size_t> merged{0};
    for (size_t r = 2; r < runs.size(); r += 2) {
      std::inplace_merge(at(runs[r - 2]), at(runs[r - 1]), at(runs[r]), byAddress);
      merged.push_back(runs[r]);
    }
    if (runs.size() % 2 == 0) merged.push_back(runs.back());
    runs.swap(merged);
  }
}

}  // namespace

TMacObject::TMacObject(TRunContext& ctx, TOutputFile* objectFile, TOutputFile* highFile)
    : ctx(ctx),
      format(ctx.fileOptions.objectFormat),
      packed(ctx.mOptions && ctx.mOptions->SourceSyntax() == TSourceSyntax::Gpasm),
      dosLineEnds(ctx.fileOptions.dosLineEnds),
      objFile(objectFile),
      highFile(highFile),
      segment(format == TObjectFormat::INHX32 ? -1 : 0) {}

bool TMacObject::ChooseFormat(TObjectFormat chosen) {
  if (chosen == TObjectFormat::INHX8S || chosen == TObjectFormat::SyntaxDefault ||
      format == TObjectFormat::INHX8S)
    return false;
  // Only the gathered words of the gpasm syntax can still take another form.
  if (!packed) return false;
  format = chosen;
  segment = format == TObjectFormat::INHX32 ? -1 : 0;
  return true;
}

void TMacObject::WriteRecord(TOutputFile* file, uint16_t address, uint8_t type,
                             const uint8_t* bytes, size_t count, bool inWords) {
  if (file == nullptr) return;
  // ":" length, address, type, the bytes and the checksum, all in hex;
  // there is one for every word of the program, so it is written field by
  // field.
  char record[48];
  record[0] = ':';
  const uint32_t length = static_cast<uint32_t>(inWords ? count / 2 : count);
  uint8_t sum = static_cast<uint8_t>(length + (address >> 8) + (address & 0xFF) + type);
  // Every field is whole bytes, two digits each.
  auto put = [](char* out, uint8_t byte) {
    out[0] = "0123456789ABCDEF"[byte >> 4];
    out[1] = "0123456789ABCDEF"[byte & 0xF];
    return out + 2;
  };
  char* end = put(record + 1, static_cast<uint8_t>(length));
  end = put(end, static_cast<uint8_t>(address >> 8));
  end = put(end, static_cast<uint8_t>(address & 0xFF));
  end = put(end, type);
  for (size_t i = 0; i < count; ++i) {
    end = put(end, bytes[i]);
    sum = static_cast<uint8_t>(sum + bytes[i]);
  }
  end = put(end, static_cast<uint8_t>(0x100 - sum));
  if (dosLineEnds) *end++ = '\r';
  *end++ = '\n';
  file->Put(record, static_cast<size_t>(end - record));
}

void TMacObject::SelectSegment(uint16_t upper) {
  if (segment == upper) return;
  segment = upper;
  const uint8_t bytes[2] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper & 0xFF)};
  WriteRecord(objFile, 0, 4, bytes, 2);
}

void TMacObject::WriteData(uint16_t data) {
  if (packed) {
    image.emplace_back(localOrg, data);
    if (ctx.mCod) ctx.mCod->WriteData(localOrg, data);
    ++localOrg;
    return;
  }
  const uint8_t lo = static_cast<uint8_t>(data & 0xFF), hi = static_cast<uint8_t>(data >> 8);
  switch (format) {
    case TObjectFormat::INHX16: {
      const uint8_t bytes[2] = {hi, lo};
      WriteRecord(objFile, static_cast<uint16_t>(localOrg), 0, bytes, 2, true);
      break;
    }
    case TObjectFormat::INHX8S:
      WriteRecord(objFile, static_cast<uint16_t>(localOrg), 0, &lo, 1);
      WriteRecord(highFile, static_cast<uint16_t>(localOrg), 0, &hi, 1);
      break;
    default: {
      uint32_t byteAddress = static_cast<uint32_t>(localOrg) * 2;
      SelectSegment(static_cast<uint16_t>(byteAddress >> 16));
      const uint8_t bytes[2] = {lo, hi};
      WriteRecord(objFile, static_cast<uint16_t>(byteAddress & 0xFFFF), 0, bytes, 2);
      break;
    }
  }
  if (ctx.mCod) ctx.mCod->WriteData(localOrg, data);
  // picmac's syntax counts 16-bit word addresses, and wraps.
  localOrg = static_cast<uint16_t>(localOrg + 1);
}

void TMacObject::WriteParallax() {
  if (!ctx.mParallax) return;
  const TParallax& config = *ctx.mParallax;
  // The words 0xFFD, 0xFFE and 0xFFF: 0000, FFFF, and the fuse byte over
  // the processor kind.
  constexpr uint16_t kFirstWord = 0xFFD;
  const uint8_t kind = config.ProcType(), fuses = config.Fuses();
  switch (format) {
    case TObjectFormat::INHX16: {
      const uint8_t bytes[6] = {0x00, 0x00, 0xFF, 0xFF, fuses, kind};
      WriteRecord(objFile, kFirstWord, 0, bytes, 6, true);
      break;
    }
    case TObjectFormat::INHX8S: {
      const uint8_t low[3] = {0x00, 0xFF, kind};
      const uint8_t high[3] = {0x00, 0xFF, fuses};
      WriteRecord(objFile, kFirstWord, 0, low, 3);
      WriteRecord(highFile, kFirstWord, 0, high, 3);
      break;
    }
    default: {
      // The program may have left segment 1 selected, while these words lie at byte 0x1FFA in
      // segment 0.
      SelectSegment(0);
      const uint8_t bytes[6] = {0x00, 0x00, 0xFF, 0xFF, kind, fuses};
      WriteRecord(objFile, 2 * kFirstWord, 0, bytes, 6);
      break;
    }
  }
}

void TMacObject::WriteByte(uint32_t address, uint8_t value) {
  bytes.emplace_back(address, value);
  if (ctx.mCod) ctx.mCod->WriteByte(address, value);
}

void TMacObject::WritePackedBytes() {
  std::vector<std::pair<uint32_t, uint8_t>> all;
  all.reserve(2 * image.size() + bytes.size());
  for (const auto& [address, word] : image) {
    all.emplace_back(2 * address, static_cast<uint8_t>(word & 0xFF));
    all.emplace_back(2 * address + 1, static_cast<uint8_t>(word >> 8));
  }
  all.insert(all.end(), bytes.begin(), bytes.end());
  // By address; of two bytes at one address the later one stands.
  SortByAddress(all);
  WriteByteRecords(all);
}

void TMacObject::WriteByteRecords(const std::vector<std::pair<uint32_t, uint8_t>>& sorted) {
  std::vector<std::pair<uint32_t, uint8_t>> unique;
  unique.reserve(sorted.size());
  for (const auto& b : sorted) {
    if (!unique.empty() && unique.back().first == b.first)
      unique.back() = b;
    else
      unique.push_back(b);
  }
  uint8_t record[16];
  for (size_t i = 0; i < unique.size();) {
    const uint32_t first = unique[i].first;
    size_t n = 0;
    while (i + n < unique.size() && n < 16 && unique[i + n].first == first + n &&
           (n == 0 || (first + n) % 16 != 0)) {
      record[n] = unique[i + n].second;
      ++n;
    }
    SelectSegment(static_cast<uint16_t>(first >> 16));
    WriteRecord(objFile, static_cast<uint16_t>(first & 0xFFFF), 0, record, n);
    i += n;
  }
}

void TMacObject::WritePacked() {
  // By address; of two words at one address the later one stands.
  SortByAddress(image);
  if (!bytes.empty()) {
    // Bytes past every word's 16-byte block (a PIC18's ID, configuration
    // and EEPROM bytes after its code) follow the words' records; others
    // share records with the words.
    SortByAddress(bytes);
    const bool inWords = format == TObjectFormat::INHX16 || format == TObjectFormat::INHX8S;
    if (inWords || (!image.empty() && bytes.front().first / 16 <= image.back().first * 2 / 16))
      return WritePackedBytes();
  }
  std::vector<std::pair<uint32_t, uint16_t>> words;
  words.reserve(image.size());
  for (const auto& word : image) {
    if (!words.empty() && words.back().first == word.first)
      words.back() = word;
    else
      words.push_back(word);
  }
  // A run of words at consecutive addresses within one block of
  // `perRecord` words goes into one record.
  const size_t perRecord = format == TObjectFormat::INHX8S ? 16 : 8;
  uint8_t low[16], high[16], both[16];
  for (size_t i = 0; i < words.size();) {
    const uint32_t first = words[i].first;
    size_t n = 0;
    while (i + n < words.size() && n < perRecord && words[i + n].first == first + n &&
           (n == 0 || (first + n) % perRecord != 0)) {
      const uint16_t word = words[i + n].second;
      low[n] = static_cast<uint8_t>(word & 0xFF);
      high[n] = static_cast<uint8_t>(word >> 8);
      ++n;
    }
    switch (format) {
      case TObjectFormat::INHX16:
        for (size_t k = 0; k < n; ++k) {
          both[2 * k] = high[k];
          both[2 * k + 1] = low[k];
        }
        WriteRecord(objFile, static_cast<uint16_t>(first), 0, both, 2 * n, true);
        break;
      case TObjectFormat::INHX8S:
        WriteRecord(objFile, static_cast<uint16_t>(2 * first), 0, low, n);
        WriteRecord(highFile, static_cast<uint16_t>(2 * first), 0, high, n);
        break;
      default: {
        const uint32_t byteAddress = 2 * first;
        SelectSegment(static_cast<uint16_t>(byteAddress >> 16));
        for (size_t k = 0; k < n; ++k) {
          both[2 * k] = low[k];
          both[2 * k + 1] = high[k];
        }
        WriteRecord(objFile, static_cast<uint16_t>(byteAddress & 0xFFFF), 0, both, 2 * n);
        break;
      }
    }
    i += n;
  }
  if (!bytes.empty()) WriteByteRecords(bytes);
}

void TMacObject::Terminate() {
  if (packed) {
    // INHX32 opens with its extended linear address record even when
    // there are no words.
    if (format == TObjectFormat::INHX32) SelectSegment(0);
    WritePacked();
  }
  WriteRecord(objFile, 0, 1, nullptr, 0);
  if (format == TObjectFormat::INHX8S) WriteRecord(highFile, 0, 1, nullptr, 0);
}

}  // namespace asmlib
