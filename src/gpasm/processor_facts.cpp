#include "gpasm/processor_facts.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "common/format.h"
#include "symbols/core_table.h"
#include "symbols/symbol_table.h"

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
    : info(&processor),
      maxRam(processor.gpasmMaxRam != 0 ? processor.gpasmMaxRam : processor.maxRam) {
  switch (processor.wordBits) {
    case 12:
      core = TGpCore::Core12;
      break;
    case 16:
      core = TGpCore::Core16;
      break;
    default:
      core = TGpCore::Core14;
      break;
  }
  // A bank is what the register field addresses, a page what the widest
  // address field reaches: 32 registers and 512 words on the 12-bit core,
  // 128 and 2048 on the 14-bit core.
  const TCoreDescription* described = FindCore(processor.mnemonics);
  if (described != nullptr) registerBits = described->registerBits;
  if (described != nullptr && described->addressUnit == 2) {
    // Byte addresses: 16 banks of 256 registers that MOVLB selects, and no
    // pages.
    core = TGpCore::Core18;
    bankBits = described->bankBits;
    return;
  }
  const int bankSize = 1 << registerBits;
  const int pageSize = described != nullptr ? 1 << described->pageBits : 2048;
  if (core != TGpCore::Core16) {
    const int banks =
        processor.banks != 0 ? processor.banks : (processor.maxRam + bankSize) / bankSize;
    bankBits = BitsFor(banks);
    pageBits = BitsFor((processor.programWords + pageSize - 1) / pageSize);
  }
}

const TDeviceFacts* TGpProcessorFacts::Device() const {
  if (info == nullptr) return nullptr;
  if (!device) {
    device = std::make_shared<TDeviceFacts>();
    deviceRead = false;
    const std::string path =
        TSymbolTable::LibraryDirectory() + "devices/" + std::string(info->gpasm) + ".dev";
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      std::string error;
      deviceRead = ReadDeviceFacts(text.str(), false, *device, error);
    }
  }
  return deviceRead ? device.get() : nullptr;
}

bool TGpProcessorFacts::InCommonRam(int32_t address) const {
  if (info == nullptr || info->commonLast == 0) return false;
  const int bankSize = 1 << registerBits;
  const int offset = static_cast<int>(static_cast<uint32_t>(address) % bankSize);
  return offset >= info->commonFirst % bankSize && offset <= info->commonLast % bankSize;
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
  // The PIC18's 4 bank bits of a 12-bit address (0x1000 is in bank 0, as
  // gpasm has it); the 17C4x's bank byte.
  if (core == TGpCore::Core18) return ((a >> 8) & 0xF) != 0;
  if (core == TGpCore::Core16) return ((a >> 8) & 0xFF) != 0;
  if (bankBits == 0) return false;
  uint32_t bank = (a >> RegisterBits()) & ((1u << bankBits) - 1);
  return bank != 0;
}

bool TGpProcessorFacts::InAccessBank(int32_t address) const {
  // The address as written, as gpasm compares it: -0x81 and 0x10FF are
  // outside the banked range, so in the access bank.
  const int32_t split = info == nullptr ? 0x80 : info->accessSplit;
  return address < split || address >= 0xF00 + split;
}

bool TGpProcessorFacts::HasExtendedSet() const {
  const TDeviceFacts* facts = Device();
  if (facts == nullptr || core != TGpCore::Core18) return false;
  for (const TConfigSetting& setting : facts->settings)
    if (setting.name == "XINST") return true;
  return false;
}

bool TGpProcessorFacts::HoldsCode(int32_t address) const {
  if (info == nullptr) return true;
  if (core == TGpCore::Core18) {
    // Byte addresses: program memory and the data EEPROM.  A statement's
    // words or bytes at the ID locations or the configuration bytes are
    // beyond it, as gpasm has them (__IDLOCS and CONFIG write there).
    const uint32_t a = static_cast<uint32_t>(address);
    if (a < static_cast<uint32_t>(info->programWords) * 2) return true;
    return InDataEeprom(address);
  }
  if (address >= 0 && address < info->programWords) {
    // gpasm keeps code off the calibration word of some 14-bit parts.
    if (info->osccal && core == TGpCore::Core14 && address == info->programWords - 1)
      if (const TDeviceFacts* d = Device(); d != nullptr && d->hasBadRom &&
                                            static_cast<uint32_t>(address) >= d->badRomFirst &&
                                            static_cast<uint32_t>(address) <= d->badRomLast)
        return false;
    return true;
  }
  // The flash data memory of a 12-bit part follows its program memory; gpasm
  // counts it beyond the processor's memory and warns of every word there.
  if (core != TGpCore::Core12 && InDataEeprom(address)) {
    const TDeviceFacts* d = Device();
    return d == nullptr || !d->hasMaxRom || static_cast<uint32_t>(address) <= d->maxRom;
  }
  return core == TGpCore::Core16 && address >= info->configAddress;
}

bool TGpProcessorFacts::InDataEeprom(int32_t address) const {
  return info != nullptr && info->eepromBytes != 0 && address >= info->eepromAddress &&
         address < info->eepromAddress + info->eepromBytes;
}

bool TGpProcessorFacts::InDataEepromPastStart(int32_t address) const {
  // A byte-addressed part counts the EEPROM's bytes as its data sheet does.
  return !ByteAddressed() && InDataEeprom(address) && address != info->eepromAddress;
}

int32_t TGpProcessorFacts::ListedByteRoom(int32_t address) const {
  if (ByteAddressed() || !InDataEeprom(address)) return 0;
  return std::max(info->eepromBytes - 2 * (address - info->eepromAddress), 0);
}

uint32_t TGpProcessorFacts::ListedAddress(int32_t address) const {
  if (ListedByteRoom(address) == 0) return static_cast<uint32_t>(address);
  const int32_t start = info->eepromAddress;
  return static_cast<uint32_t>(start + 2 * (address - start));
}

const TProcessorInfo* FindGpasmProcessor(std::string_view name) {
  const std::string lower = ToLower(std::string(name));
  for (const TProcessorInfo& p : Processors()) {
    // "p16f84a", "pic16f84a", "16f84a"; "mcv08a" has no other form.
    const std::string_view gpasm = p.gpasm;
    if (gpasm == lower) return &p;
    if (gpasm.size() > 1 && gpasm[0] == 'p' && gpasm[1] >= '0' && gpasm[1] <= '9') {
      const std::string_view bare = gpasm.substr(1);
      if (lower == bare || (lower.size() == bare.size() + 3 && lower.compare(0, 3, "pic") == 0 &&
                            std::string_view(lower).substr(3) == bare))
        return &p;
    }
  }
  return nullptr;
}

std::string UnknownProcessorHint(std::string_view name) {
  std::vector<std::string> near = NearestProcessorNames(name);
  if (near.empty()) return std::string();
  std::string hint = "; did you mean ";
  for (size_t i = 0; i < near.size(); ++i) {
    if (i != 0) hint += i + 1 == near.size() ? " or " : ", ";
    hint += near[i];
  }
  return hint + "?";
}

}  // namespace asmlib::gpasm
