// The one table of names of a run: the directives, the processor's
// predefined symbols and the user symbols share 300 rows; the processor's
// mnemonics have a table of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/defs.h"

namespace asmlib {

struct TRunContext;

struct TSymbolTableEntry {
  int16_t key = 0;
  std::string id;
  int16_t value = 0;
};

// Upper-cased names to rows; the first row of a name wins.  Every word of
// every statement is looked up here, so a lookup upper-cases and hashes the
// name in one pass and makes no string: open addressing over a table of a
// power-of-two size, at most half full.
class TNameIndex {
 public:
  void emplace(const std::string& upperName, int16_t row);
  void clear();
  // The row of the name of `identifier`'s first 21 characters, in any case;
  // -1 when there is none.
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
};

struct tagMnemonic {
  std::string id;
  std::string field;  // the bit template, instructionSize characters
  int16_t type = 0;
};

class TSymbolTable {
 public:
  TSymbolTable(TRunContext& ctx, int16_t processorType);

  tagPass DefineProcessor(TProcKind procType);
  int16_t IsOk() const { return isOk; }

  int16_t AddIdentToTable(const std::string& identifier, int16_t value, tagSymbolType kindOfSymbol);
  int16_t IsIdentInTable(const std::string& identifier, tagSymbolClass theClass) const;
  const TSymbolTableEntry& EntryAt(int16_t row) const { return symbols[row]; }
  tagPass SetValue(int16_t ofIndex, int16_t toValue);
  int16_t UserIdStart() const { return userIdStart; }
  int16_t UserIdEnd() const { return userIdEnd; }
  const tagMnemonic& OpcodeAt(int16_t index) const { return opcode[index]; }
  int16_t OpcodeCount() const { return opcodeIdEnd; }
  TProcKind ProcessorKind() const { return processorKind; }

  tagPass LoadMnemonics(const std::string& mnemFilename);
  tagPass LoadPredefinedSymbols(const std::string& pdsFilename);

  // The directory holding the library file, with its trailing slash.
  static std::string LibraryDirectory();

 private:
  tagPass LoadFiles(const char* mnemonics, const char* symbols);
  void ShowStatus(const std::string& text);
  void EndWaitCursor();

  TRunContext& ctx;
  int16_t isOk = 0;
  int16_t opcodeIdEnd = 0;
  int16_t predefIdStart = kPredefStart;
  int16_t predefIdEnd = kPredefStart;
  int16_t userIdStart = kPredefStart;
  int16_t userIdEnd = kPredefStart;
  std::array<TSymbolTableEntry, kSymbolRows> symbols;
  std::array<tagMnemonic, kMaxMnemonics> opcode;
  TProcKind processorKind = procUNDEFINED;
  // Upper-cased names to rows; the first row of a name wins.
  TNameIndex directiveIndex, opcodeIndex, definedIndex;
};

}  // namespace asmlib
