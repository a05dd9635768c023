// The directives of the processor, the radix, the listing and messages,
// and those of what picmac does not assemble.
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
#include "output/object_writer.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// The operand words of ERRORLEVEL and LIST: each a run of tokens up to a
// comma, spelled as written.
std::vector<std::string> OptionWords(const std::vector<TGpToken>& tokens, size_t from) {
  std::vector<std::string> words(1);
  for (size_t i = from; !tokens[i].Is(TGpTok::End); ++i) {
    if (tokens[i].Is(TGpTok::Comma)) {
      words.emplace_back();
      continue;
    }
    const TGpToken& t = tokens[i];
    if (t.Is(TGpTok::String))
      words.back() += "\"" + t.text + "\"";
    else if (t.Is(TGpTok::Name) || t.Is(TGpTok::Number) || t.Is(TGpTok::Bad))
      words.back() += t.text;
    else
      words.back() += Spelling(t.kind);
  }
  if (words.size() == 1 && words[0].empty()) words.clear();
  return words;
}

}  // namespace

// ERRORLEVEL 0|1|2|-n|+n, ...
void TDirectives::Errorlevel(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  if (tokens[from].Is(TGpTok::End)) {
    shared.Report(gmSyntaxError, "Syntax error");
    return shared.ListPlain(text);
  }
  TMessageContext next = shared.Context();
  for (const std::string& w : OptionWords(tokens, from)) {
    if (!next.filter.Apply(w))
      shared.Report(gmIllegalArgument, Format("Illegal argument: %s", w.c_str()));
    else if (TGpMessageFilter::HidesAnError(w))
      shared.Report(gmErrorsNotDisabled, "Error messages cannot be disabled");
  }
  shared.ChangeContext(next);
  shared.ListPlain(text);
}

// LIST option, ...: P= the processor, R= the radix, W= the message level;
// the listing's options are taken and change nothing.
void TDirectives::List(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  shared.ctx.mPage->SetListingOn(true);
  for (const std::string& w : OptionWords(tokens, from)) {
    size_t equals = w.find('=');
    const std::string key = ToUpper(w.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : w.substr(equals + 1);
    if (key == "P") {
      SelectProcessor(value, -1);
    } else if (key == "R") {
      SetRadix(value);
    } else if (key == "W") {
      TMessageContext next = shared.Context();
      if (!next.filter.Apply(value)) shared.Report(gmIllegalArgument, "Illegal argument: " + w);
      shared.ChangeContext(next);
    } else if (key == "PE") {
      shared.Report(0, "LIST PE= is for the PIC18 core");
    } else if (key == "F") {
      SetObjectFormat(value);
    } else {
      ListLayoutOption(w.substr(0, equals), equals == std::string::npos
                                                ? std::nullopt
                                                : std::optional<std::string>(value));
    }
  }
  shared.ListPlain(text);
}

namespace {

// The lines a listing page needs beyond its header, and where a listing
// row's source text starts.
constexpr int kFewestPageLines = 6;
constexpr int kSourceColumn = 28;

}  // namespace

// The options of LIST that shape gpasm's listing: N (lines a page) and C
// (columns) take effect, the others are read and checked only.  WRAP,
// NOWRAP, FREE and FIXED take no value; ST, X, T and MM take ON or OFF; N (lines a page),
// C (columns), B (tab stops) and M an expression; L any word, as gpasm
// reads it.
void TDirectives::ListLayoutOption(const std::string& word,
                                   const std::optional<std::string>& value) {
  const std::string key = ToUpper(word);
  const auto illegal = [&] {
    shared.Report(gmIllegalArgument, Format("Illegal argument: \"%s\"", word.c_str()));
  };
  if (key == "WRAP" || key == "NOWRAP" || key == "FREE" || key == "FIXED") {
    if (value) illegal();
  } else if (key == "ST" || key == "X" || key == "T" || key == "MM") {
    const std::string v = value ? ToUpper(*value) : "";
    if (v != "ON" && v != "OFF")
      shared.Report(gmIllegalArgument, Format("LIST %s= expects ON or OFF", key.c_str()));
  } else if (key == "N" || key == "C" || key == "B" || key == "M") {
    TGpDiags diags;
    // gpasm reads a page's lines and columns in decimal, whatever the radix.
    const int radix = key == "N" || key == "C" ? 10 : shared.radix;
    std::vector<TGpToken> tokens = TGpLexer::Scan(value.value_or(""), radix, diags);
    TGpParser parser(tokens);
    TGpExpr e = parser.Parse(diags);
    if (diags.empty() && (e.Empty() || !parser.AtEnd()))
      diags.push_back({gmSyntaxError, "Syntax error", -1});
    for (TGpDiag& d : diags) d.column = -1;
    shared.ReportAll(diags);
    std::optional<int32_t> v;
    if (diags.empty()) v = shared.ValueNow(e, -1);
    // A page holds more than its header, a line more than the listing's
    // columns before the source (gpasm's limits).
    if (v && ((key == "N" && *v != 0 && *v <= kFewestPageLines) ||
              (key == "C" && *v <= kSourceColumn))) {
      shared.Report(gmArgumentRange,
                    Format("Argument out of range: LIST %s=%d is not above %d", key.c_str(),
                           static_cast<int>(*v), key == "N" ? kFewestPageLines : kSourceColumn));
      v.reset();
    }
    if (v && key == "N") shared.ctx.mPage->SetPageLines(*v);
    if (v && key == "C") shared.ctx.mPage->SetPageColumns(*v);
  } else if (key != "L" || !value) {
    illegal();
  }
}

// NOLIST
void TDirectives::Nolist(const TDirectiveLine& line) {
  shared.ListPlain(line.text);
  // -L lists everything.
  if (!shared.commandLine.forceList) shared.ctx.mPage->SetListingOn(false);
}

// PROCESSOR name
void TDirectives::Processor(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<std::string> words = OptionWords(tokens, from);
  if (words.size() != 1)
    shared.Report(gmMissingArgument, "Missing argument(s)");
  else
    SelectProcessor(words[0], tokens[from].column);
  shared.ListPlain(text);
}

// LIST P= and PROCESSOR: the processor, once; -p on the command line wins.
void TDirectives::SelectProcessor(const std::string& name, int column) {
  if (processorFromHost) {
    shared.Report(gmProcessorSuperseded, "Processor superseded by the command line", column);
    return;
  }
  const TProcessorInfo* info = FindGpasmProcessor(name);
  if (info == nullptr) {
    shared.Report(gmUnknownProcessor,
                  Format("Unknown processor: \"%s\"", name.c_str()) + UnknownProcessorHint(name),
                  column);
    return;
  }
  if (shared.processor.Known()) {
    if (&shared.processor.Info() == info) return;
    shared.Report(gmProcessorRedefinition, "Redefining the processor", column);
    shared.Report(gmProcessorRedefined, "A processor is selected already", column);
    return;
  }
  if (shared.ctx.mSymbols->LoadProcessorMnemonics(static_cast<TProcKind>(KindOf(*info))) !=
      PASSED) {
    shared.Report(0, Format("The definition files of the PIC%s cannot be read", info->name));
    return;
  }
  UseProcessor(*info);
}

// The processor's facts, and the names gpasm defines for it.
void TDirectives::UseProcessor(const TProcessorInfo& chosen) {
  const TProcessorInfo* info = &chosen;
  // A header included before LIST P= has set its bad RAM already.
  const std::vector<std::pair<int32_t, int32_t>> badRamBefore = shared.processor.BadRam();
  shared.processor = TGpProcessorFacts(*info);
  shared.ForgetInstructionFacts();
  for (const auto& [first, last] : badRamBefore) shared.processor.AddBadRam(first, last);
  TMessageContext next = shared.Context();
  next.maxRam = shared.processor.MaxRam();
  shared.ChangeContext(next);
  // The names gpasm defines for its processor.
  auto define = [this](const std::string& n, int32_t v) {
    if (shared.ctx.mSymbols->IsIdentInTable(n, definedSymbol) == -1)
      shared.ctx.mSymbols->AddIdentToTable(n, v, symConstant);
  };
  // gpasm's -y needs a part with the extended set, which its XINST
  // configuration setting turns on.
  if (shared.commandLine.extended && !shared.processor.HasExtendedSet())
    shared.Report(gmExtendedUnavailable,
                  Format("The PIC%s has no extended instruction set (-y)", info->name));
  define("__" + ToUpper(info->name), 1);
  const int unit = shared.processor.AddressUnit();
  define("__CODE_START", 0);
  define("__CODE_END", info->programWords * unit - 1);
  define("__VECTOR_RESET", 0);
  if (shared.processor.Core() == TGpCore::Core14) define("__VECTOR_INT", 4);
  if (shared.processor.ByteAddressed()) {
    define("__ACC_RAM_LOW_END", info->accessSplit - 1);
    define("__VECTOR_INT_HIGH", 8);
    define("__VECTOR_INT_LOW", 0x18);
  }
  // A byte-addressed part's listing shows addresses of 6 digits.
  if (shared.ctx.mPage)
    shared.ctx.mPage->SetAddressDigits(shared.processor.ByteAddressed() ? 6 : 4);
  if (info->eepromBytes != 0) {
    define("__EEPROM_START", info->eepromAddress);
    define("__EEPROM_END", info->eepromAddress + info->eepromBytes - 1);
  }
}

// RADIX hex|dec|oct
void TDirectives::Radix(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<std::string> words = OptionWords(tokens, from);
  if (words.empty())
    shared.Report(gmMissingArgument, "Missing argument(s)");
  else if (words.size() > 1)
    shared.Report(gmTooManyArguments, "Too many arguments");
  else
    SetRadix(words[0]);
  shared.ListPlain(text);
}

// LIST F=: the object file's format, unless the host chose one.
void TDirectives::SetObjectFormat(const std::string& word) {
  const std::string name = ToUpper(word);
  std::optional<TObjectFormat> format;
  if (name == "INHX8M") format = TObjectFormat::INHX8M;
  if (name == "INHX16") format = TObjectFormat::INHX16;
  if (name == "INHX32") format = TObjectFormat::INHX32;
  if (name == "INHX8S") format = TObjectFormat::INHX8S;
  if (!format) {
    shared.Report(gmIllegalArgument, Format("Illegal argument: \"F=%s\"", word.c_str()));
    return;
  }
  const bool hostChose = shared.ctx.host && shared.ctx.host->FileOptions().objectFormat !=
                                                TObjectFormat::SyntaxDefault;
  if (hostChose) {
    shared.Report(gmFormatSuperseded, "Object file format superseded by the command line");
    return;
  }
  if (!shared.ctx.mObject) return;
  if (!shared.ctx.mObject->ChooseFormat(*format))
    shared.Report(0, "LIST F=INHX8S needs the format on the command line (-a inhx8s)");
}

// The radix RADIX or LIST R= names, unless the command line chose one.
void TDirectives::SetRadix(const std::string& word) {
  if (shared.commandLine.radix != 0)
    shared.Report(gmRadixSuperseded, "Radix superseded by the command line");
  else
    shared.radix = RadixOrHex(word);
}

// The radix a RADIX or LIST R= names; another word is hex, with gpasm's
// warning; a number or a string names none, and the radix stays.
int TDirectives::RadixOrHex(const std::string& word) {
  if (std::optional<int> r = RadixFromName(word)) return *r;
  if (!word.empty() && !IsNameStart(word[0])) {
    shared.Report(gmIllegalArgument,
                  Format("Illegal argument: \"%s\" (a radix is dec, oct or hex)", word.c_str()));
    return shared.radix;
  }
  shared.Report(gmUnknownRadix, "Expected dec, oct or hex; hex is used");
  return 16;
}

// MESSG "text"
void TDirectives::Messg(const TDirectiveLine& line) { Message(false, line); }

// ERROR "text"
void TDirectives::Error(const TDirectiveLine& line) { Message(true, line); }

// MESSG "text" and ERROR "text"
void TDirectives::Message(bool error, const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  if (tokens[from].Is(TGpTok::End)) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return shared.ListPlain(text);
  }
  if (!tokens[from].Is(TGpTok::String)) {
    shared.Report(gmIllegalArgument, "Illegal argument: a quoted text is expected",
                  tokens[from].column);
    return shared.ListPlain(text);
  }
  if (tokens[from + 1].Is(TGpTok::Comma)) {
    shared.Report(gmTooManyArguments, "Too many arguments");
    return shared.ListPlain(text);
  }
  if (!tokens[from + 1].Is(TGpTok::End)) {
    shared.Report(gmSyntaxError, "Syntax error", tokens[from + 1].column);
    return shared.ListPlain(text);
  }
  const std::string& message = tokens[from].text;
  if (error)
    shared.Report(gmUserError, "ERROR: " + message);
  else
    shared.Report(gmUserMessage, "MESSAGE: " + message);
  shared.ListPlain(text);
}

// TITLE "text"
void TDirectives::Title(const TDirectiveLine& line) { Heading(false, line); }

// SUBTITLE "text"
void TDirectives::Subtitle(const TDirectiveLine& line) { Heading(true, line); }

// TITLE "text" and SUBTITLE "text": the listing's page headings.
void TDirectives::Heading(bool subtitle, const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  if (tokens[from].Is(TGpTok::End)) shared.Report(gmMissingArgument, "Missing argument(s)");
  if (tokens[from].Is(TGpTok::String)) {
    if (subtitle)
      shared.ctx.mPage->SetSubtitle(tokens[from].text);
    else
      shared.ctx.mPage->SetTitle(tokens[from].text);
  }
  // As gpasm lists them: SUBTITLE with the location counter, TITLE without.
  if (subtitle)
    shared.ListAddress(text);
  else
    shared.ListPlain(text);
}

// SPACE [lines]: an expression, whose value must be known here.
void TDirectives::Space(const TDirectiveLine& line) {
  const std::string& text = line.text;
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  std::vector<TGpExpr> operands;
  int32_t lines = 0;
  if (!tokens[from].Is(TGpTok::End) && shared.ParseOperands(tokens, from, operands, 1)) {
    if (operands.size() > 1)
      shared.Report(gmTooManyArguments, "Too many arguments");
    else if (operands[0].IsString())
      shared.Report(gmIllegalArgument,
                    Format("Illegal argument: \"%s\"", operands[0].Root().text.c_str()));
    else
      lines = shared.ValueNow(operands[0], operands[0].Root().column).value_or(0);
  }
  // The blank lines come before the statement's own.
  if (lines > 0) shared.ctx.mPage->Space(lines);
  shared.ListPlain(text);
}

// PAGE: a new page of the listing, headed by the title, from this line.
// EXPAND   NOEXPAND: whether a macro's expansion is listed from now on.
void TDirectives::NoOperands(const TDirectiveLine& line) {
  if (!line.Tokens()[line.From()].Is(TGpTok::End))
    shared.Report(gmTooManyArguments, "Too many arguments");
  const std::string word = ToUpper(line.Tokens()[line.parts.op].text);
  TListPage& page = *shared.ctx.mPage;
  if (word == "PAGE" && !shared.ctx.origin.expansion) page.Eject(1);
  if (word == "EXPAND" || word == "NOEXPAND") page.SetExpandMacros(word == "EXPAND");
  shared.ListPlain(line.text);
}

// CODE, UDATA, EXTERN, GLOBAL and their kin: refused.
void TDirectives::Relocatable(const TDirectiveLine& line) {
  shared.Report(0, Format("%s is relocatable code, which picmac does not assemble: it assembles "
                          "absolute programs",
                          ToUpper(line.Tokens()[line.parts.op].text).c_str()));
  shared.ListPlain(line.text);
}

// .DEF, .FILE, .LINE and their kin: refused.
void TDirectives::DebugInfo(const TDirectiveLine& line) {
  shared.Report(0, Format("%s is debugging information of object modules, which picmac does not "
                          "assemble",
                          line.Tokens()[line.parts.op].text.c_str()));
  shared.ListPlain(line.text);
}

// DTM: refused.
void TDirectives::Pic18Only(const TDirectiveLine& line) {
  shared.Report(0, Format("%s is a directive of the PIC18 core",
                          ToUpper(line.Tokens()[line.parts.op].text).c_str()));
  shared.ListPlain(line.text);
}

}  // namespace asmlib::gpasm
