#include "output/object_writer.h"

#include "common/format.h"
#include "common/run_context.h"
#include "output/cod_writer.h"
#include "symbols/parallax.h"

namespace asmlib {

void TMacObject::Write(const char* text) {
  if (objFile) std::fputs(text, objFile);
}

void TMacObject::Write(const char* text, size_t length) {
  if (objFile) std::fwrite(text, 1, length, objFile);
}

void TMacObject::SelectSegment(uint16_t upper) {
  if (upper == segment) return;
  segment = upper;
  uint8_t sum = static_cast<uint8_t>(2 + 0 + 0 + 4 + (upper >> 8) + (upper & 0xFF));
  Write(Format(":02000004%04X%02X\n", upper, static_cast<uint8_t>(0x100 - sum) & 0xFF).c_str());
}

void TMacObject::WriteData(uint16_t data) {
  uint32_t byteAddress = static_cast<uint32_t>(localOrg) * 2;
  SelectSegment(static_cast<uint16_t>(byteAddress >> 16));
  uint16_t address = static_cast<uint16_t>(byteAddress & 0xFFFF);
  uint8_t lo = static_cast<uint8_t>(data & 0xFF), hi = static_cast<uint8_t>(data >> 8);
  uint8_t sum = static_cast<uint8_t>(2 + (address >> 8) + (address & 0xFF) + lo + hi);
  uint8_t check = static_cast<uint8_t>(0x100 - sum);
  // ":%02X%04X%02X%02X%02X%02X\n" of 2, address, 0, lo, hi, check, written
  // field by field: there is one for every word of the program.
  char record[18];
  record[0] = ':';
  char* end = PutHex(record + 1, 2, 2);
  end = PutHex(end, address, 4);
  end = PutHex(end, 0, 2);
  end = PutHex(end, lo, 2);
  end = PutHex(end, hi, 2);
  end = PutHex(end, check, 2);
  *end++ = '\n';
  Write(record, static_cast<size_t>(end - record));
  if (ctx.mCod) ctx.mCod->WriteData(localOrg, data);
  ++localOrg;
}

void TMacObject::WriteParallax() {
  if (!ctx.mParallax) return;
  SelectSegment(0);
  const TParallax& config = *ctx.mParallax;
  uint8_t sum = static_cast<uint8_t>(6 + 0x1F + 0xFA + 0 + 0x00 + 0x00 + 0xFF + 0xFF +
                                     config.ProcType() + config.Fuses());
  uint8_t check = static_cast<uint8_t>(0x100 - sum);
  Write(Format(":%02X%04X%02X%02X%02X%02X%02X%02X%02X%02X\n", 6, 0x1FFA, 0, 0x00, 0x00, 0xFF, 0xFF,
               config.ProcType(), config.Fuses(), check)
            .c_str());
}

void TMacObject::Terminate() { Write(":00000001FF\n"); }

}  // namespace asmlib
