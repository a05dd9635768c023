// A statement's tokens classified and handed on: to its directive's row, a
// macro call, an assignment or the encoder; and the directives of the
// conditionals, text macros, files, macros and loops, and END.
#include "gpasm/directives.h"

#include "asmlib/processors.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/encoder.h"
#include "gpasm/expansions.h"
#include "gpasm/hash_v.h"
#include "gpasm/reader.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// A macro's parameter: a name as the lexer reads one, or nothing.
bool IsParameterName(std::string_view p) {
  if (p.empty()) return true;
  size_t first = p[0] == '.' ? 1 : 0;
  if (first >= p.size() || !IsNameStart(p[first])) return false;
  for (char ch : p.substr(first + 1))
    if (!IsNameChar(ch)) return false;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A directive's one name, in parentheses or not (IFDEF, #UNDEFINE): the
// index of its token, and in `after` the index of what follows it and as
// many closing parentheses as opened before it, where there are.
size_t ParenthesizedName(const std::vector<TGpToken>& tokens, size_t& after) {
  size_t n = 0;
  while (tokens[n].Is(TGpTok::LParen)) ++n;
  after = n + 1;
  for (size_t open = n; open > 0 && after < tokens.size() && tokens[after].Is(TGpTok::RParen);
       --open)
    ++after;
  return n;
}

// Whether the name at `n` stands alone: its parentheses closed, nothing after.
bool AloneAfter(const std::vector<TGpToken>& tokens, size_t n, size_t after) {
  return after - n - 1 == n && tokens[after].Is(TGpTok::End);
}

// Whether the tokens from `from` are a list of expressions, as the operands
// of an instruction or of data must be: on a line that does not parse,
// gpasm defines no label.  The statement reports what is wrong.  With
// `offsets`, [k] is an operand (the PIC18's extended set).
bool OperandsParse(const std::vector<TGpToken>& tokens, size_t from, bool offsets) {
  for (size_t i = from;;) {
    if (!tokens[i].Is(TGpTok::Comma) && !tokens[i].Is(TGpTok::End)) {
      TGpParser parser(tokens, i);
      parser.AllowOffsets(offsets);
      TGpDiags diags;
      TGpExpr e;
      if (!parser.ParseInto(e, diags)) return false;
      i = parser.Position();
    }
    if (tokens[i].Is(TGpTok::End)) return true;
    if (!tokens[i].Is(TGpTok::Comma)) return false;
    ++i;
  }
}

}  // namespace

TDirectives::TDirectives(TShared& shared, TReader& reader, TEncoder& encoder)
    : shared(shared), reader(reader), encoder(encoder) {}

void TDirectives::Start() {
  TProcKind kind = shared.ctx.mSymbols->ProcessorKind();
  if (kind != procUNDEFINED) {
    processorFromHost = true;
    UseProcessor(Processors()[static_cast<size_t>(kind)]);
  }
}

void TDirectives::AssembleLine(const std::string& text) {
  TGpDiags diags;
  TGpLexer::Scan(text, shared.radix, diags, lineTokens);
  shared.ReportAll(diags);
  diags.clear();
  const bool substituted = shared.defines.Expand(lineTokens, 0, shared.radix, diags);
  shared.ReportAll(diags);
  if (!substituted) return shared.ListPlain(text);
  AssembleTokens(text, lineTokens);
}

// A statement's words classified: [label[:]] [operation [operands]].  A
// name in column 1 is the label, unless it is an operation (with a
// warning); NAME = VALUE and its kin assign a variable.
void TDirectives::AssembleTokens(const std::string& text, std::vector<TGpToken>& tokens) {
  if (inCblock) {
    const TDirectiveRow* row = tokens[0].Is(TGpTok::Name) ? FindDirective(tokens[0].text) : nullptr;
    if (row != nullptr && row->handler == &TDirectives::Endc) {
      inCblock = false;
      if (!tokens[1].Is(TGpTok::End))
        shared.Report(gmSyntaxError, "Syntax error", tokens[1].column);
      return shared.ListPlain(text);
    }
    return CblockLine(text, tokens);
  }
  TParts c;
  size_t i = 0;
  if (!ClassifyColumnOne(text, tokens, c, i)) return;
  if (tokens[i].Is(TGpTok::End)) {
    if (c.label.empty()) return shared.ListPlain(text);
    shared.DefineLabel(c, shared.pc);
    return shared.ListAddress(text);
  }
  if (!tokens[i].Is(TGpTok::Name)) {
    const TGpToken& t = tokens[i];
    if (t.problem != 0)
      shared.Report(t.problem, t.problemText, t.column);
    else
      shared.Report(gmSyntaxError, "Syntax error", t.column);
    return shared.ListPlain(text);
  }
  if (c.op != i) c.opcodeRow = kLookUpRow;  // found for another word
  c.op = i;
  if (GlueTableMnemonic(tokens, i)) c.opcodeRow = kLookUpRow;
  c.operands = i + 1;
  c.rawOperands = static_cast<size_t>(tokens[i].end);
  const std::string& op = tokens[i].text;
  if (c.opcodeRow == kLookUpRow) c.opcodeRow = shared.OpcodeRow(op);
  const TDirectiveRow* row = FindDirective(op);
  // Whether this statement follows a skip instruction, for the selections.
  if (row == nullptr || !row->Has(kSkipThrough)) {
    shared.afterSkip = shared.nextAfterSkip;
    shared.nextAfterSkip =
        shared.processor.Known() &&
        (c.opcodeRow != -1 ? shared.InstructionFacts(c.opcodeRow).skipsNext
                           : TGpExpansions::Builtin().SkipsNext(op, shared.processor.Core()));
  }
  if (row != nullptr) return Directive(*row, text, tokens, c);
  if (const TGpMacro* macro = shared.macros.Find(op)) return CallMacro(*macro, text, c);
  Instruction(text, tokens, c);
}

// Byte addresses beyond 16 bits (a PIC18's configuration, ID and EEPROM
// bytes, program memory past 64 KiB) need the extended addresses of INHX32.
void TDirectives::RequireWideFormat() {
  if (!shared.ctx.mObject || shared.ctx.mObject->Format() == TObjectFormat::INHX32) return;
  // A J part's configuration lies in its program memory, below 0x10000.
  const bool wideConfig = !configWords.empty() && configWords.rbegin()->first > 0xFFFF;
  if (encoder.HighestAddress() <= 0xFFFF && !wideConfig && !wideBytesWritten) return;
  const char* name = shared.ctx.mObject->Format() == TObjectFormat::INHX16   ? "INHX16"
                     : shared.ctx.mObject->Format() == TObjectFormat::INHX8S ? "INHX8S"
                                                                             : "INHX8M";
  shared.Report(gmNeedsInhx32,
                Format("The object file needs INHX32: %s holds no address beyond 0xFFFF, and this "
                       "program writes bytes there",
                       name));
}

// A byte-addressed part's configuration bytes at the END: after CONFIG,
// every byte the part has, those no setting changed as an erased part holds
// them; after __CONFIG, the two bytes of each word it set.
void TDirectives::WriteConfigBytes() {
  TEmitter& emitter = shared.ctx.mAss->Emitter();
  const TDeviceFacts* device = shared.processor.Device();
  auto erased = [&](uint32_t address) -> uint32_t {
    if (device != nullptr)
      for (const TConfigWord& w : device->configWords)
        if (w.address == address) return w.defaultValue & 0xFF;
    return 0xFF;
  };
  std::map<uint32_t, uint32_t> out;
  if (configForm == TConfigForm::Settings && device != nullptr) {
    for (const TConfigWord& w : device->configWords) out[w.address] = erased(w.address);
  } else {
    for (const auto& [address, value] : configWords) {
      const uint32_t even = static_cast<uint32_t>(address) & ~1u;
      out.emplace(even, erased(even));
      out.emplace(even + 1, erased(even + 1));
    }
  }
  for (const auto& [address, value] : configWords) out[static_cast<uint32_t>(address)] = value;
  for (const auto& [address, value] : out) emitter.Byte(address, static_cast<uint8_t>(value));
}

// A table read or write names its pointer's step with the mnemonic
// (TBLRD*+, TBLWT+*, also written TBLRD *+): the operators after the name
// join it when together they are a mnemonic.
bool TDirectives::GlueTableMnemonic(std::vector<TGpToken>& tokens, size_t at) {
  auto isStep = [](const TGpToken& t) {
    return t.Is(TGpTok::Star) || t.Is(TGpTok::Plus) || t.Is(TGpTok::Minus);
  };
  if (at + 1 >= tokens.size() || !isStep(tokens[at + 1])) return false;
  size_t next = at + 1;
  std::string name = tokens[at].text;
  while (next < tokens.size() && next < at + 3 && isStep(tokens[next])) {
    name += tokens[next].Is(TGpTok::Star) ? '*' : tokens[next].Is(TGpTok::Plus) ? '+' : '-';
    ++next;
  }
  if (!shared.IsInstructionWord(name)) return false;
  tokens[at].text = name;
  tokens[at].end = tokens[next - 1].end;
  tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(at + 1),
               tokens.begin() + static_cast<std::ptrdiff_t>(next));
  return true;
}

// The word in column 1: a label, or an operation written there (with a
// warning); a variable's assignment is done here.  False when the line is.
bool TDirectives::ClassifyColumnOne(const std::string& text, std::vector<TGpToken>& tokens,
                                    TParts& c, size_t& i) {
  if (!tokens[0].Is(TGpTok::Name)) return true;
  const int column = tokens[0].column;
  if (column != 0) {
    // Most statements: an instruction, no label.
    c.opcodeRow = shared.OpcodeRow(tokens[0].text);
    if (c.opcodeRow != -1) return true;
    // A label further right, as MPASM took it (gpasm refuses the line).
    if (!shared.IsLabelAfterColumnOne(tokens)) return true;
    shared.Report(gmLabelAfterColumn1,
                  Format("Found label after column 1: \"%s\"", tokens[0].text.c_str()), column);
  }
  if (IsAssignment(tokens[1].kind)) {
    c.label = tokens[0].text;
    c.labelColumn = column;
    shared.nextAfterSkip = false;
    Assignment(text, tokens, c);
    return false;
  }
  if (column != 0) {
    c.label = tokens[0].text;
    c.labelColumn = column;
    i = tokens[1].Is(TGpTok::Colon) ? 2 : 1;
    return true;
  }
  const std::string& word = tokens[0].text;
  if (shared.IsOperation(word)) {
    // #define, #ifdef and their kin are written in column 1.
    if (const TDirectiveRow* d = FindDirective(word)) {
      if (!d->Has(kQuietInColumnOne)) shared.Report(gmDirectiveInColumn1, "Directive in column 1");
    } else if (shared.macros.Find(word) != nullptr) {
      shared.Report(gmMacroInColumn1, Format("Call of macro \"%s\" in column 1", word.c_str()));
    } else {
      shared.Report(gmOpcodeInColumn1, "Instruction in column 1");
    }
    return true;
  }
  c.label = word;
  c.labelColumn = 0;
  i = 1;
  if (tokens[i].Is(TGpTok::Colon)) ++i;
  return true;
}

// An instruction or a pseudo-instruction of the processor.
void TDirectives::Instruction(const std::string& text, std::vector<TGpToken>& tokens,
                              const TParts& c) {
  const std::string& op = tokens[c.op].text;
  if (!shared.processor.Known()) {
    shared.Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return shared.ListPlain(text);
  }
  const int16_t row = c.opcodeRow != kLookUpRow ? c.opcodeRow : shared.OpcodeRow(op);
  if (row == -1 && TGpExpansions::Builtin().FindPseudoOp(op, shared.processor.Core()) == nullptr) {
    shared.DefineLabel(c, shared.pc);
    shared.Report(gmUnknownOpcode, Format("Unknown opcode: \"%s\"", op.c_str()),
                  tokens[c.op].column);
    return shared.ListPlain(text);
  }
  // An indirect move's operand (++FSR0, 3[FSR1]) is no expression list.
  const bool indirect =
      row != -1 && TEncoder::IsIndirectMove(shared.ctx.mSymbols->OpcodeAt(row).pattern);
  if (c.label.empty() || indirect || OperandsParse(tokens, c.operands, shared.commandLine.extended))
    shared.DefineLabel(c, shared.pc);
  // A statement whose operands do not parse is none: a skip before it still
  // skips the statement after it, as gpasm has it.
  if (shared.afterSkip && !indirect &&
      !OperandsParse(tokens, c.operands, shared.commandLine.extended))
    shared.nextAfterSkip = true;
  encoder.Assemble(text, op, TWordDirective::None, tokens, c.operands, row);
}

void TDirectives::Directive(const TDirectiveRow& row, const std::string& text,
                            std::vector<TGpToken>& tokens, const TParts& c) {
  if (shared.afterSkip && row.words != TWordDirective::None && row.words != TWordDirective::Fill &&
      !OperandsParse(tokens, c.operands, shared.commandLine.extended))
    shared.nextAfterSkip = true;  // as after an instruction that does not parse
  switch (row.label) {
    case TGpLabelUse::Refused:
      if (!c.label.empty())
        shared.Report(gmIllegalLabel, "A label is not allowed here", c.labelColumn);
      break;
    case TGpLabelUse::Address:
      // FILL's value may be an instruction in parentheses, no expression.
      if (c.label.empty() || row.words == TWordDirective::None ||
          row.words == TWordDirective::Fill ||
          OperandsParse(tokens, c.operands, shared.commandLine.extended))
        shared.DefineLabel(c, shared.pc);
      break;
    case TGpLabelUse::Zero:
      shared.DefineLabel(c, 0);
      break;
    default:
      break;
  }
  if (row.Has(kReadsText)) {
    // The conditionals, #define, #undefine and INCLUDE are read as text:
    // here a text macro brought them.
    shared.Report(gmSyntaxError, "Syntax error");
    return shared.ListPlain(text);
  }
  (this->*row.handler)(TDirectiveLine{row, text, &tokens, c});
}

void TDirectives::RunOnText(const TDirectiveRow& row, const std::string& text, size_t rest,
                            bool labelled) {
  if (labelled && reader.Conditionals().Active())
    shared.Report(gmIllegalLabel, "A label is not allowed here");
  TParts parts;
  parts.rawOperands = rest;
  (this->*row.handler)(TDirectiveLine{row, text, nullptr, parts});
}

// IF expr
void TDirectives::If(const TDirectiveLine& line) {
  bool condition = false;
  // #v() is put in first, as on any line.
  std::string expanded = line.Operand();
  if (reader.Conditionals().Active() && (!HasHashV(expanded) || reader.PutHashVIn(expanded))) {
    TGpDiags diags;
    std::vector<TGpToken> tokens = TGpLexer::Scan(expanded, shared.radix, diags);
    shared.ReportAll(diags);
    diags.clear();
    const bool substituted = shared.defines.Expand(tokens, 0, shared.radix, diags);
    shared.ReportAll(diags);
    if (substituted) {
      std::optional<int32_t> v = shared.ValueNow(tokens, 0);
      condition = v && *v != 0;
    }
  } else if (!reader.Conditionals().Active() && !HasHashV(expanded)) {
    // Skipped, but read: a condition that does not parse is a syntax error.
    TGpDiags ignored;
    std::vector<TGpToken> tokens = TGpLexer::Scan(expanded, shared.radix, ignored);
    if (shared.defines.Expand(tokens, 0, shared.radix, ignored) && !tokens[0].Is(TGpTok::End)) {
      TGpParser parser(tokens);
      TGpDiags diags;
      parser.Parse(diags);
      if (!diags.empty() || !parser.AtEnd()) shared.Report(gmSyntaxError, "Syntax error");
    }
  }
  reader.Conditionals().Open(condition, shared.ctx.origin.where.line);
  shared.ListPlain(line.text);
}

// IFDEF name
void TDirectives::Ifdef(const TDirectiveLine& line) { IfDefined(true, line); }

// IFNDEF name
void TDirectives::Ifndef(const TDirectiveLine& line) { IfDefined(false, line); }

// What stands after IFDEF's or IFNDEF's name, as gpasm refuses it: a
// second operand, an expression, or words that make no statement.
void TDirectives::ReportAfterName(const TGpToken& t, int offset, bool active) {
  const int column = t.Is(TGpTok::End) ? -1 : t.column + offset;
  if (t.Is(TGpTok::End) || t.Is(TGpTok::Name) || t.Is(TGpTok::Number) || t.Is(TGpTok::String) ||
      t.Is(TGpTok::LParen) || t.Is(TGpTok::RParen) || t.problem != 0)
    shared.Report(gmSyntaxError, "Syntax error", column);
  else if (!active)
    return;  // skipped: these read, as a statement
  else if (t.Is(TGpTok::Comma))
    shared.Report(gmTooManyArguments, "Too many arguments", column);
  else
    shared.Report(gmIllegalLabel, "Illegal label: IFDEF and IFNDEF take a name", column);
}

void TDirectives::IfDefined(bool defined, const TDirectiveLine& line) {
  bool condition = false;
  const bool active = reader.Conditionals().Active();
  {
    TGpDiags diags;
    std::vector<TGpToken> tokens = TGpLexer::Scan(line.Operand(), shared.radix, diags);
    // The name, in parentheses or not, and nothing after it.
    size_t after = 0;
    const size_t n = ParenthesizedName(tokens, after);
    // Skipped, the line is only read: what does not parse is told.
    if (!tokens[n].Is(TGpTok::Name)) {
      if (active) shared.Report(gmMissingArgument, "Missing argument(s)");
    } else if (!AloneAfter(tokens, n, after)) {
      ReportAfterName(tokens[after],
                      static_cast<int>(std::min(line.parts.rawOperands, line.text.size())), active);
    } else if (active) {
      const std::string& name = tokens[n].text;
      // A second reading sees the labels and constants of the first.
      const std::string& unique = shared.LocalName(name);
      bool found = shared.defines.Find(name) != nullptr ||
                   shared.ctx.mSymbols->IsIdentInTable(unique, definedSymbol) != -1 ||
                   shared.firstReading.Value(unique).has_value();
      if (!found && ChecksItsOwnProcessor(name)) {
        // A processor header included before LIST P= asks for its own
        // processor: taken as selected, which the END verifies.
        found = true;
        assumedProcessorSymbols.push_back({name, shared.ctx.origin});
      } else if (!found) {
        undefinedAtIfdef.push_back({shared.LocalName(name), shared.ctx.origin});
      }
      condition = defined ? found : !found;
    }
  }
  reader.Conditionals().Open(condition, shared.ctx.origin.where.line);
  shared.ListPlain(line.text);
}

// ELSE
void TDirectives::Else(const TDirectiveLine& line) {
  if (!reader.Conditionals().Else()) shared.Report(gmIllegalCondition, "ELSE without IF");
  shared.ListPlain(line.text);
}

// ENDIF
void TDirectives::Endif(const TDirectiveLine& line) {
  if (!reader.Conditionals().Close()) shared.Report(gmIllegalCondition, "ENDIF without IF");
  shared.ListPlain(line.text);
}

// ELIF expr: refused; no branch of it could be taken the way its users
// expect.
void TDirectives::Elif(const TDirectiveLine& line) {
  if (reader.Conditionals().Active())
    shared.Report(0, "ELIF is not supported: it has no branch in this syntax; use ELSE and IF");
  reader.Conditionals().Open(false, shared.ctx.origin.where.line);
  reader.Conditionals().Close();
  shared.ListPlain(line.text);
}

// Whether `name` is the symbol of the processor whose header is being read
// (__16F84A in p16f84a.inc) while no processor is selected yet.
bool TDirectives::ChecksItsOwnProcessor(const std::string& name) const {
  if (shared.processor.Known() || name.size() < 3 || name.compare(0, 2, "__") != 0) return false;
  const TProcessorInfo* info = FindGpasmProcessor(name.substr(2));
  if (info == nullptr || name != "__" + ToUpper(info->name)) return false;
  std::string file = shared.ctx.origin.where.file;
  file.erase(0, file.find_last_of('/') + 1);
  for (char& c : file) c = LowerCase(c);
  return file == HeaderFileOf(*info);
}

// #define name [text]
void TDirectives::Define(const TDirectiveLine& line) {
  TGpDiags diags;
  shared.defines.DefineFromText(line.Operand(), diags);
  shared.ReportAll(diags);
  shared.ListPlain(line.text);
}

// #undefine name
void TDirectives::Undefine(const TDirectiveLine& line) {
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan(line.Operand(), shared.radix, diags);
  size_t after = 0;
  const size_t n = ParenthesizedName(tokens, after);
  if (!tokens[n].Is(TGpTok::Name))
    shared.Report(gmMissingArgument, "Missing argument(s)");
  else if (!AloneAfter(tokens, n, after))
    shared.Report(gmSyntaxError, "Syntax error: #UNDEFINE takes one name");
  else if (!shared.defines.Undefine(tokens[n].text))
    shared.Report(gmNotDefined, Format("\"%s\" is not a #define", tokens[n].text.c_str()));
  shared.ListPlain(line.text);
}

// INCLUDE "file" | <file> | file: read in place.
void TDirectives::Include(const TDirectiveLine& line) {
  // Its diagnostics go with the INCLUDE line, listed before the file.
  const std::string file = IncludedFile(line.Operand());
  shared.ListPlain(line.text);
  if (!file.empty()) reader.Include(file);
}

std::string TDirectives::IncludedFile(const std::string& operand) {
  std::string name = operand.substr(0, TGpLexer::CommentStart(operand));
  while (!name.empty() && IsBlank(name.back())) name.pop_back();
  size_t b = 0;
  while (b < name.size() && IsBlank(name[b])) ++b;
  name = name.substr(b);
  if (name.size() >= 2 &&
      ((name.front() == '"' && name.back() == '"') || (name.front() == '<' && name.back() == '>')))
    name = name.substr(1, name.size() - 2);
  if (name.empty()) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return {};
  }
  std::string found;
  bool directory = false;
  bool foundIt = shared.ctx.mFiles->FindIncludeFile(name, found, &directory);
  // A path written for another machine (`E:\PROJECT\LCD.INC`, `..\inc\x.inc`)
  // is looked for by its last component, as the program's files travel
  // together.
  const size_t separator = name.find_last_of("\\/");
  const bool foreign = name.find('\\') != std::string::npos ||
                       (name.size() > 2 && name[1] == ':' && IsNameStart(name[0]));
  const bool byLastComponent = !foundIt && !directory && foreign &&
                               separator != std::string::npos && separator + 1 < name.size();
  if (byLastComponent) {
    const std::string last = name.substr(separator + 1);
    foundIt = shared.ctx.mFiles->FindIncludeFile(last, found, &directory);
    if (foundIt)
      shared.Report(gmIncludeByLastComponent,
                    Format("Include file \"%s\" found by its last component: %s", name.c_str(),
                           found.c_str()));
  }
  if (!foundIt) {
    shared.Report(gmIncludeNotFound,
                  directory
                      ? Format("Include file \"%s\" cannot be read: Is a directory", name.c_str())
                      : Format("Include file \"%s\" not found", name.c_str()));
    return {};
  }
  if (std::optional<std::string> output = shared.ctx.mFiles->OutputReplacing(found)) {
    shared.Report(gmIncludeNotFound, Format("Include file \"%s\" is an output of this run (%s)",
                                            name.c_str(), output->c_str()));
    return {};
  }
  if (!byLastComponent && found.size() >= name.size() &&
      found.compare(found.size() - name.size(), name.size(), name) != 0)
    shared.Report(gmIncludeLowerCase, Format("Include file \"%s\" found in lower case: %s",
                                             name.c_str(), found.c_str()));
  return found;
}

// name MACRO [p1, p2, ...]: the body follows to its ENDM.
void TDirectives::Macro(const TDirectiveLine& line) {
  const TParts& c = line.parts;
  TGpMacro macro;
  // Without a name the body is still read to its ENDM, and dropped.
  if (c.label.empty()) shared.Report(gmMacroNameMissing, "MACRO needs a name in column 1");
  macro.name = c.label;
  macro.file = shared.ctx.origin.where.file;
  macro.line = shared.ctx.origin.where.line;
  // A parameter is a name (or left out); any other is refused, and the
  // body is then read to its ENDM and dropped, as gpasm does.
  bool named = !c.label.empty();
  bool unique = true;
  for (const std::string& p :
       SplitMacroArguments(std::string_view(line.text).substr(c.rawOperands))) {
    if (p.find_first_of(" \t") != std::string::npos) {
      // Two words without a comma: the line does not parse, and no body
      // starts, as gpasm has it.
      shared.Report(gmSyntaxError, "Syntax error: macro parameters are separated by commas");
      return shared.ListPlain(line.text);
    }
    named = named && IsParameterName(p);
    if (!p.empty() && std::find(macro.params.begin(), macro.params.end(), p) != macro.params.end())
      unique = false;
    macro.params.push_back(p);
  }
  if (!named && !c.label.empty())
    shared.Report(gmIllegalArgument, "Illegal argument: a macro parameter is a name");
  if (!unique) shared.Report(gmDuplicateParameter, "A macro parameter is named twice");
  shared.ListPlain(line.text);
  reader.CollectMacro(std::move(macro), named && unique);
}

// ENDM, outside a macro's body
void TDirectives::Endm(const TDirectiveLine& line) {
  shared.Report(gmUnmatchedEndm, "ENDM without MACRO");
  shared.ListPlain(line.text);
}

// EXITM: the innermost macro expansion ends here.
void TDirectives::Exitm(const TDirectiveLine& line) {
  if (!reader.Sources().InMacro()) {
    shared.Report(gmUnknownOpcode, "EXITM outside a macro");
    return shared.ListPlain(line.text);
  }
  if (!line.Tokens()[line.From()].Is(TGpTok::End))
    shared.Report(gmTooManyArguments, "Too many arguments: EXITM takes none");
  shared.ListPlain(line.text);
  reader.ExitMacro();
}

// LOCAL name, ...: taken when the macro is expanded; a name made with #v()
// here, where its value is known.
void TDirectives::Local(const TDirectiveLine& line) {
  if (!reader.Sources().InMacro()) shared.Report(gmUnknownOpcode, "LOCAL outside a macro");
  // Names, one between each two commas.
  bool names = true;
  for (std::string name :
       SplitMacroArguments(std::string_view(line.text).substr(line.parts.rawOperands))) {
    while (!name.empty() && IsBlank(name.back())) name.pop_back();
    if (!names) break;
    names = false;
    if (name.find_first_of(" \t") != std::string::npos)
      shared.Report(gmSyntaxError, "Syntax error");
    else if (name.empty() || !IsParameterName(name))
      shared.Report(gmIllegalArgument, "Illegal argument: LOCAL takes names");
    else
      names = true;
  }
  if (names) reader.DeclareLocals(LocalNames({TGpBodyLine{line.text, 0}}));
  shared.ListPlain(line.text);
}

// WHILE expr: the body follows to its ENDW.
void TDirectives::While(const TDirectiveLine& line) {
  std::vector<TGpToken>& tokens = line.Tokens();
  const size_t from = line.From();
  // Without a readable condition the body is read all the same, and not
  // assembled. Its value is asked for at the ENDW, its form here.
  TGpExpr condition;
  const bool readable = shared.OneExpression(tokens, from, condition);
  shared.ListPlain(line.text);
  std::string text;
  if (readable) {
    const size_t start = static_cast<size_t>(tokens[from].column);
    text = line.text.substr(std::min(start, line.text.size()));
    text.erase(TGpLexer::CommentStart(text));
  }
  reader.CollectWhile(shared.ctx.origin.where.file, shared.ctx.origin.where.line, std::move(text));
}

// ENDW, outside a WHILE's body
void TDirectives::Endw(const TDirectiveLine& line) {
  shared.Report(gmIllegalCondition, "ENDW without WHILE");
  shared.ListPlain(line.text);
}

// A macro's call: its arguments stand for its parameters in its body.
void TDirectives::CallMacro(const TGpMacro& macro, const std::string& text, const TParts& c) {
  shared.DefineLabel(c, shared.pc);
  // The arguments are split after the text macros are put in, as gpasm
  // does: with #define LED PORTB,0 the call "m LED" has two arguments.
  std::string operands = text.substr(std::min(c.rawOperands, text.size()));
  TGpDiags diags;
  const bool substituted = shared.defines.ExpandText(operands, shared.radix, diags);
  shared.ReportAll(diags);
  std::vector<std::string> args = SplitMacroArguments(operands);
  bool ok = false;
  if (!substituted) {
    // reported above
  } else if (args.size() > macro.params.size()) {
    shared.Report(gmTooManyArguments, "Too many arguments");
  } else if (args.size() < macro.params.size()) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
  } else if (reader.Sources().Full()) {
    shared.Report(gmIllegalNesting, "Macros and WHILE loops nest too deep");
  } else {
    ok = true;
  }
  if (c.label.empty())
    shared.ListPlain(text);
  else
    shared.ListAddress(text);
  if (ok) reader.ExpandMacro(macro, args);
}

// END: what pass 1 leaves open is closed, deferred constants are settled,
// the configuration word is written.
void TDirectives::End(const TDirectiveLine& line) {
  // An END that a macro or a WHILE loop brings: its body ends first.
  if (reader.Sources().Expanding()) {
    if (reader.Sources().Innermost().IsWhile())
      shared.Report(gmExpectedEndw, "END inside a WHILE loop: ENDW expected first");
    else
      shared.Report(0, "END inside a macro: ENDM expected first");
  }
  shared.ListPlain(line.text);
  shared.ctx.mPage->SetListingOn(true);  // for what pass 2 and the summary write
  shared.ctx.mAss->endOfPass1 = 1;
  if (reader.Conditionals().Depth() != 0)
    shared.Report(gmExpectedEndif, "ENDIF expected before END");
  if (inCblock) shared.Report(gmSyntaxError, "ENDC expected before END");
  if (!configLater.empty()) FinishConfigWordsLater();
  if (shared.processor.ByteAddressed()) RequireWideFormat();
  if (!configWords.empty() && shared.processor.ByteAddressed()) {
    WriteConfigBytes();
  } else if (!configWords.empty()) {
    TEmitter& emitter = shared.ctx.mAss->Emitter();
    for (const auto& [address, word] : configWords) {
      emitter.Origin(address);
      emitter.Word(static_cast<uint16_t>(word));
    }
    emitter.Origin(shared.pc);
  }
  // A word that needs a name never defined.
  encoder.ReportNamesNeverDefined();
  ReportAtEnd();
}

// What the END finds of the conditionals before it.
void TDirectives::ReportAtEnd() {
  TSymbolTable& symbols = *shared.ctx.mSymbols;
  for (const TNameUse& use : assumedProcessorSymbols) {
    if (symbols.IsIdentInTable(use.name, definedSymbol) != -1) continue;
    shared.Report(0,
                  Format("This header is for %s, but %s is selected", use.name.substr(2).c_str(),
                         shared.processor.Known() ? shared.processor.Info().name : "no processor"));
    shared.ReportAt(use.origin);
  }
  // A condition that named what was defined only further down (a second
  // reading decides as gpasm's second pass: what the first did not define
  // is not defined).
  if (shared.firstReading.Second()) return;
  for (const TNameUse& use : undefinedAtIfdef) {
    int16_t row = symbols.IsIdentInTable(use.name, definedSymbol);
    if (row == -1 || symbols.EntryAt(row).key == symVariable) continue;
    shared.Report(0, Format("\"%s\" is defined only further down; IFDEF and IFNDEF decide where "
                            "they stand",
                            use.name.c_str()));
    shared.NoteNeededEarly(use.name);
    shared.ReportAt(use.origin);
  }
}

}  // namespace asmlib::gpasm
