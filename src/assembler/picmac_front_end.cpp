/*
 * Drives picmac's syntax through both passes. In pass 1 each call reads one line and sends it one
 * of three ways: listed as refused, stored in an open repeat block, or scanned and passed by its
 * kind to the assembler, the directive tables or the macro processor. A closed repeat block is
 * replayed through the macro processor before the next line is read. In pass 2 deferred statements
 * are parsed again from their text and completed as directives or opcodes. The macro tables and
 * the open repeat block are state shared by these steps, so setup must finish before the first
 * line.
 */
#include "assembler/picmac_front_end.h"

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "data/mac_data.h"
#include "diag/errors.h"
#include "macros/macro_arguments.h"
#include "macros/macro_processor.h"
#include "macros/macro_tables.h"
#include "macros/parm_processor.h"
#include "macros/repeat_blocks.h"
#include "output/listing.h"
#include "parse/opcode_token.h"
#include "parse/text_parser.h"
#include "symbols/core_table.h"

namespace asmlib {

namespace {

// Where the statement's operation word (after a label) starts in its line;
// -1 when it cannot be found.
int16_t OperationColumn(const TStatement& source) {
  const std::string& line = source.Source();
  // A word in column 1 is a label; the operation is the word after it.
  const bool labelled = !line.empty() && IsNameChar(line[0]);
  // Both sides are put in upper case, so the search ignores case while the column found still
  // applies to the line as written.
  std::string word = ToUpper(labelled ? source.CurrentOpcode() : source.FirstSymbol());
  if (word.empty()) return -1;
  std::string upper = ToUpper(line);
  // Skips the label, which may be spelled like the operation: in "FOO FOO" the search starts at 3
  // and returns column 4, not 0.
  size_t from = labelled ? source.FirstSymbol().size() : 0;
  for (size_t at = upper.find(word, from); at != std::string::npos; at = upper.find(word, at + 1)) {
    // Only a whole word counts, not a match inside a longer name. The tests at == 0 and for the
    // end of the line come first, so no character outside the line is read.
    bool startsWord = at == 0 || !IsNameChar(line[at - 1]);
    bool endsWord = at + word.size() >= line.size() || !IsNameChar(line[at + word.size()]);
    if (startsWord && endsWord) return static_cast<int16_t>(at);
  }
  return -1;
}

}  // namespace

// `directives` binds to *mData and mData is built on `macros`, so the three must be constructed in
// that order. C++ follows the order of declaration in the class, not that of this list.
TPicmacFrontEnd::TPicmacFrontEnd(TRunContext& ctx)
    : ctx(ctx),
      macros(ctx),
      mData(std::make_unique<TMacData>(macros, *this)),
      directives(ctx, macros, *mData) {
  macros.mMDT = std::make_unique<TMacMDT>();
  // Takes a reference to the table made just above, so that one has to exist first.
  macros.mMNT = std::make_unique<TMacMNT>(*macros.mMDT);
  macros.mParmProc = std::make_unique<TMacroParmProcessor>(macros);
  macros.mParse = std::make_unique<TMacParser>();
  macros.mProc = std::make_unique<TMacroProcessor>(macros, *this);
}

TPicmacFrontEnd::~TPicmacFrontEnd() {
  // mData was built on `macros`, so it goes before the objects held there are deleted.
  mData.reset();
  macros.DeleteObjects();
}

// An empty result means success; otherwise it is the message to show.
std::string TPicmacFrontEnd::CompleteSetUp() {
  macros.mMacArgs = std::make_unique<TMacArguments>();
  return macros.mMacArgs->IsOk() == 0 ? "Internal macro processor fault." : "";
}

void TPicmacFrontEnd::AddCounts(TRunCounts& counts) const {
  // The counts are assigned, not summed, so earlier values in these three fields are lost. A table
  // that does not exist counts as 0.
  counts.macros = macros.mMNT ? macros.mMNT->Size() : 0;
  counts.macroLines = macros.mMDT ? macros.mMDT->Size() : 0;
  counts.macroCalls = macros.numberOfMacroCalls;
}

std::vector<std::string> TPicmacFrontEnd::ListedMacroNames() const {
  std::vector<std::string> names;
  for (int16_t i = 0; i < macros.mMNT->Size(); ++i) names.push_back(macros.mMNT->MacroName(i));
  return names;
}

std::string TPicmacFrontEnd::RefusedProcessor(const TProcessorInfo& processor) const {
  const TCoreDescription* core = FindCore(processor.mnemonics);
  // An empty result accepts the processor. One without a core description is accepted as well, and
  // only a core whose address unit is not 1 is refused.
  if (core == nullptr || core->addressUnit == 1) return {};
  return Format("The PIC%s is assembled in the gpasm syntax only (--syntax=gpasm)", processor.name);
}

bool TPicmacFrontEnd::AtEndOfInput() const { return macros.mProc->AtEndOfInput(); }

void TPicmacFrontEnd::AssembleNextStatement() {
  TMacroProcessor& proc = *macros.mProc;
  proc.ReadInput();
  // An error from reading the line comes first, so such a line is neither stored in a repeat block
  // nor assembled.
  if (ctx.errors.ErrorIsQueued() == 1)
    ListRefusedStatement(proc.Source());
  else if (macros.mReptMacro)
    CollectReptMacroSource(proc.Source());
  else
    ScanLineForPass1(proc.Source());
}

void TPicmacFrontEnd::ScanLineForPass1(TStatement& source) {
  TAssemble& assembler = *ctx.mAss;
  assembler.ResetStatement();
  // Set before anything is evaluated, so that '$' in an operand is the address at which the
  // statement starts.
  source.SetLocationCounter(assembler.PC());
  const std::string& text = source.Source();
  TListPage& page = *ctx.mPage;
  switch (source.KindOfSource()) {
    case kComment:
      page.PrintComment(text);
      break;
    case kLabel:
      assembler.ProcessLabel(source.CurrentLabel());
      assembler.Emitter().LabelRow(text, assembler.PC());
      break;
    case kMacroCall:
      MacroCallRule(source);
      break;
    case kLabeledMacroCall:
      // Done before the call is expanded, so the label is processed with the counter still at the
      // start of the expansion.
      assembler.ProcessLabel(source.CurrentLabel());
      MacroCallRule(source);
      break;
    case kSymboledMacroCall:
      ctx.errors.QueueError(CRITICAL, SyntaxError,
                            "Syntax error: macro calls cannot be preceded by a symbol (only labels "
                            "are allowed)");
      page.PrintPlainSource(text);
      break;
    case kDirective:
      // The second table is tried only when the first has no such directive, and the syntax error
      // needs both to fail. Errors found by a handler do not lead here, since Dispatch still
      // returns PASSED.
      if (directives.DoPass1DirectiveOptionalLabel(source) != PASSED &&
          directives.DoPass1DirectiveLabelNotAllowed(source) != PASSED) {
        ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error",
                              OperationColumn(source));
        page.PrintPlainSource(text);
      }
      break;
    case kLabeledDirective:
      assembler.ProcessLabel(source.CurrentLabel());
      // Only the optional-label table is tried, so a label before PAGE, for example, is a syntax
      // error, although the label itself has already been processed.
      if (directives.DoPass1DirectiveOptionalLabel(source) != PASSED) {
        ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error",
                              OperationColumn(source));
        page.PrintPlainSource(text);
      }
      break;
    case kSymboledDirective:
      if (directives.DoPass1DirectiveRequiringSymbol(source) != PASSED) {
        ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error-PS",
                              OperationColumn(source));
        page.PrintPlainSource(text);
      }
      break;
    case kOpcode:
      assembler.ProcessPass1Opcode(source);
      break;
    case kLabeledOpcode:
      assembler.ProcessLabel(source.CurrentLabel());
      assembler.ProcessPass1Opcode(source);
      break;
    case kSymboledOpcode:
      ctx.errors.QueueError(CRITICAL, SyntaxError, "Syntax error (first symbol must be a label)");
      page.PrintPlainSource(text);
      break;
    default:
      ctx.errors.QueueError(CRITICAL, NO_OPCODE_OR_DIRECTIVE, "Syntax error",
                            OperationColumn(source));
      page.PrintPlainSource(text);
      break;
  }
}

void TPicmacFrontEnd::ListRefusedStatement(TStatement& source) {
  TAssemble& assembler = *ctx.mAss;
  assembler.ResetStatement();
  // A refused line can still carry a label. It is processed when the line was recognised as a
  // label and one is available.
  if (source.KindOfSource() == kLabel && source.NoLabelAvailable() == 0)
    assembler.ProcessLabel(source.CurrentLabel());
  ctx.mPage->PrintMacroText('-', source.Source());
}

std::optional<int16_t> TPicmacFrontEnd::LabelAddress() const { return ctx.mAss->LabelAddress(); }

void TPicmacFrontEnd::MacroCallRule(TStatement& source) {
  // Once an error has been found, calls are only listed, marked '-', unless the option forces
  // expansion.
  if (ctx.errors.ErrorsFound() == 1 && ctx.mOptions->ForceMacroExpansion() != 1) {
    ctx.mPage->PrintMacroText('-', source.Source());
    return;
  }
  // A copy, so that the listing below does not depend on the statement after the macro processor
  // has begun the expansion.
  std::string text = source.Source();
  macros.mProc->PrepareForMacroExpansion(text);
  ctx.mPage->PrintMacroText(text, ctx.mAss->LabelAddress());
}

void TPicmacFrontEnd::CollectReptMacroSource(TStatement& srcTok) {
  ctx.mAss->SetStatus(stOk);
  TReptBase& block = *macros.mReptMacro;
  // A block collected from a macro body also ends at an EXITM of that body.
  bool blockEnd =
      (srcTok.KindOfSource() == kDirective && srcTok.OpcodeKey() == dENDM) || block.ClosedAtExit();
  if (!blockEnd) {
    // A line that the block does not take is still listed, marked '-' instead of '+'.
    bool stored = block.Add(srcTok.Source(), ctx.origin.where);
    ctx.mPage->PrintMacroText(stored ? '+' : '-', srcTok.Source());
    return;
  }
  ctx.mPage->PrintMacroText('+', srcTok.Source());
  TMacroProcessor& proc = *macros.mProc;
  block.StartReplay();
  // A refused block runs zero times but is still removed below. REPT 2 over lines A and B replays
  // A, B, A, B: the inner loop goes through the lines, the outer one through the repetitions.
  const int16_t repetitions = block.Refused() ? 0 : block.Repetitions();
  for (int16_t r = 0; r < repetitions; ++r) {
    for (int16_t n = 0; n < block.ItemCount(); ++n) {
      bool substituted = block.PerformSubstitution(r, n);
      // Comes before the check, so the origin is also noted for a line whose substitution failed
      // and which is only listed.
      block.NoteReplayOrigin(n);
      if (!substituted) {
        ctx.mPage->PrintMacroText('-', block.LocalToken().Source());
        continue;
      }
      // A macro call among the lines expands completely before the next line.
      proc.ReplayStatement(block.LocalToken());
    }
  }
  // Only now may the block go, since `block` refers to it throughout the replay. With it gone, the
  // next line read is assembled again instead of collected.
  macros.mReptMacro.reset();
}

void TPicmacFrontEnd::CompleteStatement(const TPassRecord& record) {
  const std::string& text = record.text;
  const TPatchData& patch = record.patch;
  // Parsed here only to tell DATA from an opcode. ProcessPass2Opcode relies on that parse, since
  // it looks at the kind of source at once.
  TOpcodeToken statement(&ctx, text, macros.mMNT.get());
  statement.ParseToOpcodeInPass2();
  bool isData =
      (statement.KindOfSource() == kDirective || statement.KindOfSource() == kLabeledDirective) &&
      statement.OpcodeKey() == dDATA;
  // The source is set again because ProcessPass2Directive does its own parse to the opcode and
  // needs the statement from its start.
  if (isData) {
    // A DATA statement that referred forward completes as a directive.
    statement.SetSource(text);
    directives.ProcessPass2Directive(statement, patch);
    return;
  }
  ctx.mAss->ProcessPass2Opcode(statement, patch);
}

void TPicmacFrontEnd::RunPass2Statement(const std::string& text, const TPatchData& patch) {
  // Handed over unparsed, since ProcessPass2Directive does the parsing.
  TOpcodeToken statement(&ctx, text, macros.mMNT.get());
  directives.ProcessPass2Directive(statement, patch);
}

}  // namespace asmlib
