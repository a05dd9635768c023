// The directives of memory: ORG, RES, the words of data and selection,
// the configuration word, the ID locations, and the RAM and ROM limits.
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directives.h"
#include "gpasm/encoder.h"
#include "gpasm/expansions.h"
#include "gpasm/numbers.h"
#include "gpasm/reader.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// Words RES writes at most, and the most a program has.
constexpr int32_t kMaxWords = 0x10000;
// Where a PIC18's configuration bytes start: from there on an odd ORG is
// as good as an even one.
constexpr uint32_t kPic18ConfigStart = 0x300000;

// A configuration byte of a byte-addressed part: its erased value, if the
// part has one at `address`.
std::optional<uint8_t> ErasedConfigByte(const TDeviceFacts* device, uint32_t address) {
  if (device != nullptr)
    for (const TConfigWord& w : device->configWords)
      if (w.address == address) return static_cast<uint8_t>(w.defaultValue & 0xFF);
  return std::nullopt;
}

std::string OverwriteText(int32_t address) {
  return Format("Overwriting the word at 0x%X", static_cast<unsigned>(address & 0xFFFF));
}

}  // namespace

// The row of a byte-addressed part's __CONFIG or __IDLOCS byte, as gpasm
// lists it: the word of the pair it completes, when it is the odd byte or
// its odd neighbour is none of the part's; nothing otherwise.  `other` is
// the pair's other byte as it stands.
void TDirectives::ListBytePair(const std::string& text, uint32_t address, uint8_t value,
                               uint8_t other) {
  const uint32_t even = address & ~1u;
  const uint16_t word = (address & 1) != 0 ? static_cast<uint16_t>(value << 8 | other)
                                           : static_cast<uint16_t>(other << 8 | value);
  const TListCell cell{word, 4};
  std::vector<int64_t> places;
  shared.ctx.mAss->Emitter().CellsRow(shared.Listed(text), even, std::span(&cell, 1), false,
                                      places);
}

// ORG expr: the location counter; a label names the new address.
void TDirectives::Org(const TDirectiveLine& line) {
  shared.SetKnownBank(-1);
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const TParts& c = line.parts;
  std::optional<int32_t> address = shared.ValueNow(tokens, c.operands);
  if (address && shared.processor.InDataEepromPastStart(*address)) {
    const int32_t start = shared.processor.Info().eepromAddress;
    const int32_t offset = *address - start;
    const std::string gpasmCell =
        offset % 2 == 0 ? Format("cell %d", static_cast<int>(offset / 2)) : "half a cell";
    shared.Report(
        0, Format("ORG 0x%X in the data EEPROM: gpasm counts bytes there and would place %s, "
                  "not cell %d; ORG 0x%X and DE instead",
                  static_cast<unsigned>(*address), gpasmCell.c_str(), static_cast<int>(offset),
                  static_cast<unsigned>(start)));
    address.reset();
  }
  // A PIC18's words start at even addresses; below its configuration bytes
  // an odd ORG is gpasm's error, though the origin is taken.
  if (address && shared.processor.ByteAddressed() && (*address & 1) != 0 &&
      static_cast<uint32_t>(*address) < kPic18ConfigStart)
    shared.Report(gmOddOrigin,
                  Format("ORG at an odd address, 0x%X: a PIC18's words start at even addresses",
                         static_cast<unsigned>(*address)));
  if (address) shared.SetOrigin(*address);
  shared.DefineLabel(c, shared.pc);
  shared.ListAddress(text);
}

// RES n: n words, written with the value of erased memory.
void TDirectives::Res(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  if (!shared.processor.Known()) {
    shared.Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return shared.ListPlain(text);
  }
  std::optional<int32_t> count = shared.ValueNow(tokens, from);
  if (!count) return shared.ListPlain(text);
  // A negative count reserves nothing, as gpasm has it.
  if (*count < 0) return shared.ListAddress(text);
  if (*count > kMaxWords) {
    shared.Report(gmIllegalArgument, Format("RES of %d words", static_cast<int>(*count)));
    return shared.ListPlain(text);
  }
  if (shared.processor.ByteAddressed()) {
    // A byte-addressed part reserves bytes, a word's two at a time; an odd
    // count is an error, its whole words still reserved, as gpasm has it.
    if (*count % 2 != 0)
      shared.Report(gmOddByteCount,
                    Format("RES of %d bytes: a word is two of them", static_cast<int>(*count)));
    *count /= 2;
  }
  std::vector<TWord> words(static_cast<size_t>(*count));
  const uint16_t blank = static_cast<uint16_t>((1u << shared.processor.Info().wordBits) - 1);
  for (size_t i = 0; i < words.size(); ++i) {
    words[i].address = shared.pc + static_cast<int32_t>(i) * shared.processor.AddressUnit();
    words[i].word = blank;
  }
  encoder.EmitWords(text, "", words);
}

// DW expr, ...   DB expr, ...   DA expr, ...   DT expr, ...   DATA expr, ...
// DE expr, ...   FILL value, count   FILL (instruction), count
// BANKSEL expr   BANKISEL expr   PAGESEL expr   PAGESELW expr
void TDirectives::Words(const TDirectiveLine& line) {
  if (!shared.processor.Known()) {
    shared.Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return shared.ListPlain(line.text);
  }
  encoder.Assemble(line.text, ToUpper(line.Tokens()[line.parts.op].text), line.row.words,
                   line.Tokens(), line.From());
}

// __CONFIG [address,] expr and __FUSES: a configuration word, the first
// unless an address is given (_CONFIG1, _CONFIG2 of the header).
void TDirectives::Config(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(tokens, from, operands, 2)) return shared.ListPlain(text);
  if (operands.empty() || operands.size() > 2) {
    shared.Report(operands.empty() ? gmMissingArgument : gmTooManyArguments,
                  operands.empty() ? "Missing argument(s)" : "Too many arguments");
    return shared.ListPlain(text);
  }
  int32_t address = shared.processor.Known() ? shared.processor.Info().configAddress : 0;
  if (operands.size() == 2) {
    std::optional<int32_t> a = shared.ValueNow(operands[0], tokens[from].column);
    if (!a) return shared.ListPlain(text);
    address = *a;
  }
  const int column = tokens[from].column;
  const TGpValue later = shared.Value(operands.back(), shared.pc);
  const bool deferred = later.status == TGpEvalStatus::Undefined && shared.processor.Known();
  std::optional<int32_t> v;
  if (!deferred) {
    if (!shared.RefusedString(operands.back(), column))
      v = shared.ValueNow(operands.back(), column);
    if (!v) return shared.ListPlain(text);
  }
  if (!ConfigFormAllowed(TConfigForm::Value)) return shared.ListPlain(text);
  if (shared.processor.ByteAddressed()) {
    shared.Report(gmConfigDeprecated,
                  "__CONFIG on a PIC18 writes a pair of configuration "
                  "bytes; CONFIG NAME=VALUE sets the settings");
    // Without an address, the start of the configuration area: the even
    // address of its first pair, whether or not the part has that byte.
    if (operands.size() == 1) address &= ~1;
    if (operands.size() == 1)
      shared.Report(gmConfigDeprecated,
                    Format("__CONFIG without an address on a PIC18 writes its first "
                           "configuration byte, 0x%X",
                           static_cast<unsigned>(address)));
  }
  // The word takes its address here: a second __CONFIG, or code there
  // before or after, overwrites it; a PIC18's byte is only set again, as
  // gpasm has it.  Over a word still waiting for its value, and for a word
  // that waits itself, the overwrite is told at the END, when the values
  // are known: a word never computed is never written.
  const bool byte = shared.processor.ByteAddressed();
  const int pending = byte ? -1 : PendingConfigWord(address);
  const bool overWord = pending < 0 && !byte && encoder.Written(address);
  if (!deferred) {
    if (pending >= 0)
      configLater[static_cast<size_t>(pending)].overwrittenAt = shared.ctx.origin;
    else if (overWord)
      shared.Report(gmOverwrite, OverwriteText(address));
    return WriteConfigWord(text, address, static_cast<uint32_t>(*v));
  }
  OverwriteConfigLater(address);
  configLater.push_back({address, operands.back(), column, shared.ctx.origin, false, overWord,
                         pending, std::nullopt});
  encoder.MarkWritten(address);
  configWords.erase(address);
  shared.ListPlain(text);
}

// The deferred __CONFIG of `address` that no other has overwritten yet, by
// its place in configLater; -1 when there is none.
int TDirectives::PendingConfigWord(int32_t address) const {
  for (size_t i = 0; i < configLater.size(); ++i)
    if (configLater[i].address == address && !configLater[i].overwritten)
      return static_cast<int>(i);
  return -1;
}

void TDirectives::OverwriteConfigLater(int32_t address) {
  for (TConfigLater& c : configLater)
    if (c.address == address) c.overwritten = true;
}

// The END: each __CONFIG that waited for names further down gets its word,
// or its error on its own line.
void TDirectives::FinishConfigWordsLater() {
  const uint32_t mask = shared.processor.ConfigWordMask();
  // Whether each one's address holds a word after it: its own, or one before.
  std::vector<bool> holdsWord(configLater.size());
  for (size_t i = 0; i < configLater.size(); ++i) {
    const TConfigLater& c = configLater[i];
    const TGpValue v = shared.Value(c.value, 0);
    const bool wordBefore =
        c.overWord || (c.afterPending >= 0 && holdsWord[static_cast<size_t>(c.afterPending)]);
    holdsWord[i] = v.Ok() || wordBefore;
    if (v.Ok() && wordBefore) {
      shared.Report(gmOverwrite, OverwriteText(c.address));
      shared.ReportAt(c.origin);
    }
    if (c.overwrittenAt && holdsWord[i]) {
      shared.Report(gmOverwrite, OverwriteText(c.address));
      shared.ReportAt(*c.overwrittenAt);
    }
    if (v.Ok()) {
      if (!c.overwritten) configWords[c.address] = static_cast<uint32_t>(v.value) & mask;
      if (!ConfigValueTruncated(static_cast<uint32_t>(v.value))) continue;
    } else if (v.status == TGpEvalStatus::Undefined)
      shared.Report(gmUndefinedSymbol,
                    Format("Symbol not defined: \"%s\"", v.undefinedName.c_str()), c.column);
    else
      shared.Report(v.error);
    shared.ReportAt(c.origin);
  }
  configLater.clear();
}

// Whether a configuration word's value has bits beyond the word, which are
// dropped: gpasm's message 303; on a PIC18, its warning 202 for a value
// above 0xFF, and a negative one's low byte in silence.
bool TDirectives::ConfigValueTruncated(uint32_t value) {
  const uint32_t mask = shared.processor.ConfigWordMask();
  if (shared.processor.ByteAddressed()) {
    if (static_cast<int32_t>(value) <= static_cast<int32_t>(mask)) return false;
    shared.Report(gmOutOfRange,
                  Format("Argument out of range; its low bits are used: 0x%X does not fit a "
                         "configuration byte",
                         static_cast<unsigned>(value)));
    return true;
  }
  if ((value & ~mask) == 0) return false;
  shared.Report(gmWordTruncated, "Program word too large; truncated to the core's width: " +
                                     Format("0x%X", static_cast<unsigned>(value)));
  return true;
}

// A program sets its configuration words with __CONFIG or with CONFIG, not
// with both.
bool TDirectives::ConfigFormAllowed(TConfigForm form) {
  if (configForm != TConfigForm::None && configForm != form) {
    shared.Report(gmConfigMixed, "CONFIG and __CONFIG cannot both set the configuration words");
    return false;
  }
  configForm = form;
  return true;
}

namespace {

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// One NAME=VALUE of a CONFIG line applied to the word of its setting, which
// starts with every bit set: the word's new value and its address, or
// nothing after a diagnostic.  The part's device file names the settings.
std::optional<uint32_t> TDirectives::ApplySetting(const std::string& item, int32_t& address) {
  const size_t equals = item.find('=');
  const std::string name = Trimmed(std::string_view(item).substr(0, equals));
  const std::string value = equals == std::string::npos
                                ? std::string()
                                : Trimmed(std::string_view(item).substr(equals + 1));
  if (name.empty() || value.empty()) {
    shared.Report(gmSyntaxError, "Syntax error: NAME=VALUE expected");
    return std::nullopt;
  }
  const uint32_t all = shared.processor.ConfigWordMask();
  address = shared.processor.Known() ? shared.processor.Info().configAddress : 0;
  if (const TDeviceFacts* device = shared.processor.Device(); device != nullptr) {
    const TConfigSetting* setting = device->FindSetting(name);
    if (setting == nullptr) {
      shared.Report(gmConfigSetting, Format("%s is not a configuration setting of the PIC%s",
                                            name.c_str(), shared.processor.Info().name));
      return std::nullopt;
    }
    const std::string wanted = ToUpper(value);
    for (const TConfigOption& option : setting->options) {
      if (ToUpper(option.name) != wanted) continue;
      address = static_cast<int32_t>(setting->address);
      uint32_t& taken = settingBits[address];
      if ((taken & setting->mask) != 0) {
        shared.Report(gmConfigSetting,
                      Format("%s is set twice (its bits are set already)", setting->name.c_str()));
        return std::nullopt;
      }
      taken |= setting->mask;
      // A word no CONFIG has set yet starts as an erased part has it.
      uint32_t word = all;
      for (const TConfigWord& w : device->configWords)
        if (static_cast<int32_t>(w.address) == address) word = w.defaultValue & all;
      if (auto it = configWords.find(address); it != configWords.end()) word = it->second;
      return (word & ~setting->mask) | (option.value & setting->mask);
    }
    std::string known;
    for (const TConfigOption& option : setting->options)
      known += (known.empty() ? "" : ", ") + option.name;
    shared.Report(gmConfigSetting, Format("%s=%s: %s takes %s", name.c_str(), value.c_str(),
                                          name.c_str(), known.c_str()));
    return std::nullopt;
  }
  // Without a device file gpasm has no settings of the part to name.
  shared.Report(gmUnknownOpcode,
                Format("CONFIG cannot be used: the PIC%s has no configuration settings to name "
                       "(__CONFIG sets its word)",
                       shared.processor.Known() ? shared.processor.Info().name : "?"));
  return std::nullopt;
}

// CONFIG NAME=VALUE, ...: each setting applied to the configuration word
// that holds it.  The values are words of their own (4MHz, 2048), read as
// written.
void TDirectives::ConfigSettings(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::string operand = line.Operand();
  operand = Trimmed(std::string_view(operand).substr(0, operand.find(';')));
  // CONFIG alone sets nothing, as gpasm takes it.
  if (operand.empty()) return shared.ListPlain(text);
  if (!shared.processor.Known()) {
    shared.Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return shared.ListPlain(text);
  }
  if (!ConfigFormAllowed(TConfigForm::Settings)) return shared.ListPlain(text);
  std::map<int32_t, uint32_t> changed;
  size_t start = 0;
  for (;;) {
    const size_t comma = operand.find(',', start);
    int32_t address = 0;
    std::optional<uint32_t> word = ApplySetting(
        operand.substr(start, comma == std::string::npos ? comma : comma - start), address);
    if (!word) return shared.ListPlain(text);
    configWords[address] = *word;
    changed[address] = *word;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // One row in the listing, with the first word the line set.
  bool listed = false;
  for (const auto& [address, word] : changed) {
    WriteConfigWord(listed ? std::string() : text, address, word);
    listed = true;
  }
}

// A configuration word goes to the object file at the END, once.
void TDirectives::WriteConfigWord(const std::string& text, int32_t address, uint32_t value) {
  if (!shared.processor.Known()) {
    shared.Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return shared.ListPlain(text);
  }
  const uint32_t mask = shared.processor.ConfigWordMask();
  ConfigValueTruncated(value);
  encoder.MarkWritten(address);
  OverwriteConfigLater(address);
  configWords[address] = value & mask;
  if (text.empty()) return;  // a further word of a line already listed
  // CONFIG NAME=VALUE's row shows no word, as gpasm's does.
  if (configForm == TConfigForm::Settings) return shared.ListPlain(text);
  if (shared.processor.ByteAddressed()) {
    const TDeviceFacts* device = shared.processor.Device();
    const uint32_t at = static_cast<uint32_t>(address);
    const std::optional<uint8_t> odd = ErasedConfigByte(device, at | 1);
    if ((at & 1) == 0 && odd) return shared.ListPlain(text);
    uint8_t other = 0xFF;
    const auto set = configWords.find(static_cast<int32_t>(at ^ 1));
    if (set != configWords.end())
      other = static_cast<uint8_t>(set->second);
    else if (const std::optional<uint8_t> erased = ErasedConfigByte(device, at ^ 1))
      other = *erased;
    return ListBytePair(text, at, static_cast<uint8_t>(value), other);
  }
  shared.ctx.mPage->PrintInstruction(shared.Listed(text), address,
                                     static_cast<uint16_t>(value & mask), stOk);
}

// __IDLOCS expr: the four ID words, from the four hex digits of the value.
void TDirectives::Idlocs(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  if (shared.processor.ByteAddressed()) return IdlocsByte(line);
  std::optional<int32_t> v = shared.ValueNow(tokens, from);
  if (!v) return shared.ListPlain(text);
  if (!shared.processor.Known() || shared.processor.Info().idAddress == 0) {
    shared.Report(gmIllegalArgument, "This processor has no ID locations");
    return shared.ListPlain(text);
  }
  const uint32_t value = static_cast<uint32_t>(*v);
  if (value > 0xFFFF)
    shared.Report(gmIdlocsTruncated,
                  Format("ID locations value too large; its last four hex digits are "
                         "used: 0x%X => 0x%04X",
                         static_cast<unsigned>(value), static_cast<unsigned>(value & 0xFFFF)));
  const int32_t back = shared.pc;
  shared.SetOrigin(shared.processor.Info().idAddress);
  std::vector<TWord> words(4);
  for (int i = 0; i < 4; ++i) {
    words[static_cast<size_t>(i)].program = false;
    words[static_cast<size_t>(i)].address = shared.pc + i;
    words[static_cast<size_t>(i)].word =
        static_cast<uint16_t>((static_cast<uint32_t>(*v) >> (12 - 4 * i)) & 0xF);
  }
  encoder.EmitWords(text, "", words);
  shared.SetOrigin(back);
}

// __IDLOCS address, expr on a byte-addressed part: one ID byte.
void TDirectives::IdlocsByte(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(line.Tokens(), line.From(), operands, 2)) return shared.ListPlain(text);
  if (operands.size() != 2) {
    shared.Report(operands.size() < 2 ? gmMissingArgument : gmTooManyArguments,
                  operands.size() < 2 ? "Missing argument(s): a PIC18's __IDLOCS names the "
                                        "address of its ID byte"
                                      : "Too many arguments");
    return shared.ListPlain(text);
  }
  const int column = line.Tokens()[line.From()].column;
  std::optional<int32_t> address = shared.ValueNow(operands[0], column);
  std::optional<int32_t> value = shared.ValueNow(operands[1], column);
  if (!address || !value) return shared.ListPlain(text);
  const TDeviceFacts* device = shared.processor.Device();
  if (device == nullptr || !device->hasIdLocations ||
      static_cast<uint32_t>(*address) < device->idFirst ||
      static_cast<uint32_t>(*address) > device->idLast) {
    shared.Report(gmIllegalArgument, Format("0x%X is not an ID location of this processor",
                                            static_cast<unsigned>(*address)));
    return shared.ListPlain(text);
  }
  const uint32_t at = static_cast<uint32_t>(*address);
  // Each names an address past the one before, as gpasm has it.
  if (static_cast<int64_t>(at) <= lastIdlocs)
    shared.Report(gmIdlocsOrder,
                  Format("__IDLOCS writes the ID bytes in ascending order: 0x%X does not follow "
                         "0x%X",
                         static_cast<unsigned>(at), static_cast<unsigned>(lastIdlocs)));
  lastIdlocs = at;
  if (static_cast<uint32_t>(*value) > 0xFF)
    shared.Report(gmIdlocsTruncated,
                  Format("ID byte too large; its low byte is used: 0x%X => 0x%02X",
                         static_cast<unsigned>(*value), static_cast<unsigned>(*value & 0xFF)));
  WriteIdByte(at, static_cast<uint8_t>(*value));
  if ((at & 1) == 0) return shared.ListPlain(text);
  const auto even = idBytes.find(at ^ 1);
  ListBytePair(text, at, static_cast<uint8_t>(*value), even == idBytes.end() ? 0 : even->second);
}

void TDirectives::WriteIdByte(uint32_t at, uint8_t value) {
  if (idBytes.count(at) != 0)
    shared.Report(gmOverwrite,
                  Format("Overwriting the ID byte at 0x%X", static_cast<unsigned>(at)));
  shared.ctx.mAss->Emitter().Byte(at, value);
  wideBytesWritten = true;
  idBytes[at] = value;
}

// IDLOCS value, ...: the PIC18's ID bytes one after another from the first,
// on from where the last IDLOCS stopped; a value's low byte (304 above
// 0xFF), a string's characters.  Each value is a number, a name or a
// string, not an expression, as gpasm takes them.
void TDirectives::IdlocsList(const TDirectiveLine& line) {
  const std::string& text = line.text;
  if (!shared.processor.ByteAddressed()) {
    shared.Report(gmIdlocsPic18Only, "IDLOCS is the PIC18's; other parts take __IDLOCS");
    return shared.ListPlain(text);
  }
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(line.Tokens(), line.From(), operands)) return shared.ListPlain(text);
  if (operands.empty()) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return shared.ListPlain(text);
  }
  std::vector<uint8_t> bytes;
  for (const TGpExpr& e : operands) {
    const TGpNodeKind kind = e.Root().kind;
    if (kind == TGpNodeKind::String) {
      bytes.insert(bytes.end(), e.Root().text.begin(), e.Root().text.end());
      continue;
    }
    if (kind != TGpNodeKind::Number && kind != TGpNodeKind::Name) {
      shared.Report(gmIllegalArgument,
                    "Illegal argument: IDLOCS takes numbers, names and strings, not expressions",
                    e.Root().column);
      return shared.ListPlain(text);
    }
    const std::optional<int32_t> v = shared.ValueNow(e, e.Root().column);
    if (!v) return shared.ListPlain(text);
    if (static_cast<uint32_t>(*v) > 0xFF)
      shared.Report(gmIdlocsTruncated,
                    Format("ID byte too large; its low byte is used: 0x%X => 0x%02X",
                           static_cast<unsigned>(*v), static_cast<unsigned>(*v & 0xFF)));
    bytes.push_back(static_cast<uint8_t>(*v));
  }
  const TDeviceFacts* device = shared.processor.Device();
  if (device == nullptr || !device->hasIdLocations) {
    shared.Report(gmIllegalArgument, "This processor has no ID locations");
    return shared.ListPlain(text);
  }
  if (nextIdByte == 0) nextIdByte = device->idFirst;
  if (nextIdByte > device->idLast) {
    shared.Report(gmArgumentRange, Format("Argument out of range: the ID bytes end at 0x%X",
                                          static_cast<unsigned>(device->idLast)));
    return shared.ListPlain(text);
  }
  if (bytes.size() > device->idLast - nextIdByte + 1)
    shared.Report(gmIdlocsTooMany, Format("More ID bytes than the part has: those past 0x%X are "
                                          "left out",
                                          static_cast<unsigned>(device->idLast)));
  for (size_t i = 0; i < bytes.size() && nextIdByte <= device->idLast; ++i)
    WriteIdByte(nextIdByte++, bytes[i]);
  shared.ListPlain(text);
}

// __MAXRAM expr: the last RAM address; a label names it.
void TDirectives::Maxram(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const TParts& c = line.parts;
  std::optional<int32_t> v = shared.ValueNow(tokens, c.operands);
  if (!v) return shared.ListPlain(text);
  TMessageContext next = shared.Context();
  next.maxRam = *v;
  shared.ChangeContext(next);
  shared.processor.SetMaxRam(*v);
  shared.DefineLabel(c, *v);
  shared.ListValue(text, *v);
}

// __BADRAM a[-b], ...: registers that are not there.
void TDirectives::Badram(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(tokens, from, operands)) return shared.ListPlain(text);
  if (operands.empty()) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return shared.ListPlain(text);
  }
  TMessageContext next = shared.Context();
  for (const TGpExpr& e : operands) {
    const TGpNode& root = e.Root();
    std::optional<int32_t> first, last;
    if (root.kind == TGpNodeKind::Binary && root.op == TGpTok::Minus) {
      first = shared.ValueNow(e.Subtree(root.left), root.column);
      last = shared.ValueNow(e.Subtree(root.right), root.column);
    } else {
      first = last = shared.ValueNow(e, root.column);
    }
    if (!first || !last) continue;
    // gpasm's map of bad RAM holds 0x1000 addresses.
    if (static_cast<uint32_t>(*first) >= 0x1000 || static_cast<uint32_t>(*last) >= 0x1000) {
      shared.Report(gmInvalidRam,
                    Format("Invalid RAM location: 0x%X-0x%X is beyond the RAM map "
                           "(0x1000)",
                           static_cast<unsigned>(*first), static_cast<unsigned>(*last)));
      continue;
    }
    if (*first > *last) {
      shared.Report(gmInvalidRam,
                    Format("Invalid RAM location: the range starts at 0x%X, above its end "
                           "0x%X",
                           static_cast<unsigned>(*first), static_cast<unsigned>(*last)));
      continue;
    }
    next.badRam.emplace_back(*first, *last);
    shared.processor.AddBadRam(*first, *last);
  }
  shared.ChangeContext(next);
  shared.ListPlain(text);
}

// __MAXROM expr: read, and taken as it is.
void TDirectives::Maxrom(const TDirectiveLine& line) {
  shared.ValueNow(line.Tokens(), line.From());
  shared.ListPlain(line.text);
}

// __BADROM a[-b], ...
void TDirectives::Badrom(const TDirectiveLine& line) {
  shared.Report(gmUnsupportedBadrom, "__BADROM is not supported; it is ignored");
  shared.ListPlain(line.text);
}

}  // namespace asmlib::gpasm
