/*
 * Produces assembler source that exercises the instructions of a processor family with edge and
 * pseudo-random operand values. Three core tables are built from operand types and value ranges,
 * and further processors are copies of a core under other names. Generate() walks a family's table
 * in order and records the line number and address of each instruction beside the text. Random
 * values depend only on the family id and the mnemonic, so the same table gives the same source on
 * each run. With GPASM_GEN_MAIN defined, the file also becomes a program that prints one family's
 * source.
 */
#include "gen_sources.h"

#include <cstdio>
#include <initializer_list>

namespace gpasm_gen {

namespace {

struct Ranges {
  std::uint32_t file;  // largest file register address in the field
  // Largest operand of a type 5 instruction. SetOperands() narrows it afterwards for instructions
  // that reach less.
  std::uint32_t address;
};

// Both ends are included: Upto(7) stands for the eight values 0 to 7.
Operand Upto(std::uint32_t max) { return {0, max}; }

// The number and order of the operands must agree with the letters PatternLetters() gives for the
// same type: type 9 has three operands here and "tif" there. An unknown type gets no operands, so
// its instructions would be emitted as bare mnemonics.
std::vector<Operand> OperandsFor(int type, const Ranges& r) {
  switch (type) {
    case 1:
      return {};
    case 2:
      return {Upto(r.file), Upto(1)};
    case 3:
      return {Upto(0xFF)};
    case 4:
      return {Upto(r.file), Upto(7)};
    case 5:
      return {Upto(r.address)};
    case 6:
      return {Upto(r.file)};
    case 7:
      return {{5, 7}};  // the ports that have TRIS registers
    case 8:
      return {Upto(1), Upto(0xFF)};
    case 9:
      return {Upto(1), Upto(1), Upto(0xFF)};
    case 10:
      return {Upto(0x1F), Upto(0xFF)};
    default:
      return {};
  }
}

// Appends in the order of the names, which is also the order of the generated lines and so decides
// their addresses.
void Add(std::vector<Instruction>& out, int type, const Ranges& r,
         std::initializer_list<const char*> names) {
  for (const char* name : names) out.push_back({name, type, OperandsFor(type, r)});
}

// Replaces the ranges Add() derived from the type, so it has to run after Add(); a name not in the
// table changes nothing. The operands are moved into the first match, which relies on each
// mnemonic being listed once.
void SetOperands(std::vector<Instruction>& insns, std::string_view name,
                 std::vector<Operand> operands) {
  for (Instruction& insn : insns)
    if (insn.mnemonic == name) insn.operands = std::move(operands);
}

Family Make16C5x() {
  Family f{"16c5x", "pic16c5x.mn", "pic16c5x.pds", "p16c54", "16C54", 12, {}};
  // Five bits of register address and nine of program address.
  const Ranges r{0x1F, 0x1FF};
  auto& v = f.instructions;
  Add(v, 2, r,
      {"ADDWF", "ANDWF", "COMF", "DECF", "DECFSZ", "INCF", "INCFSZ", "IORWF", "MOVF", "RLF", "RRF",
       "SUBWF", "SWAPF", "XORWF"});
  Add(v, 6, r, {"CLRF", "MOVWF"});
  Add(v, 1, r, {"CLRW", "NOP", "CLRWDT", "OPTION", "SLEEP"});
  Add(v, 4, r, {"BCF", "BSF", "BTFSC", "BTFSS"});
  Add(v, 3, r, {"ANDLW", "IORLW", "MOVLW", "RETLW", "XORLW"});
  Add(v, 5, r, {"CALL", "GOTO"});
  Add(v, 7, r, {"TRIS"});
  SetOperands(v, "CALL", {Upto(0xFF)});  // CALL reaches the first half page only
  return f;
}

Family Make16C7x() {
  Family f{"16c7x", "pic16c7x.mn", "pic16c7x.pds", "p16c71", "16C71", 14, {}};
  // Seven bits of register address and eleven of program address.
  const Ranges r{0x7F, 0x7FF};
  auto& v = f.instructions;
  Add(v, 2, r,
      {"ADDWF", "ANDWF", "COMF", "DECF", "DECFSZ", "INCF", "INCFSZ", "IORWF", "MOVF", "RLF", "RRF",
       "SUBWF", "SWAPF", "XORWF"});
  Add(v, 6, r, {"CLRF", "MOVWF"});
  Add(v, 1, r, {"CLRW", "NOP", "CLRWDT", "RETFIE", "RETURN", "SLEEP", "OPTION"});
  Add(v, 4, r, {"BCF", "BSF", "BTFSC", "BTFSS"});
  Add(v, 3, r, {"ADDLW", "ANDLW", "IORLW", "MOVLW", "RETLW", "SUBLW", "XORLW"});
  Add(v, 5, r, {"CALL", "GOTO"});
  Add(v, 7, r, {"TRIS"});
  return f;
}

Family Make17C4x() {
  Family f{"17c4x", "pic17c4x.mn", "pic17c4x.pds", "p17c42", "17C42", 16, {}};
  const Ranges r{0xFF, 0x1FFF};
  auto& v = f.instructions;
  // CLRF, DAW, NEGW and SETF take a second operand of 0 or 1 on this core, unlike CLRF on the
  // other two, where it is type 6.
  Add(v, 2, r, {"ADDWF",  "ADDWFC", "ANDWF",  "CLRF",   "COMF",   "DAW",   "DECF", "DECFSZ",
                "DCFSNZ", "INCF",   "INCFSZ", "INFSNZ", "IORWF",  "NEGW",  "RLCF", "RLNCF",
                "RRCF",   "RRNCF",  "SETF",   "SUBWF",  "SUBWFB", "SWAPF", "XORWF"});
  Add(v, 6, r, {"CPFSEQ", "CPFSGT", "CPFSLT", "MOVWF", "TSTFSZ"});
  Add(v, 10, r, {"MOVFP", "MOVPF"});
  Add(v, 1, r, {"NOP", "CLRWDT", "RETFIE", "RETURN", "SLEEP"});
  Add(v, 9, r, {"TABLRD", "TABLWT"});
  Add(v, 8, r, {"TLRD", "TLWT"});
  Add(v, 4, r, {"BCF", "BSF", "BTFSC", "BTFSS", "BTG"});
  Add(v, 3, r, {"ADDLW", "ANDLW", "IORLW", "MOVLB", "MOVLW", "RETLW", "SUBLW", "XORLW"});
  Add(v, 5, r, {"CALL", "GOTO", "LCALL"});
  // MOVFP is written register first, peripheral second.
  SetOperands(v, "MOVFP", {Upto(0xFF), Upto(0x1F)});
  // The literal is held to four bits here, where type 3 would allow eight.
  SetOperands(v, "MOVLB", {Upto(0xF)});
  SetOperands(v, "LCALL", {Upto(0xFF)});
  return f;
}

// The instruction set of `core` on another processor of that core, with its
// own predefined symbols.
Family On(const Family& core, std::string id, std::string pdsFile, std::string gpasmProcessor,
          std::string picmacProcessor) {
  // The instructions and the .mn file name stay those of the core; only the fields set below
  // differ.
  Family f = core;
  f.id = std::move(id);
  f.pdsFile = std::move(pdsFile);
  f.gpasmProcessor = std::move(gpasmProcessor);
  f.picmacProcessor = std::move(picmacProcessor);
  return f;
}

// xorshift32: a fixed sequence on every platform.
class Rng {
 public:
  // A state of 0 would stay 0 through all the shifts and exclusive ors, so a zero seed is
  // replaced.
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Both limits can come up: {5, 7} gives 5 + Next() % 3, that is 5, 6 or 7. The span must not
  // cover all 32 bits, as the + 1 would then wrap it to 0, a division by zero.
  std::uint32_t In(const Operand& o) { return o.min + Next() % (o.max - o.min + 1); }

 private:
  std::uint32_t state_;
};

// Hashing both names gives each instruction its own sequence, so adding or moving one leaves the
// random values of the others alone. The casts keep the hash the same whether char is signed or
// not.
std::uint32_t Seed(std::string_view familyId, std::string_view mnemonic) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : familyId) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  for (char c : mnemonic) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", static_cast<unsigned>(v));
  return buf;
}

// ADDWF with the values 31 and 1 becomes "ADDWF 0x1F, 0x1"; the leading tab is added by
// Generate().
std::string Line(const Instruction& insn, const std::vector<std::uint32_t>& values) {
  std::string s = insn.mnemonic;
  for (std::size_t i = 0; i < values.size(); ++i) s += (i == 0 ? " " : ", ") + Hex(values[i]);
  return s;
}

constexpr int kRandomLines = 3;

}  // namespace

const std::vector<Family>& Families() {
  // Built on the first call and kept until the program ends, so the pointers FindFamily() returns
  // stay valid.
  static const std::vector<Family> families = [] {
    const Family c5x = Make16C5x(), c7x = Make16C7x();
    return std::vector<Family>{
        c5x,
        c7x,
        Make17C4x(),
        On(c5x, "12c508", "pic12c5xx.pds", "p12c508", "12C508"),
        On(c5x, "12c509", "pic12c5xx.pds", "p12c509", "12C509"),
        On(c5x, "12f508", "pic12f5xx.pds", "p12f508", "12F508"),
        On(c5x, "12f509", "pic12f5xx.pds", "p12f509", "12F509"),
        On(c5x, "16f54", "pic16c5x.pds", "p16f54", "16F54"),
        On(c5x, "16f57", "pic16c5x.pds", "p16f57", "16F57"),
        On(c7x, "16c84", "pic16c8x.pds", "p16c84", "16C84"),
        On(c7x, "16f83", "pic16c8x.pds", "p16f83", "16F83"),
        On(c7x, "16f84", "pic16c8x.pds", "p16f84", "16F84"),
        On(c7x, "16f84a", "pic16c8x.pds", "p16f84a", "16F84A"),
    };
  }();
  return families;
}

const Family* FindFamily(std::string_view id) {
  for (const Family& f : Families())
    if (f.id == id) return &f;
  return nullptr;
}

// Type 1 yields an empty string, meaning no operands, which differs from the nullopt for a type
// outside 1 to 10.
std::optional<std::string_view> PatternLetters(int type) {
  static constexpr std::string_view kLetters[] = {"",  "fd", "k",  "fb",  "k",
                                                  "f", "f",  "tf", "tif", "pf"};
  if (type < 1 || type > 10) return std::nullopt;
  return kLetters[type - 1];
}

Source Generate(const Family& family) {
  Source src;
  std::uint32_t address = 0;
  auto emit = [&](std::string text) {
    src.text += "\t" + text + "\n";
    // Each call writes exactly one line and takes one address, so the line number is the count so
    // far plus 1. The text is moved last, after src.text has its copy.
    src.lines.push_back({static_cast<int>(src.lines.size()) + 1, address++, std::move(text)});
  };
  for (const Instruction& insn : family.instructions) {
    const std::size_t n = insn.operands.size();
    // Without operands the lines would all be alike, so one is enough.
    if (n == 0) {
      emit(insn.mnemonic);
      continue;
    }
    // Every combination of smallest and largest values, so that each field
    // is seen full while its neighbours are empty and the other way round.
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
      // Bit i of mask selects the maximum for operand i. ADDWF on the 16c5x gives (0, 0), (0x1F,
      // 0), (0, 1) and (0x1F, 1), then three random lines, seven in all.
      std::vector<std::uint32_t> values;
      for (std::size_t i = 0; i < n; ++i)
        values.push_back((mask >> i) & 1u ? insn.operands[i].max : insn.operands[i].min);
      emit(Line(insn, values));
    }
    Rng rng(Seed(family.id, insn.mnemonic));
    for (int k = 0; k < kRandomLines; ++k) {
      std::vector<std::uint32_t> values;
      for (const Operand& o : insn.operands) values.push_back(rng.In(o));
      emit(Line(insn, values));
    }
  }
  // END is left out of src.lines, which holds only the instructions.
  src.text += "\tEND\n";
  return src;
}

}  // namespace gpasm_gen

#ifdef GPASM_GEN_MAIN
// Prints the generated source of one family: gen_sources 16c5x|16c7x|17c4x|12f508|...
#include <iostream>

int main(int argc, char** argv) {
  const gpasm_gen::Family* family = argc == 2 ? gpasm_gen::FindFamily(argv[1]) : nullptr;
  if (!family) {
    std::cerr << "usage: gen_sources FAMILY (16c5x, 16c7x, 17c4x, 12f508, 16f84a, ...)\n";
    return 2;
  }
  std::cout << gpasm_gen::Generate(*family).text;
  return 0;
}
#endif
