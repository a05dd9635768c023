/*
 * Stores macro names in one table and all their bodies back to back in another, each name holding
 * the index where its body starts. A name goes in first, over a provisional ENDM; the body lines
 * then overwrite that ENDM and follow it. Expansion sets the line index and reads on from there.
 */
#include "macros/macro_tables.h"

#include "common/format.h"

namespace asmlib {

TMacMNT::TMacMNT(TMacMDT& mdt) : mdt(mdt) {}

int16_t TMacMNT::IndexOf(const std::string& theOpcode) const {
  for (int16_t i = 0; i < mntSize; ++i)
    if (EqualNoCase(entry[i].macroName, theOpcode)) return i;
  return -1;
}

// Leaves mntIndex untouched when the name is unknown.
int16_t TMacMNT::IsMacro(const std::string& name, int16_t& mntIndex) const {
  int16_t index = IndexOf(name);
  if (index == -1) return 0;
  mntIndex = index;
  return 1;
}

tagPass TMacMNT::InsertNewName(const std::string& macro) {
  if (mntSize == kMaxMacros || mdt.Size() == kMaxMacroLines) return FAILED;
  entry[mntSize].macroName = macro.substr(0, kNameLength);
  entry[mntSize].MDTStartIndex = mdt.Size();
  ++mntSize;
  return mdt.SealEndOfTable();
}

tagPass TMacMDT::SealEndOfTable() {
  if (tableSize >= kMaxMacroLines) return FAILED;
  // tableSize is not advanced, so the next append replaces this line.
  macroSource[tableSize] = std::make_unique<std::string>("ENDM");
  macroPosition[tableSize] = TSourcePosition();
  return PASSED;
}

tagPass TMacMDT::AppendToMacroDefinition(const std::string& source,
                                         const TSourcePosition& position) {
  if (tableSize >= kMaxMacroLines) return FAILED;
  macroSource[tableSize] = std::make_unique<std::string>(source);
  macroPosition[tableSize] = position;
  ++tableSize;
  return PASSED;
}

const TSourcePosition& TMacMDT::PositionAt(int16_t index) const {
  static const TSourcePosition kNone;
  return index >= 0 && index < kMaxMacroLines ? macroPosition[index] : kNone;
}

// An empty slot or an index outside the table reads as ENDM, and the index stops at
// kMaxMacroLines.
void TMacMDT::ReadSource(std::string& buffer) {
  if (currentIndex >= 0 && currentIndex < kMaxMacroLines && macroSource[currentIndex])
    buffer = *macroSource[currentIndex];
  else
    buffer = "ENDM";
  if (currentIndex < kMaxMacroLines) ++currentIndex;
}

}  // namespace asmlib
