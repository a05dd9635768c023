// What the gpasm syntax needs to know of the selected processor beyond its
// row of the processor table: its core, its pages and banks (for PAGESEL,
// BANKSEL, LCALL and LGOTO), its RAM limits (which __MAXRAM and __BADRAM
// change) and which addresses may hold code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asmlib/processors.h"
#include "gpasm/expansions.h"
#include "symbols/processor_device.h"

namespace asmlib::gpasm {

class TGpProcessorFacts {
 public:
  TGpProcessorFacts() = default;
  explicit TGpProcessorFacts(const TProcessorInfo& info);

  bool Known() const { return info != nullptr; }
  const TProcessorInfo& Info() const { return *info; }
  TGpCore Core() const { return core; }
  // Selection bits a BANKSEL or PAGESEL writes: 0 when there is one bank or
  // page only.
  int BankBits() const { return bankBits; }
  int PageBits() const { return pageBits; }
  // Bits of a register address an instruction's file field holds (the
  // core's register field).
  int RegisterBits() const { return registerBits; }

  // Whether the part is of the enhanced 14-bit core (MOVLB, MOVLP, MOVIW).
  bool EnhancedMidRange() const {
    return info != nullptr && info->enhanced && core == TGpCore::Core14;
  }
  // The bits of a configuration word the object file keeps: the word's
  // width, but all 16 on the enhanced 14-bit core, whose erased words gpasm
  // writes as 0xFFFF, and 8 on the PIC18, whose configuration is bytes.
  uint32_t ConfigWordMask() const {
    if (info == nullptr) return 0xFFFF;
    if (core == TGpCore::Core18) return 0xFF;
    return EnhancedMidRange() ? 0xFFFFu : (1u << info->wordBits) - 1;
  }

  int32_t MaxRam() const { return maxRam; }
  void SetMaxRam(int32_t value) { maxRam = value; }
  void AddBadRam(int32_t first, int32_t last) { badRam.emplace_back(first, last); }
  const std::vector<std::pair<int32_t, int32_t>>& BadRam() const { return badRam; }
  // 0 when `address` is a register; else why not: 1 beyond MAXRAM, 2 in
  // BADRAM.
  int RamProblem(int32_t address) const;
  // A register outside bank 0: the bank bits of its address are set.
  bool OutsideBankZero(int32_t address) const;

  // Whether a register operand of a byte-addressed part is in the access
  // bank, where an instruction reaches it without the bank BSR selects.
  bool InAccessBank(int32_t address) const;
  // Whether the part has the PIC18's extended instruction set: it has the
  // XINST configuration setting that turns it on.
  bool HasExtendedSet() const;
  // A byte-addressed part: addresses count bytes, words are two of them.
  bool ByteAddressed() const { return core == TGpCore::Core18; }
  // Program memory addresses per word: 2 on a byte-addressed part, else 1.
  int AddressUnit() const { return ByteAddressed() ? 2 : 1; }

  // Whether a word of code or data may stand at `address`: program memory,
  // the data EEPROM of a 14-bit part, and on the 17C4x the configuration
  // area.
  bool HoldsCode(int32_t address) const;
  // Whether `address` lies in the data EEPROM, after its first cell.  gpasm
  // counts the data EEPROM in bytes, not in cells: an ORG there, a DB or a
  // `$` would not mean what the datasheet's addresses mean.
  bool InDataEepromPastStart(int32_t address) const;
  bool InDataEeprom(int32_t address) const;
  // How many bytes the listing may show of a statement's words from
  // `address` on as their bytes, low byte first, at addresses counted in
  // bytes from the area's start, as gpasm lists the data EEPROM (a 12-bit
  // part's flash data) of a word-addressed part: while that byte address
  // stays within the area's size, so in its first half of cells (gpasm
  // lists the rest as words at their own addresses); 0 elsewhere.
  int32_t ListedByteRoom(int32_t address) const;
  // The address a listing row shows for the location counter `address`.
  uint32_t ListedAddress(int32_t address) const;

  // A register every bank shares (the common RAM at the top of each bank).
  bool InCommonRam(int32_t address) const;
  int Banks() const { return 1 << bankBits; }
  int Pages() const { return 1 << pageBits; }
  // The part's device file: its configuration words and their settings
  // (CONFIG NAME=VALUE), ID locations, data EEPROM, calibration word, bad
  // RAM.  Read on the first call, once per run; null when the part has none
  // or it cannot be read.
  const TDeviceFacts* Device() const;

 private:
  const TProcessorInfo* info = nullptr;
  TGpCore core = TGpCore::Core14;
  int registerBits = 7;
  int bankBits = 0;
  int pageBits = 0;
  int32_t maxRam = 0;
  std::vector<std::pair<int32_t, int32_t>> badRam;
  // Read on demand; shared by the copies a front end makes of its facts.
  mutable std::shared_ptr<TDeviceFacts> device;
  mutable bool deviceRead = false;
};

// The processor a LIST P= or PROCESSOR names: "16f84a", "p16f84a",
// "pic16f84a", any case.  Null when there is none of that name.
const TProcessorInfo* FindGpasmProcessor(std::string_view name);

// What an unknown processor's message ends with: "; did you mean 16F628A?"
// with the nearest known names, or nothing when none is near.
std::string UnknownProcessorHint(std::string_view name);

}  // namespace asmlib::gpasm
