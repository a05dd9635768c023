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

}  // namespace

// ORG expr: the location counter; a label names the new address.
void TDirectives::Org(const TDirectiveLine& line) {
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
  std::vector<TWord> words(static_cast<size_t>(*count));
  const uint16_t blank = static_cast<uint16_t>((1u << shared.processor.Info().wordBits) - 1);
  for (size_t i = 0; i < words.size(); ++i) {
    words[i].address = shared.pc + static_cast<int32_t>(i);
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

// __CONFIG [address,] expr and __FUSES: the configuration word.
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
  std::optional<int32_t> v = shared.ValueNow(operands.back(), tokens[from].column);
  if (!v) return shared.ListPlain(text);
  // The word takes its address here: a second __CONFIG, or code there
  // before or after, overwrites it.
  if (encoder.Written(address))
    shared.Report(gmOverwrite,
                  Format("Overwriting the word at 0x%X", static_cast<unsigned>(address & 0xFFFF)));
  WriteConfigWord(text, address, static_cast<uint32_t>(*v));
}

// CONFIG NAME=VALUE, ...: each setting's header name _NAME_VALUE applied to
// the word, which starts with every bit set.
void TDirectives::ConfigSettings(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(tokens, from, operands)) return shared.ListPlain(text);
  if (operands.empty()) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return shared.ListPlain(text);
  }
  const uint32_t all =
      shared.processor.Known() ? (1u << shared.processor.Info().wordBits) - 1 : 0xFFFF;
  uint32_t word = configWord ? *configWord : all;
  for (const TGpExpr& e : operands) {
    const TGpNode& root = e.Root();
    if (root.kind != TGpNodeKind::Binary || root.op != TGpTok::Assign ||
        e.At(root.left).kind != TGpNodeKind::Name) {
      shared.Report(gmSyntaxError, "Syntax error: NAME=VALUE expected", root.column);
      return shared.ListPlain(text);
    }
    const TGpNode& value = e.At(root.right);
    std::string setting = value.kind == TGpNodeKind::Name     ? value.text
                          : value.kind == TGpNodeKind::Number ? DecimalText(value.value)
                                                              : std::string();
    std::string name(1, '_');
    name += ToUpper(e.At(root.left).text);
    name += '_';
    name += ToUpper(setting);
    std::optional<int32_t> bits = shared.Lookup(name);
    if (!bits) {
      shared.Report(
          gmUnknownOpcode,
          Format("%s=%s is not a setting of this processor's configuration word (its header "
                 "names them as %s)",
                 e.At(root.left).text.c_str(), setting.c_str(), name.c_str()),
          root.column);
      return shared.ListPlain(text);
    }
    word &= static_cast<uint32_t>(*bits);
  }
  WriteConfigWord(text, shared.processor.Known() ? shared.processor.Info().configAddress : 0, word);
}

// The configuration word goes to the object file at the END, once.
void TDirectives::WriteConfigWord(const std::string& text, int32_t address, uint32_t value) {
  if (!shared.processor.Known()) {
    shared.Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return shared.ListPlain(text);
  }
  const uint32_t mask = (1u << shared.processor.Info().wordBits) - 1;
  encoder.MarkWritten(address);
  configAddress = address;
  configWord = value & mask;
  shared.ctx.mAss->Emitter().WordRow(shared.Listed(text), address,
                                     static_cast<uint16_t>(*configWord), stOk);
}

// __IDLOCS expr: the four ID words, from the four hex digits of the value.
void TDirectives::Idlocs(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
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
