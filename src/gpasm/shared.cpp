// What every part of the front end reports, lists and defines through:
// diagnostics in the shared error queue, the listing's rows, and symbols.
#include "gpasm/shared.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/expansions.h"
#include "output/files.h"
#include "output/listing.h"

namespace asmlib::gpasm {

namespace {

tagErrType ErrorTypeOf(const TGpDiag& d) { return d.IsError() ? CRITICAL : WARNING; }

tagErrCode ErrorCodeOf(const TGpDiag& d) {
  switch (d.number) {
    case gmUserError:
      return USER_DEFINED;
    case gmIncludeNotFound:
      return NO_FILE;
    case gmUndefinedSymbol:
      return UNDEFINED_VALUE;
    case gmDivideByZero:
      return DIVIDE_BY_ZERO;
    case gmDuplicateLabel:
      return DUPLICATE_LABEL;
    default:
      return d.IsError() ? SyntaxError : BAD_OPERAND;
  }
}

}  // namespace

TShared::TShared(TRunContext& ctx, const TLineSources& sources) : ctx(ctx), sources(sources) {}

void TShared::Start() {
  if (ctx.host) commandLine = ctx.host->GpasmCommandLine();
  if (commandLine.radix != 0) radix = commandLine.radix;
  defines.FoldCase(commandLine.ignoreCase);
  macros.FoldCase(commandLine.ignoreCase);
  contexts.emplace_back();
  // -w: the message level the source starts from.
  if (commandLine.messageLevel >= 0)
    contexts.back().filter.Apply(std::to_string(commandLine.messageLevel));
  for (const auto& [name, value] : commandLine.defines) {
    TGpDefine define;
    define.body = value;
    defines.Define(name, define);
  }
  if (ctx.mOptions->RangeWarnings() < 0)
    // -Wno-range: gpasm's range, bank and page warnings start hidden, as
    // ERRORLEVEL would hide them.
    for (const char* number : {"-202", "-219", "-220", "-302"})
      contexts.back().filter.Apply(number);
}

int NameColumn(const std::string& line, const std::string& name) {
  if (name.empty()) return -1;
  auto isNameChar = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '?' || c == '#';
  };
  const size_t end = std::min(line.find(';'), line.size());
  for (size_t at = line.find(name); at != std::string::npos && at < end;
       at = line.find(name, at + 1)) {
    const size_t after = at + name.size();
    if ((at == 0 || !isNameChar(line[at - 1])) &&
        (after >= line.size() || !isNameChar(line[after])))
      return static_cast<int>(at);
  }
  return -1;
}

void TShared::Report(const TGpDiag& diag) {
  if (completing) return;
  if (!Context().filter.Shows(diag.number)) return;
  int column = diag.column;
  // A name that stayed undefined is shown where the statement writes it.
  if (column < 0 && diag.number == gmUndefinedSymbol) {
    const size_t open = diag.text.find('"'), close = diag.text.rfind('"');
    if (open != std::string::npos && close > open)
      column = NameColumn(ctx.origin.text, diag.text.substr(open + 1, close - open - 1));
  }
  ctx.errors.QueueError(ErrorTypeOf(diag), ErrorCodeOf(diag), MessageText(diag),
                        static_cast<int16_t>(column < INT16_MAX ? column : -1));
}

void TShared::ReportFatalAt(const TStatementOrigin& origin, int number, const std::string& text) {
  ctx.errors.QueueError(FATAL, ErrorCodeOf(TGpDiag{number, text}),
                        MessageText(TGpDiag{number, text}));
  ReportAt(origin, 1);
  // Reporting a fatal error ends the run; should it not, end it here.
  throw TFatalShutdown{1};
}

void TShared::Report(int number, const std::string& text, int column) {
  Report(TGpDiag{number, text, column});
}

void TShared::ReportValue(const TGpValue& v, int column) {
  if (v.status == TGpEvalStatus::Undefined)
    Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", v.undefinedName.c_str()),
           column);
  else if (v.status == TGpEvalStatus::Error)
    Report(v.error);
}

void TShared::ReportAt(const TStatementOrigin& origin, int pass) {
  if (ctx.errors.QueuedItems() == 0) return;
  TStatementOrigin current = ctx.origin;
  ctx.origin = origin;
  if (pass == 1)
    ctx.errors.ReportPass1ErrorsAt(origin.where.file, origin.where.line);
  else
    ctx.errors.ReportPass2Errors(origin.where.file, origin.where.line);
  ctx.origin = std::move(current);
}

void TShared::ChangeContext(const TMessageContext& next) {
  if (next.filter == Context().filter && next.maxRam == Context().maxRam &&
      next.badRam == Context().badRam && next.bank == Context().bank)
    return;
  contexts.push_back(next);
  contextIndex = contexts.size() - 1;
}

void TShared::SetKnownBank(int bank) {
  if (!commandLine.bankTracking || completing || contexts.empty() || Context().bank == bank) return;
  TMessageContext next = Context();
  next.bank = bank;
  ChangeContext(next);
}

int TShared::BankOf(int32_t address) const {
  const int bits = processor.BankBits();
  if (bits <= 0) return 0;
  return static_cast<int>((static_cast<uint32_t>(address) >> processor.RegisterBits()) &
                          ((1u << bits) - 1));
}

void TShared::ListPlain(const std::string& text) {
  TListPage& page = *ctx.mPage;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i == text.size() || text[i] == ';')
    page.PrintComment(Listed(text));
  else
    page.PrintPlainSource(Listed(text));
}

void TShared::ListAddress(const std::string& text) {
  ctx.mAss->Emitter().LabelRow(Listed(text), static_cast<int32_t>(processor.ListedAddress(pc)));
}

void TShared::ListValue(const std::string& text, int32_t value) {
  ctx.mAss->Emitter().ValueRow(Listed(text), value, stOk);
}

void TShared::DefineLabel(const TParts& parts, int32_t value) {
  if (parts.label.empty()) return;
  // A label is where a jump may come from elsewhere: the bank is not known.
  SetKnownBank(-1);
  DefineSymbol(parts.label, value, true, parts.labelColumn, symLabel);
}

void TShared::DefineSymbol(const std::string& given, int32_t value, bool constant, int column,
                           tagSymbolType type) {
  const std::string name = LocalName(given);
  TSymbolTable& symbols = *ctx.mSymbols;
  int16_t row = symbols.IsIdentInTable(name, definedSymbol);
  if (row == -1) {
    // In a second reading a label or constant keeps the value the first
    // gave it, which the statements above have used.
    if (std::optional<int32_t> first = firstReading.Value(name);
        constant && first && *first != value) {
      Report(gmDuplicateLabel,
             Format("\"%s\" has another value than in the first pass (0x%X, then 0x%X)",
                    given.c_str(), static_cast<unsigned>(*first), static_cast<unsigned>(value)),
             column);
      value = *first;
    }
    // A name first met as a deferred EQU keeps its row from now on.
    symbols.AddIdentToTable(name, value, constant ? type : symVariable);
    return;
  }
  const TSymbolTableEntry& entry = symbols.EntryAt(row);
  if (!constant && entry.key == symVariable) {
    symbols.SetValue(row, value);
    return;
  }
  // A name defined again with the value it has, as programs do with the
  // names of the processor's header (W EQU 0, a header included twice), is
  // no conflict: it keeps its first definition.
  if (entry.value == value) return;
  Report(gmDuplicateLabel, Format("\"%s\" is defined twice", given.c_str()), column);
}

void TShared::SetOrigin(int32_t address) {
  pc = address;
  // The object file counts words; a byte-addressed part's origin is in bytes.
  ctx.mAss->Emitter().WideOrigin(static_cast<uint32_t>(address) /
                                 static_cast<uint32_t>(processor.AddressUnit()));
}

bool TShared::IsLabelAfterColumnOne(const std::vector<TGpToken>& tokens) const {
  if (!tokens[0].Is(TGpTok::Name) || tokens[0].column == 0 || IsOperation(tokens[0].text))
    return false;
  const TGpToken& next = tokens[1];
  return next.Is(TGpTok::Colon) || IsAssignment(next.kind) ||
         (next.Is(TGpTok::Name) && IsOperation(next.text));
}

int16_t TShared::OpcodeRow(const std::string& word) const {
  if (!processor.Known()) return -1;
  if (word.empty() || word.size() > sizeof(uint64_t))
    return ctx.mSymbols->IsIdentInTable(word, opcodeSymbol);
  uint64_t text = 0;
  std::memcpy(&text, word.data(), word.size());
  static_assert(sizeof opcodeMemo / sizeof opcodeMemo[0] == 256, "the slot is the hash's top byte");
  TOpcodeMemo& memo = opcodeMemo[(text * 0x9E3779B97F4A7C15ull) >> 56];
  if (memo.length == word.size() && memo.text == text) return memo.row;
  const int16_t row = ctx.mSymbols->IsIdentInTable(word, opcodeSymbol);
  memo = {text, static_cast<uint8_t>(word.size()), row};
  return row;
}

const TInstructionFacts& TShared::FindInstructionFacts(int16_t row) {
  const auto index = static_cast<size_t>(row);
  if (index >= instructionFacts.size()) instructionFacts.resize(index + 1);
  TInstructionFacts& facts = instructionFacts[index];
  if (!facts.found) {
    const std::string& mnemonic = ctx.mSymbols->OpcodeAt(row).id;
    const TGpExpansions& table = TGpExpansions::Builtin();
    facts.found = true;
    facts.skipsNext = table.SkipsNext(mnemonic, processor.Core());
    facts.extendedOnly = table.ExtendedOnly(mnemonic, processor.Core());
    facts.warning = table.WarningFor(mnemonic, processor.Core());
  }
  return facts;
}

bool TShared::IsOperation(const std::string& word) const {
  // An instruction first: most statements are one.
  if (OpcodeRow(word) != -1) return true;
  if (FindDirective(word) != nullptr) return true;
  if (macros.Find(word) != nullptr) return true;
  if (processor.Known() && TGpExpansions::Builtin().FindPseudoOp(word, processor.Core()) != nullptr)
    return true;
  return false;
}

}  // namespace asmlib::gpasm
