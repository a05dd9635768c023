// The instruction sets of the three processor families as the test suite
// expects them, each on every processor of its core, and a generator of assembly sources that
// exercise every instruction with boundary and pseudo-random operands.
//
// The operand ranges here are written down independently of the templates in
// procdefs/*.mn, so a field that a template makes too narrow or too wide is
// caught when the generated source is compared with another assembler.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gpasm_gen {

struct Operand {
  std::uint32_t min;
  std::uint32_t max;
};

struct Instruction {
  std::string mnemonic;
  int type;                       // operand pattern type, 1..10
  std::vector<Operand> operands;  // in the order they are written
};

// An instruction set on one processor.
struct Family {
  std::string id;               // e.g. "16c5x", "12f508"
  std::string mnFile;           // mnemonic file name under procdefs/
  std::string pdsFile;          // predefined-symbol file name under procdefs/
  std::string gpasmProcessor;   // gpasm -p argument
  std::string picmacProcessor;  // picmac -p argument
  int wordBits;
  std::vector<Instruction> instructions;
};

const std::vector<Family>& Families();
// Lets test parameters print as their family id.
inline void PrintTo(const Family& family, std::ostream* os) { *os << family.id; }
const Family* FindFamily(std::string_view id);

// The operand letters of a pattern type in written order ("" for type 1),
// or nothing for a type outside 1..10.
std::optional<std::string_view> PatternLetters(int type);

struct SourceLine {
  int line;               // 1-based line in the generated text
  std::uint32_t address;  // word address the instruction is placed at
  std::string text;       // the line without indentation
};

struct Source {
  std::string text;               // complete source, END included
  std::vector<SourceLine> lines;  // one per instruction, in address order
};

// Every instruction of the family, several times, starting at address 0.
// The output depends only on the family table.
Source Generate(const Family& family);

}  // namespace gpasm_gen
