#include "probe.h"

#include <cstdio>

namespace picmac_probe {

namespace {

// An operand's smallest and largest value.
struct TRange {
  uint32_t low, high;
};

struct TInstruction {
  const char* mnemonic;
  std::vector<TRange> operands;
};

// The instruction set of a core as its data sheet lists it, with the width
// of every field written down here rather than taken from picmac's
// templates, so that a field a template makes too narrow or too wide shows.
std::vector<TInstruction> InstructionsOf(TCore core) {
  const bool mid = IsMid(core);
  const TRange file{0, mid ? 0x7Fu : 0x1Fu};
  const TRange dest{0, 1}, bit{0, 7}, literal{0, 0xFF};
  const TRange jump{0, mid ? 0x7FFu : 0x1FFu};
  const TRange call{0, mid ? 0x7FFu : 0xFFu};
  std::vector<TInstruction> set;
  for (const char* m : {"ADDWF", "ANDWF", "COMF", "DECF", "DECFSZ", "INCF", "INCFSZ", "IORWF",
                        "MOVF", "RLF", "RRF", "SUBWF", "SWAPF", "XORWF"})
    set.push_back({m, {file, dest}});
  for (const char* m : {"CLRF", "MOVWF"}) set.push_back({m, {file}});
  for (const char* m : {"CLRW", "NOP", "CLRWDT", "SLEEP", "OPTION"}) set.push_back({m, {}});
  for (const char* m : {"BCF", "BSF", "BTFSC", "BTFSS"}) set.push_back({m, {file, bit}});
  for (const char* m : {"ANDLW", "IORLW", "MOVLW", "RETLW", "XORLW"}) set.push_back({m, {literal}});
  set.push_back({"GOTO", {jump}});
  set.push_back({"CALL", {call}});
  set.push_back({"TRIS", {{5, 7}}});
  if (mid) {
    for (const char* m : {"ADDLW", "SUBLW"}) set.push_back({m, {literal}});
  }
  if (core != TCore::Base12) {
    for (const char* m : {"RETFIE", "RETURN"}) set.push_back({m, {}});
  }
  if (core == TCore::Enhanced12) set.push_back({"MOVLB", {{0, 7}}});
  if (core == TCore::Enhanced14) {
    for (const char* m : {"ADDWFC", "SUBWFB", "LSLF", "LSRF", "ASRF"})
      set.push_back({m, {file, dest}});
    for (const char* m : {"BRW", "CALLW", "RESET"}) set.push_back({m, {}});
    set.push_back({"MOVLB", {{0, 31}}});
    set.push_back({"MOVLP", {{0, 127}}});
  }
  return set;
}

std::string Hex(long value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%lX", value);
  return text;
}

// Lines and the words they place, starting at an address.
class TWriter {
 public:
  explicit TWriter(TProbe& probe) : probe(probe) {}

  void Org(long address) {
    Line("org " + Hex(address));
    next = static_cast<uint32_t>(address);
  }
  // A statement of one word.
  void Word(const std::string& text) {
    probe.lineOfAddress[next++] = static_cast<int>(probe.body.size());
    Line(text);
  }
  // A statement of at most kSlot words, given a slot of its own so that
  // what follows stays where the probe says.
  static constexpr uint32_t kSlot = 4;
  void Slotted(const std::string& text) {
    probe.lineOfAddress[next] = static_cast<int>(probe.body.size());
    Line(text);
    next += kSlot;
    Line("org " + Hex(next));
  }
  void Line(const std::string& text) { probe.body.push_back("\t" + text); }
  uint32_t Next() const { return next; }

 private:
  TProbe& probe;
  uint32_t next = 0;
};

void WriteInstructions(TWriter& out, TCore core, const std::set<std::string>& leftOut) {
  for (const TInstruction& insn : InstructionsOf(core)) {
    if (leftOut.count(insn.mnemonic)) continue;
    const size_t n = insn.operands.size();
    // Every combination of smallest and largest values, and one between.
    for (uint32_t mask = 0; mask < (1u << n) + (n ? 1 : 0); ++mask) {
      std::string text = insn.mnemonic;
      for (size_t i = 0; i < n; ++i) {
        const TRange& r = insn.operands[i];
        uint32_t value =
            mask == (1u << n) ? (r.low + r.high + 1) / 2 : ((mask >> i) & 1u ? r.high : r.low);
        text += (i == 0 ? " " : ", ") + Hex(value);
      }
      out.Word(text);
    }
  }
}

// A register of `bank` that lies inside the RAM and outside its bad
// ranges, or -1 when the bank has none.
long RegisterIn(const TTarget& target, int bank) {
  const long size = IsMid(target.core) ? 128 : 32;
  for (long offset = size / 2; offset < size + size / 2; ++offset) {
    const long address = bank * size + offset % size;
    if (address <= target.maxRam && !target.badRam.count(address)) return address;
  }
  return -1;
}

void WriteSelections(TWriter& out, const TTarget& target) {
  for (int bank = 0; bank < target.banks; ++bank) {
    const long address = RegisterIn(target, bank);
    if (address < 0) continue;
    if (target.bankSelection) out.Slotted("banksel " + Hex(address));
    out.Slotted("movwf " + Hex(address));
    out.Slotted("bankisel " + Hex(address));
    // The shared RAM, as each bank reaches it.
    const long size = IsMid(target.core) ? 128 : 32;
    if (target.common >= 0) out.Word("movwf " + Hex(bank * size + target.common % size));
  }
  const long pageSize = IsMid(target.core) ? 2048 : 512;
  for (int page = 0; page < target.pages; ++page) {
    const long address = page * pageSize;
    out.Slotted("pagesel " + Hex(address));
    out.Slotted("lgoto " + Hex(address));
    out.Slotted("lcall " + Hex(address));
  }
  // Registers that are not there: in a gap of the RAM, and past its end
  // where the instruction's field still reaches.
  if (!target.badRam.empty()) out.Word("movwf " + Hex(*target.badRam.begin()));
  const long field = IsMid(target.core) ? 0x7F : 0x1F;
  if ((target.maxRam & field) != field) out.Word("movwf " + Hex(target.maxRam + 1));
}

void WriteConfiguration(TWriter& out, const TTarget& target) {
  for (const TConfigWord& word : target.config) {
    if (word.settings.empty()) continue;
    std::string value;
    for (const std::string& s : word.settings) value += (value.empty() ? "" : " & ") + s;
    out.Line("__config " + word.addressName + ", " + value);
  }
  if (target.idAddress != 0) out.Line("__idlocs 0x1234");
}

void WriteDataEeprom(TWriter& out, const TTarget& target) {
  if (target.eepromBytes == 0) return;
  // gpasm counts an ORG inside the data EEPROM in bytes, picmac refuses
  // one there: the data starts at its first cell.
  out.Org(target.eepromAddress);
  out.Word("de 0x12");
  out.Word("de 0xFF");
  out.Word("de 0x5A");
}

}  // namespace

std::string Text(const TProbe& probe, const std::string& processor, const std::string& header) {
  std::string text = "\tlist p=" + processor + "\n";
  text += header.empty() ? "; no header\n" : "\t#include <" + header + ">\n";
  for (const std::string& line : probe.body) text += line + "\n";
  return text;
}

std::vector<TProbe> ProbesFor(const TTarget& target) {
  std::vector<TProbe> probes;
  {
    TProbe main{target.name + "-main", {}, {}};
    TWriter out(main);
    WriteConfiguration(out, target);
    out.Org(0);
    WriteInstructions(out, target.core, target.leftOut);
    WriteSelections(out, target);
    // The last word of program memory (where some parts keep their
    // calibration value, which gpasm does not let a program overwrite),
    // then the negative case: one word past it.
    out.Org(target.programWords - 1);
    out.Word("nop");
    out.Word("nop");
    out.Line("end");
    probes.push_back(std::move(main));
  }
  // The data EEPROM in a probe of its own: on some 12-bit parts it begins
  // where program memory ends.
  if (target.eepromBytes != 0) {
    TProbe eeprom{target.name + "-eeprom", {}, {}};
    TWriter out(eeprom);
    WriteDataEeprom(out, target);
    out.Line("end");
    probes.push_back(std::move(eeprom));
  }
  if (!target.configSettings.empty()) {
    TProbe config{target.name + "-config", {}, {}};
    TWriter out(config);
    for (const std::string& setting : target.configSettings) out.Line("config " + setting);
    out.Line("end");
    probes.push_back(std::move(config));
  }
  // What the directives of the processor's facts refuse or warn of.
  {
    TProbe refusals{target.name + "-refusals", {}, {}};
    TWriter out(refusals);
    if (!target.configSettings.empty()) {
      out.Line("config " + target.configSettings.front());
      out.Line("config NOSUCH=ON");
      // A setting the part has, with a value it lacks.
      const std::string& first = target.configSettings.front();
      out.Line("config " + first.substr(0, first.find('=')) + "=NOSUCH");
    }
    out.Line("__badram");
    out.Line("__badram 0x30-0x20");
    out.Line("__badram 0x2000");
    out.Line("__maxram");
    out.Line("end");
    probes.push_back(std::move(refusals));
  }
  // Every name in an instruction: a register as MOVWF's operand, a bit in
  // BSF with its register, any name of the header as MOVLW's literal (its
  // low byte, and its high byte where it has one).  As many probes as the
  // program memory needs.
  std::vector<std::string> statements;
  for (const std::string& r : target.registers) statements.push_back("movwf " + r);
  for (const auto& [r, b] : target.bits) statements.push_back("bsf " + r + ", " + b);
  for (const auto& [name, value] : target.names) {
    statements.push_back("movlw low " + name);
    if (value > 0xFF || value < 0) statements.push_back("movlw high " + name);
  }
  const uint32_t room = static_cast<uint32_t>(target.programWords) - 2;
  size_t next = 0;
  while (next < statements.size()) {
    TProbe names{target.name + "-names" + std::to_string(probes.size()), {}, {}};
    TWriter out(names);
    out.Org(0);
    for (; next < statements.size() && out.Next() < room; ++next) out.Word(statements[next]);
    out.Line("end");
    probes.push_back(std::move(names));
  }
  return probes;
}

}  // namespace picmac_probe
