// The one table of names of a run: the directives, the processor's
// predefined symbols and the user symbols share 300 rows; the processor's
// mnemonics have a table of their own.  How user symbols are named and how
// many there may be are rules of the source syntax (TSymbolRules), which
// its front end sets; the defaults are picmac's own syntax.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/defs.h"
#include "symbols/core_table.h"

namespace asmlib {

struct TRunContext;

struct TSymbolTableEntry {
  int16_t key = 0;
  std::string id;
  int32_t value = 0;  // picmac's syntax keeps 16-bit values here
};

// How the names of user symbols are told apart, and how many rows the
// table has.  The defaults are picmac's syntax: names are significant to
// 21 characters in any case, and 300 rows hold the directives, the
// predefined and the user symbols.
struct TSymbolRules {
  bool foldCase = true;
  size_t significant = kNameLength;
  int16_t rows = kSymbolRows;
  // The processor's predefined-symbol file is loaded with its mnemonics.
  bool predefinedNames = true;
};

// Names to rows; the first row of a name wins.  Every word of every
// statement is looked up here, so a lookup folds and hashes the name in one
// pass and makes no string: open addressing over a table of a power-of-two
// size, at most half full.  By default names are upper-cased and
// significant to 21 characters.
class TNameIndex {
 public:
  void SetRules(bool foldCaseOfNames, size_t significantCharacters) {
    foldCase = foldCaseOfNames;
    significant = significantCharacters;
  }
  // `name` as the index keeps it: folded and cut as the rules say.
  std::string Key(const std::string& name) const;
  // `key` is a name as Key gives it.
  void emplace(const std::string& key, int16_t row);
  void clear();
  // The row of `identifier` as the rules read it; -1 when there is none.
  int16_t Find(const std::string& identifier) const;

 private:
  struct TSlot {
    std::string name;
    uint32_t hash = 0;
    int16_t row = -1;  // -1: the slot is free
  };
  static uint32_t Hash(const char* name, size_t length);
  void Grow();

  std::vector<TSlot> slots;
  size_t used = 0;
  bool foldCase = true;
  size_t significant = kNameLength;
};

// The first run of one letter in a bit template: characters [start, end);
// and the bits of every run of it, in a word of the template's size.
struct TTemplateRun {
  char letter = 0;
  uint8_t start = 0, end = 0;
  uint32_t every = 0;
};

struct tagMnemonic {
  std::string id;
  std::string field;  // the bit template, instructionSize characters
  int16_t type = 0;
  // The operand pattern of `type`, found once when the mnemonic is loaded.
  const TOperandPattern* pattern = nullptr;
  // What encoding a statement reads of `field`, found once by Compile():
  // its 1s as a word of field.size() bits and the first run of each letter.
  // A template of more than 32 characters (two 16-bit words) or of more
  // than 16 letters is not compiled.
  bool compiled = false;
  uint32_t ones = 0;
  uint8_t runCount = 0;
  std::array<TTemplateRun, 16> runs{};
  void Compile();
  const TTemplateRun* Run(char letter) const {
    for (uint8_t i = 0; i < runCount; ++i)
      if (runs[i].letter == letter) return &runs[i];
    return nullptr;
  }
};

class TSymbolTable {
 public:
  TSymbolTable(TRunContext& ctx, int16_t processorType);

  // Takes the rules of the run's source syntax; before any user symbol.
  // Without predefined names, those loaded already are forgotten, and user
  // symbols are taken before any processor is named.
  void SetRules(const TSymbolRules& rules);
  const TSymbolRules& Rules() const { return rules; }

  tagPass DefineProcessor(TProcKind procType);
  // Loads the mnemonics of `kind`, whatever names the table holds: the
  // processor named after user symbols, as a syntax without predefined
  // names allows.
  tagPass LoadProcessorMnemonics(TProcKind kind);
  int16_t IsOk() const { return isOk; }

  int16_t AddIdentToTable(const std::string& identifier, int32_t value, tagSymbolType kindOfSymbol);
  int16_t IsIdentInTable(const std::string& identifier, tagSymbolClass theClass) const;
  const TSymbolTableEntry& EntryAt(int16_t row) const { return symbols[row]; }
  tagPass SetValue(int16_t ofIndex, int32_t toValue);
  int16_t UserIdStart() const { return userIdStart; }
  int16_t UserIdEnd() const { return userIdEnd; }
  const tagMnemonic& OpcodeAt(int16_t index) const { return opcode[index]; }
  int16_t OpcodeCount() const { return opcodeIdEnd; }
  TProcKind ProcessorKind() const { return processorKind; }
  // The description of the core whose mnemonics are loaded: what its
  // operand fields hold; an empty one before any load or for a mnemonic
  // file no core describes.
  const TCoreDescription& Core() const { return core; }

  tagPass LoadMnemonics(const std::string& mnemFilename);
  tagPass LoadPredefinedSymbols(const std::string& pdsFilename);

  // The directory holding the library file, with its trailing slash.
  static std::string LibraryDirectory();

 private:
  tagPass LoadFiles(const char* mnemonics, const char* symbols);
  void ShowStatus(const std::string& text);
  void ReportFileError(const std::string& path, int reason);
  void EndWaitCursor();

  TRunContext& ctx;
  int16_t isOk = 0;
  int16_t opcodeIdEnd = 0;
  int16_t predefIdStart = kPredefStart;
  int16_t predefIdEnd = kPredefStart;
  int16_t userIdStart = kPredefStart;
  int16_t userIdEnd = kPredefStart;
  TSymbolRules rules;
  std::vector<TSymbolTableEntry> symbols = std::vector<TSymbolTableEntry>(kSymbolRows);
  std::array<tagMnemonic, kMaxMnemonics> opcode;
  TProcKind processorKind = procUNDEFINED;
  TCoreDescription core;
  // Upper-cased names to rows; the first row of a name wins.
  TNameIndex directiveIndex, opcodeIndex, definedIndex;
};

}  // namespace asmlib
