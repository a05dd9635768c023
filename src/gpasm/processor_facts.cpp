/*
 * Works out how one processor addresses its registers and program words, and answers range
 * questions about addresses. The constructor derives the core, the bank bits and the page bits
 * from the processor's row; SetMaxRam and AddBadRam later change what RamProblem reports but leave
 * the bank bits alone. The object keeps a pointer to the row, so the row must outlive it.
 * FindGpasmProcessor looks such a row up by name.
 */
#include "gpasm/processor_facts.h"

#include <string>

#include "common/format.h"

namespace asmlib::gpasm {

namespace {

// The bits that tell `count` things apart.
int BitsFor(int count) {
  // Finds the smallest power of two that reaches `count`: 1 gives 0 bits, 4 gives 2 and 5 gives 3.
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

}  // namespace

TGpProcessorFacts::TGpProcessorFacts(const TProcessorInfo& processor)
    : info(&processor), maxRam(processor.maxRam) {
  // A bank of the 12-bit core is 32 registers, of the 14-bit core 128; a
  // page of program memory 512 and 2048 words.
  int bankSize = 128, pageSize = 2048;
  switch (processor.wordBits) {
    case 12:
      core = TGpCore::Core12;
      bankSize = 32;
      pageSize = 512;
      break;
    case 16:
      core = TGpCore::Core16;
      break;
    default:
      core = TGpCore::Core14;
      break;
  }
  if (core != TGpCore::Core16) {
    // maxRam is the highest address, not a count, hence no - 1 in the rounding. With banks of 128,
    // 0x7F gives 255 / 128 = 1 bank and 0 bits; 0x1FF gives 639 / 128 = 4 banks and 2 bits.
    bankBits = BitsFor((processor.maxRam + bankSize) / bankSize);
    pageBits = BitsFor((processor.programWords + pageSize - 1) / pageSize);
  }
}

int TGpProcessorFacts::RegisterBits() const {
  switch (core) {
    case TGpCore::Core12:
      return 5;
    case TGpCore::Core14:
      return 7;
    case TGpCore::Core16:
      return 8;
  }
  return 7;
}

int TGpProcessorFacts::RamProblem(int32_t address) const {
  // The comparison is unsigned, so a negative address counts as beyond the limit.
  if (static_cast<uint32_t>(address) > static_cast<uint32_t>(maxRam)) return 1;
  for (const auto& [first, last] : badRam)
    if (address >= first && address <= last) return 2;
  return 0;
}

bool TGpProcessorFacts::OutsideBankZero(int32_t address) const {
  uint32_t a = static_cast<uint32_t>(address);
  if (core == TGpCore::Core16) return ((a >> 8) & 0xFF) != 0;
  if (bankBits == 0) return false;
  // With 2 bank bits on the 14-bit core, 0x85 >> 7 is 1, so that register lies outside bank 0.
  uint32_t bank = (a >> RegisterBits()) & ((1u << bankBits) - 1);
  return bank != 0;
}

bool TGpProcessorFacts::HoldsCode(int32_t address) const {
  if (info == nullptr) return true;
  if (address >= 0 && address < info->programWords) return true;
  if (info->eepromBytes != 0 && address >= info->eepromAddress &&
      address < info->eepromAddress + info->eepromBytes)
    return true;
  return core == TGpCore::Core16 && address >= info->configAddress;
}

bool TGpProcessorFacts::InDataEeprom(int32_t address) const {
  return info != nullptr && info->eepromBytes != 0 && address >= info->eepromAddress &&
         address < info->eepromAddress + info->eepromBytes;
}

bool TGpProcessorFacts::InDataEepromPastStart(int32_t address) const {
  return InDataEeprom(address) && address != info->eepromAddress;
}

const TProcessorInfo* FindGpasmProcessor(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // "pic" must be tried before "p", or "pic16f84a" would become "ic16f84a".
  if (lower.rfind("pic", 0) == 0)
    lower.erase(0, 3);
  else if (lower.rfind("p", 0) == 0)
    lower.erase(0, 1);
  for (const TProcessorInfo& p : Processors())
    if (std::string_view(p.gpasm).substr(1) == lower) return &p;
  return nullptr;
}

}  // namespace asmlib::gpasm
