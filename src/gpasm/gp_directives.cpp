// The directives: one case each in Directive, one function each below.
#include <climits>

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/expansions.h"
#include "gpasm/gpasm_front_end.h"
#include "gpasm/numbers.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// Words RES and FILL write at most, and the most a program has.
constexpr int32_t kMaxWords = 0x10000;

std::string Upper(std::string text) { return ToUpper(std::move(text)); }

// The operand words of ERRORLEVEL and LIST: each a run of tokens up to a
// comma, spelled as written.
std::vector<std::string> OptionWords(const std::vector<TGpToken>& tokens, size_t from) {
  // The list starts with one empty word, so that `back` has something to append to. Each comma
  // opens another: P=X,R=DEC gives two words, and a trailing comma leaves an empty last one.
  std::vector<std::string> words(1);
  for (size_t i = from; !tokens[i].Is(TGpTok::End); ++i) {
    if (tokens[i].Is(TGpTok::Comma)) {
      words.emplace_back();
      continue;
    }
    const TGpToken& t = tokens[i];
    // The lexer's text of a string has no quotes, so they are put back to keep it distinct from a
    // bare word.
    if (t.Is(TGpTok::String))
      words.back() += "\"" + t.text + "\"";
    else if (t.Is(TGpTok::Name) || t.Is(TGpTok::Number) || t.Is(TGpTok::Bad))
      words.back() += t.text;
    else
      words.back() += Spelling(t.kind);
  }
  // A single empty word means there were no tokens at all, which callers see as an empty list.
  if (words.size() == 1 && words[0].empty()) words.clear();
  return words;
}

}  // namespace

// Runs one directive that has been classified already. The label is dealt with first, then the
// switch hands over to the directive's function or finishes a short case here. Each path is also
// responsible for listing the source line, so a new case must list it too.
void TGpasmFrontEnd::Directive(TGpDirective d, const std::string& text,
                               std::vector<TGpToken>& tokens, const TClassified& c) {
  const size_t from = c.operands;
  // An address label takes `pc` before the directive can move it. Uses that reach the default are
  // left alone here; the functions that receive `c` deal with the name themselves, as DirectiveOrg
  // does after setting its origin.
  switch (LabelUseOf(d)) {
    case TGpLabelUse::Refused:
      if (!c.label.empty()) Report(gmIllegalLabel, "A label is not allowed here", c.labelColumn);
      break;
    case TGpLabelUse::Address:
      DefineLabel(c, pc);
      break;
    case TGpLabelUse::Zero:
      DefineLabel(c, 0);
      break;
    default:
      break;
  }
  using D = TGpDirective;
  switch (d) {
    case D::Equ:
      return DirectiveEqu(text, tokens, c);
    case D::Set:
      return DirectiveSet(text, tokens, c);
    case D::Variable:
    case D::Constant:
      return DirectiveVariables(d == D::Constant, text, tokens, from);
    case D::Cblock:
      return DirectiveCblock(text, tokens, from);
    case D::Endc:
      // The ENDC of a CBLOCK that an error ended before it is no second error.
      if (!cblockCutShort) Report(gmSyntaxError, "ENDC without CBLOCK");
      // Cleared in either case, so only one ENDC is forgiven for each CBLOCK that was cut short.
      cblockCutShort = false;
      return ListPlain(text);
    case D::Org:
      return DirectiveOrg(text, tokens, c);
    case D::Res:
      return DirectiveRes(text, tokens, from);
    case D::Dw:
    case D::Db:
    case D::Da:
    case D::Dt:
    case D::Data:
    case D::De:
    case D::Fill:
    case D::Banksel:
    case D::Pagesel:
    case D::Pageselw:
    case D::Bankisel:
      return WordsOf(Upper(tokens[c.op].text), d, text, tokens, from);
    case D::Config:
      return DirectiveConfig(text, tokens, from);
    case D::ConfigSettings:
      return DirectiveConfigSettings(text, tokens, from);
    case D::Idlocs:
      return DirectiveIdlocs(text, tokens, from);
    case D::Maxram:
      return DirectiveMaxram(text, tokens, c);
    case D::Badram:
      return DirectiveBadram(text, tokens, from);
    case D::Maxrom:
      // The expression is evaluated for the errors it may bring; its value is not used.
      ValueNow(tokens, from);
      return ListPlain(text);
    case D::Badrom:
      Report(gmUnsupportedBadrom, "__BADROM is not supported; it is ignored");
      return ListPlain(text);
    case D::Errorlevel:
      return DirectiveErrorlevel(text, tokens, from);
    case D::List:
      return DirectiveList(text, tokens, from);
    case D::Processor:
      return DirectiveProcessor(text, tokens, from);
    case D::Radix:
      return DirectiveRadix(text, tokens, from);
    case D::Messg:
    case D::Error:
      return DirectiveMessage(d == D::Error, text, tokens, from);
    case D::Title:
    case D::Subtitle:
      return DirectiveTitle(d == D::Subtitle, text, tokens, from);
    case D::Page:
    case D::Expand:
    case D::Noexpand:
      if (!tokens[from].Is(TGpTok::End)) Report(gmTooManyArguments, "Too many arguments");
      return ListPlain(text);
    case D::Space:
      return DirectiveSpace(text, tokens, from);
    case D::Nolist:
      // The line is listed before the listing goes off. DirectiveList keeps the opposite order,
      // switching on first, so both directives can show in the listing.
      ListPlain(text);
      return ctx.mPage->SetListingOn(false);
    case D::Macro:
      return DirectiveMacro(text, c);
    case D::Endm:
      Report(gmUnmatchedEndm, "ENDM without MACRO");
      return ListPlain(text);
    case D::Exitm:
      return DirectiveExitm(text);
    case D::Local:
      // Inside a macro nothing is left to do: CallMacro has collected the local names from the
      // body and renamed them before its lines run.
      if (!InMacro()) Report(gmUnknownOpcode, "LOCAL outside a macro");
      return ListPlain(text);
    case D::While:
      return DirectiveWhile(text, tokens, from);
    case D::Endw:
      Report(gmIllegalCondition, "ENDW without WHILE");
      return ListPlain(text);
    case D::End:
      return DirectiveEnd(text);
    case D::Relocatable:
      Report(0, Format("%s is relocatable code, which picmac does not assemble: it assembles "
                       "absolute programs",
                       Upper(tokens[c.op].text).c_str()));
      return ListPlain(text);
    case D::DebugInfo:
      Report(0, Format("%s is debugging information of object modules, which picmac does not "
                       "assemble",
                       tokens[c.op].text.c_str()));
      return ListPlain(text);
    case D::Pic18Only:
      Report(0, Format("%s is a directive of the PIC18 core", Upper(tokens[c.op].text).c_str()));
      return ListPlain(text);
    default:
      // The conditionals, #define, #undefine and INCLUDE were read as text.
      Report(gmSyntaxError, "Syntax error");
      return ListPlain(text);
  }
}

// A statement whose words are its work: data, FILL, selection.
void TGpasmFrontEnd::WordsOf(const std::string& op, TGpDirective d, const std::string& text,
                             std::vector<TGpToken>& tokens, size_t from) {
  // The width of a word and the instruction set both come from the processor, so nothing can be
  // laid out without one.
  if (!processor.Known()) {
    Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return ListPlain(text);
  }
  std::vector<TWord> words;
  std::string record;
  // On failure the words gathered so far are dropped with the local vector, and only the source
  // line is listed.
  if (!StatementWords(op, d, tokens, from, words, record)) return ListPlain(text);
  EmitWords(text, record, words);
}

// SPACE [lines]: an expression, whose value must be known here.
void TGpasmFrontEnd::DirectiveSpace(const std::string& text, std::vector<TGpToken>& tokens,
                                    size_t from) {
  std::vector<TGpExpr> operands;
  // SPACE without an operand is accepted. An operand is only checked for form and value; no blank
  // lines are written here.
  if (!tokens[from].Is(TGpTok::End) && ParseOperands(tokens, from, operands, 1)) {
    if (operands.size() > 1)
      Report(gmTooManyArguments, "Too many arguments");
    else if (operands[0].IsString())
      Report(gmIllegalArgument,
             Format("Illegal argument: \"%s\"", operands[0].Root().text.c_str()));
    else
      ValueNow(operands[0], operands[0].Root().column);
  }
  ListPlain(text);
}

// name EQU expr: a constant, whose value must be known here.  (A value that
// names what is defined further down changes between the passes of gpasm,
// which refuses it.)  A constant that fails is 0, as it is in gpasm.
void TGpasmFrontEnd::DirectiveEqu(const std::string& text, std::vector<TGpToken>& tokens,
                                  const TClassified& c) {
  std::optional<int32_t> v;
  // A lone string is refused, although Evaluate would take one character as its value. The second
  // token exists whenever the first is a string, as the list ends in an End token.
  if (tokens[c.operands].Is(TGpTok::String) && tokens[c.operands + 1].Is(TGpTok::End))
    Report(gmIllegalArgument, Format("Illegal argument: \"%s\"", tokens[c.operands].text.c_str()));
  else
    v = ValueNow(tokens, c.operands);
  // The name is defined even after an error, so that one bad EQU does not also make each later use
  // of the name undefined.
  if (!c.label.empty()) DefineSymbol(c.label, v.value_or(0), true, 0, symConstant);
  ListValue(text, v.value_or(0));
}

// name SET expr: a variable, given a value that must be known here.
void TGpasmFrontEnd::DirectiveSet(const std::string& text, std::vector<TGpToken>& tokens,
                                  const TClassified& c) {
  // Without a name the value is not even read, as gpasm has it.
  if (c.label.empty()) return ListPlain(text);
  std::optional<int32_t> v = ValueNow(tokens, c.operands);
  // The third argument is false here and true in DirectiveEqu: it tells a constant from a name
  // that may be given another value. A failed expression sets the variable to 0.
  DefineSymbol(c.label, v.value_or(0), false, 0, symVariable);
  ListValue(text, v.value_or(0));
}

// VARIABLE n1 [= expr], ...   CONSTANT n1 = expr, ...
void TGpasmFrontEnd::DirectiveVariables(bool constants, const std::string& text,
                                        std::vector<TGpToken>& tokens, size_t from) {
  std::vector<TGpExpr> operands;
  if (!ParseOperands(tokens, from, operands)) return ListPlain(text);
  int32_t shown = 0;  // and no names at all declare nothing
  for (const TGpExpr& e : operands) {
    const TGpNode& root = e.Root();
    // A bare name is enough for VARIABLE and starts at 0. For CONSTANT it falls through to the
    // syntax error below.
    if (root.kind == TGpNodeKind::Name && !constants) {
      DefineSymbol(root.text, 0, false, root.column, symVariable);
      continue;
    }
    // The kind is tested before the left child is looked at, since a leaf has -1 there. As = is
    // the loosest operator, the right child is the whole value. A = B = 1 groups as (A = B) = 1,
    // whose left child is no name, and is refused.
    if (root.kind != TGpNodeKind::Binary || root.op != TGpTok::Assign ||
        e.At(root.left).kind != TGpNodeKind::Name) {
      Report(gmSyntaxError, "Syntax error: NAME = VALUE expected", root.column);
      continue;
    }
    std::optional<int32_t> v = ValueNow(e.Subtree(root.right), root.column);
    // A failed value leaves this name undefined, unlike in DirectiveEqu, and the remaining
    // operands are still read.
    if (!v) continue;
    // The listing has room for one value, and the first operand's is shown: 0 if that was a bare
    // name or failed.
    if (&e == &operands.front()) shown = *v;
    DefineSymbol(e.At(root.left).text, *v, constants, root.column,
                 constants ? symConstant : symVariable);
  }
  ListValue(text, shown);
}

// name = expr, name += expr, ..., name ++, name --: a variable.
void TGpasmFrontEnd::Assignment(const std::string& text, std::vector<TGpToken>& tokens,
                                const TClassified& c) {
  const TGpTok op = tokens[1].kind;
  // The operand of ++ and --, which have none of their own: they are worked out as old + 1 and old
  // - 1.
  int32_t value = 1;
  if (op != TGpTok::Incr && op != TGpTok::Decr) {
    std::optional<int32_t> v = ValueNow(tokens, 2);
    if (!v) return ListValue(text, 0);
    value = *v;
  } else if (!tokens[2].Is(TGpTok::End)) {
    Report(gmSyntaxError, "Syntax error", tokens[2].column);
    return ListValue(text, 0);
  }
  if (op != TGpTok::Assign) {
    // The combined forms need an earlier value; plain = does not and so can create the variable.
    std::optional<int32_t> old = Lookup(c.label);
    if (!old) {
      Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", c.label.c_str()), 0);
      return ListValue(text, 0);
    }
    static const std::pair<TGpTok, TGpTok> kBinary[] = {
        {TGpTok::AddAssign, TGpTok::Plus},    {TGpTok::SubAssign, TGpTok::Minus},
        {TGpTok::MulAssign, TGpTok::Star},    {TGpTok::DivAssign, TGpTok::Slash},
        {TGpTok::ModAssign, TGpTok::Percent}, {TGpTok::ShlAssign, TGpTok::Shl},
        {TGpTok::ShrAssign, TGpTok::Shr},     {TGpTok::AndAssign, TGpTok::Amp},
        {TGpTok::OrAssign, TGpTok::Pipe},     {TGpTok::XorAssign, TGpTok::Caret},
        {TGpTok::Incr, TGpTok::Plus},         {TGpTok::Decr, TGpTok::Minus},
    };
    TGpTok binary = TGpTok::Plus;
    for (const auto& [assign, b] : kBinary)
      if (assign == op) binary = b;
    bool ok = true;
    // The old value is the left operand, which matters for - / % and the shifts: with X at 5, X -=
    // 2 calls ApplyBinary with Minus, 5 and 2, and gives 3.
    value = ApplyBinary(binary, *old, value, ok);
    // Returning here, before DefineSymbol, leaves the variable at its old value.
    if (!ok) {
      Report(gmDivideByZero, "Divide by zero");
      return ListValue(text, 0);
    }
  }
  DefineSymbol(c.label, value, false, 0, symVariable);
  ListValue(text, value);
}

// CBLOCK [expr] ... ENDC: the names of the lines between take consecutive
// addresses; name:n takes n.
void TGpasmFrontEnd::DirectiveCblock(const std::string& text, std::vector<TGpToken>& tokens,
                                     size_t from) {
  // Without an expression the block goes on where the last one stopped. If CBLOCK 0x20 held a and
  // b:2, the next bare CBLOCK starts at 0x23. A start that cannot be evaluated also leaves the
  // counter where it was.
  if (!tokens[from].Is(TGpTok::End)) {
    std::optional<int32_t> start = ValueNow(tokens, from);
    if (start) cblockNext = *start;
  } else if (!cblockSeen) {
    Report(gmCblockFromZero, "CBLOCK constants start at 0");
  }
  // Set even when a start was given, so the message about starting at 0 can come only before any
  // CBLOCK has been read.
  cblockSeen = true;
  inCblock = true;
  cblockCutShort = false;
  // Kept for EndCblockAt, whose message names the line of the open block.
  cblockLine = ctx.origin.where.line;
  ListPlain(text);
}

// A directive or an instruction inside a CBLOCK, where gpasm reads names
// only: most likely its ENDC is missing.  The CBLOCK ends here, so that the
// lines after are read as what they are.
void TGpasmFrontEnd::EndCblockAt(std::string_view what, int column) {
  // The precision argument bounds the text, because a string_view need not end in a zero byte.
  Report(gmSyntaxError,
         Format("ENDC expected before %.*s: the CBLOCK of line %d is open",
                static_cast<int>(what.size()), what.data(), cblockLine),
         column);
  inCblock = false;
  // Lets the ENDC that may still follow pass without a second error; Directive and the next CBLOCK
  // clear it.
  cblockCutShort = true;
}

// Defines the names of one line inside a CBLOCK, moving `cblockNext` past each. From 0x20, the
// line "a, b:2, c" gives a = 0x20, b = 0x21 and c = 0x23, leaves the counter at 0x24 and lists
// 0x20. An error stops the line, but names defined before it stay and the counter keeps its
// advance.
void TGpasmFrontEnd::CblockLine(const std::string& text, std::vector<TGpToken>& tokens) {
  size_t i = 0;
  bool first = true;
  int32_t shown = cblockNext;
  while (!tokens[i].Is(TGpTok::End)) {
    if (!tokens[i].Is(TGpTok::Name)) {
      Report(gmSyntaxError, "Syntax error", tokens[i].column);
      return ListPlain(text);
    }
    const TGpToken& name = tokens[i++];
    // Only a message: the name is defined all the same. The processor must be known, since the
    // pseudo-instructions are looked up by core.
    if (name.column == 0 && processor.Known() &&
        (IsInstructionWord(name.text) ||
         TGpExpansions::Builtin().FindPseudoOp(name.text, processor.Core()) != nullptr))
      Report(gmOpcodeInColumn1, "Instruction in column 1", name.column);
    int32_t size = 1;
    if (tokens[i].Is(TGpTok::Colon)) {
      TGpParser parser(tokens, i + 1);
      TGpDiags diags;
      TGpExpr e = parser.Parse(diags);
      ReportAll(diags);
      if (e.Empty()) return ListPlain(text);
      // The size is evaluated before the name is defined, so a bad size leaves both the name and
      // the counter untouched.
      std::optional<int32_t> n = ValueNow(e, tokens[i + 1].column);
      if (!n) return ListPlain(text);
      size = *n;
      // Continues at the token where the parser stopped, which the checks below expect to be a
      // comma or the end.
      i = parser.Position();
    }
    if (first) shown = cblockNext;
    first = false;
    DefineSymbol(name.text, cblockNext, true, name.column, symRegister);
    // A size of 0 puts the next name on the same address, which gives one register two names.
    cblockNext += size;
    if (tokens[i].Is(TGpTok::Comma)) {
      // A comma may also end the line: the loop then meets the End token and stops normally.
      ++i;
    } else if (tokens[i].Is(TGpTok::End)) {
      // the last name of the line (an operation's word alone is a name too)
    } else if (IsOperation(name.text)) {
      // The word itself is an operation with something after it, as in "movlw 5".
      EndCblockAt(name.text, name.column);
      return ListPlain(text);
    } else if (tokens[i].Is(TGpTok::Name) && IsOperation(tokens[i].text)) {
      // Here the operation is the second word, as in "loop movlw 5", so the message points at that
      // word instead.
      EndCblockAt(tokens[i].text, tokens[i].column);
      return ListPlain(text);
    } else {
      Report(gmSyntaxError, "Syntax error", tokens[i].column);
      return ListPlain(text);
    }
  }
  // No name was read, so there is no address to show.
  if (first) return ListPlain(text);
  ListValue(text, shown);
}

// ORG expr: the location counter; a label names the new address.
void TGpasmFrontEnd::DirectiveOrg(const std::string& text, std::vector<TGpToken>& tokens,
                                  const TClassified& c) {
  std::optional<int32_t> address = ValueNow(tokens, c.operands);
  if (address && processor.InDataEepromPastStart(*address)) {
    const int32_t start = processor.Info().eepromAddress;
    // The distance from the start of the EEPROM, in cells here and in bytes for gpasm. With a
    // start of 0x2100, ORG 0x2104 has offset 4, which gpasm would place in cell 2; an odd offset
    // falls in the middle of a cell.
    const int32_t offset = *address - start;
    const std::string gpasmCell =
        offset % 2 == 0 ? Format("cell %d", static_cast<int>(offset / 2)) : "half a cell";
    Report(0, Format("ORG 0x%X in the data EEPROM: gpasm counts bytes there and would place %s, "
                     "not cell %d; ORG 0x%X and DE instead",
                     static_cast<unsigned>(*address), gpasmCell.c_str(), static_cast<int>(offset),
                     static_cast<unsigned>(start)));
    // Dropping the address keeps the location counter where it was, and the label below then names
    // that place.
    address.reset();
  }
  if (address) SetOrigin(*address);
  // Must follow SetOrigin, or the label would name the address before the ORG.
  DefineLabel(c, pc);
  ListAddress(text);
}

// RES n: n words, written with the value of erased memory.
void TGpasmFrontEnd::DirectiveRes(const std::string& text, std::vector<TGpToken>& tokens,
                                  size_t from) {
  if (!processor.Known()) {
    Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return ListPlain(text);
  }
  std::optional<int32_t> count = ValueNow(tokens, from);
  if (!count) return ListPlain(text);
  // A negative count reserves nothing, as gpasm has it.
  if (*count < 0) return ListAddress(text);
  // Checked before the vector is made, so a huge count cannot ask for that much memory.
  if (*count > kMaxWords) {
    Report(gmIllegalArgument, Format("RES of %d words", static_cast<int>(*count)));
    return ListPlain(text);
  }
  std::vector<TWord> words(static_cast<size_t>(*count));
  // All bits of the core's width set: 0x3FFF for 14 bits.
  const uint16_t blank = static_cast<uint16_t>((1u << processor.Info().wordBits) - 1);
  for (size_t i = 0; i < words.size(); ++i) {
    // Addresses are counted from `pc`, which this loop leaves alone; the words go to EmitWords as
    // one block.
    words[i].address = pc + static_cast<int32_t>(i);
    words[i].word = blank;
  }
  EmitWords(text, "", words);
}

// __CONFIG [address,] expr and __FUSES: the configuration word.
void TGpasmFrontEnd::DirectiveConfig(const std::string& text, std::vector<TGpToken>& tokens,
                                     size_t from) {
  std::vector<TGpExpr> operands;
  if (!ParseOperands(tokens, from, operands, 2)) return ListPlain(text);
  if (operands.empty() || operands.size() > 2) {
    Report(operands.empty() ? gmMissingArgument : gmTooManyArguments,
           operands.empty() ? "Missing argument(s)" : "Too many arguments");
    return ListPlain(text);
  }
  // The processor's own address serves when none is given. The 0 without a processor never becomes
  // a configuration address, because WriteConfigWord refuses that case.
  int32_t address = processor.Known() ? processor.Info().configAddress : 0;
  if (operands.size() == 2) {
    std::optional<int32_t> a = ValueNow(operands[0], tokens[from].column);
    if (!a) return ListPlain(text);
    address = *a;
  }
  // The value is the last operand in both forms, with or without an address before it.
  std::optional<int32_t> v = ValueNow(operands.back(), tokens[from].column);
  if (!v) return ListPlain(text);
  // The word takes its address here: a second __CONFIG, or code there
  // before or after, overwrites it.
  if (written[static_cast<uint32_t>(address) & 0xFFFF])
    Report(gmOverwrite,
           Format("Overwriting the word at 0x%X", static_cast<unsigned>(address & 0xFFFF)));
  WriteConfigWord(text, address, static_cast<uint32_t>(*v));
}

// CONFIG NAME=VALUE, ...: each setting's header name _NAME_VALUE applied to
// the word, which starts with every bit set.
void TGpasmFrontEnd::DirectiveConfigSettings(const std::string& text, std::vector<TGpToken>& tokens,
                                             size_t from) {
  std::vector<TGpExpr> operands;
  if (!ParseOperands(tokens, from, operands)) return ListPlain(text);
  if (operands.empty()) {
    Report(gmMissingArgument, "Missing argument(s)");
    return ListPlain(text);
  }
  const uint32_t all = processor.Known() ? (1u << processor.Info().wordBits) - 1 : 0xFFFF;
  // Starts from the word that earlier lines left, if there is one, so settings spread over several
  // CONFIG lines add up.
  uint32_t word = configWord ? *configWord : all;
  for (const TGpExpr& e : operands) {
    const TGpNode& root = e.Root();
    if (root.kind != TGpNodeKind::Binary || root.op != TGpTok::Assign ||
        e.At(root.left).kind != TGpNodeKind::Name) {
      Report(gmSyntaxError, "Syntax error: NAME=VALUE expected", root.column);
      return ListPlain(text);
    }
    const TGpNode& value = e.At(root.right);
    // The setting is used as spelled, not evaluated: WDT=OFF looks up _WDT_OFF, even if OFF is
    // also a symbol. A number contributes its text, and other expressions leave this part empty.
    std::string setting = value.kind == TGpNodeKind::Name     ? value.text
                          : value.kind == TGpNodeKind::Number ? DecimalText(value.value)
                                                              : std::string();
    std::string name(1, '_');
    name += Upper(e.At(root.left).text);
    name += '_';
    name += Upper(setting);
    std::optional<int32_t> bits = Lookup(name);
    if (!bits) {
      Report(gmUnknownOpcode,
             Format("%s=%s is not a setting of this processor's configuration word (its header "
                    "names them as %s)",
                    e.At(root.left).text.c_str(), setting.c_str(), name.c_str()),
             root.column);
      // The settings applied so far exist only in the local `word`, so one unknown name leaves the
      // stored configuration unchanged.
      return ListPlain(text);
    }
    // Each header value has zeros at the bits its setting clears, so AND combines them in any
    // order: 0x3FFF & 0x3FFB & 0x3FF7 = 0x3FF3.
    word &= static_cast<uint32_t>(*bits);
  }
  WriteConfigWord(text, processor.Known() ? processor.Info().configAddress : 0, word);
}

// The configuration word goes to the object file at the END, once.
void TGpasmFrontEnd::WriteConfigWord(const std::string& text, int32_t address, uint32_t value) {
  if (!processor.Known()) {
    Report(gmProcessorUndefined, "No processor is selected (LIST P= or PROCESSOR)");
    return ListPlain(text);
  }
  const uint32_t mask = (1u << processor.Info().wordBits) - 1;
  // Marks the address as taken, so that a later __CONFIG for it is reported as overwriting.
  written[static_cast<uint32_t>(address) & 0xFFFF] = true;
  configAddress = address;
  // Only the last word and address are kept. A later call replaces both, and DirectiveEnd writes
  // what stands then.
  configWord = value & mask;
  ctx.mPage->PrintInstruction(Listed(text), static_cast<int16_t>(address),
                              static_cast<uint16_t>(*configWord), stOk);
}

// __IDLOCS expr: the four ID words, from the four hex digits of the value.
void TGpasmFrontEnd::DirectiveIdlocs(const std::string& text, std::vector<TGpToken>& tokens,
                                     size_t from) {
  std::optional<int32_t> v = ValueNow(tokens, from);
  if (!v) return ListPlain(text);
  // An ID address of 0 stands for a processor without these words.
  if (!processor.Known() || processor.Info().idAddress == 0) {
    Report(gmIllegalArgument, "This processor has no ID locations");
    return ListPlain(text);
  }
  const uint32_t value = static_cast<uint32_t>(*v);
  if (value > 0xFFFF)
    Report(gmIdlocsTruncated,
           Format("ID locations value too large; its last four hex digits are "
                  "used: 0x%X => 0x%04X",
                  static_cast<unsigned>(value), static_cast<unsigned>(value & 0xFFFF)));
  // The ID words lie outside the program's sequence, so the location counter is saved here and set
  // back after they are emitted. Without that, the code that follows would land behind them.
  const int32_t back = pc;
  SetOrigin(processor.Info().idAddress);
  std::vector<TWord> words(4);
  for (int i = 0; i < 4; ++i) {
    words[static_cast<size_t>(i)].program = false;
    words[static_cast<size_t>(i)].address = pc + i;
    // The highest digit goes first, with shifts of 12, 8, 4 and 0: 0x1234 gives the words 1, 2, 3
    // and 4. Digits above the fourth drop out, so 0x12345 gives 2, 3, 4 and 5.
    words[static_cast<size_t>(i)].word =
        static_cast<uint16_t>((static_cast<uint32_t>(*v) >> (12 - 4 * i)) & 0xF);
  }
  EmitWords(text, "", words);
  SetOrigin(back);
}

// __MAXRAM expr: the last RAM address; a label names it.
void TGpasmFrontEnd::DirectiveMaxram(const std::string& text, std::vector<TGpToken>& tokens,
                                     const TClassified& c) {
  std::optional<int32_t> v = ValueNow(tokens, c.operands);
  if (!v) return ListPlain(text);
  // The limit is held both in the context and in the processor, and the two must be changed
  // together. The context is copied, altered and handed back whole.
  TContext next = Context();
  next.maxRam = *v;
  ChangeContext(next);
  processor.SetMaxRam(*v);
  DefineLabel(c, *v);
  ListValue(text, *v);
}

// __BADRAM a[-b], ...: registers that are not there.
void TGpasmFrontEnd::DirectiveBadram(const std::string& text, std::vector<TGpToken>& tokens,
                                     size_t from) {
  std::vector<TGpExpr> operands;
  if (!ParseOperands(tokens, from, operands)) return ListPlain(text);
  TContext next = Context();
  for (const TGpExpr& e : operands) {
    const TGpNode& root = e.Root();
    std::optional<int32_t> first, last;
    // The two sides of a top-level minus are the ends of a range and are not subtracted. Grouping
    // is from the left, so 0x30-0x10-0x25 means 0x20 to 0x25. A leading minus is a Unary node and
    // does not come here.
    if (root.kind == TGpNodeKind::Binary && root.op == TGpTok::Minus) {
      first = ValueNow(e.Subtree(root.left), root.column);
      last = ValueNow(e.Subtree(root.right), root.column);
    } else {
      // A single address is a range of one.
      first = last = ValueNow(e, root.column);
    }
    if (!first || !last) continue;
    // gpasm's map of bad RAM holds 0x1000 addresses.
    if (static_cast<uint32_t>(*first) >= 0x1000 || static_cast<uint32_t>(*last) >= 0x1000) {
      // The unsigned comparison above also catches negative addresses: -1 reads as 0xFFFFFFFF.
      Report(gmInvalidRam, Format("Invalid RAM location: 0x%X-0x%X is beyond the RAM map "
                                  "(0x1000)",
                                  static_cast<unsigned>(*first), static_cast<unsigned>(*last)));
      continue;
    }
    if (*first > *last) {
      Report(gmInvalidRam, Format("Invalid RAM location: the range starts at 0x%X, above its end "
                                  "0x%X",
                                  static_cast<unsigned>(*first), static_cast<unsigned>(*last)));
      continue;
    }
    // A good range is recorded in the new context and in the processor alike. Bad operands have
    // been skipped by now, so one mistake does not lose the others.
    next.badRam.emplace_back(*first, *last);
    processor.AddBadRam(*first, *last);
  }
  // Once, after the loop, so that the whole list makes a single change of context.
  ChangeContext(next);
  ListPlain(text);
}

// ERRORLEVEL 0|1|2|-n|+n, ...
void TGpasmFrontEnd::DirectiveErrorlevel(const std::string& text, std::vector<TGpToken>& tokens,
                                         size_t from) {
  if (tokens[from].Is(TGpTok::End)) {
    Report(gmSyntaxError, "Syntax error");
    return ListPlain(text);
  }
  // The words are applied in order to a copy. A refused word is reported, the others still count,
  // and the result takes effect in one step.
  TContext next = Context();
  for (const std::string& w : OptionWords(tokens, from))
    if (!next.filter.Apply(w)) Report(gmIllegalArgument, Format("Illegal argument: %s", w.c_str()));
  ChangeContext(next);
  ListPlain(text);
}

// LIST option, ...: P= the processor, R= the radix, W= the message level;
// the listing's options are taken and change nothing.
void TGpasmFrontEnd::DirectiveList(const std::string& text, std::vector<TGpToken>& tokens,
                                   size_t from) {
  // Comes before anything else, so a plain LIST undoes NOLIST, and so does one with a wrong
  // option.
  ctx.mPage->SetListingOn(true);
  for (const std::string& w : OptionWords(tokens, from)) {
    size_t equals = w.find('=');
    // Without an equals sign `find` gives npos, and the whole word becomes the key with an empty
    // value. For "r=dec" the key is R and the value dec; only the key is put in capitals.
    const std::string key = Upper(w.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : w.substr(equals + 1);
    if (key == "P") {
      SelectProcessor(value, -1);
    } else if (key == "R") {
      radix = RadixOrHex(value);
    } else if (key == "W") {
      // The context is read afresh for each W=, so it includes what earlier options of the same
      // line have changed.
      TContext next = Context();
      if (!next.filter.Apply(value)) Report(gmIllegalArgument, "Illegal argument: " + w);
      ChangeContext(next);
    } else if (key == "PE") {
      Report(0, "LIST PE= is for the PIC18 core");
    } else if (key == "F" || key == "N" || key == "C" || key == "B" || key == "ST" || key == "MM" ||
               key == "X" || key == "T" || key == "M" || key == "FREE" || key == "FIXED") {
      // Hex formats and the listing's layout: the command line chooses them.
    } else {
      Report(gmIllegalArgument, Format("Illegal argument: \"%s\"", w.c_str()));
    }
  }
  ListPlain(text);
}

// PROCESSOR name
void TGpasmFrontEnd::DirectiveProcessor(const std::string& text, std::vector<TGpToken>& tokens,
                                        size_t from) {
  std::vector<std::string> words = OptionWords(tokens, from);
  if (words.size() != 1)
    Report(gmMissingArgument, "Missing argument(s)");
  else
    SelectProcessor(words[0], tokens[from].column);
  ListPlain(text);
}

// RADIX hex|dec|oct
void TGpasmFrontEnd::DirectiveRadix(const std::string& text, std::vector<TGpToken>& tokens,
                                    size_t from) {
  // A wrong number of words leaves the radix as it was, but one unknown word does not: RadixOrHex
  // then turns it to 16.
  std::vector<std::string> words = OptionWords(tokens, from);
  if (words.empty())
    Report(gmMissingArgument, "Missing argument(s)");
  else if (words.size() > 1)
    Report(gmTooManyArguments, "Too many arguments");
  else
    radix = RadixOrHex(words[0]);
  ListPlain(text);
}

// The radix a RADIX or LIST R= names; another word is hex, with gpasm's
// warning.
int TGpasmFrontEnd::RadixOrHex(const std::string& word) {
  if (std::optional<int> r = RadixFromName(word)) return *r;
  Report(gmUnknownRadix, "Expected dec, oct or hex; hex is used");
  return 16;
}

// MESSG "text" and ERROR "text"
void TGpasmFrontEnd::DirectiveMessage(bool error, const std::string& text,
                                      std::vector<TGpToken>& tokens, size_t from) {
  if (tokens[from].Is(TGpTok::End)) {
    Report(gmMissingArgument, "Missing argument(s)");
    return ListPlain(text);
  }
  if (!tokens[from].Is(TGpTok::String)) {
    Report(gmIllegalArgument, "Illegal argument: a quoted text is expected", tokens[from].column);
    return ListPlain(text);
  }
  // The order of these checks matters: the token after the string may be read only because the
  // first is known to be a string and not the End. A comma gets a message of its own, anything
  // else is a syntax error.
  if (tokens[from + 1].Is(TGpTok::Comma)) {
    Report(gmTooManyArguments, "Too many arguments");
    return ListPlain(text);
  }
  if (!tokens[from + 1].Is(TGpTok::End)) {
    Report(gmSyntaxError, "Syntax error", tokens[from + 1].column);
    return ListPlain(text);
  }
  const std::string& message = tokens[from].text;
  if (error)
    Report(gmUserError, "ERROR: " + message);
  else
    Report(gmUserMessage, "MESSAGE: " + message);
  ListPlain(text);
}

// TITLE "text" and SUBTITLE "text": the listing's page headings.
void TGpasmFrontEnd::DirectiveTitle(bool subtitle, const std::string& text,
                                    std::vector<TGpToken>& tokens, size_t from) {
  if (tokens[from].Is(TGpTok::End)) Report(gmMissingArgument, "Missing argument(s)");
  if (tokens[from].Is(TGpTok::String)) {
    if (subtitle)
      ctx.mPage->SetSubtitle(tokens[from].text);
    else
      ctx.mPage->SetTitle(tokens[from].text);
  }
  ListAddress(text);
}

// name MACRO p1, p2, ...: the body follows to its ENDM.
void TGpasmFrontEnd::DirectiveMacro(const std::string& text, const TClassified& c) {
  if (c.label.empty()) {
    Report(gmSyntaxError, "MACRO needs a name in column 1");
    return ListPlain(text);
  }
  // The line is listed before the collection becomes active, as it belongs to the surrounding
  // source and not to the body.
  ListPlain(text);
  // Starts from a fresh object, so nothing of an earlier macro or loop, such as its parameters or
  // condition, is carried over.
  collection = TCollection();
  collection.active = true;
  collection.macro.name = c.label;
  collection.macro.file = ctx.origin.where.file;
  collection.macro.line = ctx.origin.where.line;
  // Parameters are split from the raw text by the same function that CallMacro uses for arguments,
  // so both sides count commas alike.
  for (const std::string& p : SplitMacroArguments(std::string_view(text).substr(c.rawOperands)))
    collection.macro.params.push_back(p);
}

// WHILE expr: the body follows to its ENDW.
void TGpasmFrontEnd::DirectiveWhile(const std::string& text, std::vector<TGpToken>& tokens,
                                    size_t from) {
  // Without a readable condition the body is read all the same, and not
  // assembled. Its value is asked for at the ENDW, its form here.
  TGpExpr condition;
  const bool readable = OneExpression(tokens, from, condition);
  ListPlain(text);
  collection = TCollection();
  collection.active = true;
  collection.isWhile = true;
  collection.macro.file = ctx.origin.where.file;
  collection.line = ctx.origin.where.line;
  // The collection stays active with an empty condition, so the body is still taken up to its
  // ENDW.
  if (!readable) return;
  const size_t start = static_cast<size_t>(tokens[from].column);
  // The condition is kept as text, from the column of its first token and without a trailing
  // comment, so that it can be evaluated again with the values of that moment.
  collection.condition = text.substr(std::min(start, text.size()));
  collection.condition.erase(TGpLexer::CommentStart(collection.condition));
}

bool TGpasmFrontEnd::InMacro() const {
  // The frames are searched to the bottom, since a WHILE loop running inside a macro sits above
  // the macro's frame.
  for (const TFrame& f : frames)
    if (!f.isWhile) return true;
  return false;
}

// EXITM: the innermost macro expansion ends here.
void TGpasmFrontEnd::DirectiveExitm(const std::string& text) {
  // This check is also what guarantees that the loop below, which drops the WHILE frames on top,
  // stops at a macro's frame before the stack is empty.
  if (!InMacro()) {
    Report(gmUnknownOpcode, "EXITM outside a macro");
    return ListPlain(text);
  }
  ListPlain(text);
  while (frames.back().isWhile) frames.pop_back();
  // Closes the conditionals opened inside the body, whose ENDIFs will not be read now. If the call
  // was made at depth 1 and EXITM stands two IFs deeper, the depth goes from 3 back to 1. The
  // frame holds that depth, so it is popped afterwards.
  conditionals.CloseDownTo(frames.back().conditionalDepth);
  frames.pop_back();
}

// A macro's call: its arguments stand for its parameters in its body.
void TGpasmFrontEnd::CallMacro(const TGpMacro& macro, const std::string& text,
                               const TClassified& c) {
  // The label names the address of the call and is defined even if the call is refused below.
  DefineLabel(c, pc);
  // The arguments are split after the text macros are put in, as gpasm
  // does: with #define LED PORTB,0 the call "m LED" has two arguments.
  std::string operands = text.substr(std::min(c.rawOperands, text.size()));
  TGpDiags diags;
  const bool substituted = defines.ExpandText(operands, radix, diags);
  ReportAll(diags);
  std::vector<std::string> args = SplitMacroArguments(operands);
  bool ok = false;
  if (!substituted) {
    // reported above
  } else if (args.size() > macro.params.size()) {
    Report(gmTooManyArguments, "Too many arguments");
  } else if (args.size() < macro.params.size()) {
    // The number of arguments must match exactly; the loop that pairs them with the parameters
    // depends on it. The nesting limit after this stops a macro that calls itself without end.
    Report(gmMissingArgument, "Missing argument(s)");
  } else if (frames.size() >= kMaxFrames) {
    Report(gmIllegalNesting, "Macros and WHILE loops nest too deep");
  } else {
    ok = true;
  }
  if (c.label.empty())
    ListPlain(text);
  else
    ListAddress(text);
  if (!ok) return;
  BumpCounter(macroCalls);
  TFrame f;
  f.file = macro.file;
  // Remembered for EXITM, which closes conditionals back down to this depth.
  f.conditionalDepth = conditionals.Depth();
  f.expansion = Expand(ctx.origin, TExpansionLevel::kMacro, macro.name);
  TGpWordMap words;
  for (size_t i = 0; i < macro.params.size(); ++i) words.emplace_back(macro.params[i], args[i]);
  // Each call takes new numbers from a counter that is not reset here, so a local "loop" may
  // become loop#L7 in one call and loop#L8 in the next, and the two do not clash.
  for (const std::string& local : LocalNames(macro.body))
    f.locals.emplace_back(local, local + "#L" + std::to_string(++localCounter));
  f.lines.reserve(macro.body.size());
  // Arguments are put into the text once, at the call. Each line keeps its number from the macro's
  // definition.
  for (const TGpBodyLine& line : macro.body)
    f.lines.push_back({words.empty() ? line.text : SubstituteWords(line.text, words), line.line});
  frames.push_back(std::move(f));
}

// END: what pass 1 leaves open is closed, deferred constants are settled,
// the configuration word is written.
void TGpasmFrontEnd::DirectiveEnd(const std::string& text) {
  // An END that a macro or a WHILE loop brings: its body ends first.
  if (!frames.empty()) {
    // Only reported: the END still takes effect, and everything below is carried out.
    if (frames.back().isWhile)
      Report(gmExpectedEndw, "END inside a WHILE loop: ENDW expected first");
    else
      Report(0, "END inside a macro: ENDM expected first");
  }
  ListPlain(text);
  // Follows the listing of the END line itself, so after a NOLIST that line stays hidden.
  ctx.mPage->SetListingOn(true);  // for what pass 2 and the summary write
  ended = true;
  ctx.mAss->endOfPass1 = 1;
  if (conditionals.Depth() != 0) Report(gmExpectedEndif, "ENDIF expected before END");
  if (inCblock) Report(gmSyntaxError, "ENDC expected before END");
  if (configWord) {
    // The configuration word has an address of its own, so the origin is moved there for one word
    // and then set back to `pc`.
    ctx.mFiles->PassFile().WriteOrigin(static_cast<uint16_t>(configAddress));
    ctx.mFiles->PassFile().WriteWord(static_cast<uint16_t>(*configWord));
    ctx.mFiles->PassFile().WriteOrigin(static_cast<uint16_t>(pc));
  }
  // A word that needs a name never defined.
  for (const TNameUse& use : undefinedInWords) {
    // Names are looked up again here, because one that was missing at its use may have been
    // defined further down. A result of -1 means it is still not in the table.
    if (ctx.mSymbols->IsIdentInTable(use.name, definedSymbol) != -1) continue;
    Report(gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", use.name.c_str()));
    // Attaches the place where the name was used, as the END line would say nothing about it.
    ReportAt(use.origin);
  }
  undefinedInWords.clear();
  for (const TNameUse& use : assumedProcessorSymbols) {
    if (ctx.mSymbols->IsIdentInTable(use.name, definedSymbol) != -1) continue;
    // The first two characters are cut from the symbol, so __16F84 is shown as 16F84.
    Report(0, Format("This header is for %s, but %s is selected", use.name.substr(2).c_str(),
                     processor.Known() ? processor.Info().name : "no processor"));
    ReportAt(use.origin);
  }
  // A condition that named what was defined only further down.
  for (const TNameUse& use : undefinedAtIfdef) {
    int16_t row = ctx.mSymbols->IsIdentInTable(use.name, definedSymbol);
    // Names that never got a definition are passed over, and so are variables; the message is for
    // the other kinds of symbol.
    if (row == -1 || ctx.mSymbols->EntryAt(row).key == symVariable) continue;
    Report(0, Format("\"%s\" is defined only further down; IFDEF and IFNDEF decide where they "
                     "stand",
                     use.name.c_str()));
    ReportAt(use.origin);
  }
}

}  // namespace asmlib::gpasm
