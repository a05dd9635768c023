// Loading the processor definition files that lie beside the library.
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "asmlib/dialogs.h"
#include "common/format.h"
#include "common/run_context.h"
#include "symbols/core_table.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {

// A definition file as lines of blank-separated words.
struct TDefinitionFile {
  std::vector<std::vector<std::string>> lines;  // one entry per physical line
};

// The blanks between words: space, tab, line feed, vertical tab, form feed
// and carriage return.  Any other byte, a NUL too, belongs to a word.
bool IsWordSeparator(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// 0, or the operating system's error number when the file cannot be opened.
int ReadDefinitionFile(const std::string& path, TDefinitionFile& file) {
  // Opened in binary mode, so the bytes arrive unchanged; a carriage return is then dropped as a
  // blank between words.
  std::FILE* in = std::fopen(path.c_str(), "rb");
  // Out of memory is the run's failure, not the file's.
  if (in == nullptr && errno == ENOMEM) throw std::bad_alloc();
  if (in == nullptr) return errno;
  std::string text;
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, in)) != 0) text.append(block, got);
  std::fclose(in);
  // Lines end at a line feed; a last line without one still counts.  A
  // record has three words: each line's are made room for at once.
  file.lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> words;
    words.reserve(3);
    size_t pos = start;
    for (;;) {
      while (pos < end && IsWordSeparator(text[pos])) ++pos;
      if (pos == end) break;
      size_t wordEnd = pos;
      while (wordEnd < end && !IsWordSeparator(text[wordEnd])) ++wordEnd;
      words.emplace_back(text, pos, wordEnd - pos);
      pos = wordEnd;
    }
    // An empty line is stored as an empty entry, so that index + 1 remains the line number shown
    // in messages.
    file.lines.push_back(std::move(words));
    start = end + 1;
  }
  return 0;
}

// Accepts only a whole word of decimal digits with an optional sign. errno is cleared first
// because strtol reports overflow through it and does not reset it. `value` is written only on
// success.
bool ParseInteger(const std::string& word, long low, long high, long& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(word.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  value = v;
  return true;
}

bool IsTemplateCharacter(char c) {
  return c == '0' || c == '1' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Splits the bit template into its constant bits and a run for each operand letter. "01bbbf" gives
// ones = 010000 in binary, a run of b over positions 2 to 4 with `every` = 001110, and a run of f
// at position 5 with `every` = 000001. Letters count as 0 in `ones`. `compiled` stays false when
// the template is too long or has more distinct letters than `runs` can hold.
void tagMnemonic::Compile() {
  compiled = false;
  ones = 0;
  runCount = 0;
  runs = {};
  // `ones` holds 32 bits: a template of two 16-bit words at most.
  if (field.size() > 32) return;
  for (size_t p = 0; p < field.size(); ++p) {
    const char c = field[p];
    ones = (ones << 1) | (c == '1' ? 1u : 0u);
    if (c == '0' || c == '1') continue;
    TTemplateRun* run = nullptr;
    for (uint8_t i = 0; i < runCount && run == nullptr; ++i)
      if (runs[i].letter == c) run = &runs[i];
    if (run == nullptr) {
      if (runCount == runs.size()) return;
      run = &runs[runCount++];
      *run = {c, static_cast<uint8_t>(p), static_cast<uint8_t>(p + 1), 0};
    } else if (run->end == p) {
      ++run->end;
    }
    // The first character is the highest bit. With at most 32 characters the shift never exceeds
    // 31.
    run->every |= 1u << (field.size() - 1 - p);
  }
  compiled = true;
}

// Asks the dynamic linker which file holds this very function, which gives the library's path
// rather than the host program's. The result keeps its trailing '/', so a file name can be
// appended directly; it is empty when the lookup fails or the path has no slash.
std::string TSymbolTable::LibraryDirectory() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&TSymbolTable::LibraryDirectory), &info) == 0 ||
      info.dli_fname == nullptr)
    return std::string();
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void TSymbolTable::ShowStatus(const std::string& text) { ctx.ShowStatus(text); }

void TSymbolTable::ReportFileError(const std::string& path, int reason) {
  if (ctx.host) ctx.host->OnFileError(path, std::strerror(reason));
}

void TSymbolTable::EndWaitCursor() {
  if (ctx.host) ctx.host->RestoreCursor();
}

// Reads the word size from the first line that has words, then takes each further such line as a
// record of mnemonic, bit template and operand pattern number. Every failure shows a status text
// and restores the cursor; success leaves the cursor alone.
tagPass TSymbolTable::LoadMnemonics(const std::string& mnemFilename) {
  if (opcodeIdEnd != 0) {
    ShowStatus("Processor type already defined");
    EndWaitCursor();
    return FAILED;
  }
  TDefinitionFile file;
  if (int reason = ReadDefinitionFile(mnemFilename, file); reason != 0) {
    ReportFileError(mnemFilename, reason);
    ShowStatus(Format("Can't find mnemonics file %s", mnemFilename.c_str()));
    EndWaitCursor();
    return FAILED;
  }
  ShowStatus("Loading the Mnemonics File");
  // Back to the defaults until the file has been accepted, so a refused file does not leave the
  // description of an earlier core.
  core = TCoreDescription{};
  auto refuse = [&](size_t line, const char* why) {
    ShowStatus(Format("Invalid mnemonics file %s, line %zu: %s", mnemFilename.c_str(), line, why));
    EndWaitCursor();
    return FAILED;
  };
  bool haveSize = false;
  for (size_t n = 0; n < file.lines.size(); ++n) {
    const auto& words = file.lines[n];
    size_t lineNo = n + 1;
    if (words.empty()) continue;
    if (!haveSize) {
      long size = 0;
      // The upper limit of 16 also bounds the templates: two words make at most 32 characters,
      // which is as many as Compile accepts.
      if (!ParseInteger(words[0], 1, 16, size)) return refuse(lineNo, "word size must be 1 to 16");
      if (words.size() != 1) return refuse(lineNo, "text after the word size");
      ctx.instructionSize = static_cast<int16_t>(size);
      haveSize = true;
      continue;
    }
    if (words.size() < 3) return refuse(lineNo, "incomplete record");
    if (words.size() > 3) return refuse(lineNo, "text after the record");
    // Tested before the record is stored, since opcodeIdEnd is the row about to be written.
    if (opcodeIdEnd == kMaxMnemonics) return refuse(lineNo, "more than 100 mnemonics");
    if (words[0].size() > static_cast<size_t>(kMnemonicLength))
      return refuse(lineNo, "mnemonic longer than 20 characters");
    // An instruction of two words has a template of twice the word size.
    if (static_cast<int>(words[1].size()) != ctx.instructionSize &&
        static_cast<int>(words[1].size()) != 2 * ctx.instructionSize)
      return refuse(lineNo, "template length differs from the word size");
    // Compile treats whatever is not 0 or 1 as an operand letter, so other characters have to be
    // refused before it runs.
    for (char c : words[1])
      if (!IsTemplateCharacter(c))
        return refuse(lineNo, "template holds a character other than 0, 1 or a letter");
    long type = 0;
    // With the number held to this range, FindOperandPattern below cannot return null.
    if (!ParseInteger(words[2], 1, HighestOperandPattern(), type))
      return refuse(lineNo,
                    Format("operand pattern outside 1 to %d", HighestOperandPattern()).c_str());
    tagMnemonic& m = opcode[opcodeIdEnd];
    m.id = words[0];
    m.field = words[1];
    m.type = static_cast<int16_t>(type);
    m.pattern = FindOperandPattern(m.type);
    // Needs m.field, so it comes after the template is stored.
    m.Compile();
    // The key is in upper case, so a lookup has to convert its name the same way. The row number
    // is recorded before opcodeIdEnd moves on.
    opcodeIndex.emplace(ToUpper(m.id), opcodeIdEnd);
    ++opcodeIdEnd;
  }
  if (!haveSize) return refuse(file.lines.size(), "no word size");
  // Matched by file name. A file that belongs to no known core still loads and keeps the default
  // description.
  if (const TCoreDescription* described = FindCore(mnemFilename)) core = *described;
  return PASSED;
}

// Fills the rows from predefIdStart on with records of type, name and value; unlike the mnemonics
// file there is no size line first. It works only while that range is empty, so a second
// successful load is refused.
tagPass TSymbolTable::LoadPredefinedSymbols(const std::string& pdsFilename) {
  if (predefIdStart != predefIdEnd) {
    ShowStatus("Processor type already defined");
    EndWaitCursor();
    return FAILED;
  }
  TDefinitionFile file;
  if (int reason = ReadDefinitionFile(pdsFilename, file); reason != 0) {
    ReportFileError(pdsFilename, reason);
    ShowStatus(Format("Can't find pre-defined symbols file %s", pdsFilename.c_str()));
    EndWaitCursor();
    return FAILED;
  }
  ShowStatus("Loading the Predefined Symbols File");
  auto refuse = [&](size_t line, const char* why) {
    ShowStatus(Format("Invalid pre-defined symbols file %s, line %zu: %s", pdsFilename.c_str(),
                      line, why));
    EndWaitCursor();
    // Nothing of a refused file stays in the table.
    for (int16_t row = predefIdStart; row < predefIdEnd; ++row) symbols[row] = TSymbolTableEntry{};
    // Empties the whole index and not just the keys added here, which relies on no user symbol
    // having been entered yet. Setting predefIdEnd back also lets a later call pass the test at
    // the top.
    definedIndex.clear();
    predefIdEnd = predefIdStart;
    return FAILED;
  };
  for (size_t n = 0; n < file.lines.size(); ++n) {
    const auto& words = file.lines[n];
    size_t lineNo = n + 1;
    if (words.empty()) continue;
    if (words.size() < 3) return refuse(lineNo, "incomplete record");
    if (words.size() > 3) return refuse(lineNo, "text after the record");
    // kSymbolRows is the size limit of the table, so this has to come before the row is written.
    if (predefIdEnd == kSymbolRows) return refuse(lineNo, "more than 241 symbols");
    long type = 0, value = 0;
    if (!ParseInteger(words[0], symLabel, symVariable, type))
      return refuse(lineNo, "symbol type must be 97, 98 or 99");
    if (words[1].size() > static_cast<size_t>(kNameLength))
      return refuse(lineNo, "name longer than 21 characters");
    // The range covers both signed and unsigned 16-bit spellings. They share one stored form:
    // 65535 and -1 both become -1, and 40000 becomes -25536.
    if (!ParseInteger(words[2], -32768, 65535, value))
      return refuse(lineNo, "value outside 16 bits");
    TSymbolTableEntry& row = symbols[predefIdEnd];
    row.key = static_cast<int16_t>(type);
    row.id = words[1];
    row.value = static_cast<int16_t>(value);
    definedIndex.emplace(ToUpper(row.id), predefIdEnd);
    ++predefIdEnd;
  }
  // User symbols begin right after the predefined ones, with an empty range. This is set only on
  // success, when the number of predefined rows is final.
  userIdStart = userIdEnd = predefIdEnd;
  return PASSED;
}

}  // namespace asmlib
