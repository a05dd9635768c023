/*
 * Encodes program words as Intel HEX records and writes them to one or two streams. The caller
 * sets the word address with SetOrg; each WriteData then emits one word there, passes it to the
 * COD writer if there is one, and moves on by one. The segment last announced is remembered
 * between calls, and Terminate must come last because it writes the end record.
 */
#include "output/object_writer.h"

#include "common/format.h"
#include "common/run_context.h"
#include "output/cod_writer.h"
#include "symbols/parallax.h"

namespace asmlib {

// No 16-bit segment equals -1, so INHX32 announces even segment 0 before its first word.
TMacObject::TMacObject(TRunContext& ctx, std::FILE* objectFile, std::FILE* highFile)
    : ctx(ctx),
      format(ctx.fileOptions.objectFormat),
      objFile(objectFile),
      highFile(highFile),
      segment(format == TObjectFormat::INHX32 ? -1 : 0) {}

void TMacObject::WriteRecord(std::FILE* file, uint16_t address, uint8_t type, const uint8_t* bytes,
                             size_t count, bool inWords) {
  if (file == nullptr) return;
  // ":" length, address, type, the bytes and the checksum, all in hex;
  // there is one for every word of the program, so it is written field by
  // field.
  char record[48];
  // At most 12 + 2 * 16 = 44 characters are used.
  record[0] = ':';
  const uint32_t length = static_cast<uint32_t>(inWords ? count / 2 : count);
  uint8_t sum = static_cast<uint8_t>(length + (address >> 8) + (address & 0xFF) + type);
  char* end = PutHex(record + 1, length, 2);
  end = PutHex(end, address, 4);
  end = PutHex(end, type, 2);
  for (size_t i = 0; i < count; ++i) {
    end = PutHex(end, bytes[i], 2);
    sum = static_cast<uint8_t>(sum + bytes[i]);
  }
  // The checksum brings the sum of the record's bytes to 0 modulo 256. Word 0x3001 at address 0 in
  // INHX8M sums to 0x33, so the record is :020000000130CD.
  end = PutHex(end, static_cast<uint8_t>(0x100 - sum), 2);
  *end++ = '\n';
  std::fwrite(record, 1, static_cast<size_t>(end - record), file);
}

void TMacObject::SelectSegment(uint16_t upper) {
  if (segment == upper) return;
  segment = upper;
  const uint8_t bytes[2] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper & 0xFF)};
  WriteRecord(objFile, 0, 4, bytes, 2);
}

void TMacObject::WriteData(uint16_t data) {
  const uint8_t lo = static_cast<uint8_t>(data & 0xFF), hi = static_cast<uint8_t>(data >> 8);
  switch (format) {
    case TObjectFormat::INHX16: {
      const uint8_t bytes[2] = {hi, lo};
      WriteRecord(objFile, localOrg, 0, bytes, 2, true);
      break;
    }
    case TObjectFormat::INHX8S:
      WriteRecord(objFile, localOrg, 0, &lo, 1);
      WriteRecord(highFile, localOrg, 0, &hi, 1);
      break;
    default: {
      // Doubling needs more than 16 bits: word 0x8000 is byte 0x10000, written as segment 1,
      // address 0.
      uint32_t byteAddress = static_cast<uint32_t>(localOrg) * 2;
      SelectSegment(static_cast<uint16_t>(byteAddress >> 16));
      const uint8_t bytes[2] = {lo, hi};
      WriteRecord(objFile, static_cast<uint16_t>(byteAddress & 0xFFFF), 0, bytes, 2);
      break;
    }
  }
  if (ctx.mCod) ctx.mCod->WriteData(localOrg, data);
  // The COD writer above needs the address of this word, so the step comes last.
  ++localOrg;
}

void TMacObject::WriteParallax() {
  if (!ctx.mParallax) return;
  const TParallax& config = *ctx.mParallax;
  // The words 0xFFD, 0xFFE and 0xFFF: 0000, FFFF, and the fuse byte over
  // the processor kind.
  constexpr uint16_t kFirstWord = 0xFFD;
  const uint8_t kind = config.ProcType(), fuses = config.Fuses();
  switch (format) {
    case TObjectFormat::INHX16: {
      const uint8_t bytes[6] = {0x00, 0x00, 0xFF, 0xFF, fuses, kind};
      WriteRecord(objFile, kFirstWord, 0, bytes, 6, true);
      break;
    }
    case TObjectFormat::INHX8S: {
      const uint8_t low[3] = {0x00, 0xFF, kind};
      const uint8_t high[3] = {0x00, 0xFF, fuses};
      WriteRecord(objFile, kFirstWord, 0, low, 3);
      WriteRecord(highFile, kFirstWord, 0, high, 3);
      break;
    }
    default: {
      // The program may have left segment 1 selected, while these words lie at byte 0x1FFA in
      // segment 0.
      SelectSegment(0);
      const uint8_t bytes[6] = {0x00, 0x00, 0xFF, 0xFF, kind, fuses};
      WriteRecord(objFile, 2 * kFirstWord, 0, bytes, 6);
      break;
    }
  }
}

void TMacObject::Terminate() {
  // With no data bytes the null pointer is not read; the record is :00000001FF. The high file of
  // INHX8S needs its own.
  WriteRecord(objFile, 0, 1, nullptr, 0);
  if (format == TObjectFormat::INHX8S) WriteRecord(highFile, 0, 1, nullptr, 0);
}

}  // namespace asmlib
