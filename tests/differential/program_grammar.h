// A small grammar of programs in the gpasm syntax, and a generator that
// draws one from a seed: one of 23 processors, its header or none, a radix,
// constants, variables and assignments, CBLOCK, #define with and without
// parameters, nested conditionals in every spelling, WHILE loops, macros with
// parameters, LOCAL labels and EXITM, the data directives, the configuration
// word and the ID locations, the RAM limits, bank and page selection (BANKSEL,
// PAGESEL, BANKISEL), #undefine, the listing directives, ERRORLEVEL,
// instructions and pseudo-instructions of the core, and expressions of every
// operator over every number form.  Some programs name constants defined
// further down in an IF, IFDEF, IFNDEF, WHILE, RES, FILL and ORG $ + n after
// their last label, so that both assemblers read them a second time.  A
// program may carry one deliberate error on a known line, in those programs
// also a phase error (an EQU or a CBLOCK start naming a constant further
// down).
//
// The programs keep to what both assemblers read alike: they leave out what
// docs/gpasm-syntax.md names as a difference (an IF left open in a WHILE
// body, a ';' inside a #define's text, data EEPROM past its start, a macro
// or LOCAL label only the second reading meets), and keep shift counts,
// divisors and field values where both define the result.
#pragma once

#include <cstdint>
#include <string>

namespace differential {

struct TProgram {
  std::string processor;  // gpasm's name, "16f84a"
  std::string text;       // the whole source, END included
  int errorLine = 0;      // the line of the deliberate error; 0: none
  std::string error;      // what that line does wrong
};

TProgram Generate(std::uint64_t seed);

}  // namespace differential
