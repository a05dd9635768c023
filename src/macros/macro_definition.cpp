// Macro definition and expansion.
#include <vector>

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_arguments.h"
#include "macros/macro_context.h"
#include "macros/macro_processor.h"
#include "macros/macro_tables.h"
#include "macros/parm_processor.h"
#include "macros/repeat_blocks.h"
#include "output/listing.h"
#include "parse/text_parser.h"

namespace asmlib {

namespace {

// These directives open a block with an ENDM of its own, which must not be taken for the end of
// the macro around it.
bool IsBlockHeaderKey(int16_t key) { return key == dREPT || key == dIRP || key == dIRPC; }

}  // namespace

// Reads the whole definition itself, through ReadInput, and returns after the matching ENDM or at
// the end of input. A definition that cannot be kept is still read to its ENDM, so that its body
// is not assembled as ordinary statements.
void TMacroProcessor::RegisterNewMacro(TStatement& srcTok) {
  // srcTok may be tokSource itself, which the reads below replace.
  const std::string name = srcTok.FirstSymbol().substr(0, kNameLength);
  const std::string macroLine = srcTok.Source();
  macroDefnInProgress = 1;
  int16_t discard_macro_source = 0;
  int16_t index = -1;
  TMacMNT& names = *macros.mMNT;
  if (names.IsMacro(name, index)) {
    ctx.errors.QueueError(CRITICAL, MACRO_REDEFINED,
                          Format("The macro %s has already been defined.", name.c_str()));
    discard_macro_source = 1;
  } else if (names.InsertNewName(name) != PASSED) {
    ctx.errors.QueueError(CRITICAL, NO_MACRO_STORAGE,
                          Format("Out of storage for defining new macro <%s>.", name.c_str()));
    discard_macro_source = 1;
  } else {
    // InsertNewName has just appended the macro, so its index is Size() - 1. Duplicate or surplus
    // parameters are reported but do not discard the definition: its body is still stored.
    std::vector<std::string> duplicates;
    tagPass fits = macros.mMacArgs->SetupMacroArgList(
        macroLine, static_cast<int16_t>(names.Size() - 1), duplicates);
    for (const std::string& arg : duplicates)
      ctx.errors.QueueError(CRITICAL, ARGUMENT_REDEFINITION,
                            Format("Macro argument %s already defined.", arg.c_str()));
    if (fits != PASSED)
      ctx.errors.QueueError(
          CRITICAL, FORMAL_ARGS_EXCEEDED,
          Format("Too many formal parameters defined (max. of %d allowed).", kMaxFormalParms));
  }
  ctx.mPage->PrintMacroText(discard_macro_source ? '-' : '+', macroLine);

  // Counts the ENDMs still needed, beginning with the macro's own. A body holding one REPT block
  // takes it from 1 to 2 at REPT, to 1 at the block's ENDM and to 0 at the macro's.
  int16_t endmCount = 1;
  int16_t mdefEnd = 0;
  ReadInput();
  if (!endOfInput) {
    // Only the first line after MACRO may be LOCAL. It goes into the argument lists and not into
    // the stored body; a later LOCAL reaches ProcessMdefSrc, which reports it.
    if (tokSource.KindOfSource() == kDirective && tokSource.OpcodeKey() == dLOCAL) {
      if (discard_macro_source == 0) {
        std::vector<std::string> duplicates;
        tagPass fits = macros.mMacArgs->SetupLocalArgList(
            tokSource.Source(), static_cast<int16_t>(names.Size() - 1), duplicates);
        for (const std::string& arg : duplicates)
          ctx.errors.QueueError(CRITICAL, ARGUMENT_REDEFINITION,
                                Format("LOCAL label name %s already defined.", arg.c_str()));
        if (fits != PASSED)
          ctx.errors.QueueError(
              FATAL, FORMAL_ARGS_EXCEEDED,
              Format("Too many locals defined (max. of %d allowed).", kMaxLocals));
      }
      // Listed after its errors are queued: they are the LOCAL line's.
      ctx.mPage->PrintMacroText(discard_macro_source ? '-' : '+', tokSource.Source());
    } else {
      mdefEnd = ProcessMdefSrc(endmCount, discard_macro_source, name);
    }
  }
  while (mdefEnd == 0 && !endOfInput) {
    ReadInput();
    // A read that fails at the end of the file leaves the previous statement in tokSource; without
    // this check that line would be processed a second time.
    if (endOfInput) break;
    mdefEnd = ProcessMdefSrc(endmCount, discard_macro_source, name);
  }
  macroDefnInProgress = 0;
}

// Handles one body line and returns 1 just for the ENDM that brings endmCount to 0. Both reference
// parameters carry over from line to line: once discardSource is set, the remaining lines are
// counted and listed but not stored.
int16_t TMacroProcessor::ProcessMdefSrc(int16_t& endmCount, int16_t& discardSource,
                                        const std::string& macroName) {
  const std::string line = tokSource.Source();
  int16_t key = tokSource.OpcodeKey();
  int16_t result = 0;
  if (tokSource.KindOfSource() == kSymboledDirective && key == dMACRO) {
    ctx.errors.QueueError(CRITICAL, NESTED_MACRO_DEFN,
                          Format("Nested macro definition in macro <%s>.", macroName.c_str()));
    discardSource = 1;
    // The inner definition has its own ENDM. Counting it here keeps that ENDM from closing the
    // outer macro: 1 becomes 2, then 1 again, and the outer ENDM gives 0.
    BumpCounter(endmCount);
  } else if (tokSource.KindOfSource() == kDirective) {
    switch (key) {
      case dEND:
        ctx.mPage->PrintPlainSource(line);
        ctx.errors.QueueError(FATAL, EOF_SOURCE,
                              "Unexpected end of input: missing ENDM directive.");
        break;
      case dREPT:
      case dIRP:
      case dIRPC:
        BumpCounter(endmCount);
        break;
      case dLOCAL:
        ctx.errors.QueueError(CRITICAL, MULTIPLE_LOCALS,
                              "LOCAL can appear only once at the beginning of a macro definition.");
        break;
      case dENDM:
        --endmCount;
        result = endmCount == 0 ? 1 : 0;
        break;
      default:
        break;
    }
  }
  // The closing ENDM is stored like other lines, since expansion ends on reading it. Storing comes
  // before listing, so a line that no longer fits is already listed with '-', and the overflow is
  // reported once because discardSource then stays set.
  if (discardSource == 0 &&
      macros.mMDT->AppendToMacroDefinition(line, ctx.origin.where) != PASSED) {
    ctx.errors.QueueError(CRITICAL, NO_MACRO_STORAGE,
                          Format("Macro storage overflow for macro <%s>.", macroName.c_str()));
    discardSource = 1;
  }
  ctx.mPage->PrintMacroText(discardSource ? '-' : '+', line);
  return result;
}

bool TMacroProcessor::RefuseCallTooDeep() {
  // The deepest level is kMaxCallDepth - 1, the last index of levelBlocks. With a limit of 8, a
  // call made at depth 6 may run at depth 7, while one made at depth 7 is refused.
  if (ctx.macroCallDepth < kMaxCallDepth - 1) return false;
  ctx.errors.QueueError(
      CRITICAL, CALL_NESTING_EXCEEDED,
      Format("Maximum macro call depth exceeded: %s", tokSource.CurrentOpcode().c_str()));
  return true;
}

// Only sets the expansion up; the body lines come with later reads. An early return leaves
// callHandoff as it was, which is how StartNestedCall learns that nothing was started.
void TMacroProcessor::PrepareForMacroExpansion(const std::string& macroCallSource) {
  TMacMNT& names = *macros.mMNT;
  int16_t macro = tokSource.OpcodeKey();
  if (!tokSource.IsMacroCallStatement() || macro < 0 || macro >= names.Size()) return;
  // StartNestedCall has already saved the caller's place and raised the depth in these two cases;
  // doing it again below would skip a level.
  const bool callerSaved = callHandoff == TCallHandoff::kCallerSaved ||
                           callHandoff == TCallHandoff::kCallerSavedFromReplay;
  const bool fromReplay = callHandoff == TCallHandoff::kCallerSavedFromReplay ||
                          callHandoff == TCallHandoff::kFromReplay;
  if (ctx.sourceOfMacroDefn == FROM_MDT && !callerSaved) {
    // A call that reached pass 1 from inside an expansion other than through
    // the body reader (a line handed on by a data declaration): it nests all
    // the same.
    if (RefuseCallTooDeep()) return;
    int16_t level = ctx.macroCallDepth;
    mnt_index_stack[level] = names.CurrentIndex();
    mdt_index_stack[level] = macros.mMDT->CurrentIndex();
    ctx.macroCallDepth = static_cast<int16_t>(level + 1);
    if_nst_lvl_stack[level + 1] = nestedIfLevel;
  }
  ctx.sourceOfMacroDefn = FROM_MDT;
  // The name index must be set first, because CurrentDefnPtr takes no index and the body's start
  // is wanted for this macro.
  names.SetCurrentIndex(macro);
  macros.mMDT->SetCurrentIndex(names.CurrentDefnPtr());
  BumpCounter(macros.numberOfMacroCalls);
  // The body's lines come through this call, made where the call statement
  // came from.
  levelExpansion[ctx.macroCallDepth] =
      Expand(ctx.origin, TExpansionLevel::kMacro, names.MacroName(macro));
  macros.mParmProc->SetupActualMacroParms(macroCallSource);
  macros.mParmProc->SetupLocalLabelArgs();
  // Clears any ENDM count left by an earlier expansion at this level, and records where control
  // goes at the end. fromReplay was worked out above because callHandoff is overwritten next.
  levelBlocks[ctx.macroCallDepth] = {fromReplay ? TLevelEnd::kToBlockReplay : TLevelEnd::kToCaller,
                                     0};
  callHandoff = TCallHandoff::kStarted;
}

// Raises the depth before pass 1 sees the call, so that PrepareForMacroExpansion fills the slots
// of the new level. ReadSource has already moved past the call line, so the saved body index is
// the line where the caller goes on.
bool TMacroProcessor::StartNestedCall(bool fromBlockReplay) {
  int16_t level = ctx.macroCallDepth;
  mnt_index_stack[level] = macros.mMNT->CurrentIndex();
  mdt_index_stack[level] = macros.mMDT->CurrentIndex();
  ctx.macroCallDepth = static_cast<int16_t>(level + 1);
  if_nst_lvl_stack[level + 1] = nestedIfLevel;
  callHandoff = fromBlockReplay ? TCallHandoff::kCallerSavedFromReplay : TCallHandoff::kCallerSaved;
  pass1.ScanLineForPass1(tokSource);
  const bool started = callHandoff == TCallHandoff::kStarted;
  callHandoff = TCallHandoff::kNone;
  // Taking the depth back is enough: PrepareForMacroExpansion changes the table indexes only when
  // it starts an expansion, and the saved entries are overwritten by the next call.
  if (!started) ctx.macroCallDepth = level;
  return started;
}

// Undoes what the call saved: ending level 2 restores the indexes kept at slot 1 and leaves depth
// 1. At level 0 nothing was saved, and reading returns to the file. The open IF count is left to
// the code that ends the body.
bool TMacroProcessor::EndExpansion() {
  int16_t level = ctx.macroCallDepth;
  bool toBlock = levelBlocks[level].end == TLevelEnd::kToBlockReplay;
  levelBlocks[level].end = TLevelEnd::kToCaller;
  if (level > 0) {
    ctx.macroCallDepth = static_cast<int16_t>(level - 1);
    macros.mMDT->SetCurrentIndex(mdt_index_stack[level - 1]);
    macros.mMNT->SetCurrentIndex(mnt_index_stack[level - 1]);
  } else {
    ctx.sourceOfMacroDefn = FROM_FILE;
  }
  return !toBlock;
}

std::string TMacroProcessor::BlockPlaceholderIn(const std::string& line) {
  size_t pos = 0;
  // Two words are tried because a name may stand before the directive: in "L1 IRP X" the first
  // turn reads L1 and the second finds IRP. The raw text is searched, as the line is classified
  // only after substitution.
  for (int word = 0; word < 2; ++word) {
    pos = TMacParser::SkipWhite(line, pos);
    size_t start = pos;
    while (pos < line.size() && IsNameChar(line[pos])) ++pos;
    std::string name = line.substr(start, pos - start);
    if (EqualNoCase(name, "IRP") || EqualNoCase(name, "IRPC")) {
      std::string arg;
      return TMacParser::ExtractArg(line, pos, arg) == TMacParser::npos ? std::string() : arg;
    }
    if (name.empty()) break;
  }
  return std::string();
}

// Takes the index from before the read, since ReadSource advances it, and must run before
// DispatchBodyLine, which can change the level.
void TMacroProcessor::NoteBodyOrigin(int16_t index) {
  const std::shared_ptr<const TExpansionStack>& expansion = levelExpansion[ctx.macroCallDepth];
  const TSourcePosition& where = macros.mMDT->PositionAt(index);
  // The table's closing ENDM was written nowhere: it stands at the call.
  if (where.line == 0 && expansion && !expansion->empty())
    NoteOrigin(expansion->front().call.file, expansion->front().call.line, expansion);
  else
    NoteOrigin(where.file, where.line, expansion);
}

// Loops until a line is due to the caller. Calls are handled inside the loop: once StartNestedCall
// succeeds, the table index points into the called macro, so the next turn reads its first line.
void TMacroProcessor::ReadInputFromMDT() {
  for (;;) {
    if (headerAwaitingBlock) {
      // The block header delivered last did not open a block: the next ENDM
      // of this level is that block's, not the end of the expansion.
      if (!macros.mReptMacro && ctx.sourceOfMacroDefn == FROM_MDT &&
          *headerAwaitingBlock == ctx.macroCallDepth)
        BumpCounter(levelBlocks[*headerAwaitingBlock].endmOwed);
      headerAwaitingBlock.reset();
    }
    std::string line;
    const int16_t index = macros.mMDT->CurrentIndex();
    macros.mMDT->ReadSource(line);
    if (disableMacroExpansion == 1) {
      // A line the condition skips is looked at only for the conditionals
      // that end the skip: it is not substituted and raises nothing.
      tokSource.SetSource(line);
      tokSource.SetQuiet(true);
      tokSource.ParseToOpcode();
      tokSource.SetQuiet(false);
      NoteBodyOrigin(index);
    } else {
      bool collecting = macros.mReptMacro && !macros.mReptMacro->Replaying();
      // The block's placeholder is named to the substitution as the word to keep. On the header
      // line no block exists yet, so the name is taken from the text of the line itself.
      std::string keep = collecting ? macros.mReptMacro->Placeholder() : BlockPlaceholderIn(line);
      if (!macros.mParmProc->SubstituteActualParameters(line, keep)) {
        // Refused: the stored line goes to the caller with its diagnostic.
        tokSource.SetSource(line);
        NoteBodyOrigin(index);
        return;
      }
      Classify(line);
      NoteBodyOrigin(index);
    }
    if (DispatchBodyLine() == TBodyLine::kDeliver || endOfInput) return;
    // ReadInput counted one line for this request; each further turn reads another, which is
    // counted here.
    CountLine();
    // The outermost expansion has ended without delivering a line, so the same request is met from
    // the file.
    if (ctx.sourceOfMacroDefn == FROM_FILE) {
      ReadInputFromFile();
      return;
    }
  }
}

// Decides whether the line goes to the caller or was dealt with here. The order of the tests
// matters: a block being collected takes even macro calls as plain text, so they are not expanded
// while it is gathered.
TMacroProcessor::TBodyLine TMacroProcessor::DispatchBodyLine() {
  const int16_t key = tokSource.OpcodeKey();
  const bool directive = tokSource.IsDirectiveStatement();
  const bool conditional = directive && (key == dIF || key == dELSE || key == dENDIF);
  const bool plain = tokSource.KindOfSource() == kDirective;
  const int16_t level = ctx.macroCallDepth;

  if (macros.mReptMacro && !macros.mReptMacro->Replaying() && disableMacroExpansion == 0) {
    // A repeat block of this body is being collected: its lines go to the
    // collector as they are, up to its ENDM.  Conditionals still select the
    // lines; an EXITM closes the block there and ends the expansion.
    if (conditional) return DispatchConditional(key);
    if (directive && key == dEXITM) {
      // The level was copied at the top, so it still names the expansion being left. The line is
      // delivered whatever EndExpansion returns.
      macros.mReptMacro->CloseAtExit();
      nestedIfLevel = if_nst_lvl_stack[level];
      EndExpansion();
    }
    return TBodyLine::kDeliver;
  }

  if (tokSource.IsMacroCallStatement()) {
    if (disableMacroExpansion == 1) {
      ctx.mPage->PrintMacroText('-', tokSource.Source());
      return TBodyLine::kReadOn;
    }
    if (RefuseCallTooDeep()) {
      ctx.mPage->PrintMacroText(tokSource.Source(), pass1.LabelAddress());
      return TBodyLine::kReadOn;
    }
    // The result is not needed: the next read gives the called macro's first line or, if nothing
    // was started, the caller's next one.
    StartNestedCall(false);
    return TBodyLine::kReadOn;
  }
  if (!directive) return TBodyLine::kDeliver;
  if (conditional) return DispatchConditional(key);
  switch (key) {
    case dEXITM:
      if (disableMacroExpansion == 1) return TBodyLine::kDeliver;
      // Drops the IFs left open by the early exit. If the macro was entered with 1 open IF and
      // EXITM stands at 3, the count returns to 1.
      nestedIfLevel = if_nst_lvl_stack[level];
      return EndExpansion() ? TBodyLine::kReadOn : TBodyLine::kDeliver;
    case dENDM: {
      // An owed ENDM belongs to a repeat block that nothing collected. After one skipped REPT the
      // count is 1: the first ENDM lowers it to 0 and is delivered, and the second ends the
      // expansion.
      if (plain && levelBlocks[level].endmOwed > 0) {
        --levelBlocks[level].endmOwed;
        return TBodyLine::kDeliver;
      }
      // The IF count must be back at its value on entry. With a base of 1, a count of 0 means one
      // ENDIF too many and a count of 2 an IF still open. The expansion ends in either case.
      int16_t base = if_nst_lvl_stack[level];
      if (nestedIfLevel < base)
        ctx.errors.QueueError(
            FATAL, IF_MISMATCH,
            Format("More ENDIFs than IFs in macro (currently %d open IFs)", nestedIfLevel));
      else if (nestedIfLevel > base)
        ctx.errors.QueueError(FATAL, IF_NOT_TERMINATED,
                              Format("IF statement not terminated in macro at level %d", level));
      return EndExpansion() ? TBodyLine::kReadOn : TBodyLine::kDeliver;
    }
    default:
      if (plain && IsBlockHeaderKey(key)) {
        // In a skipped branch the block's ENDM is owed at once. Otherwise the next read decides,
        // after pass 1 has had the chance to open the block.
        if (disableMacroExpansion == 1)
          BumpCounter(levelBlocks[level].endmOwed);
        else
          headerAwaitingBlock = level;
      }
      return TBodyLine::kDeliver;
  }
}

void TMacroProcessor::ReplayStatement(TOpcodeToken& statement) {
  // StartNestedCall and PrepareForMacroExpansion work on tokSource, so the replayed statement has
  // to be there first.
  tokSource = statement;
  const bool inExpansion = ctx.sourceOfMacroDefn == FROM_MDT;
  const bool isCall = statement.IsMacroCallStatement();
  // The level at which an expansion started by this statement runs.
  int16_t level = 0;
  if (inExpansion) {
    // For a call replayed at depth 1 the expansion runs at level 2, and the loop below stops when
    // the depth is 1 again. For one replayed from the file the level stays 0, and the return to
    // FROM_FILE stops it.
    level = static_cast<int16_t>(ctx.macroCallDepth + 1);
    if (isCall) {
      if (RefuseCallTooDeep()) {
        ctx.mPage->PrintMacroText(tokSource.Source(), pass1.LabelAddress());
        return;
      }
      if (!StartNestedCall(true)) return;
    } else {
      pass1.ScanLineForPass1(statement);
    }
  } else {
    callHandoff = isCall ? TCallHandoff::kFromReplay : TCallHandoff::kNone;
    pass1.ScanLineForPass1(statement);
    // Clears a handoff that pass 1 did not use, which would otherwise be taken for the next
    // call's.
    callHandoff = TCallHandoff::kNone;
  }
  auto running = [&] {
    return !endOfInput && ctx.sourceOfMacroDefn == FROM_MDT && ctx.macroCallDepth >= level;
  };
  while (running()) {
    ReadInput();
    // The read that meets the closing ENDM or EXITM ends the expansion and still returns that
    // line. Checking again keeps it from pass 1. Lines with queued errors are listed instead of
    // assembled.
    if (!running()) break;
    if (ctx.errors.ErrorIsQueued() == 1)
      pass1.ListRefusedStatement(tokSource);
    else
      pass1.ScanLineForPass1(tokSource);
  }
}

}  // namespace asmlib
