// RECORD, FIELD and ENUM: data layout declarations expanded into EQU lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace asmlib {

struct TRunContext;

class TMacData {
 public:
  explicit TMacData(TRunContext& ctx) : ctx(ctx) {}

  void BuildRecord(const std::string& source);
  void BuildBitFields(const std::string& source);
  void BuildEnum(const std::string& source);

 private:
  TRunContext& ctx;
  int16_t recNestDepth = 0;
  std::array<std::string, 4> recordPrefix;
};

}  // namespace asmlib
