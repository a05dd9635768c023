// The directives of the gpasm syntax: one row each, found by name (any
// case), with what the statement reader needs to know of it before it is
// run, and the function of TDirectives that runs it.
#pragma once

#include <cstdint>
#include <string_view>

namespace asmlib::gpasm {

class TDirectives;
struct TDirectiveLine;

// What a label in column 1 does on a directive's line.
enum class TGpLabelUse : uint8_t {
  Address,      // names the location counter, as on an instruction
  Refused,      // is an error
  Ignored,      // defines nothing
  Named,        // is the name the directive defines (EQU, SET, MACRO)
  AfterOrigin,  // names the new location counter (ORG)
  Value,        // names the directive's value (__MAXRAM)
  Zero,         // names 0 (CBLOCK, as gpasm has it)
};

// The directives whose work is their words, as the encoder knows them.
enum class TWordDirective : uint8_t {
  None,
  Dw,
  Db,
  Da,
  Dt,
  Data,
  De,
  Fill,
  Banksel,
  Pagesel,
  Pageselw,
  Bankisel,
};

// What a row says of its directive, one bit each.
enum TDirectiveFlag : uint8_t {
  // Followed inside a false block too (the conditionals).
  kInFalseBlock = 1,
  // Taken in column 1 in silence (gpasm warns of the others there, 205):
  // the processor, listing and file directives, CBLOCK, the conditionals;
  // most programs start with LIST in column 1.
  kQuietInColumnOne = 2,
  // Reads its operands as the line's text, before text macros are put in
  // (the conditionals, #define, #undefine, INCLUDE).
  kReadsText = 4,
  // Ends an open CBLOCK, which otherwise takes a directive's word alone
  // as a name (gpasm always takes these as directives).
  kEndsCblock = 8,
  // Read as a line of an open CBLOCK (its ENDC, and END).
  kCblockLine = 16,
  // Leaves a skip instruction before it the statement after it skips, for
  // the selection warned of there (CBLOCK and ENDC, as gpasm has them).
  kSkipThrough = 32,
};

using TDirectiveHandler = void (TDirectives::*)(const TDirectiveLine&);

struct TDirectiveRow {
  std::string_view name;  // lower case
  TGpLabelUse label;
  uint8_t flags;
  TWordDirective words;
  TDirectiveHandler handler;

  constexpr bool Has(TDirectiveFlag flag) const { return (flags & flag) != 0; }
};

// The directive called `name` (any case), or nullptr.
const TDirectiveRow* FindDirective(std::string_view name);

}  // namespace asmlib::gpasm
