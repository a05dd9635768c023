// Reading the program: lines from the files and from expansions, the
// bodies of MACRO and WHILE collected, the conditionals followed, and each
// line that is a statement handed to the directives.
#include "gpasm/reader.h"

#include <climits>

#include "asmlib/dialogs.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directives.h"
#include "gpasm/hash_v.h"
#include "output/files.h"

namespace asmlib::gpasm {

namespace {

// A WHILE loop that has not ended after this many rounds is refused.
constexpr int kMaxWhileRounds = 256;
// Each loop is bounded, their product is not: a WHILE opened in a macro that
// calls itself and closed outside it multiplies its lines at every ENDW.
// So the lines the run reads from expansions, and what a collected body
// holds, are bounded too, far beyond what a program asks for.
constexpr size_t kMaxExpandedLines = 4'000'000;
constexpr size_t kMaxBodyLines = 1'000'000;
constexpr size_t kMaxBodyBytes = size_t{64} << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool Is(const TDirectiveRow* row, TDirectiveHandler handler) {
  return row != nullptr && row->handler == handler;
}

}  // namespace

TReader::TReader(TShared& shared, TLineSources& sources, TDirectives& directives)
    : shared(shared), sources(sources), directives(directives) {}

bool TReader::NextLine(TGpBodyLine& line, const std::string*& file) {
  lineNulColumn = 0;
  lineEndless.clear();
  for (;;) {
    switch (sources.Next(line, file)) {
      case TLineSources::TRead::Line:
        if (!sources.Expanding()) {
          lineNulColumn = shared.ctx.mFiles->LastLineNulColumn();
          if (shared.ctx.mFiles->LastLineEndless())
            lineEndless = shared.ctx.mFiles->EndlessReason();
        } else if (++expandedLines > kMaxExpandedLines) {
          // Reported where it all began: the file line of the outermost call.
          const TFrame& f = sources.Innermost();
          TStatementOrigin outermost;
          if (f.expansion && !f.expansion->empty()) outermost.where = f.expansion->back().call;
          shared.ReportFatalAt(
              outermost, gmIllegalNesting,
              Format("Macro calls and WHILE loops read more than %zu lines in this run, "
                     "the last begun here",
                     kMaxExpandedLines));
        }
        return true;
      case TLineSources::TRead::EndOfInput:
        return false;
      case TLineSources::TRead::ExpansionDone:
        EndOfExpansion();
        break;
    }
  }
}

// The innermost expansion has no line left: a WHILE loop whose condition
// still holds is read again, anything else ends.
void TReader::EndOfExpansion() {
  TFrame& f = sources.Innermost();
  if (f.IsWhile()) {
    const bool again = WhileGoesOn(f);
    shared.ReportAt(f.end, 1);  // the condition's diagnostics belong to the ENDW
    if (again) {
      f.next = 0;
      return;
    }
  }
  if (conditionals.Depth() > f.conditionalDepth) {
    shared.Report(gmIllegalNesting, f.IsWhile() ? "An IF of the WHILE loop is not closed in it"
                                                : "An IF of the macro is not closed in it");
    conditionals.CloseDownTo(f.conditionalDepth);
  }
  sources.PopExpansion();
}

// Another round of a WHILE loop when its condition still holds.
bool TReader::WhileGoesOn(TFrame& f) {
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan(f.condition, shared.radix, diags);
  if (tokens[0].Is(TGpTok::End)) return false;  // its WHILE said so
  if (!shared.defines.Expand(tokens, 0, shared.radix, diags)) {
    shared.ReportAll(diags);
    return false;
  }
  std::optional<int32_t> holds = shared.ValueNow(tokens, 0);
  if (!holds || *holds == 0) return false;
  // `rounds` counts the rounds begun: the check before the first is one too.
  if (f.rounds >= kMaxWhileRounds) {
    shared.Report(gmWhileRunaway, Format("WHILE must end within %d rounds", kMaxWhileRounds));
    return false;
  }
  ++f.rounds;
  return true;
}

void TReader::AssembleNextLine() {
  TRunContext& ctx = shared.ctx;
  TGpBodyLine& line = currentLine;
  const std::string* file = nullptr;
  if (!NextLine(line, file)) {
    EndOfInput();
    return;
  }
  ctx.origin.where.file = *file;
  ctx.origin.where.line = line.line;
  ctx.origin.expansion = sources.Expansion();
  ctx.origin.SetText(line.text);
  ctx.origin.sequence = ctx.errors.NextStatement();
  if (linesRead < INT32_MAX) ++linesRead;
  if (ctx.gAsmDlg_pC) {
    ctx.gAsmDlg_pC->TotalLineNumber_pC->SetNumber(linesRead);
    ctx.gAsmDlg_pC->FileLineNumber_pC->SetNumber(ctx.mFiles->CurrentLineNumber());
  }
  ctx.mAss->ResetStatement();
  // A NUL byte is no character of a statement (the text ends before it),
  // though a comment may hold one, as gpasm's scanner allows.
  if (lineNulColumn != 0 && TGpLexer::CommentStart(line.text) == line.text.size())
    shared.Report(gmSyntaxError, Format("NUL character at column %zu", lineNulColumn),
                  static_cast<int>(lineNulColumn - 1));
  if (!lineEndless.empty()) shared.Report(gmIncludeNotFound, lineEndless);
  ProcessLine(line.text);
}

// The end of the program without its END: where a block left open began
// says what is missing.
void TReader::EndOfInput() {
  if (collection.active && collection.isWhile)
    shared.Report(
        gmIllegalCondition,
        Format("End of file inside the WHILE loop of line %d (no ENDW)", collection.line));
  else if (collection.active)
    shared.Report(gmIllegalCondition,
                  Format("End of file inside the macro \"%s\" of line %d (no ENDM)",
                         collection.macro.name.c_str(), collection.macro.line));
  if (conditionals.Depth() != 0)
    shared.Report(gmIllegalCondition,
                  Format("End of file before END (the IF of line %d has no ENDIF)",
                         conditionals.InnermostLine()));
  else
    shared.Report(gmIllegalCondition, "End of file before END");
  shared.ListPlain("");
  shared.ctx.mAss->endOfPass1 = 1;
}

void TReader::CollectMacro(TGpMacro macro, bool define) {
  collection = TCollection();
  collection.active = true;
  collection.define = define;
  collection.opened = shared.ctx.origin;
  collection.macro = std::move(macro);
}

void TReader::CollectWhile(const std::string& file, int line, std::string condition) {
  collection = TCollection();
  collection.active = true;
  collection.isWhile = true;
  collection.macro.file = file;
  collection.line = line;
  collection.opened = shared.ctx.origin;
  collection.condition = std::move(condition);
}

// A MACRO or WHILE body is stored, not assembled, up to its ENDM or ENDW.
// A WHILE body counts the WHILE loops it holds; a macro body ends at the
// first ENDM, a MACRO in it or not, as in gpasm.
void TReader::CollectBody(const std::string& text, const TLineHead& head) {
  const TDirectiveHandler close = collection.isWhile ? &TDirectives::Endw : &TDirectives::Endm;
  if (collection.isWhile && Is(head.directive, &TDirectives::While)) ++collection.depth;
  if (!Is(head.directive, close) || collection.depth-- > 0) {
    collection.bytes += text.size();
    if (collection.macro.body.size() >= kMaxBodyLines || collection.bytes > kMaxBodyBytes)
      shared.ReportFatalAt(
          collection.opened, gmIllegalNesting,
          Format("The body of this %s holds more than %zu lines or %zu bytes",
                 collection.isWhile ? "WHILE" : "MACRO", kMaxBodyLines, kMaxBodyBytes));
    collection.macro.body.push_back({text, shared.ctx.origin.where.line});
    shared.ListPlain(text);
    return;
  }
  collection.active = false;
  if (head.inColumnOne) shared.Report(gmDirectiveInColumn1, "Directive in column 1");
  if (!collection.isWhile) {
    if (collection.define && !shared.macros.Add(std::move(collection.macro)))
      shared.Report(gmRedefined, "The macro is defined already");
    shared.ListPlain(text);
    return;
  }
  StartWhile(text);
}

// A WHILE loop runs while its condition holds, its body read again each
// round.
void TReader::StartWhile(const std::string& text) {
  TFrame f;
  f.kind = TFrameKind::While;
  f.lines = std::move(collection.macro.body);
  f.file = collection.macro.file;
  f.condition = collection.condition;
  f.conditionalDepth = conditionals.Depth();
  f.from = shared.ctx.origin;
  f.from.where.line = collection.line;
  f.expansion = Expand(f.from, TExpansionLevel::kWhile, "");
  f.end = shared.ctx.origin;
  // The first round's condition is read at the ENDW, and its diagnostics
  // are the ENDW's: listed with it.
  bool runs = false;
  if (sources.Full())
    shared.Report(gmIllegalNesting, "Macros and WHILE loops nest too deep");
  else
    runs = WhileGoesOn(f);
  shared.ListPlain(text);
  if (runs) sources.PushExpansion(std::move(f));
}

void TReader::ExpandMacro(const TGpMacro& macro, const std::vector<std::string>& args) {
  BumpCounter(macroCalls);
  TFrame f;
  f.kind = TFrameKind::Macro;
  f.from = shared.ctx.origin;
  f.file = macro.file;
  f.conditionalDepth = conditionals.Depth();
  f.expansion = Expand(shared.ctx.origin, TExpansionLevel::kMacro, macro.name);
  TGpWordMap words;
  for (size_t i = 0; i < macro.params.size(); ++i) words.emplace_back(macro.params[i], args[i]);
  for (const std::string& local : LocalNames(macro.body))
    f.locals.emplace_back(local, local + "#L" + std::to_string(++localCounter));
  f.lines.reserve(macro.body.size());
  for (const TGpBodyLine& line : macro.body)
    f.lines.push_back({words.empty() ? line.text : SubstituteWords(line.text, words), line.line});
  sources.PushExpansion(std::move(f));
}

void TReader::DeclareLocals(const std::vector<std::string>& names) {
  TFrame* f = sources.InnermostMacro();
  if (f == nullptr) return;
  for (const std::string& name : names) {
    bool known = false;
    for (const auto& local : f->locals) known = known || local.first == name;
    if (!known) f->locals.emplace_back(name, name + "#L" + std::to_string(++localCounter));
  }
}

void TReader::ExitMacro() { conditionals.CloseDownTo(sources.ExitMacro()); }

void TReader::Include(const std::string& path) { sources.OpenFile(path, shared.ctx.origin); }

// Where a line's operation stands among its tokens: after a label, if any.
size_t TReader::OperationIndex(const std::vector<TGpToken>& tokens) const {
  if (shared.IsLabelAfterColumnOne(tokens)) return tokens[1].Is(TGpTok::Colon) ? 2 : 1;
  if (!tokens[0].Is(TGpTok::Name) || tokens[0].column != 0 || shared.IsOperation(tokens[0].text))
    return 0;
  return tokens[1].Is(TGpTok::Colon) ? 2 : 1;
}

// A statement of a false block is not assembled; the operands of an
// instruction, or of a word that is none, must still be expressions, as the
// syntax reads them.
void TReader::CheckSkippedLine(const std::string& text) {
  if (HasHashV(text)) return;  // its names are made only where it is assembled
  TGpDiags ignored;
  std::vector<TGpToken> tokens = TGpLexer::Scan(text, shared.radix, ignored);
  // Read after its #define names are replaced, as any line: the call of a
  // parameterised one is an expression there too.
  if (!shared.defines.Expand(tokens, 0, shared.radix, ignored)) return CheckSkippedCalls(text);
  if (tokens.size() > 1 && IsAssignment(tokens[1].kind) &&
      (shared.IsLabelAfterColumnOne(tokens) ||
       (tokens[0].Is(TGpTok::Name) && tokens[0].column == 0)))
    return;
  const size_t i = OperationIndex(tokens);
  if (!tokens[i].Is(TGpTok::Name)) return;
  const std::string& op = tokens[i].text;
  if (FindDirective(op) != nullptr || shared.macros.Find(op) != nullptr) return;
  std::vector<TGpExpr> operands;
  TGpDiags diags;
  TGpParser parser(tokens, i + 1);
  parser.AllowOffsets(shared.commandLine.extended);
  while (!parser.AtEnd()) {
    TGpExpr e = parser.Parse(diags);
    if (e.Empty()) break;
    if (parser.AtEnd() || !parser.Accept(TGpTok::Comma)) break;
  }
  if (!diags.empty() || !parser.AtEnd()) shared.Report(gmSyntaxError, "Syntax error");
}

// A skipped line whose #define calls cannot be put in: past its operation
// (whatever it is, but for a directive that reads its text, a #define say)
// that is a syntax error, as on a line assembled; a call at the
// operation's place is left alone, as gpasm leaves it.
void TReader::CheckSkippedCalls(const std::string& text) {
  TGpDiags ignored;
  std::vector<TGpToken> tokens = TGpLexer::Scan(text, shared.radix, ignored);
  const size_t i = OperationIndex(tokens);
  if (tokens[i].Is(TGpTok::End)) return;
  if (const TDirectiveRow* d = FindDirective(tokens[i].text); d != nullptr && d->Has(kReadsText))
    return;
  TGpDiags diags;
  if (shared.defines.Expand(tokens, i + 1, shared.radix, diags)) return;
  for (const TGpDiag& d : diags)
    if (d.number == gmMissingArgument || d.number == gmTooManyArguments ||
        d.number == gmSyntaxError)
      return shared.Report(gmSyntaxError, "Syntax error", d.column);
}

TReader::TLineHead TReader::HeadOf(const std::string& text) {
  TLineHead head;
  head.words = FirstWords(text);
  head.rest = head.words.rest;
  if (!head.words.label.empty()) {
    if (const TDirectiveRow* d = FindDirective(head.words.label)) {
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

bool TReader::CblockDirective(const std::string& text, const TLineHead& head) {
  if (head.directive == nullptr || head.directive->Has(kCblockLine)) return false;
  // A CBLOCK reads names: a directive's word alone is one, as in gpasm,
  // but for the words gpasm always takes as directives.
  const size_t rest = std::min(head.rest, text.size());
  const bool operands = TGpLexer::CommentStart(text) > rest &&
                        text.find_first_not_of(" \t\r", rest) < TGpLexer::CommentStart(text);
  if (operands || head.directive->Has(kEndsCblock)) {
    directives.EndCblockAt(head.inColumnOne ? head.words.label : head.words.operation, -1);
    shared.ListPlain(text);
  } else {
    directives.AssembleLine(text);
  }
  return true;
}

void TReader::RunOnText(const std::string& text, const TLineHead& head) {
  // A selection after such a line follows no skip instruction.
  shared.nextAfterSkip = false;
  const bool labelled = !head.words.label.empty() && !head.inColumnOne;
  directives.RunOnText(*head.directive, text, head.rest, labelled);
}

void TReader::ProcessLine(const std::string& text) {
  const TLineHead head = HeadOf(text);
  if (collection.active) return CollectBody(text, head);
  if (directives.InCblock() && CblockDirective(text, head)) return;
  // The conditionals are followed even inside a false block.
  if (head.directive != nullptr && head.directive->Has(kInFalseBlock)) return RunOnText(text, head);
  if (!conditionals.Active()) {
    CheckSkippedLine(text);
    shared.ListPlain(text);
    return;
  }
  // #define and #undefine read their operands as text; INCLUDE its file name.
  if (head.directive != nullptr && head.directive->Has(kReadsText)) return RunOnText(text, head);
  if (HasHashV(text)) return AssembleHashV(text);
  // A blank line or a comment has no token to scan (inside a CBLOCK the
  // block's reader lists it).
  if (head.words.label.empty() && head.words.operation.empty() &&
      (head.rest >= text.size() || text[head.rest] == ';') && !directives.InCblock())
    return shared.ListPlain(text);
  directives.AssembleLine(text);
}

// A line with #v(): the values put in, then assembled.
void TReader::AssembleHashV(const std::string& text) {
  std::string expanded = text;
  if (!PutHashVIn(expanded)) return shared.ListPlain(expanded);
  shared.ctx.origin.SetText(expanded);
  directives.AssembleLine(expanded);
}

bool TReader::PutHashVIn(std::string& text) {
  TGpDiags diags;
  TGpTextEvaluator evaluate = [this](std::string_view e, TGpDiags& d) -> std::optional<int32_t> {
    std::vector<TGpToken> tokens = TGpLexer::Scan(e, shared.radix, d);
    if (!shared.defines.Expand(tokens, 0, shared.radix, d)) return std::nullopt;
    TGpParser parser(tokens);
    TGpExpr expr = parser.Parse(d);
    if (expr.Empty()) return std::nullopt;
    if (!parser.AtEnd()) {
      d.push_back({gmSyntaxError, "Syntax error", parser.Current().column});
      return std::nullopt;
    }
    // A name without a value is 0 here, as gpasm takes it, saying so (in
    // words its 231 has, without the number).
    const TGpValue v = shared.Value(expr, shared.pc);
    if (v.status == TGpEvalStatus::Undefined) {
      shared.Report(gmUnassignedLocal, Format("Symbol not assigned a value: \"%s\" (#v() takes 0)",
                                              v.undefinedName.c_str()));
      return 0;
    }
    return shared.ValueNow(expr, 0);
  };
  if (ExpandHashV(text, evaluate, diags)) return true;
  shared.ReportAll(diags);
  return false;
}

}  // namespace asmlib::gpasm
