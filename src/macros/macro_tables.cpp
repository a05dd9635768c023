#include "macros/macro_tables.h"

#include "common/format.h"
#include "common/run_context.h"
#include "macros/macro_processor.h"

namespace asmlib {

int16_t TMacMNT::IndexOf(const std::string& theOpcode) const {
  for (int16_t i = 0; i < mntSize; ++i)
    if (EqualNoCase(entry[i].macroName, theOpcode)) return i;
  return -1;
}

int16_t TMacMNT::IsMacro(const std::string& name, int16_t& mntIndex) const {
  int16_t index = IndexOf(name);
  if (index == -1) return 0;
  mntIndex = index;
  return 1;
}

int16_t TMacMNT::OpcodeIsMacro(int16_t& mntIndex) const {
  if (!ctx.mProc) return 0;
  return IsMacro(ctx.mProc->Source().CurrentOpcode(), mntIndex);
}

tagPass TMacMNT::InsertNewName(const std::string& macro) {
  if (mntSize == kMaxMacros || ctx.mMDT->Size() == kMaxMacroLines) return FAILED;
  entry[mntSize].macroName = macro.substr(0, kNameLength);
  entry[mntSize].MDTStartIndex = ctx.mMDT->Size();
  ++mntSize;
  return ctx.mMDT->SealEndOfTable();
}

tagPass TMacMDT::SealEndOfTable() {
  if (tableSize >= kMaxMacroLines) return FAILED;
  macroSource[tableSize] = std::make_unique<std::string>("ENDM");
  return PASSED;
}

tagPass TMacMDT::AppendToMacroDefinition(const std::string& source) {
  if (tableSize >= kMaxMacroLines) return FAILED;
  macroSource[tableSize] = std::make_unique<std::string>(source);
  ++tableSize;
  return PASSED;
}

void TMacMDT::ReadSource(std::string& buffer) {
  if (currentIndex >= 0 && currentIndex < kMaxMacroLines && macroSource[currentIndex])
    buffer = *macroSource[currentIndex];
  else
    buffer = "ENDM";
  if (currentIndex < kMaxMacroLines) ++currentIndex;
}

}  // namespace asmlib
