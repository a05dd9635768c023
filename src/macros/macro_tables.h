// The macro name table and the macro definition table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/defs.h"
#include "common/source_position.h"
#include "parse/opcode_token.h"

namespace asmlib {

class TMacMDT;

struct MNDA {
  std::string macroName;
  int16_t MDTStartIndex = 0;
  std::string addressLabelName;
};

class TMacMNT final : public TMacroNames {
 public:
  // `mdt` holds the bodies of the macros named here.
  explicit TMacMNT(TMacMDT& mdt);
  TMacMNT(const TMacMNT&) = delete;
  TMacMNT& operator=(const TMacMNT&) = delete;

  int16_t Size() const { return mntSize; }
  tagPass InsertNewName(const std::string& macro);
  int16_t IsMacro(const std::string& name, int16_t& mntIndex) const override;
  int16_t IndexOf(const std::string& theOpcode) const;
  const std::string& MacroName(int16_t index) const { return entry[index].macroName; }
  int16_t CurrentDefnPtr() const { return entry[currentIndex].MDTStartIndex; }
  void SetDefnPtr(int16_t macroIndex, int16_t defnIndex) {
    entry[macroIndex].MDTStartIndex = defnIndex;
  }
  const std::string& ExpandedMacroLabel() const { return entry[currentIndex].addressLabelName; }
  void SetExpandedMacroLabel(const std::string& label) {
    entry[currentIndex].addressLabelName = label.substr(0, kNameLength);
  }
  int16_t CurrentIndex() const { return currentIndex; }
  void SetCurrentIndex(int16_t index) { currentIndex = index; }

 private:
  TMacMDT& mdt;
  int16_t currentIndex = 0;
  int16_t mntSize = 0;
  std::array<MNDA, kMaxMacros> entry;
};

class TMacMDT {
 public:
  TMacMDT() = default;

  // Stores a line of a definition with where it was written.
  tagPass AppendToMacroDefinition(const std::string& source, const TSourcePosition& position);
  tagPass SealEndOfTable();
  // Delivers the line at the read position and advances it.  An empty slot
  // and the end of the table read as "ENDM", which ends an expansion.
  void ReadSource(std::string& buffer);
  int16_t Size() const { return tableSize; }
  int16_t CurrentIndex() const { return currentIndex; }
  void SetCurrentIndex(int16_t index) { currentIndex = index; }
  // Where the stored line `index` was written; line 0 for none.
  const TSourcePosition& PositionAt(int16_t index) const;

 private:
  int16_t currentIndex = 0;
  int16_t tableSize = 0;
  std::array<std::unique_ptr<std::string>, kMaxMacroLines> macroSource;
  std::array<TSourcePosition, kMaxMacroLines> macroPosition;
};

}  // namespace asmlib
