#include "output/pass_file.h"

#include <algorithm>
#include <cstdlib>

#include "common/defs.h"
#include "common/format.h"

namespace asmlib {

namespace {

// Writes `name` with its backslashes and line ends escaped, so that it
// stays one field of one line.  Every statement's origin names its file:
// a name with nothing to escape goes out as it is.
void PutName(const std::string& name, std::FILE* file) {
  // A plain scan: find_first_of calls memchr for every character.
  if (std::none_of(name.begin(), name.end(), [](char c) { return c == '\\' || c == '\n'; })) {
    std::fwrite(name.data(), 1, name.size(), file);
    return;
  }
  for (char c : name) {
    if (c == '\\')
      std::fputs("\\\\", file);
    else if (c == '\n')
      std::fputs("\\n", file);
    else
      std::fputc(c, file);
  }
}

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

// A patch line: the name may hold blanks, the two numbers are taken from the
// end of the line.  False for a malformed line.
bool ReadPatch(const std::string& line, TPatchData& patch) {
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
  patch = TPatchData(UnescapeName(text.substr(0, midBlank)), static_cast<int>(number),
                     static_cast<int32_t>(index));
  return true;
}

// The number of a record, the text after its first two characters as
// strtoul reads it in base 16.
uint32_t RecordNumber(const char* text) {
  // What pass 1 writes, a few hex digits and the line end, is read here.
  uint32_t value = 0;
  int digits = 0;
  for (; digits < 8; ++digits) {
    const int d = DigitValue(text[digits]);
    if (d < 0) break;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  if (digits != 0 && (text[digits] == '\n' || text[digits] == '\0')) return value;
  return static_cast<uint32_t>(std::strtoul(text, nullptr, 16));
}

// The hexadecimal number at `pos` of `text` and the blank after it,
// advancing `pos` past both; false when there is none.
bool ReadHexField(const std::string& text, size_t& pos, uint32_t& value) {
  size_t at = pos;
  value = 0;
  for (int d; at < text.size() && at - pos < 8 && (d = DigitValue(text[at])) >= 0; ++at)
    value = value * 16 + static_cast<uint32_t>(d);
  if (at == pos || at >= text.size() || text[at] != ' ') return false;
  pos = at + 1;
  return true;
}

}  // namespace

void TPassFile::WriteNumber(char kind, uint32_t value) {
  if (file == nullptr) return;
  char record[12];
  record[0] = kind;
  record[1] = ' ';
  char* end = PutHex(record + 2, value, 0);
  *end++ = '\n';
  std::fwrite(record, 1, static_cast<size_t>(end - record), file);
}

void TPassFile::WriteText(char kind, const std::string& text) {
  if (file == nullptr) return;
  const char head[2] = {kind, ' '};
  std::fwrite(head, 1, 2, file);
  std::fputs(text.c_str(), file);
  if (text.empty() || text.back() != '\n') std::fputc('\n', file);
}

void TPassFile::WriteOrigin(uint32_t address) { WriteNumber('@', address); }

void TPassFile::WriteWord(uint16_t word) { WriteNumber('#', word); }

void TPassFile::WriteByte(uint32_t address, uint8_t value) {
  if (file == nullptr) return;
  char record[24];
  record[0] = '&';
  record[1] = ' ';
  char* end = PutHex(record + 2, address, 0);
  *end++ = ' ';
  end = PutHex(end, value, 0);
  *end++ = '\n';
  std::fwrite(record, 1, static_cast<size_t>(end - record), file);
}

void TPassFile::WriteFailedWord(uint16_t word) { WriteNumber('?', word); }

void TPassFile::WriteStatement(const std::string& text) { WriteText('$', text); }

void TPassFile::WriteStatement(const TWordPlace& place, const std::string& text) {
  if (file == nullptr) return;
  char head[32];
  char* end = head;
  *end++ = '%';
  for (uint32_t number : {place.start, place.context, place.index}) {
    *end++ = ' ';
    end = PutHex(end, number, 0);
  }
  *end++ = ' ';
  std::fwrite(head, 1, static_cast<size_t>(end - head), file);
  std::fputs(text.c_str(), file);
  if (text.empty() || text.back() != '\n') std::fputc('\n', file);
}

void TPassFile::WritePass2Statement(const std::string& text, const TStatementOrigin& origin) {
  WriteText('!', text);
  WriteStatementOrigin(origin);
}

void TPassFile::WritePatch(const TPatchData& patch, const TStatementOrigin& origin) {
  if (file == nullptr) return;
  PutName(patch.Filename(), file);
  std::fprintf(file, " %d %ld\n", patch.LineNum(), static_cast<long>(patch.Index()));
  WriteStatementOrigin(origin);
}

void TPassFile::WriteStatementOrigin(const TStatementOrigin& origin) {
  if (file == nullptr) return;
  size_t levels = origin.expansion ? origin.expansion->size() : 0;
  std::fprintf(file, "< %d %zu ", origin.where.line, levels);
  PutName(origin.where.file, file);
  std::fputc('\n', file);
  for (size_t i = 0; i < levels; ++i) {
    const TExpansionLevel& level = (*origin.expansion)[i];
    std::fprintf(file, "^ %d %c %s ", level.call.line, static_cast<char>(level.kind),
                 level.name.empty() ? "-" : level.name.c_str());
    PutName(level.call.file, file);
    std::fputc('\n', file);
  }
}

bool TPassFile::ReadStatementOrigin(TStatementOrigin& origin) {
  origin = TStatementOrigin();
  std::string text;
  if (!input.ReadLine(text) || text.size() < 2 || text[0] != '<') return false;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  char* end = nullptr;
  const char* at = text.c_str() + 2;
  long line = std::strtol(at, &end, 10);
  if (end == at || *end != ' ') return false;
  at = end + 1;
  long levels = std::strtol(at, &end, 10);
  if (end == at || *end != ' ' || levels < 0 || levels > kMaxCallDepth + 1) return false;
  origin.where = {UnescapeName(end + 1), static_cast<int>(line)};
  if (levels == 0) return true;
  auto stack = std::make_shared<TExpansionStack>();
  for (long i = 0; i < levels; ++i) {
    if (!input.ReadLine(text) || text.size() < 2 || text[0] != '^') return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    at = text.c_str() + 2;
    long callLine = std::strtol(at, &end, 10);
    if (end == at || end[0] != ' ' || end[1] == '\0' || end[2] != ' ') return false;
    TExpansionLevel level;
    level.kind = static_cast<TExpansionLevel::TKind>(end[1]);
    size_t nameStart = static_cast<size_t>(end + 3 - text.c_str());
    size_t nameEnd = text.find(' ', nameStart);
    if (nameEnd == std::string::npos) return false;
    level.name = text.substr(nameStart, nameEnd - nameStart);
    if (level.name == "-") level.name.clear();
    level.call = {UnescapeName(text.substr(nameEnd + 1)), static_cast<int>(callLine)};
    stack->push_back(std::move(level));
  }
  origin.expansion = std::move(stack);
  return true;
}

void TPassFile::WriteVariable(const std::string& name, int16_t value) {
  if (file == nullptr) return;
  std::fputs(Format("= %s %X\n", name.c_str(), static_cast<uint16_t>(value)).c_str(), file);
}

void TPassFile::StartReading(const std::string& mainSource) {
  if (file != nullptr) {
    std::fflush(file);
    std::rewind(file);
  }
  input.Start(file);
  lastPatch = TPatchData(mainSource, 0, -1);
}

bool TPassFile::ReadPatchAndOrigin(TPassRecord& record) {
  std::string patchLine;
  bool ok = input.ReadLine(patchLine) && ReadPatch(patchLine, lastPatch) &&
            ReadStatementOrigin(record.origin);
  record.patch = lastPatch;
  return ok;
}

bool TPassFile::Read(TPassRecord& record) {
  if (!input.ReadLine(line)) return false;
  record.text.clear();
  record.number = 0;
  record.placed = false;
  record.place = TWordPlace();
  const char* number = line.size() > 2 ? line.c_str() + 2 : "";
  auto rest = [this] { return line.size() > 2 ? line.substr(2) : std::string(); };
  switch (line[0]) {
    case '@':
    case '#':
    case '?':
      record.kind = line[0] == '@'   ? TPassRecord::TKind::Origin
                    : line[0] == '#' ? TPassRecord::TKind::Word
                                     : TPassRecord::TKind::FailedWord;
      record.number = RecordNumber(number);
      return true;
    case '$':
      record.kind = TPassRecord::TKind::Statement;
      record.text = rest();
      if (!ReadPatchAndOrigin(record)) record.kind = TPassRecord::TKind::Malformed;
      return true;
    case '%': {
      record.kind = TPassRecord::TKind::Statement;
      record.placed = true;
      size_t pos = 2;
      bool ok = ReadHexField(line, pos, record.place.start) &&
                ReadHexField(line, pos, record.place.context) &&
                ReadHexField(line, pos, record.place.index);
      if (ok) record.text = line.substr(pos);
      if (!ReadPatchAndOrigin(record) || !ok) record.kind = TPassRecord::TKind::Malformed;
      return true;
    }
    case '!':
      record.kind = TPassRecord::TKind::Pass2Statement;
      record.text = rest();
      record.patch = lastPatch;
      if (!ReadStatementOrigin(record.origin)) record.kind = TPassRecord::TKind::Malformed;
      return true;
    case '&': {
      size_t pos = 2;
      uint32_t address = 0;
      const std::string text = line + " ";
      if (!ReadHexField(text, pos, address)) {
        record.kind = TPassRecord::TKind::Malformed;
        return true;
      }
      record.kind = TPassRecord::TKind::Byte;
      record.number = address;
      record.byte = static_cast<uint8_t>(RecordNumber(text.c_str() + pos));
      return true;
    }
    case '=': {
      const std::string text = rest();
      size_t blank = text.find(' ');
      if (blank == std::string::npos) {
        record.kind = TPassRecord::TKind::Malformed;
        return true;
      }
      record.kind = TPassRecord::TKind::Variable;
      record.text = text.substr(0, blank);
      record.number = static_cast<uint16_t>(std::strtoul(text.c_str() + blank + 1, nullptr, 16));
      return true;
    }
    default:
      record.kind = TPassRecord::TKind::Malformed;
      return true;
  }
}

}  // namespace asmlib
