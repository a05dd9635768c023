// The processors the library knows and their facts, from one table
// (procdefs/processors.def, then the rows of the device table,
// procdefs/devices.def) that the library, the command line and the build all
// read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "asmlib/export.h"

namespace asmlib {

struct TProcessorInfo {
  // The name the command line takes: "16C54".
  const char* name = "";
  // The name a DEVICE directive takes ("P16C54"); empty when DEVICE cannot
  // name the processor.
  const char* device = "";
  // The processor codes a host passes for it: decimal numbers and ranges
  // separated by commas, "30-31,40,50"; the first is its own code.
  const char* hostCodes = "";
  // The family whose instruction set it shares: "16C5X".
  const char* family = "";
  // The definition files, looked for beside the library.
  const char* mnemonics = "";
  const char* symbols = "";
  // Bits of an instruction word.
  int wordBits = 0;
  // Words of program memory, and the word address of the configuration word.
  int programWords = 0;
  int configAddress = 0;
  // The name gpasm-syntax sources give it (LIST P=, PROCESSOR), in the form
  // "p16f84a"; its processor header is that name with ".inc" unless `header`
  // names another.
  const char* gpasm = "";
  // The processor header's name without ".inc" where it is not the gpasm
  // name: "pmcv08a" for the MCV08A, whose gpasm name is "mcv08a"; empty
  // otherwise.  See HeaderFileOf.
  const char* header = "";
  // The word address at which execution starts after a reset.
  int resetVector = 0;
  // Bytes of general purpose RAM.
  int ramBytes = 0;
  // The word address of the first of the four ID locations; 0 when the
  // processor has none.
  int idAddress = 0;
  // The data EEPROM: the address of its first byte in the object file and
  // its size in bytes; 0 and 0 when the processor has none.
  int eepromAddress = 0;
  int eepromBytes = 0;
  // The last RAM address, the registers of every bank counted (what the
  // gpasm syntax calls MAXRAM); it also tells how many banks there are.
  int maxRam = 0;
  // The banks of data memory; 0 when the table leaves them to follow from
  // maxRam (a bank of 32 registers on the 12-bit cores, of 128 on the 14-bit
  // core).
  int banks = 0;
  // The registers every bank shares, as addresses of bank 0: commonFirst to
  // commonLast; commonLast 0 when there are none.
  int commonFirst = 0;
  int commonLast = 0;
  // Configuration words, at configAddress and the addresses after it.
  int configWords = 1;
  // The last word of program memory holds the oscillator calibration value
  // (a MOVLW on the 12-bit cores, a RETLW on the 14-bit core).
  bool osccal = false;
  // A part of an enhanced core: the 12-bit one (MOVLB, RETURN, RETFIE) or
  // the 14-bit one (MOVLB, MOVLP, BRA, MOVIW, ...).
  bool enhanced = false;
  // A byte-addressed part (the PIC18): where the access bank's registers
  // below the special function registers end; a register operand from
  // there to 0xF00 + accessSplit is reached through the bank BSR selects.
  int accessSplit = 0;
  // A row of the device table (procdefs/devices.def): its predefined-symbol
  // file and its header are written by the build from its device file,
  // devices/<gpasm>.dev beside the library.
  bool fromTable = false;
  // The last RAM address the gpasm syntax knows of before a header's
  // __MAXRAM sets it, where gpasm's own data differs from the header; 0:
  // maxRam.
  int gpasmMaxRam = 0;
};

// Every processor, in the order of their kinds: the kind of Processors()[k]
// is k.
ASMLIB_API std::span<const TProcessorInfo> Processors();

// The kind of a row of Processors().
ASMLIB_API int16_t KindOf(const TProcessorInfo& processor);

// The processor whose name (any case) or whose DEVICE name (any case) is
// `name`, or the one a host code stands for; null when there is none.
ASMLIB_API const TProcessorInfo* FindProcessorByName(std::string_view name);
ASMLIB_API const TProcessorInfo* FindProcessorByDevice(std::string_view name);
ASMLIB_API const TProcessorInfo* FindProcessorByHostCode(int code);

// The known names nearest to `name` (command-line names, any case, with or
// without PIC or P before it), all as near, at most `most` of them in the
// table's order; none when nothing is near or `name` is known.
ASMLIB_API std::vector<std::string> NearestProcessorNames(std::string_view name, size_t most = 3);

// The processor's own host code: the first of its hostCodes.
ASMLIB_API int16_t HostCodeOf(const TProcessorInfo& processor);

// The file name of the processor's header, which a gpasm-syntax program
// includes: "p16f84a.inc", "pmcv08a.inc".
ASMLIB_API std::string HeaderFileOf(const TProcessorInfo& processor);

// The directory that holds the processor headers (p16f84a.inc, ...), with
// its trailing slash: the library's own directory, beside the definition
// files.
ASMLIB_API std::string HeaderDirectory();

}  // namespace asmlib
