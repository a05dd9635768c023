// Reading the program: lines from the files and from expansions, the
// bodies of MACRO and WHILE collected, the conditionals followed, and each
// statement classified and handed to its handler.
#include "gpasm/gpasm_front_end.h"

#include <climits>

#include "asmlib/dialogs.h"
#include "asmlib/processors.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/expansions.h"
#include "gpasm/hash_v.h"
#include "output/files.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// A WHILE loop that has not ended after this many rounds is refused.
constexpr int kMaxWhileRounds = 256;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAssignment(TGpTok t) {
  switch (t) {
    case TGpTok::Assign:
    case TGpTok::AddAssign:
    case TGpTok::SubAssign:
    case TGpTok::MulAssign:
    case TGpTok::DivAssign:
    case TGpTok::ModAssign:
    case TGpTok::ShlAssign:
    case TGpTok::ShrAssign:
    case TGpTok::AndAssign:
    case TGpTok::OrAssign:
    case TGpTok::XorAssign:
    case TGpTok::Incr:
    case TGpTok::Decr:
      return true;
    default:
      return false;
  }
}

}  // namespace

TGpasmFrontEnd::TGpasmFrontEnd(TRunContext& ctx) : ctx(ctx) {}

TGpasmFrontEnd::~TGpasmFrontEnd() = default;

void TGpasmFrontEnd::Start() {
  started = true;
  TSymbolRules rules;
  rules.foldCase = false;
  rules.significant = std::string::npos;
  rules.rows = INT16_MAX;
  rules.predefinedNames = false;
  ctx.mSymbols->SetRules(rules);
  TSourceFileRules files;
  files.lineLimit = std::string::npos;
  files.moreIncludeDirectories.push_back(HeaderDirectory());
  files.retryInLowerCase = true;
  // gpasm looks in the current directory and the include path only.
  files.besideIncludingFile = false;
  ctx.mFiles->SetRules(files);
  contexts.emplace_back();
  if (ctx.mOptions->RangeWarnings() < 0)
    // -Wno-range: gpasm's range, bank and page warnings start hidden, as
    // ERRORLEVEL would hide them.
    for (const char* number : {"-202", "-219", "-220", "-302"})
      contexts.back().filter.Apply(number);
  written.assign(0x10000, false);
  TProcKind kind = ctx.mSymbols->ProcessorKind();
  if (kind != procUNDEFINED) {
    processorFromHost = true;
    UseProcessor(Processors()[static_cast<size_t>(kind)]);
  }
}

bool TGpasmFrontEnd::NextLine(TGpBodyLine& line, const std::string*& file) {
  while (!frames.empty()) {
    TFrame& f = frames.back();
    if (f.next < f.lines.size()) {
      line = f.lines[f.next++];
      file = &f.file;
      return true;
    }
    if (f.isWhile) {
      const bool again = WhileGoesOn(f);
      ReportAt(f.end, 1);  // the condition's diagnostics belong to the ENDW
      if (again) {
        f.next = 0;
        continue;
      }
    }
    if (conditionals.Depth() > f.conditionalDepth) {
      Report(gmIllegalNesting, f.isWhile ? "An IF of the WHILE loop is not closed in it"
                                         : "An IF of the macro is not closed in it");
      conditionals.CloseDownTo(f.conditionalDepth);
    }
    frames.pop_back();
  }
  for (;;) {
    if (ctx.mFiles->fgets(line.text)) {
      std::string& text = line.text;
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      line.line = ctx.mFiles->CurrentLineNumber();
      file = &ctx.mFiles->CurrentSourceName();
      return true;
    }
    if (ctx.mFiles->CurrentNestLevel() <= 1) return false;
    ctx.mFiles->CloseCurrentSourceFile();
  }
}

// Another round of a WHILE loop when its condition still holds.
bool TGpasmFrontEnd::WhileGoesOn(TFrame& f) {
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan(f.condition, radix, diags);
  if (tokens[0].Is(TGpTok::End)) return false;  // its WHILE said so
  if (!defines.Expand(tokens, 0, radix, diags)) {
    ReportAll(diags);
    return false;
  }
  std::optional<int32_t> holds = ValueNow(tokens, 0);
  if (!holds || *holds == 0) return false;
  if (++f.rounds >= kMaxWhileRounds) {
    Report(gmWhileRunaway, Format("WHILE must end within %d rounds", kMaxWhileRounds));
    return false;
  }
  return true;
}

void TGpasmFrontEnd::AssembleNextStatement() {
  if (!started) Start();
  TGpBodyLine& line = currentLine;
  const std::string* file = nullptr;
  if (!NextLine(line, file)) {
    EndOfInput();
    return;
  }
  ctx.origin.where.file = *file;
  ctx.origin.where.line = line.line;
  ctx.origin.expansion = frames.empty() ? nullptr : frames.back().expansion;
  ctx.origin.SetText(line.text);
  if (linesRead < INT32_MAX) ++linesRead;
  if (ctx.gAsmDlg_pC) {
    ctx.gAsmDlg_pC->TotalLineNumber_pC->SetNumber(linesRead);
    ctx.gAsmDlg_pC->FileLineNumber_pC->SetNumber(ctx.mFiles->CurrentLineNumber());
  }
  ctx.mAss->ResetStatement();
  ProcessLine(line.text);
}

// The end of the program without its END: where a block left open began
// says what is missing.
void TGpasmFrontEnd::AddCounts(TRunCounts& counts) const {
  counts.macros = static_cast<int>(macros.Size());
  counts.macroLines = 0;
  for (const std::string& name : macros.Names())
    counts.macroLines += static_cast<int>(macros.Find(name)->body.size());
  counts.macroCalls = macroCalls;
  counts.macroCapacity = 0;
  counts.macroLineCapacity = 0;
}

void TGpasmFrontEnd::EndOfInput() {
  if (collection.active && collection.isWhile)
    Report(gmIllegalCondition,
           Format("End of file inside the WHILE loop of line %d (no ENDW)", collection.line));
  else if (collection.active)
    Report(gmIllegalCondition, Format("End of file inside the macro \"%s\" of line %d (no ENDM)",
                                      collection.macro.name.c_str(), collection.macro.line));
  if (conditionals.Depth() != 0)
    Report(gmIllegalCondition, Format("End of file before END (the IF of line %d has no ENDIF)",
                                      conditionals.InnermostLine()));
  else
    Report(gmIllegalCondition, "End of file before END");
  ListPlain("");
  ctx.mAss->endOfPass1 = 1;
}

// A MACRO or WHILE body is stored, not assembled, up to its ENDM or ENDW.
// A WHILE body counts the WHILE loops it holds; a macro body ends at the
// first ENDM, a MACRO in it or not, as in gpasm.
bool TGpasmFrontEnd::CollectBody(const std::string& text, const TLineHead& head) {
  const TGpDirective op = head.directive;
  TGpDirective close = collection.isWhile ? TGpDirective::Endw : TGpDirective::Endm;
  if (collection.isWhile && op == TGpDirective::While) ++collection.depth;
  if (op != close || collection.depth-- > 0) {
    collection.macro.body.push_back({text, ctx.origin.where.line});
    ListPlain(text);
    return true;
  }
  collection.active = false;
  if (head.inColumnOne) Report(gmDirectiveInColumn1, "Directive in column 1");
  if (!collection.isWhile) {
    if (!macros.Add(std::move(collection.macro)))
      Report(gmRedefined, "The macro is defined already");
    ListPlain(text);
    return true;
  }
  // A WHILE loop runs while its condition holds, its body read again each round.
  TFrame f;
  f.isWhile = true;
  f.lines = std::move(collection.macro.body);
  f.file = collection.macro.file;
  f.condition = collection.condition;
  f.conditionalDepth = conditionals.Depth();
  TStatementOrigin header = ctx.origin;
  header.where.line = collection.line;
  f.expansion = Expand(header, TExpansionLevel::kWhile, "");
  f.end = ctx.origin;
  // The first round's condition is read at the ENDW, and its diagnostics
  // are the ENDW's: listed with it.
  bool runs = false;
  if (frames.size() >= kMaxFrames)
    Report(gmIllegalNesting, "Macros and WHILE loops nest too deep");
  else
    runs = WhileGoesOn(f);
  ListPlain(text);
  if (runs) frames.push_back(std::move(f));
  return true;
}

// IF, IFDEF, IFNDEF, ELSE and ENDIF, followed even inside a false block.
bool TGpasmFrontEnd::FollowConditional(const std::string& text, const TLineHead& head) {
  const TGpDirective d = head.directive;
  const size_t rest = head.rest;
  if (!IsConditional(d)) return false;
  const bool labelled = !head.words.label.empty() && !head.inColumnOne;
  bool active = conditionals.Active();
  if (labelled && active) Report(gmIllegalLabel, "A label is not allowed here");
  std::string operand = text.substr(std::min(rest, text.size()));
  switch (d) {
    case TGpDirective::If: {
      bool condition = false;
      if (active) {
        std::string expanded = operand;
        TGpDiags diags;
        std::vector<TGpToken> tokens = TGpLexer::Scan(expanded, radix, diags);
        ReportAll(diags);
        diags.clear();
        const bool substituted = defines.Expand(tokens, 0, radix, diags);
        ReportAll(diags);
        if (substituted) {
          std::optional<int32_t> v = ValueNow(tokens, 0);
          condition = v && *v != 0;
        }
      }
      conditionals.Open(condition, ctx.origin.where.line);
      break;
    }
    case TGpDirective::Ifdef:
    case TGpDirective::Ifndef: {
      bool condition = false;
      if (active) {
        TGpDiags diags;
        std::vector<TGpToken> tokens = TGpLexer::Scan(operand, radix, diags);
        if (tokens.size() < 2 || !tokens[0].Is(TGpTok::Name)) {
          Report(gmMissingArgument, "Missing argument(s)");
        } else {
          const std::string& name = tokens[0].text;
          bool defined = defines.Find(name) != nullptr ||
                         ctx.mSymbols->IsIdentInTable(LocalName(name), definedSymbol) != -1;
          if (!defined && ChecksItsOwnProcessor(name)) {
            // A processor header included before LIST P= asks for its own
            // processor: taken as selected, which the END verifies.
            defined = true;
            assumedProcessorSymbols.push_back({name, ctx.origin});
          } else if (!defined) {
            undefinedAtIfdef.push_back({LocalName(name), ctx.origin});
          }
          condition = d == TGpDirective::Ifdef ? defined : !defined;
        }
      }
      conditionals.Open(condition, ctx.origin.where.line);
      break;
    }
    case TGpDirective::Else:
      if (!conditionals.Else()) Report(gmIllegalCondition, "ELSE without IF");
      break;
    case TGpDirective::Endif:
      if (!conditionals.Close()) Report(gmIllegalCondition, "ENDIF without IF");
      break;
    default:  // ELIF
      if (active)
        Report(0, "ELIF is not supported: it has no branch in this syntax; use ELSE and IF");
      conditionals.Open(false, ctx.origin.where.line);
      conditionals.Close();
      break;
  }
  ListPlain(text);
  return true;
}

// A statement of a false block is not assembled; the operands of an
// instruction, or of a word that is none, must still be expressions, as the
// syntax reads them.
void TGpasmFrontEnd::CheckSkippedLine(const std::string& text) {
  TGpDiags ignored;
  std::vector<TGpToken> tokens = TGpLexer::Scan(text, radix, ignored);
  size_t i = 0;
  if (tokens[0].Is(TGpTok::Name) && tokens[0].column == 0) {
    if (IsAssignment(tokens[1].kind)) return;
    if (!IsOperation(tokens[0].text)) {
      ++i;
      if (tokens[i].Is(TGpTok::Colon)) ++i;
    }
  }
  if (!tokens[i].Is(TGpTok::Name)) return;
  const std::string& op = tokens[i].text;
  if (FindDirective(op) != TGpDirective::None || macros.Find(op) != nullptr) return;
  std::vector<TGpExpr> operands;
  TGpDiags diags;
  TGpParser parser(tokens, i + 1);
  while (!parser.AtEnd()) {
    TGpExpr e = parser.Parse(diags);
    if (e.Empty()) break;
    if (parser.AtEnd() || !parser.Accept(TGpTok::Comma)) break;
  }
  if (!diags.empty() || !parser.AtEnd()) Report(gmSyntaxError, "Syntax error");
}

// Whether `name` is the symbol of the processor whose header is being read
// (__16F84A in p16f84a.inc) while no processor is selected yet.
bool TGpasmFrontEnd::ChecksItsOwnProcessor(const std::string& name) const {
  if (processor.Known() || name.size() < 3 || name.compare(0, 2, "__") != 0) return false;
  const TProcessorInfo* info = FindGpasmProcessor(name.substr(2));
  if (info == nullptr || name != "__" + ToUpper(info->name)) return false;
  std::string file = ctx.origin.where.file;
  file.erase(0, file.find_last_of('/') + 1);
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return file == std::string(info->gpasm) + ".inc";
}

bool TGpasmFrontEnd::IsInstructionWord(const std::string& word) const {
  return processor.Known() && ctx.mSymbols->IsIdentInTable(word, opcodeSymbol) != -1;
}

bool TGpasmFrontEnd::IsOperation(const std::string& word) const {
  if (FindDirective(word) != TGpDirective::None) return true;
  if (macros.Find(word) != nullptr) return true;
  if (processor.Known() && TGpExpansions::Builtin().FindPseudoOp(word, processor.Core()) != nullptr)
    return true;
  return processor.Known() && ctx.mSymbols->IsIdentInTable(word, opcodeSymbol) != -1;
}

// A line's first words: its label, its operation, and the directive it is
// (a directive may stand in column 1 too).
TGpasmFrontEnd::TLineHead TGpasmFrontEnd::HeadOf(const std::string& text) {
  TLineHead head;
  head.words = FirstWords(text);
  head.rest = head.words.rest;
  if (!head.words.label.empty()) {
    TGpDirective d = FindDirective(head.words.label);
    if (d != TGpDirective::None) {
      head.directive = d;
      head.inColumnOne = true;
      head.rest = head.words.label.size();
      while (head.rest < text.size() && IsBlank(text[head.rest])) ++head.rest;
      return head;
    }
  }
  head.directive = FindDirective(head.words.operation);
  return head;
}

void TGpasmFrontEnd::ProcessLine(const std::string& original) {
  const TLineHead head = HeadOf(original);
  if (collection.active) {
    CollectBody(original, head);
    return;
  }
  if (inCblock && head.directive != TGpDirective::None && head.directive != TGpDirective::Endc &&
      head.directive != TGpDirective::End) {
    // A CBLOCK reads names: a directive's word alone is one, as in gpasm,
    // but for the words gpasm always takes as directives.
    using D = TGpDirective;
    const D d = head.directive;
    const size_t rest = std::min(head.rest, original.size());
    const bool operands =
        TGpLexer::CommentStart(original) > rest &&
        original.find_first_not_of(" \t\r", rest) < TGpLexer::CommentStart(original);
    if (operands || d == D::List || d == D::Errorlevel || d == D::Processor || d == D::Cblock ||
        d == D::Define) {
      EndCblockAt(head.inColumnOne ? head.words.label : head.words.operation, -1);
      return ListPlain(original);
    }
    return AssembleLine(original);
  }
  if (FollowConditional(original, head)) return;
  if (!conditionals.Active()) {
    CheckSkippedLine(original);
    ListPlain(original);
    return;
  }
  const std::string& text = original;
  // #define and #undefine read their operands as text; INCLUDE its file name.
  const TGpDirective raw = head.directive;
  if (raw == TGpDirective::Define || raw == TGpDirective::Undefine ||
      raw == TGpDirective::Include) {
    if (!head.words.label.empty() && !head.inColumnOne)
      Report(gmIllegalLabel, "A label is not allowed here");
    const size_t rest = head.rest;
    std::string operand = text.substr(std::min(rest, text.size()));
    if (raw == TGpDirective::Define) {
      TGpDiags diags;
      defines.DefineFromText(operand, diags);
      ReportAll(diags);
      ListPlain(text);
    } else if (raw == TGpDirective::Undefine) {
      TGpDiags diags;
      std::vector<TGpToken> tokens = TGpLexer::Scan(operand, radix, diags);
      if (tokens.size() < 2 || !tokens[0].Is(TGpTok::Name))
        Report(gmMissingArgument, "Missing argument(s)");
      else if (!defines.Undefine(tokens[0].text))
        Report(gmNotDefined, Format("\"%s\" is not a #define", tokens[0].text.c_str()));
      ListPlain(text);
    } else {
      // Its diagnostics go with the INCLUDE line, listed before the file.
      const std::string file = IncludedFile(operand);
      ListPlain(text);
      if (!file.empty()) ctx.mFiles->OpenNestedSourceFile(file);
    }
    return;
  }
  if (HasHashV(text)) {
    std::string expanded = text;
    TGpDiags diags;
    TGpTextEvaluator evaluate = [this](std::string_view e, TGpDiags& d) -> std::optional<int32_t> {
      std::vector<TGpToken> tokens = TGpLexer::Scan(e, radix, d);
      if (!defines.Expand(tokens, 0, radix, d)) return std::nullopt;
      TGpParser parser(tokens);
      TGpExpr expr = parser.Parse(d);
      if (expr.Empty()) return std::nullopt;
      if (!parser.AtEnd()) {
        d.push_back({gmSyntaxError, "Syntax error", parser.Current().column});
        return std::nullopt;
      }
      return ValueNow(expr, 0);
    };
    if (!ExpandHashV(expanded, evaluate, diags)) {
      ReportAll(diags);
      ListPlain(expanded);
      return;
    }
    ctx.origin.SetText(expanded);
    return AssembleLine(expanded);
  }
  AssembleLine(text);
}

// A line of the program, as its tokens say, text macros put in.
void TGpasmFrontEnd::AssembleLine(const std::string& text) {
  TGpDiags diags;
  TGpLexer::Scan(text, radix, diags, lineTokens);
  ReportAll(diags);
  diags.clear();
  const bool substituted = defines.Expand(lineTokens, 0, radix, diags);
  ReportAll(diags);
  if (!substituted) return ListPlain(text);
  AssembleTokens(text, lineTokens);
}

// A statement's words classified: [label[:]] [operation [operands]].  A
// name in column 1 is the label, unless it is an operation (with a
// warning); NAME = VALUE and its kin assign a variable.
void TGpasmFrontEnd::AssembleTokens(const std::string& text, std::vector<TGpToken>& tokens) {
  if (inCblock) {
    size_t first = tokens[0].Is(TGpTok::End) ? 0 : 0;
    if (tokens[first].Is(TGpTok::Name) && FindDirective(tokens[first].text) == TGpDirective::Endc) {
      inCblock = false;
      if (!tokens[first + 1].Is(TGpTok::End))
        Report(gmSyntaxError, "Syntax error", tokens[first + 1].column);
      return ListPlain(text);
    }
    return CblockLine(text, tokens);
  }
  TClassified c;
  size_t i = 0;
  if (tokens[0].Is(TGpTok::Name) && tokens[0].column == 0) {
    if (IsAssignment(tokens[1].kind)) {
      c.label = tokens[0].text;
      c.labelColumn = 0;
      return Assignment(text, tokens, c);
    }
    const std::string& word = tokens[0].text;
    if (IsOperation(word)) {
      // #define, #ifdef and their kin are written in column 1.
      if (const TGpDirective d = FindDirective(word); d != TGpDirective::None) {
        if (IsWarnedInColumnOne(d)) Report(gmDirectiveInColumn1, "Directive in column 1");
      } else if (macros.Find(word) != nullptr) {
        Report(gmMacroInColumn1, Format("Call of macro \"%s\" in column 1", word.c_str()));
      } else {
        Report(gmOpcodeInColumn1, "Instruction in column 1");
      }
    } else {
      c.label = word;
      c.labelColumn = 0;
      i = 1;
      if (tokens[i].Is(TGpTok::Colon)) ++i;
    }
  }
  if (tokens[i].Is(TGpTok::End)) {
    if (c.label.empty()) return ListPlain(text);
    DefineLabel(c, pc);
    return ListAddress(text);
  }
  if (!tokens[i].Is(TGpTok::Name)) {
    const TGpToken& t = tokens[i];
    if (t.problem != 0)
      Report(t.problem, t.problemText, t.column);
    else
      Report(gmSyntaxError, "Syntax error", t.column);
    return ListPlain(text);
  }
  c.op = i;
  c.operands = i + 1;
  c.rawOperands = static_cast<size_t>(tokens[i].end);
  const std::string& op = tokens[i].text;
  if (TGpDirective d = FindDirective(op); d != TGpDirective::None)
    return Directive(d, text, tokens, c);
  if (const TGpMacro* macro = macros.Find(op)) return CallMacro(*macro, text, c);
  if (!processor.Known()) {
    Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return ListPlain(text);
  }
  const int16_t row = ctx.mSymbols->IsIdentInTable(op, opcodeSymbol);
  if (row == -1 && TGpExpansions::Builtin().FindPseudoOp(op, processor.Core()) == nullptr) {
    DefineLabel(c, pc);
    Report(gmUnknownOpcode, Format("Unknown opcode: \"%s\"", op.c_str()), tokens[i].column);
    return ListPlain(text);
  }
  DefineLabel(c, pc);
  // A statement is done with its words before the next one starts.
  std::vector<TWord>& words = statementWords;
  std::string& record = statementRecord;
  words.clear();
  record.clear();
  if (!StatementWords(op, TGpDirective::None, tokens, c.operands, words, record, row))
    return ListPlain(text);
  EmitWords(text, record, words);
}

// INCLUDE "file", <file> or file: read in place.
std::string TGpasmFrontEnd::IncludedFile(const std::string& operand) {
  std::string name = operand.substr(0, TGpLexer::CommentStart(operand));
  while (!name.empty() && IsBlank(name.back())) name.pop_back();
  size_t b = 0;
  while (b < name.size() && IsBlank(name[b])) ++b;
  name = name.substr(b);
  if (name.size() >= 2 &&
      ((name.front() == '"' && name.back() == '"') || (name.front() == '<' && name.back() == '>')))
    name = name.substr(1, name.size() - 2);
  if (name.empty()) {
    Report(gmMissingArgument, "Missing argument(s)");
    return {};
  }
  std::string found;
  if (!ctx.mFiles->FindIncludeFile(name, found)) {
    Report(gmIncludeNotFound, Format("Include file \"%s\" not found", name.c_str()));
    return {};
  }
  if (found.size() >= name.size() &&
      found.compare(found.size() - name.size(), name.size(), name) != 0)
    Report(gmIncludeLowerCase,
           Format("Include file \"%s\" found in lower case: %s", name.c_str(), found.c_str()));
  return found;
}

// LIST P= and PROCESSOR: the processor, once; -p on the command line wins.
void TGpasmFrontEnd::SelectProcessor(const std::string& name, int column) {
  if (processorFromHost) {
    Report(gmProcessorSuperseded, "Processor superseded by the command line", column);
    return;
  }
  const TProcessorInfo* info = FindGpasmProcessor(name);
  if (info == nullptr) {
    Report(gmUnknownProcessor, Format("Unknown processor: \"%s\"", name.c_str()), column);
    return;
  }
  if (processor.Known()) {
    if (&processor.Info() == info) return;
    Report(gmProcessorRedefinition, "Redefining the processor", column);
    Report(gmProcessorRedefined, "A processor is selected already", column);
    return;
  }
  if (ctx.mSymbols->LoadProcessorMnemonics(static_cast<TProcKind>(KindOf(*info))) != PASSED) {
    Report(0, Format("The definition files of the PIC%s cannot be read", info->name));
    return;
  }
  UseProcessor(*info);
}

// The processor's facts, and the names gpasm defines for it.
void TGpasmFrontEnd::UseProcessor(const TProcessorInfo& chosen) {
  const TProcessorInfo* info = &chosen;
  processor = TGpProcessorFacts(*info);
  TContext next = Context();
  next.maxRam = info->maxRam;
  ChangeContext(next);
  // The names gpasm defines for its processor.
  auto define = [this](const std::string& n, int32_t v) {
    if (ctx.mSymbols->IsIdentInTable(n, definedSymbol) == -1)
      ctx.mSymbols->AddIdentToTable(n, v, symConstant);
  };
  define("__" + ToUpper(info->name), 1);
  define("__CODE_START", 0);
  define("__CODE_END", info->programWords - 1);
  define("__VECTOR_RESET", 0);
  if (processor.Core() == TGpCore::Core14) define("__VECTOR_INT", 4);
  if (info->eepromBytes != 0) {
    define("__EEPROM_START", info->eepromAddress);
    define("__EEPROM_END", info->eepromAddress + info->eepromBytes - 1);
  }
}

}  // namespace asmlib::gpasm
