// RECORD, FIELD and ENUM: data layout declarations expanded into EQU lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/defs.h"
#include "parse/statement_sink.h"

namespace asmlib {

struct TRunContext;
struct TMacroContext;

class TMacData {
 public:
  // `pass1` is where the generated definitions go to be assembled.
  // Record and enumeration bodies are read through the input reader of
  // `macros`.
  TMacData(TMacroContext& macros, TStatementSink& pass1);

  // Each takes the declaration's statement line; records and enumerations
  // then read their bodies from the input reader up to ENDR or ENDE.
  void BuildRecord(const std::string& source);
  void BuildBitFields(const std::string& source);
  void BuildEnum(const std::string& source);

  // The offset of one record element from its offset expression, and the
  // record's offset counter after it.  FAILED, with a diagnostic, for an
  // expression that is none of: empty, $, $+n, $-n, DUP n.
  tagPass EvalRecOffsetExpr(int16_t& current_offset, int16_t& element_offset, int16_t element_size,
                            const std::string& expr);

  // The masks of bit fields of the given widths, in the order written: the
  // first field takes the most significant bits.
  static std::vector<uint16_t> LayOutFields(const std::vector<int>& widths);

  // A line of the form name = value (an enumeration entry).
  static bool IsEnumEntryLine(const std::string& line);

 private:
  void ProcessRecordHeader(std::string& prefix, const std::string& source);
  void ProcessRecordEntry(const std::string& prefix, int16_t& offset, const std::string& source);
  void ProcessEnumEntry(const std::string& prefix, const std::string& source);
  // Classifies a generated line and hands it to pass 1.
  void HandOn(const std::string& line);
  // Hands the statement just read to pass 1 as it is.
  void HandOnCurrent();

  TMacroContext& macros;
  TRunContext& ctx;
  TStatementSink& pass1;
  int16_t recNestDepth = 0;
  std::array<std::string, kMaxRecordNesting> recordPrefix;
};

}  // namespace asmlib
