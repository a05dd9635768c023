#include "output/pass_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/defs.h"
#include "common/format.h"

namespace asmlib {

namespace {

// The value of each hexadecimal digit character, -1 for any other.
constexpr std::array<int8_t, 256> kHexValue = [] {
  std::array<int8_t, 256> values{};
  for (int c = 0; c < 256; ++c)
    values[static_cast<size_t>(c)] = static_cast<int8_t>(c >= '0' && c <= '9'   ? c - '0'
                                                         : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                                : -1);
  return values;
}();

int HexValue(char c) { return kHexValue[static_cast<unsigned char>(c)]; }

// What memory first takes for the records.
constexpr size_t kFirstBlock = 1 << 16;

std::string UnescapeName(std::string_view text) {
  std::string out;
  out.reserve(text.size());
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

// A line without its line end.
std::string_view Chomp(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The decimal number (an optional minus and digits) at `pos` of `text`,
// advancing `pos` past it; false when there is none.
bool ReadDecimal(std::string_view text, size_t& pos, long& value) {
  size_t at = pos;
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  const size_t digits = at;
  long magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && at - digits < 18; ++at)
    magnitude = magnitude * 10 + (text[at] - '0');
  if (at == digits) return false;
  value = negative ? -magnitude : magnitude;
  pos = at;
  return true;
}

// A patch line: the name may hold blanks, the two numbers are taken from the
// end of the line; a word listed as two bytes apart has its high byte's
// place after the first one's, behind a colon.  False for a malformed line.
bool ReadPatch(std::string_view line, TPatchData& patch) {
  const std::string_view text = Chomp(line);
  size_t lastBlank = text.rfind(' ');
  if (lastBlank == std::string_view::npos || lastBlank == 0) return false;
  size_t midBlank = text.rfind(' ', lastBlank - 1);
  if (midBlank == std::string_view::npos) return false;
  long index = 0;
  long number = 0;
  size_t at = lastBlank + 1;
  if (!ReadDecimal(text, at, index)) return false;
  long high = -1;
  if (at < text.size() && text[at] == ':' && !ReadDecimal(text, ++at, high)) return false;
  at = midBlank + 1;
  if (!ReadDecimal(text, at, number)) return false;
  patch = TPatchData(UnescapeName(text.substr(0, midBlank)), static_cast<int>(number),
                     static_cast<int32_t>(index), static_cast<int32_t>(high));
  return true;
}

// The number of a record, the text after its first two characters as
// strtoul reads it in base 16.
uint32_t RecordNumber(std::string_view text) {
  // What pass 1 writes, a few hex digits and the line end, is read here.
  uint32_t value = 0;
  size_t digits = 0;
  for (; digits < 8 && digits < text.size(); ++digits) {
    const int d = HexValue(text[digits]);
    if (d < 0) break;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  if (digits != 0 && (digits == text.size() || text[digits] == '\n')) return value;
  return static_cast<uint32_t>(std::strtoul(std::string(text).c_str(), nullptr, 16));
}

// The hexadecimal number at `pos` of `text` and the blank after it,
// advancing `pos` past both; false when there is none.
bool ReadHexField(std::string_view text, size_t& pos, uint32_t& value) {
  size_t at = pos;
  value = 0;
  for (int d; at < text.size() && at - pos < 8 && (d = HexValue(text[at])) >= 0; ++at)
    value = value * 16 + static_cast<uint32_t>(d);
  if (at == pos || at >= text.size() || text[at] != ' ') return false;
  pos = at + 1;
  return true;
}

}  // namespace

void TPassFile::Attach(std::FILE* to) {
  file = to;
  memory.reset();
  memoryUsed = memoryCapacity = 0;
  memoryRead = 0;
  readFromFile = false;
}

void TPassFile::PutPast(const char* data, size_t size) {
  if (file == nullptr || size == 0) return;
  if (memoryUsed + size > memoryLimit) {
    Flush();
    if (size > memoryLimit) {
      std::fwrite(data, 1, size, file);
      return;
    }
  }
  if (memoryCapacity - memoryUsed < size) {
    const size_t capacity =
        std::min(memoryLimit, std::max({memoryUsed + size, 2 * memoryCapacity, kFirstBlock}));
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (memoryUsed != 0) std::memcpy(grown.get(), memory.get(), memoryUsed);
    memory = std::move(grown);
    memoryCapacity = capacity;
  }
  std::memcpy(memory.get() + memoryUsed, data, size);
  memoryUsed += size;
}

void TPassFile::Flush() {
  if (file == nullptr || memoryUsed == 0) return;
  std::fwrite(memory.get(), 1, memoryUsed, file);
  memoryUsed = 0;
}

// Writes `name` with its backslashes and line ends escaped, so that it
// stays one field of one line.  Every statement's origin names its file:
// a name with nothing to escape goes out as it is.
void TPassFile::PutName(const std::string& name) {
  // A plain scan: find_first_of calls memchr for every character.
  if (std::none_of(name.begin(), name.end(), [](char c) { return c == '\\' || c == '\n'; })) {
    Put(name);
    return;
  }
  for (char c : name) {
    if (c == '\\')
      Put("\\\\");
    else if (c == '\n')
      Put("\\n");
    else
      Put(&c, 1);
  }
}

void TPassFile::WriteNumber(char kind, uint32_t value) {
  // Straight into memory while it has room for the longest record.
  if (memoryCapacity != 0 && memoryCapacity - memoryUsed >= 12) {
    char* record = memory.get() + memoryUsed;
    record[0] = kind;
    record[1] = ' ';
    char* end = PutHex(record + 2, value, 0);
    *end++ = '\n';
    memoryUsed += static_cast<size_t>(end - record);
    return;
  }
  char record[12];
  record[0] = kind;
  record[1] = ' ';
  char* end = PutHex(record + 2, value, 0);
  *end++ = '\n';
  Put(record, static_cast<size_t>(end - record));
}

void TPassFile::WriteText(char kind, const std::string& text) {
  const char head[2] = {kind, ' '};
  Put(head, 2);
  // The text ends at a NUL, as it always has.
  Put(text.c_str(), std::strlen(text.c_str()));
  if (text.empty() || text.back() != '\n') Put("\n");
}

void TPassFile::WriteOrigin(uint32_t address) { WriteNumber('@', address); }

void TPassFile::WriteWord(uint16_t word) { WriteNumber('#', word); }

void TPassFile::WriteByte(uint32_t address, uint8_t value) {
  char record[24];
  record[0] = '&';
  record[1] = ' ';
  char* end = PutHex(record + 2, address, 0);
  *end++ = ' ';
  end = PutHex(end, value, 0);
  *end++ = '\n';
  Put(record, static_cast<size_t>(end - record));
}

void TPassFile::WriteFailedWord(uint16_t word) { WriteNumber('?', word); }

void TPassFile::WriteStatement(const std::string& text) { WriteText('$', text); }

void TPassFile::WriteStatement(const TWordPlace& place, const std::string& text) {
  char head[32];
  char* end = head;
  *end++ = '%';
  for (uint32_t number : {place.start, place.context, place.index}) {
    *end++ = ' ';
    end = PutHex(end, number, 0);
  }
  *end++ = ' ';
  Put(head, static_cast<size_t>(end - head));
  Put(text.c_str(), std::strlen(text.c_str()));
  if (text.empty() || text.back() != '\n') Put("\n");
}

void TPassFile::WritePass2Statement(const std::string& text, const TStatementOrigin& origin) {
  WriteText('!', text);
  WriteStatementOrigin(origin);
}

void TPassFile::WritePatch(const TPatchData& patch, const TStatementOrigin& origin) {
  if (file == nullptr) return;
  PutName(patch.Filename());
  char numbers[48];
  char* end = numbers;
  *end++ = ' ';
  end = PutDecimal(end, patch.LineNum(), 0);
  *end++ = ' ';
  end = PutDecimal(end, patch.Index(), 0);
  if (patch.HighIndex() != -1) {
    *end++ = ':';
    end = PutDecimal(end, patch.HighIndex(), 0);
  }
  *end++ = '\n';
  Put(numbers, static_cast<size_t>(end - numbers));
  WriteStatementOrigin(origin);
}

void TPassFile::WriteStatementOrigin(const TStatementOrigin& origin) {
  if (file == nullptr) return;
  size_t levels = origin.expansion ? origin.expansion->size() : 0;
  char head[40];
  char* end = head;
  *end++ = '<';
  *end++ = ' ';
  end = PutDecimal(end, origin.where.line, 0);
  *end++ = ' ';
  end = PutDecimal(end, static_cast<int32_t>(levels), 0);
  *end++ = ' ';
  Put(head, static_cast<size_t>(end - head));
  PutName(origin.where.file);
  Put("\n");
  for (size_t i = 0; i < levels; ++i) {
    const TExpansionLevel& level = (*origin.expansion)[i];
    end = head;
    *end++ = '^';
    *end++ = ' ';
    end = PutDecimal(end, level.call.line, 0);
    *end++ = ' ';
    *end++ = static_cast<char>(level.kind);
    *end++ = ' ';
    Put(head, static_cast<size_t>(end - head));
    if (level.name.empty())
      Put("-");
    else
      Put(level.name.c_str(), std::strlen(level.name.c_str()));
    Put(" ");
    PutName(level.call.file);
    Put("\n");
  }
}

bool TPassFile::ReadStatementOrigin(TStatementOrigin& origin) {
  origin = TStatementOrigin();
  std::string_view text;
  if (!NextLine(text) || text.size() < 2 || text[0] != '<') return false;
  text = Chomp(text);
  size_t at = 2;
  long line = 0;
  if (!ReadDecimal(text, at, line) || at >= text.size() || text[at] != ' ') return false;
  ++at;
  long levels = 0;
  if (!ReadDecimal(text, at, levels) || at >= text.size() || text[at] != ' ' || levels < 0 ||
      levels > kMaxCallDepth + 1)
    return false;
  origin.where = {UnescapeName(text.substr(at + 1)), static_cast<int>(line)};
  if (levels == 0) return true;
  auto stack = std::make_shared<TExpansionStack>();
  for (long i = 0; i < levels; ++i) {
    if (!NextLine(text) || text.size() < 2 || text[0] != '^') return false;
    text = Chomp(text);
    at = 2;
    long callLine = 0;
    if (!ReadDecimal(text, at, callLine) || at + 2 >= text.size() || text[at] != ' ' ||
        text[at + 2] != ' ')
      return false;
    TExpansionLevel level;
    level.kind = static_cast<TExpansionLevel::TKind>(text[at + 1]);
    size_t nameStart = at + 3;
    size_t nameEnd = text.find(' ', nameStart);
    if (nameEnd == std::string_view::npos) return false;
    level.name = std::string(text.substr(nameStart, nameEnd - nameStart));
    if (level.name == "-") level.name.clear();
    level.call = {UnescapeName(text.substr(nameEnd + 1)), static_cast<int>(callLine)};
    stack->push_back(std::move(level));
  }
  origin.expansion = std::move(stack);
  return true;
}

void TPassFile::WriteVariable(const std::string& name, int16_t value) {
  if (file == nullptr) return;
  Put("= ");
  Put(name.c_str(), std::strlen(name.c_str()));
  char number[8];
  number[0] = ' ';
  char* end = PutHex(number + 1, static_cast<uint16_t>(value), 0);
  *end++ = '\n';
  Put(number, static_cast<size_t>(end - number));
}

void TPassFile::StartReading(const std::string& mainSource) {
  memoryRead = 0;
  readFromFile = false;
  if (file != nullptr) {
    // What reached the file is read back from it, and what memory holds
    // after it.
    std::fflush(file);
    readFromFile = std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) > 0;
    if (readFromFile) {
      Flush();
      std::fflush(file);
    }
    std::rewind(file);
  }
  input.Start(readFromFile ? file : nullptr);
  lastPatch = TPatchData(mainSource, 0, -1);
}

bool TPassFile::NextLine(std::string_view& text) {
  if (readFromFile) {
    if (!input.ReadLine(line)) return false;
    text = line;
    return true;
  }
  const size_t size = memoryUsed;
  if (memoryRead >= size) return false;
  const char* start = memory.get() + memoryRead;
  const void* end = std::memchr(start, '\n', size - memoryRead);
  const size_t length =
      end ? static_cast<size_t>(static_cast<const char*>(end) - start) + 1 : size - memoryRead;
  text = std::string_view(start, length);
  memoryRead += length;
  return true;
}

bool TPassFile::ReadPatchAndOrigin(TPassRecord& record) {
  std::string_view patchLine;
  bool ok =
      NextLine(patchLine) && ReadPatch(patchLine, lastPatch) && ReadStatementOrigin(record.origin);
  record.patch = lastPatch;
  return ok;
}

bool TPassFile::Read(TPassRecord& record) {
  std::string_view text;
  if (!NextLine(text)) return false;
  record.text.clear();
  record.number = 0;
  record.placed = false;
  record.place = TWordPlace();
  const std::string_view rest = text.size() > 2 ? text.substr(2) : std::string_view();
  switch (text[0]) {
    case '@':
    case '#':
    case '?':
      record.kind = text[0] == '@'   ? TPassRecord::TKind::Origin
                    : text[0] == '#' ? TPassRecord::TKind::Word
                                     : TPassRecord::TKind::FailedWord;
      record.number = RecordNumber(rest);
      return true;
    case '$':
      record.kind = TPassRecord::TKind::Statement;
      record.text = rest;
      if (!ReadPatchAndOrigin(record)) record.kind = TPassRecord::TKind::Malformed;
      return true;
    case '%': {
      record.kind = TPassRecord::TKind::Statement;
      record.placed = true;
      size_t pos = 2;
      bool ok = ReadHexField(text, pos, record.place.start) &&
                ReadHexField(text, pos, record.place.context) &&
                ReadHexField(text, pos, record.place.index);
      if (ok) record.text = text.substr(pos);
      if (!ReadPatchAndOrigin(record) || !ok) record.kind = TPassRecord::TKind::Malformed;
      return true;
    }
    case '!':
      record.kind = TPassRecord::TKind::Pass2Statement;
      record.text = rest;
      record.patch = lastPatch;
      if (!ReadStatementOrigin(record.origin)) record.kind = TPassRecord::TKind::Malformed;
      return true;
    case '&': {
      size_t pos = 2;
      uint32_t address = 0;
      const std::string line = std::string(text) + " ";
      if (!ReadHexField(line, pos, address)) {
        record.kind = TPassRecord::TKind::Malformed;
        return true;
      }
      record.kind = TPassRecord::TKind::Byte;
      record.number = address;
      record.byte = static_cast<uint8_t>(RecordNumber(std::string_view(line).substr(pos)));
      return true;
    }
    case '=': {
      size_t blank = rest.find(' ');
      if (blank == std::string_view::npos) {
        record.kind = TPassRecord::TKind::Malformed;
        return true;
      }
      record.kind = TPassRecord::TKind::Variable;
      record.text = rest.substr(0, blank);
      record.number = static_cast<uint16_t>(
          std::strtoul(std::string(rest.substr(blank + 1)).c_str(), nullptr, 16));
      return true;
    }
    default:
      record.kind = TPassRecord::TKind::Malformed;
      return true;
  }
}

}  // namespace asmlib
