// The directives of the gpasm syntax, by name (any case), each with what
// the statement reader needs to know of it before it is handled.
#pragma once

#include <cstdint>
#include <string_view>

namespace asmlib::gpasm {

enum class TGpDirective : uint8_t {
  None,
  // Conditionals: followed even inside a false block.
  If,
  Ifdef,
  Ifndef,
  Else,
  Endif,
  Elif,  // refused: no branch of it could be taken the way its users expect
  // Text macros and files.
  Define,
  Undefine,
  Include,
  // Macros and loops.
  Macro,
  Endm,
  Exitm,
  Local,
  While,
  Endw,
  // Symbols.
  Equ,
  Set,
  Variable,
  Constant,
  Cblock,
  Endc,
  // Processor, radix, listing, messages.
  List,
  Nolist,
  Processor,
  Radix,
  Errorlevel,
  Messg,
  Error,
  Page,
  Space,
  Title,
  Subtitle,
  Expand,
  Noexpand,
  // Location and data.
  Org,
  Dw,
  Db,
  Da,
  Dt,
  Data,
  De,
  Fill,
  Res,
  // Configuration and memory.
  Config,          // __CONFIG and __FUSES: a word
  ConfigSettings,  // CONFIG NAME=VALUE, ...
  Idlocs,
  Maxram,
  Badram,
  Maxrom,
  Badrom,
  // Bank and page selection.
  Banksel,
  Pagesel,
  Pageselw,
  Bankisel,
  End,
  // Outside absolute mode: refused with a diagnostic that says so.
  Relocatable,
  DebugInfo,
  Pic18Only,
};

// The directive called `name` (any case), or TGpDirective::None.
TGpDirective FindDirective(std::string_view name);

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
TGpLabelUse LabelUseOf(TGpDirective directive);

// The conditional directives, which a false block still follows.
inline bool IsConditional(TGpDirective d) {
  return d == TGpDirective::If || d == TGpDirective::Ifdef || d == TGpDirective::Ifndef ||
         d == TGpDirective::Else || d == TGpDirective::Endif || d == TGpDirective::Elif;
}

// Whether a directive written in column 1 is warned of (205).  gpasm takes
// the processor, listing and file directives, CBLOCK and the conditionals
// there in silence; most programs start with LIST in column 1.
inline bool IsWarnedInColumnOne(TGpDirective d) {
  using D = TGpDirective;
  switch (d) {
    case D::List:
    case D::Processor:
    case D::Errorlevel:
    case D::Include:
    case D::Title:
    case D::Subtitle:
    case D::Cblock:
    case D::Endc:
    case D::ConfigSettings:
    case D::Define:
    case D::Undefine:
      return false;
    default:
      return !IsConditional(d);
  }
}

}  // namespace asmlib::gpasm
