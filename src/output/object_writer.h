// The object file, in Intel HEX, in the format the file options name.
//
//   INHX8M  the word's low byte, then its high byte, at twice its word
//           address (an extended linear address record before the words
//           from 32768 on); picmac's default
//   INHX32  the same, always after an extended linear address record; the
//           default of the gpasm syntax
//   INHX16  the word's high byte, then its low byte, at its word address
//           (a record's length counts words)
//   INHX8S  two files: the low bytes in one and the high bytes in the
//           other
//
// picmac's own syntax writes a record per word as pass 2 meets it, each
// INHX8S file at the word address.  The gpasm syntax writes what gpasm
// writes, byte for byte: the words sorted by address, packed into records
// of up to 16 bytes that never cross a 16-byte boundary of the byte image
// (INHX16: 8 words and 8-word boundaries; INHX8S: 16 words and 16-word
// boundaries, at twice the word address), the lines ended as the file
// options say.
//
// The configuration record of PARALLAX covers the words 0xFFD to 0xFFF in
// every format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "asmlib/file_options.h"

namespace asmlib {

struct TRunContext;
class TOutputFile;

class TMacObject {
 public:
  // `highFile` takes the high bytes of INHX8S; it is not used otherwise.
  TMacObject(TRunContext& ctx, TOutputFile* objectFile, TOutputFile* highFile = nullptr);

  // The format a source chooses (the gpasm syntax's LIST F=) where the host
  // left it to the syntax; before the end of the run.  False for INHX8S,
  // whose second file only a host's choice opens.
  bool ChooseFormat(TObjectFormat chosen);
  TObjectFormat Format() const { return format; }

  void SetOrg(uint32_t to) { localOrg = to; }
  uint32_t Org() const { return localOrg; }
  void WriteData(uint16_t data);
  // A byte at a byte address (the gpasm syntax's bytes of a byte-addressed
  // part outside its program memory), packed with the words.
  void WriteByte(uint32_t address, uint8_t value);
  void WriteParallax();
  void Terminate();
  // The gpasm syntax's words so far, each with its address, in the order
  // written (a later word at an address replaces an earlier).
  const std::vector<std::pair<uint32_t, uint16_t>>& Words() const { return image; }
  // The bytes apart from the words, each with its byte address, in the
  // order written.
  const std::vector<std::pair<uint32_t, uint8_t>>& Bytes() const { return bytes; }

 private:
  // Byte addresses above 0xFFFF need an extended linear address record.
  void SelectSegment(uint16_t upper);
  // One record of `count` bytes (at most 16) of `type` at `address`; its
  // length field counts bytes, or with `inWords` (INHX16) 16-bit words.
  void WriteRecord(TOutputFile* file, uint16_t address, uint8_t type, const uint8_t* bytes,
                   size_t count, bool inWords = false);
  // The gathered words of the gpasm syntax, packed as gpasm packs them.
  void WritePacked();

  TRunContext& ctx;
  TObjectFormat format;
  bool packed;
  bool dosLineEnds;
  uint32_t localOrg = 0;
  TOutputFile* objFile;
  TOutputFile* highFile;
  // The upper half of the byte address the last extended linear address
  // record set; -1 before the first of INHX32.
  int32_t segment = 0;
  // Packed output: every word with its address, in the order written.
  std::vector<std::pair<uint32_t, uint16_t>> image;
  std::vector<std::pair<uint32_t, uint8_t>> bytes;
  // Packed output with bytes: every byte of the words and the bytes, by byte
  // address, in records of up to 16 bytes within 16-byte blocks.
  void WritePackedBytes();
  // Records of bytes sorted by address (of two at one address the later).
  void WriteByteRecords(const std::vector<std::pair<uint32_t, uint8_t>>& sorted);
};

}  // namespace asmlib
