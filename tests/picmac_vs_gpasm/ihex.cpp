/*
 * Turns Intel HEX text into a sorted byte map and then into 16-bit words, throwing ParseError at
 * the first thing that is wrong. ParseFile loads a file and hands its text to ParseText, which
 * splits it into lines and has DecodeRecord check each record before its fields are read. ToWords
 * is a separate step on the finished byte map, so a word may be put together from bytes of
 * different records.
 */
#include "ihex.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace ihex {

ParseError::ParseError(int line, const std::string& what)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + what : what),
      line_(line) {}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Returns the raw bytes, checksum included: count, two address bytes, type, data, checksum.
// ParseText indexes them without bounds checks of its own and relies on the two size checks here.
std::vector<std::uint8_t> DecodeRecord(std::string_view rec, int line) {
  if (rec.empty() || rec[0] != ':') throw ParseError(line, "record does not start with ':'");
  rec.remove_prefix(1);
  if (rec.size() % 2 != 0) throw ParseError(line, "odd number of hex digits");
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < rec.size(); i += 2) {
    int hi = HexDigit(rec[i]);
    int lo = HexDigit(rec[i + 1]);
    if (hi < 0 || lo < 0) throw ParseError(line, "invalid hex digit");
    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  if (bytes.size() < 5) throw ParseError(line, "record too short");
  if (bytes.size() != 5u + bytes[0]) throw ParseError(line, "length field does not match record");
  // The checksum byte brings the sum of all bytes to zero modulo 256: 02+34+12+B8 is 0x100, which
  // the 8-bit sum holds as 0.
  std::uint8_t sum = 0;
  for (std::uint8_t b : bytes) sum = static_cast<std::uint8_t>(sum + b);
  if (sum != 0) throw ParseError(line, "checksum mismatch");
  return bytes;
}

}  // namespace

ByteImage ParseText(std::string_view text) {
  ByteImage image;
  std::uint32_t base = 0;
  bool sawEnd = false;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped ahead of the end-of-file test, so blank lines after the last record are accepted.
    if (line.empty()) continue;
    if (sawEnd) throw ParseError(lineNo, "record after end-of-file record");

    std::vector<std::uint8_t> rec = DecodeRecord(line, lineNo);
    const std::size_t count = rec[0];
    const std::uint32_t offset = (std::uint32_t{rec[1]} << 8) | rec[2];
    const std::uint8_t type = rec[3];
    const std::uint8_t* data = rec.data() + 4;
    switch (type) {
      case 0x00:
        for (std::size_t i = 0; i < count; ++i) {
          // The 16-bit offset wraps within its segment.
          const std::uint32_t addr = base + ((offset + i) & 0xFFFFu);
          auto [it, inserted] = image.emplace(addr, data[i]);
          if (!inserted && it->second != data[i])
            throw ParseError(lineNo, "conflicting data for byte address " + std::to_string(addr));
        }
        break;
      case 0x01:
        if (count != 0) throw ParseError(lineNo, "end-of-file record carries data");
        sawEnd = true;
        break;
      case 0x02:
        if (count != 2) throw ParseError(lineNo, "bad extended segment address record");
        // Replaces the base, whichever record type set it. A field of 0x1000 gives 0x10000 here
        // and 0x10000000 under type 04.
        base = ((std::uint32_t{data[0]} << 8) | data[1]) << 4;
        break;
      case 0x04:
        if (count != 2) throw ParseError(lineNo, "bad extended linear address record");
        base = ((std::uint32_t{data[0]} << 8) | data[1]) << 16;
        break;
      case 0x03:
      case 0x05:
        break;  // start addresses carry no memory contents
      default:
        throw ParseError(lineNo, "unknown record type " + std::to_string(type));
    }
  }
  if (!sawEnd) throw ParseError(0, "no end-of-file record");
  return image;
}

ByteImage ParseFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ParseError(0, "cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseText(text.str());
}

WordImage ToWords(const ByteImage& bytes) {
  WordImage words;
  // The map is sorted, so a partner byte can only be the next entry. Setting the iterator to it,
  // followed by the loop's increment, steps over the whole pair.
  for (auto it = bytes.begin(); it != bytes.end(); ++it) {
    const std::uint32_t addr = it->first;
    auto next = std::next(it);
    if (addr % 2 != 0 || next == bytes.end() || next->first != addr + 1)
      throw ParseError(0, "byte address " + std::to_string(addr) + " has no partner byte");
    words[addr / 2] = static_cast<std::uint16_t>(it->second | (next->second << 8));
    it = next;
  }
  return words;
}

}  // namespace ihex
