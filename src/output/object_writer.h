// The object file: Intel HEX, one data record per program word (INHX8M
// layout: the word's low byte first, at twice its word address).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace asmlib {

struct TRunContext;

class TMacObject {
 public:
  TMacObject(TRunContext& ctx, std::FILE* objectFile) : ctx(ctx), objFile(objectFile) {}

  void SetOrg(uint16_t to) { localOrg = to; }
  uint16_t Org() const { return localOrg; }
  void WriteData(uint16_t data);
  void WriteParallax();
  void Terminate();

 private:
  // Byte addresses above 0xFFFF need an extended linear address record.
  void SelectSegment(uint16_t upper);
  void Write(const char* text);
  void Write(const char* text, size_t length);

  TRunContext& ctx;
  uint16_t localOrg = 0;
  std::FILE* objFile;
  uint16_t segment = 0;
};

}  // namespace asmlib
