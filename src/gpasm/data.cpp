// Data: DW, DATA, DB, DA, DE and DT, FILL and RES, each value or character
// laid into words of the core's width.
#include <algorithm>
#include <cstdint>

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/encoder.h"
#include "gpasm/expansions.h"
#include "symbols/processor_device.h"

namespace asmlib::gpasm {

namespace {

std::string Hex(uint32_t v) { return Format("0x%X", static_cast<unsigned>(v)); }

}  // namespace

// One word of data: cut to the core's width, with a message when that
// loses bits.
TWord TEncoder::DataWord(uint32_t value) const {
  TWord w;
  w.address = shared.pc;
  const uint32_t mask = (1u << shared.processor.Info().wordBits) - 1;
  value &= 0xFFFF;
  if ((value & ~mask) != 0)
    w.diags.push_back(
        {gmWordTruncated, "Program word too large; truncated to the core's width: " + Hex(value)});
  w.word = static_cast<uint16_t>(value & mask);
  return w;
}

// The value of an operand at the address of the word `w` it goes to; what
// is not defined yet leaves the word for pass 2.
int32_t TEncoder::DataValue(const TGpExpr& e, TWord& w) {
  TGpValue v = shared.Value(e, w.address);
  if (v.status == TGpEvalStatus::Undefined && !shared.completing) {
    w.resolved = false;
    w.undefinedName = v.undefinedName;
    return 0;
  }
  if (v.status == TGpEvalStatus::Undefined)
    w.diags.push_back(
        {gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", v.undefinedName.c_str())});
  else if (v.status == TGpEvalStatus::Error)
    w.diags.push_back(v.error);
  return v.Ok() ? v.value : 0;
}

bool TEncoder::Data(TWordDirective d, const std::vector<TGpToken>& tokens, size_t from,
                    std::vector<TWord>& words) {
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(tokens, from, operands)) return false;
  if (d == TWordDirective::Dt) return DataTable(operands, words);
  if (shared.processor.ByteAddressed()) return ByteData(d, operands, words);
  if (d == TWordDirective::Db && shared.processor.InDataEeprom(shared.pc)) {
    shared.Report(0,
                  "DB in the data EEPROM: gpasm packs two bytes into a cell there, where only the "
                  "low byte is programmed; use DE");
    return false;
  }
  if (d == TWordDirective::Db) return DataBytes(operands, words);
  const int32_t start = shared.pc;
  const size_t base = words.size();
  const bool packs7 = d == TWordDirective::Da && shared.processor.Core() == TGpCore::Core14;
  auto next = [&]() { shared.pc = start + static_cast<int32_t>(words.size() - base); };
  for (const TGpExpr& e : operands) {
    if (e.IsString() && d != TWordDirective::De) {
      // Two characters to a word, the first in the high byte; seven bits
      // each in DA on the 14-bit core.
      const std::string& chars = e.Root().text;
      for (size_t i = 0; i < chars.size(); i += 2) {
        next();
        uint32_t a = static_cast<unsigned char>(chars[i]);
        uint32_t b = i + 1 < chars.size() ? static_cast<unsigned char>(chars[i + 1]) : 0;
        words.push_back(packs7 ? DataWord(((a & 0x7F) << 7) | (b & 0x7F)) : DataWord((a << 8) | b));
      }
      continue;
    }
    if (e.IsString()) {
      // DE: a word for each character.
      for (char c : e.Root().text) {
        next();
        words.push_back(DataWord(static_cast<unsigned char>(c)));
      }
      continue;
    }
    next();
    TWord probe;
    probe.address = shared.pc;
    int32_t v = DataValue(e, probe);
    // DE keeps a byte of each value, as gpasm has it, without a word.
    if (d == TWordDirective::De) v &= 0xFF;
    TWord w = DataWord(static_cast<uint32_t>(v));
    w.resolved = probe.resolved;
    w.undefinedName = probe.undefinedName;
    w.diags.insert(w.diags.begin(), probe.diags.begin(), probe.diags.end());
    if (!w.resolved) w.diags.clear();
    words.push_back(std::move(w));
  }
  shared.pc = start;
  return true;
}

namespace {

struct TDataByte {
  uint8_t value = 0;
  bool resolved = true;
  // What its value raised, told with the word that holds it (a value named
  // further down, with that word in pass 2).
  TGpDiags diags;
};

}  // namespace

// A byte-addressed part's data: DB and DE a byte of each value and of each
// character, DW and DATA two of each value, the low one first, and DATA the
// characters of each string, padded to an even count.  In program memory the
// bytes pair into words, the first at the even address, and the statement is
// padded to a word; beyond it (ID locations, configuration, data EEPROM)
// they stay bytes.
bool TEncoder::ByteData(TWordDirective d, const std::vector<TGpExpr>& operands,
                        std::vector<TWord>& words) {
  const int32_t start = shared.pc;
  // The ID locations, the configuration bytes and the data EEPROM lie from
  // 0x200000 on; below, gpasm writes words.  Bytes elsewhere from there on
  // are padded to a word as in program memory.
  const bool inProgram = static_cast<uint32_t>(start) < 0x200000;
  const bool padded = inProgram || !InByteMemory(static_cast<uint32_t>(start));
  const bool bytesEach = d == TWordDirective::Db || d == TWordDirective::De;
  std::vector<TDataByte> bytes;
  std::string undefinedName;
  for (const TGpExpr& e : operands) {
    if (e.IsString()) {
      for (char c : e.Root().text) bytes.push_back({static_cast<uint8_t>(c), true, {}});
      if (!bytesEach && bytes.size() % 2 != 0) bytes.push_back({0, true, {}});
      continue;
    }
    TWord probe;
    probe.address = start + static_cast<int32_t>(bytes.size());
    const int32_t v = DataValue(e, probe);
    if (!probe.resolved) undefinedName = probe.undefinedName;
    TGpDiags& diags = probe.diags;
    const uint32_t u = static_cast<uint32_t>(v);
    // A byte of DB or DE is 0 to 0xFF, as gpasm holds it on this core.
    if (bytesEach && probe.resolved && (v > 0xFF || v < 0))
      diags.push_back({gmOutOfRange, Format("Argument out of range; its low bits are used: %s "
                                            "does not fit 8 bits",
                                            Hex(u).c_str())});
    bytes.push_back({static_cast<uint8_t>(u & 0xFF), probe.resolved, std::move(diags)});
    if (!bytesEach) bytes.push_back({static_cast<uint8_t>((u >> 8) & 0xFF), probe.resolved, {}});
  }
  if (padded && bytes.size() % 2 != 0) bytes.push_back({0, true, {}});
  const size_t step = inProgram ? 2 : 1;
  for (size_t i = 0; i < bytes.size(); i += step) {
    TWord w;
    w.address = start + static_cast<int32_t>(i);
    w.byte = !inProgram;
    // Beyond memory gpasm tells of each byte of DB and DE, of each word of
    // DW and DATA.
    w.beyondMemoryTold = bytesEach || inProgram || i % 2 == 0;
    w.word = bytes[i].value;
    w.resolved = bytes[i].resolved;
    w.diags = std::move(bytes[i].diags);
    if (inProgram) {
      w.word = static_cast<uint16_t>(w.word | bytes[i + 1].value << 8);
      w.resolved = w.resolved && bytes[i + 1].resolved;
      w.diags.insert(w.diags.end(), bytes[i + 1].diags.begin(), bytes[i + 1].diags.end());
    }
    if (!w.resolved) w.undefinedName = undefinedName;
    words.push_back(std::move(w));
  }
  return true;
}

bool TEncoder::InByteMemory(uint32_t address) const {
  const TDeviceFacts* device = shared.processor.Device();
  if (device == nullptr) return true;
  if (device->hasIdLocations && address >= device->idFirst && address <= device->idLast)
    return true;
  if (device->hasEeprom && address >= device->eepromFirst && address <= device->eepromLast)
    return true;
  if (device->configWords.empty()) return false;
  uint32_t first = UINT32_MAX, last = 0;
  for (const TConfigWord& w : device->configWords) {
    first = std::min(first, w.address & ~1u);
    last = std::max(last, w.address);
  }
  return address >= first && address <= last;
}

// DT: a RETLW of each value, and of each character of a string.
bool TEncoder::DataTable(const std::vector<TGpExpr>& operands, std::vector<TWord>& words) {
  const TGpExpansion* dt = TGpExpansions::Builtin().FindSelection("dt", shared.processor.Core());
  std::vector<std::string> statements;
  for (const TGpExpr& e : operands) {
    if (e.IsString()) {
      for (char c : e.Root().text)
        statements.push_back(
            FillStatement(dt->statements[0], {Hex(static_cast<unsigned char>(c))}));
    } else {
      statements.push_back(FillStatement(dt->statements[0], {shared.OperandText(e)}));
    }
  }
  return AssembleTexts(statements, words);
}

// DB: bytes, two to a word, the first in the high byte.
bool TEncoder::DataBytes(const std::vector<TGpExpr>& operands, std::vector<TWord>& words) {
  const int32_t start = shared.pc;
  const size_t base = words.size();
  std::vector<std::pair<uint8_t, bool>> bytes;  // the byte, and whether it is known
  std::string undefinedName;
  TGpDiags diags;
  for (const TGpExpr& e : operands) {
    if (e.IsString()) {
      for (char c : e.Root().text) bytes.push_back({static_cast<uint8_t>(c), true});
      if (e.Root().text.empty()) bytes.push_back({0, true});
      continue;
    }
    TWord probe;
    probe.address = start + static_cast<int32_t>(bytes.size() / 2);
    probe.undefinedName.clear();
    int32_t v = DataValue(e, probe);
    if (!probe.resolved) undefinedName = probe.undefinedName;
    for (const TGpDiag& x : probe.diags) diags.push_back(x);
    if (probe.resolved && (v > 0xFF || v < -0xFF))
      diags.push_back({gmOutOfRange, Format("Argument out of range; its low bits are used: %s "
                                            "does not fit 8 bits",
                                            Hex(static_cast<uint32_t>(v)).c_str())});
    bytes.push_back({static_cast<uint8_t>(v), probe.resolved});
  }
  for (size_t i = 0; i < bytes.size(); i += 2) {
    shared.pc = start + static_cast<int32_t>(words.size() - base);
    uint32_t high = bytes[i].first, low = i + 1 < bytes.size() ? bytes[i + 1].first : 0;
    TWord w = DataWord((high << 8) | low);
    w.resolved = bytes[i].second && (i + 1 >= bytes.size() || bytes[i + 1].second);
    if (!w.resolved) w.undefinedName = undefinedName;
    if (i == 0) w.diags.insert(w.diags.begin(), diags.begin(), diags.end());
    words.push_back(std::move(w));
  }
  shared.pc = start;
  return true;
}

// FILL value, count, or FILL (instruction), count: count words of it.
bool TEncoder::Fill(const std::vector<TGpToken>& tokens, size_t from, std::vector<TWord>& words,
                    std::string& record) {
  // An instruction in parentheses is assembled at each address.
  std::string instruction;
  size_t countAt = from;
  if (tokens[from].Is(TGpTok::LParen) && tokens[from + 1].Is(TGpTok::Name) &&
      (shared.IsInstructionWord(tokens[from + 1].text) ||
       TGpExpansions::Builtin().FindPseudoOp(tokens[from + 1].text, shared.processor.Core()) !=
           nullptr)) {
    int level = 0;
    size_t close = from;
    for (; !tokens[close].Is(TGpTok::End); ++close) {
      if (tokens[close].Is(TGpTok::LParen)) ++level;
      if (tokens[close].Is(TGpTok::RParen) && --level == 0) break;
    }
    if (!tokens[close].Is(TGpTok::RParen) || !tokens[close + 1].Is(TGpTok::Comma)) {
      shared.Report(gmSyntaxError, "Syntax error", tokens[from].column);
      return false;
    }
    std::vector<TGpToken> inner(tokens.begin() + static_cast<std::ptrdiff_t>(from + 1),
                                tokens.begin() + static_cast<std::ptrdiff_t>(close));
    inner.push_back(tokens[close]);
    inner.back().kind = TGpTok::End;
    std::vector<TGpExpr> operands;
    if (!shared.ParseOperands(inner, 1, operands)) return false;
    instruction = shared.CanonicalText(inner[0].text, operands);
    record = "fill (" + instruction + ")";
    countAt = close + 2;
  } else {
    TGpParser parser(tokens, from);
    parser.AllowOffsets(shared.commandLine.extended);
    TGpDiags diags;
    TGpExpr e = parser.Parse(diags);
    shared.ReportAll(diags);
    if (e.Empty() || shared.RefusedString(e, tokens[from].column)) return false;
    if (!parser.Accept(TGpTok::Comma)) {
      shared.Report(gmMissingArgument, "Missing argument(s)");
      return false;
    }
    instruction = "dw " + shared.OperandText(e);
    record = "fill " + shared.OperandText(e);
    countAt = parser.Position();
  }
  std::optional<int32_t> count = shared.ValueNow(tokens, countAt);
  if (!count) return false;
  // A count below 0 fills nothing, as in gpasm: `FILL x, Label-$` past its
  // label, as a second reading may find it.
  if (*count < 0) *count = 0;
  if (*count > 0x10000) {
    shared.Report(gmIllegalArgument, Format("FILL of %d words", static_cast<int>(*count)));
    return false;
  }
  record += ',';
  record += Hex(static_cast<uint32_t>(*count));
  if (shared.processor.ByteAddressed()) {
    // A byte-addressed part fills bytes, a word's two at a time; an odd
    // count is an error, its whole words still written, as gpasm has it.
    if (*count % 2 != 0)
      shared.Report(gmOddFill,
                    Format("FILL of %d bytes: a word is two of them", static_cast<int>(*count)));
    *count /= 2;
  }
  std::vector<std::string> statements(static_cast<size_t>(*count), instruction);
  return AssembleTexts(statements, words);
}

}  // namespace asmlib::gpasm
