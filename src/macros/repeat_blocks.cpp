/*
 * Holds the lines of a repeat block and rebuilds them for each repetition. Create picks a subclass
 * whose constructor reads the header into a count, a list of items or a string; Add then stores
 * the body. In replay, PerformSubstitution fills the local token from a stored line, and
 * NoteReplayOrigin makes that line the current statement for diagnostics. A malformed IRP or IRPC
 * header shows in the block's status, which has to be looked at after construction.
 */
#include "macros/repeat_blocks.h"

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_context.h"
#include "macros/macro_tables.h"
#include "macros/parm_processor.h"
#include "parse/text_parser.h"

namespace asmlib {

namespace {

const char* BlockName(int16_t kind) {
  switch (kind) {
    case dIRP:
      return "IRP";
    case dIRPC:
      return "IRPC";
    default:
      return "REPT";
  }
}

bool IsSymbol(tagTokenKind kind) { return kind == SymbolTok || kind == LabelSymbolTok; }

bool IsAmpersand(const TStatement& tok, tagTokenKind kind) {
  return kind == BinaryTok && tok.Token() == "&";
}

// What a header that stopped at `kind` lacks.
tagExprEvalSts HeaderStatus(tagTokenKind kind) {
  // End of line or a comment means the header broke off too early; another token means something
  // else stood where a part was expected.
  return (kind == EofTok || kind == CommentTok) ? stUnexpectedEofSource : stSyntaxError;
}

std::string MakePlaceholder(const std::string& symbol) {
  // The limit applies to the name, and the extra one is for the '&'.
  return ("&" + symbol).substr(0, kArgNameLength + 1);
}

}  // namespace

std::unique_ptr<TReptBase> TReptBase::Create(TMacroContext& macros, int16_t key,
                                             TStatement& definition) {
  switch (key) {
    case dIRP:
      return std::make_unique<TIrpMacro>(macros, definition);
    case dIRPC:
      return std::make_unique<TIrpcMacro>(macros, definition);
    default:
      return std::make_unique<TReptMacro>(macros, definition);
  }
}

TReptBase::TReptBase(TMacroContext& macros, int16_t macroKind)
    : ctx(macros.ctx), localTok(&ctx, macros.mMNT.get()), mKind(macroKind) {
  // Made while its header is the statement being assembled.
  TExpansionLevel::TKind kind = macroKind == dIRP    ? TExpansionLevel::kIrp
                                : macroKind == dIRPC ? TExpansionLevel::kIrpc
                                                     : TExpansionLevel::kRept;
  // Computed once, because NoteReplayOrigin later overwrites the expansion in ctx.origin; deriving
  // it again from there could count this block twice.
  replayExpansion = Expand(ctx.origin, kind, std::string());
}

// An index outside the block leaves the position as it was, but the expansion and a new statement
// number are still set.
void TReptBase::NoteReplayOrigin(int16_t onIndex) {
  TStatementOrigin& origin = ctx.origin;
  if (onIndex >= 0 && onIndex < size) origin.where = sourcePosition[static_cast<size_t>(onIndex)];
  origin.expansion = replayExpansion;
  origin.sequence = ctx.errors.NextStatement();
}

bool TReptBase::Add(const std::string& s, const TSourcePosition& where) {
  if (size >= kMaxReptLines) {
    ctx.errors.QueueError(
        CRITICAL, NO_MACRO_STORAGE,
        Format("Out of repeat block storage; %d line maximum exceeded", kMaxReptLines));
    return false;
  }
  // Text and position are appended together, so that one index serves both vectors and size
  // matches their length.
  theSource.push_back(s);
  sourcePosition.push_back(where);
  ++size;
  return true;
}

void TReptBase::ReportDroppedItems() {
  // The text states 20 although 21 items are kept: the figure belongs to it.
  if (itemsDropped)
    ctx.errors.QueueError(
        CRITICAL, NO_MACRO_STORAGE,
        Format("Out of macro argument storage; %d argument maximum exceeded", 20));
}

// An index out of range gives an empty line; the static string keeps the returned reference valid.
const std::string& TReptBase::Stored(int16_t onIndex) const {
  static const std::string kNone;
  if (onIndex < 0 || onIndex >= size) return kNone;
  return theSource[static_cast<size_t>(onIndex)];
}

void TReptBase::SetLocalSource(const std::string& line) {
  localTok.SetSource(line);
  localTok.ParseToOpcode();
}

// The placeholder is matched as plain text, whatever follows it: with &c standing for 5, "&cx"
// becomes "5x". Without a placeholder the stored line passes through unchanged.
bool TReptBase::SubstitutePlaceholder(int16_t onIndex, const std::string& value, bool doubleQuote) {
  std::string line = Stored(onIndex);
  if (!argName.empty()) {
    size_t at = line.find(argName);
    while (at != std::string::npos) {
      size_t after = at + argName.size();
      // A quote put directly before another quote is doubled to remain a character of the literal:
      // '&c' with a quote for &c becomes '''' rather than '''.
      bool doubled = doubleQuote && value == "'" && after < line.size() && line[after] == '\'';
      line.replace(at, argName.size(), doubled ? "''" : value);
      // Tested after each replacement, which also ends the loop when a value contains the
      // placeholder beyond its first character and the line keeps growing.
      if (!TMacParser::FitsALine(line)) {
        ctx.errors.QueueError(
            CRITICAL, NO_MACRO_STORAGE,
            Format("Line too long after substitution in %s block (max. of %d characters).",
                   BlockName(mKind), kLineLength));
        localTok.SetSource(Stored(onIndex));
        return false;
      }
      at = line.find(argName, at + 1);
    }
  }
  SetLocalSource(line);
  return true;
}

// The status is read after GetValue, as it tells how that evaluation went. A failed count becomes
// 0, so the block is not repeated, while its own status stays stOk.
TReptMacro::TReptMacro(TMacroContext& macros, TStatement& definition) : TReptBase(macros, dREPT) {
  repCount = definition.GetValue(0);
  if (definition.Status() != stOk) repCount = 0;
}

// The repetition number plays no part: each round yields the stored line as written.
bool TReptMacro::PerformSubstitution(int16_t, int16_t onIndex) {
  SetLocalSource(Stored(onIndex));
  return true;
}

// Only the &name is read as tokens; the items are cut from the raw text after it. For IRP
// &x,a,<b,c>,d the leading comma is skipped and the items are "a", "b,c" and "d", giving three
// repetitions.
TIrpMacro::TIrpMacro(TMacroContext& macros, TStatement& definition) : TReptBase(macros, dIRP) {
  tagTokenKind kind = definition.GetToken();
  if (IsAmpersand(definition, kind)) {
    kind = definition.GetToken();
    if (IsSymbol(kind)) {
      argName = MakePlaceholder(definition.Token());
      const std::string& source = definition.Source();
      size_t from = TMacParser::SkipWhite(source, static_cast<size_t>(definition.NextTokenStart()));
      std::string list = from < source.size() ? source.substr(from) : std::string();
      size_t comment = list.find_first_of(";\n");
      if (comment != std::string::npos) list.resize(comment);
      TPieceSplitter pieces(list);
      std::string piece;
      while (pieces.Next(",\n", piece)) {
        // Tested with the next piece already in hand, so a list that exactly fills the block is
        // not reported as too long.
        if (argCount == kMaxIrpItems) {
          itemsDropped = true;
          break;
        }
        piece = piece.substr(TMacParser::SkipWhite(piece));
        theArgs.push_back(!piece.empty() && piece[0] == '<'
                              ? TMacroParmProcessor::ExtractStringParm(piece, pieces, ctx.errors)
                              : TMacroParmProcessor::ExtractNormalParm(piece, ctx.errors));
        ++argCount;
      }
      // A header with a name but no items counts as broken off.
      if (argCount == 0) status = stUnexpectedEofSource;
      return;
    }
  }
  status = HeaderStatus(kind);
}

const std::string& TIrpMacro::ArgAt(int16_t i) const {
  static const std::string kNone;
  return i >= 0 && i < argCount ? theArgs[static_cast<size_t>(i)] : kNone;
}

bool TIrpMacro::PerformSubstitution(int16_t pos, int16_t onIndex) {
  return SubstitutePlaceholder(onIndex, ArgAt(pos), false);
}

TIrpcMacro::TIrpcMacro(TMacroContext& macros, TStatement& definition) : TReptBase(macros, dIRPC) {
  tagTokenKind kind = definition.GetToken();
  if (IsAmpersand(definition, kind)) {
    kind = definition.GetToken();
    if (IsSymbol(kind)) {
      // Copied, because the following GetToken calls move on to other tokens.
      std::string symbol = definition.Token();
      kind = definition.GetToken();
      if (kind == SeparatorTok) {
        kind = definition.GetToken();
        if (kind == LiteralTok) {
          // Set only once the whole header has been accepted. After an error both placeholder and
          // string stay empty, which means zero repetitions.
          argName = MakePlaceholder(symbol);
          theStrArg = definition.Token().substr(0, 100);
          return;
        }
      }
    }
  }
  status = HeaderStatus(kind);
}

// Repetition pos stands for one character: with the string abc, pos 1 inserts "b". A position
// outside the string inserts nothing.
bool TIrpcMacro::PerformSubstitution(int16_t pos, int16_t onIndex) {
  std::string value;
  if (pos >= 0 && static_cast<size_t>(pos) < theStrArg.size()) value.assign(1, theStrArg[pos]);
  return SubstitutePlaceholder(onIndex, value, true);
}

}  // namespace asmlib
