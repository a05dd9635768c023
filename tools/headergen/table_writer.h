// Writes what the build makes of a row of the device table: the processor
// header a gpasm-syntax program includes (p16f628a.inc) and the
// predefined-symbol file picmac's own syntax loads (p16f628a.pds), both from
// the part's device file; and the family headers (p16c5x.inc) from theirs.
#pragma once

#include <functional>
#include <string>

#include "symbols/processor_device.h"

namespace headergen {

// The header, whose file name is `header` ("p16f628a.inc"): every name of
// the device file with its value, the part's RAM limits and the check that
// the part is the one selected.
std::string WriteTableHeader(const asmlib::TDeviceFacts& facts, const std::string& header);

// The predefined-symbol file: the registers, then the bits, as many as
// leave the source 100 names of its own (each name of at most 21
// characters).
std::string WriteTableSymbols(const asmlib::TDeviceFacts& facts);

// A family header from its family file (devices/p16c5x.fam): the names every
// member shares, then each member's own under IFDEF of the member's symbol.
// `maxRam` gives the last RAM address of a member by its name ("16C54"), 0
// when unknown.  False with `error` on a line that is not a fact.
bool WriteFamilyHeader(const std::string& text,
                       const std::function<uint32_t(const std::string&)>& maxRam,
                       std::string& header, std::string& name, std::string& error);

}  // namespace headergen
