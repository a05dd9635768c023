// The directives of picmac's syntax.
#include "assembler/picmac_directives.h"

#include <vector>

#include "asmlib/asmlib.h"
#include "asmlib/processors.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "data/mac_data.h"
#include "diag/errors.h"
#include "macros/macro_context.h"
#include "macros/macro_processor.h"
#include "macros/repeat_blocks.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "symbols/parallax.h"
#include "symbols/symbol_table.h"

namespace asmlib {

// The first row whose key matches wins, and its handler runs on the statement with the operands
// still unread. PASSED says only that a row was found: handlers return nothing and leave their
// errors in the queue. FAILED leaves the statement untouched, so the caller may try another table
// on it.
tagPass TPicmacDirectives::Dispatch(std::span<const TRow> rows, TStatement& srcTok) {
  for (const TRow& row : rows) {
    if (row.key != srcTok.OpcodeKey()) continue;
    (this->*row.handler)(srcTok);
    return PASSED;
  }
  return FAILED;
}

// Serves unlabelled and labelled statements alike. For a labelled one the front end has already
// run ProcessLabel, so the label exists before the handler moves the counter.
tagPass TPicmacDirectives::DoPass1DirectiveOptionalLabel(TStatement& srcTok) {
  static constexpr TRow kRows[] = {
      {dORG, &TPicmacDirectives::DoOrg},
      {dDATA, &TPicmacDirectives::DoData},
      {dRES, &TPicmacDirectives::DoRes},
      {dZERO, &TPicmacDirectives::DoZero},
  };
  return Dispatch(kRows, srcTok);
}

// The front end tries this table only for an unlabelled directive that the optional-label table
// did not have. With a label in front, a directive listed here ends as a syntax error.
tagPass TPicmacDirectives::DoPass1DirectiveLabelNotAllowed(TStatement& srcTok) {
  // OUT and OUT1 share a handler that shows its message in pass 1, while OUT2 has its own because
  // its message waits for pass 2. An ENDM that closes a repeat block is taken by the front end
  // while it collects the block and does not come through this table.
  static constexpr TRow kRows[] = {
      {dDEVICE, &TPicmacDirectives::DoDevice},
      {dPARALLAX, &TPicmacDirectives::DoParallax},
      {dVERBOSE, &TPicmacDirectives::DoVerbose},
      {dPAGE, &TPicmacDirectives::DoPage},
      {dTITLE, &TPicmacDirectives::DoTitle},
      {dSUBTTL, &TPicmacDirectives::DoSubtitle},
      {dOUT, &TPicmacDirectives::DoOut},
      {dOUT1, &TPicmacDirectives::DoOut},
      {dOUT2, &TPicmacDirectives::DoOut2},
      {dERR, &TPicmacDirectives::DoErr},
      {dINCLUDE, &TPicmacDirectives::DoInclude},
      {dEND, &TPicmacDirectives::DoEnd},
      {dREPT, &TPicmacDirectives::DoRepeatBlock},
      {dIRP, &TPicmacDirectives::DoRepeatBlock},
      {dIRPC, &TPicmacDirectives::DoRepeatBlock},
      {dFIELD, &TPicmacDirectives::DoField},
      {dIF, &TPicmacDirectives::DoConditional},
      {dIFB, &TPicmacDirectives::DoConditional},
      {dIFDEF, &TPicmacDirectives::DoConditional},
      {dIFDIF, &TPicmacDirectives::DoConditional},
      {dIFE, &TPicmacDirectives::DoConditional},
      {dIFIDN, &TPicmacDirectives::DoConditional},
      {dIFNB, &TPicmacDirectives::DoConditional},
      {dIFNDEF, &TPicmacDirectives::DoConditional},
      {dELSE, &TPicmacDirectives::DoConditional},
      {dENDIF, &TPicmacDirectives::DoConditional},
      {dCOMMENT, &TPicmacDirectives::DoReservedKeyword},
      {dXLIST, &TPicmacDirectives::DoReservedKeyword},
      {dXLISTI, &TPicmacDirectives::DoReservedKeyword},
      {dXALL, &TPicmacDirectives::DoReservedKeyword},
      {dSALL, &TPicmacDirectives::DoReservedKeyword},
      {dLIST, &TPicmacDirectives::DoReservedKeyword},
      {dLISTI, &TPicmacDirectives::DoReservedKeyword},
      {dLALL, &TPicmacDirectives::DoReservedKeyword},
      {dERRB, &TPicmacDirectives::DoReservedKeyword},
      {dERRDEF, &TPicmacDirectives::DoReservedKeyword},
      {dERRDIF, &TPicmacDirectives::DoReservedKeyword},
      {dERRE, &TPicmacDirectives::DoReservedKeyword},
      {dERRIDN, &TPicmacDirectives::DoReservedKeyword},
      {dERRNB, &TPicmacDirectives::DoReservedKeyword},
      {dERRNDEF, &TPicmacDirectives::DoReservedKeyword},
      {dERRNZ, &TPicmacDirectives::DoReservedKeyword},
      {dLOCAL, &TPicmacDirectives::DoReservedKeyword},
      {dEXITM, &TPicmacDirectives::DoReservedKeyword},
      {dENDM, &TPicmacDirectives::DoReservedKeyword},
      {dENDR, &TPicmacDirectives::DoReservedKeyword},
      {dENDE, &TPicmacDirectives::DoReservedKeyword},
  };
  return Dispatch(kRows, srcTok);
}

tagPass TPicmacDirectives::DoPass1DirectiveRequiringSymbol(TStatement& srcTok) {
  // FIELD stands here and in the table for unlabelled directives, since its name may be left out.
  // One handler can serve both because it passes on the whole source line.
  static constexpr TRow kRows[] = {
      {dEQU, &TPicmacDirectives::DoEqu},
      {dSET, &TPicmacDirectives::DoSet},
      {dMACRO, &TPicmacDirectives::DoMacro},
      {dRECORD, &TPicmacDirectives::DoRecord},
      {dENUM, &TPicmacDirectives::DoEnum},
      {dFIELD, &TPicmacDirectives::DoField},
      {dPROC, &TPicmacDirectives::DoReservedKeyword},
      {dENDP, &TPicmacDirectives::DoReservedKeyword},
  };
  return Dispatch(kRows, srcTok);
}

// Takes one token from the statement. `text` changes only when 1 is returned, and for -1 the
// parsing error is already queued, so a caller must not queue a second one.
int TPicmacDirectives::ReadStringOperand(TStatement& srcTok, std::string& text) {
  tagTokenKind kind = srcTok.GetToken();
  if (kind == EofTok || kind == CommentTok) return 0;
  if (kind == LiteralTok) {
    text = srcTok.Token();
    return 1;
  }
  ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
  return -1;
}

void TPicmacDirectives::ShowUserMessage(const std::string& text) {
  // Without a host the message is dropped and assembly goes on.
  if (ctx.host) ctx.host->MessageBox(text, "User Message", TIcon::Information);
}

// One character for the listing, counted from the outermost file: nest level 1 gives '0', level 3
// gives '2'. Levels from 10 up share '9', and level 0 is raised to '0', so the result stays a
// single digit.
char TPicmacDirectives::IncludeMarker() const {
  int level = ctx.mFiles->CurrentNestLevel() - 1;
  if (level < 0) level = 0;
  return static_cast<char>('0' + (level > 9 ? 9 : level));
}

// [label] ORG address
void TPicmacDirectives::DoOrg(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  // GetValue has to come before Status, which tells how the evaluation went. The other handlers
  // with a numeric operand keep the same order.
  int16_t value = srcTok.GetValue(0);
  assembler.SetStatus(srcTok.Status());
  // After an error the counter keeps its old value, and the rows written below then show that old
  // value.
  if (assembler.ProcessErrors(srcTok, 1) == 0) assembler.SetPC(value);
  // The label takes the new origin; a label that this statement could not
  // define (a duplicate, or one refused by the table) is left alone.
  int16_t labelIndex = assembler.LabelIndex();
  // The index is checked against the user range before EntryAt is called with it, so an index
  // outside that range is not looked up here.
  if (assembler.LabelFound() == 1 && labelIndex >= ctx.mSymbols->UserIdStart() &&
      labelIndex < ctx.mSymbols->UserIdEnd() && ctx.mSymbols->EntryAt(labelIndex).key == symLabel &&
      ctx.errors.ErrorIsQueued() == 0) {
    // ProcessLabel ran before SetPC, so the symbol has to be given the new counter here. By now
    // the row is known to be a label in the user range, and a refusal is therefore an internal
    // error.
    if (ctx.mSymbols->SetValue(labelIndex, assembler.PC()) != PASSED)
      ctx.errors.ReportInternalError(ieInconsistentState, "MASS", 322);
  }
  assembler.ReportExtraneousText(srcTok);
  // Written after the counter has moved, so the row shows the new origin. RES does the opposite
  // and lists the address at which its block starts.
  assembler.Emitter().LabelRow(srcTok.Source(), assembler.PC());
  assembler.Emitter().Origin(assembler.PC());
}

// [label] DATA expression | [label] DATA "characters"
void TPicmacDirectives::DoData(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  const std::string& text = srcTok.Source();
  // A string is a whole operand: one word per character.
  if (srcTok.GetToken() == LiteralTok) {
    // A copy, because another token is read from the statement below while the characters are
    // still needed for the listing.
    std::string chars = srcTok.Token();
    int16_t first = assembler.PC();
    std::vector<uint16_t> words;
    words.reserve(chars.size());
    // Each character is widened through signed char, so the result does not depend on the
    // platform's own char. 'A' gives 0x0041, while a byte of 0xE9 is -23 and gives 0xFFE9.
    for (char c : chars)
      words.push_back(static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(c))));
    assembler.Emitter().Data(words);
    // The counter itself stays at the first word until the row is listed. With the counter at 10,
    // "ABC" emits three words, lists address 10 and leaves the counter at 13. An empty string
    // emits no words and leaves it at 10.
    int16_t after = static_cast<int16_t>(first + static_cast<int16_t>(chars.size()));
    assembler.Emitter().NoteWords(first, static_cast<int>(chars.size()));
    // What follows the string is reported as after any operand, a comma
    // after it taken as the end of the operand.
    if (srcTok.GetToken() != SeparatorTok) srcTok.Backup();
    assembler.ReportExtraneousText(srcTok);
    // The row has room for one value, that of the first character, or 0 for an empty string. The
    // conversion must match the one used for the emitted words, or listing and object file would
    // differ.
    uint16_t shown =
        chars.empty()
            ? 0
            : static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(chars[0])));
    assembler.Emitter().WordRow(text, assembler.PC(), shown, assembler.Status());
    assembler.SetPC(after);
    return;
  }
  // Not a string, so the token read as a probe goes back and GetValue sees the expression from its
  // start.
  srcTok.Backup();
  uint16_t word = static_cast<uint16_t>(srcTok.GetValue(0));
  assembler.SetStatus(srcTok.Status());
  assembler.ProcessErrors(srcTok, 0);
  assembler.ReportExtraneousText(srcTok);
  assembler.SaveCode(srcTok, word);
  // Listed before the counter moves, so the row carries the address of the word itself.
  assembler.Emitter().WordRow(text, assembler.PC(), word, assembler.Status());
  // The counter moves by one even when the operand is in error or still refers forward. Later
  // labels thus keep their addresses whatever becomes of this word.
  assembler.SetPC(static_cast<int16_t>(assembler.PC() + 1));
}

// [label] RES count
void TPicmacDirectives::DoRes(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  int16_t value = srcTok.GetValue(0);
  assembler.SetStatus(srcTok.Status());
  assembler.ProcessErrors(srcTok, 1);
  assembler.ReportExtraneousText(srcTok);
  // The row comes before the move, so it shows the first reserved address. With the counter at
  // 0x10, RES 3 lists 0x10 and then sets the origin to 0x13. No words are emitted for the gap,
  // which is how it differs from ZERO.
  assembler.Emitter().LabelRow(srcTok.Source(), assembler.PC());
  assembler.SetPC(static_cast<int16_t>(assembler.PC() + value));
  assembler.Emitter().Origin(assembler.PC());
}

// [label] ZERO count
void TPicmacDirectives::DoZero(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  int16_t count = srcTok.GetValue(0);
  assembler.SetStatus(srcTok.Status());
  assembler.ProcessErrors(srcTok, 1);
  assembler.ReportExtraneousText(srcTok);
  // Listed at the address of the first zero, with one row for the whole run. ZERO 4 at 0x20 shows
  // 0x20 with value 0, emits four words and leaves the counter at 0x24. The test on the count
  // below also keeps a negative number from becoming a huge size_t in the cast.
  assembler.Emitter().WordRow(srcTok.Source(), assembler.PC(), 0, assembler.Status());
  // A count below 1 writes nothing and leaves the counter.
  if (count > 0) assembler.Emitter().Data(std::vector<uint16_t>(static_cast<size_t>(count), 0));
  assembler.Emitter().NoteWords(assembler.PC(), count);
  if (count > 0) assembler.SetPC(static_cast<int16_t>(assembler.PC() + count));
}

// DEVICE processor
void TPicmacDirectives::DoDevice(TStatement& srcTok) {
  const std::string& text = srcTok.Source();
  // The first DEVICE that succeeds fixes the processor. A later one draws only a warning and
  // returns before its operand is read, so even an unknown name there is not reported as such.
  if (ctx.mSymbols->ProcessorKind() != procUNDEFINED) {
    ctx.errors.QueueError(WARNING, DEVICE_REDEFINITION,
                          "Device already defined; directive ignored");
    ctx.mPage->PrintPlainSource(text);
    return;
  }
  tagTokenKind kind = srcTok.GetToken();
  // On a line that starts in column 1 the name scans as a LabelSymbolTok.
  if (kind == SymbolTok || kind == LabelSymbolTok) {
    const TProcessorInfo* processor = FindProcessorByDevice(srcTok.Token());
    if (processor != nullptr) {
      // The symbol table may refuse a processor that it is given too late. That is queued as
      // FATAL, while an unknown name is CRITICAL.
      if (ctx.mSymbols->DefineProcessor(static_cast<TProcKind>(KindOf(*processor))) != PASSED)
        ctx.errors.QueueStockError(DEVICE_TOO_LATE, FATAL);
    } else {
      ctx.errors.QueueError(CRITICAL, BAD_OPERAND, "Unknown device type");
    }
  } else {
    // A missing name ends here too, since the end of the line is neither kind of symbol.
    ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
  }
  ctx.mAss->ReportExtraneousText(srcTok);
  ctx.mPage->PrintPlainSource(text);
}

// PARALLAX option[, option]...
void TPicmacDirectives::DoParallax(TStatement& srcTok) {
  const std::string& text = srcTok.Source();
  // The options are interpreted for a given processor kind, so DEVICE has to come first.
  if (ctx.mSymbols->ProcessorKind() == procUNDEFINED) {
    ctx.errors.QueueError(FATAL, DEVICE_NOT_DEFINED, "Device undefined: directive not allowed");
    ctx.mPage->PrintPlainSource(text);
    return;
  }
  // Each PARALLAX line builds a new object. Options set by an earlier line go with the object it
  // replaces and are not merged.
  ctx.mParallax = std::make_unique<TParallax>(ctx.mSymbols->ProcessorKind());
  // Options and commas must alternate: true means that an option is due, false that only a comma
  // may follow. A leading comma, two commas in a row or two options without a comma are parsing
  // errors. The end of the line or a comment ends the list in either state.
  bool expectOption = true;
  for (;;) {
    tagTokenKind kind = srcTok.GetToken();
    if (kind == EofTok || kind == CommentTok) break;
    if ((kind == SymbolTok || kind == LabelSymbolTok) && expectOption) {
      // The first option refused ends the scan. Those before it stay set, and the row below is
      // written with them.
      if (ctx.mParallax->SetOption(srcTok.Token()) != PASSED) {
        ctx.errors.QueueStockError(BAD_OPERAND, CRITICAL);
        break;
      }
      expectOption = false;
    } else if (kind == SeparatorTok && !expectOption) {
      expectOption = true;
    } else {
      ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
      break;
    }
  }
  // The processor type goes above the low byte and the fuses into it, as long as these stay below
  // 256: type 2 with fuses 0x0F lists 0x020F.
  ctx.mAss->Emitter().ValueRow(text, ctx.mParallax->ProcType() * 256 + ctx.mParallax->Fuses(),
                               ctx.mAss->Status());
}

// VERBOSE
void TPicmacDirectives::DoVerbose(TStatement& srcTok) {
  ctx.mOptions->SetVerboseListing(1);
  ctx.mAss->ReportExtraneousText(srcTok);
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

// PAGE
void TPicmacDirectives::DoPage(TStatement& srcTok) {
  ctx.mAss->ReportExtraneousText(srcTok);
  ctx.mPage->PrintPlainSource(srcTok.Source());
  // Comes last, so the PAGE line itself is printed before the eject.
  ctx.mPage->Eject(1);
}

void TPicmacDirectives::DoHeading(TStatement& srcTok, bool subtitle) {
  std::string heading;
  // A missing operand counts as an empty heading and clears the old one. Only a malformed operand,
  // which returns -1, leaves the current heading in place.
  if (ReadStringOperand(srcTok, heading) >= 0) {
    if (subtitle)
      ctx.mPage->SetSubtitle(heading);
    else
      ctx.mPage->SetTitle(heading);
  }
  ctx.mAss->ReportExtraneousText(srcTok);
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

// TITLE "text"
void TPicmacDirectives::DoTitle(TStatement& srcTok) { DoHeading(srcTok, false); }

// SUBTTL "text"
void TPicmacDirectives::DoSubtitle(TStatement& srcTok) { DoHeading(srcTok, true); }

// .OUT ["text"] | .OUT1 ["text"]
void TPicmacDirectives::DoOut(TStatement& srcTok) {
  std::string message;
  // A result of -1 shows no message, because the parsing error queued by ReadStringOperand already
  // stands for it.
  int got = ReadStringOperand(srcTok, message);
  if (got == 0) ShowUserMessage("No message specified.");
  if (got == 1) ShowUserMessage(message);
  ctx.mAss->ReportExtraneousText(srcTok);
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

// .OUT2 ["text"], shown in pass 2
void TPicmacDirectives::DoOut2(TStatement& srcTok) {
  // Pass 1 does not look at the operand. ProcessPass2Directive reads it from the text, so a
  // malformed message is reported only in pass 2.
  ctx.mAss->Emitter().Pass2Statement(srcTok.Source());
}

// .ERR ["text"]
void TPicmacDirectives::DoErr(TStatement& srcTok) {
  std::string message;
  // An error is queued whatever the operand is: the default text, the user's text, or the parsing
  // error when it is not a string.
  int got = ReadStringOperand(srcTok, message);
  if (got == 0) ctx.errors.QueueError(CRITICAL, USER_DEFINED, "ERR directive encountered");
  if (got == 1)
    ctx.errors.QueueError(CRITICAL, USER_DEFINED, Format("ERR directive: %s", message.c_str()));
  ctx.mAss->ReportExtraneousText(srcTok);
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

// INCLUDE "file"
void TPicmacDirectives::DoInclude(TStatement& srcTok) {
  tagTokenKind kind = srcTok.GetToken();
  if (kind == EofTok || kind == CommentTok) {
    ctx.errors.QueueStockError(UNEXPECTED_END_OF_LINE, CRITICAL);
  } else if (kind == LiteralTok) {
    std::string name = srcTok.Token();
    // Checked before the file is opened, so that stray text after the name counts as an error and
    // keeps the file from being opened.
    ctx.mAss->ReportExtraneousText(srcTok);
    if (ctx.errors.ErrorIsQueued() == 0) ctx.mFiles->OpenNestedSourceFile(name);
  } else {
    ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
  }
  // The marker is worked out after the attempt to open, from the nest level which that leaves.
  ctx.mPage->PrintMacroText(IncludeMarker(), srcTok.Source());
}

// END
void TPicmacDirectives::DoEnd(TStatement& srcTok) {
  std::string line = srcTok.Source();
  if (line.empty() || line.back() != '\n') line.push_back('\n');
  ctx.mAss->ReportExtraneousText(srcTok);
  // Has to precede the close: the marker then belongs to the file that this END finishes. The
  // outermost file gets a blank instead of a digit.
  ctx.mPage->PrintMacroText(ctx.mFiles->CurrentNestLevel() <= 1 ? ' ' : IncludeMarker(), line);
  ctx.mFiles->CloseCurrentSourceFile();
  // Pass 1 ends only when the close leaves no source file open. An END at a deeper level closes
  // its own file and assembly continues.
  if (ctx.mFiles->CurrentNestLevel() == 0) ctx.mAss->endOfPass1 = 1;
}

// REPT count | IRP &name, item[, item]... | IRPC &name, "characters"
void TPicmacDirectives::DoRepeatBlock(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  const std::string& text = srcTok.Source();
  // The block stays set while its lines are collected and while they are replayed. A repeat
  // directive that comes up in the replay therefore meets this test instead of replacing the block
  // that is running.
  if (macros.mReptMacro) {
    ctx.errors.QueueError(FATAL, IF_NOT_ALLOWED, "Cannot nest REPT macros");
    ctx.mPage->PrintPlainSource(text);
    return;
  }
  int16_t key = srcTok.OpcodeKey();
  macros.mReptMacro = TReptBase::Create(macros, key, srcTok);
  // An error in scanning the statement takes precedence. The block's own status is used only when
  // the statement's is stOk.
  assembler.SetStatus(srcTok.Status());
  if (assembler.Status() == stOk && macros.mReptMacro->Status() != stOk)
    assembler.SetStatus(macros.mReptMacro->Status());
  assembler.ProcessErrors(srcTok, 1);
  // The items of IRP form an open-ended list, so there is no point after which further text would
  // be extraneous.
  if (key != dIRP) assembler.ReportExtraneousText(srcTok);
  // A header in error still opens its block, which then produces nothing:
  // its lines are not assembled and its ENDM closes it.
  if (ctx.errors.ErrorIsQueued() == 1)
    macros.mReptMacro->Refuse();
  else
    macros.mReptMacro->ReportDroppedItems();
  ctx.mPage->PrintMacroText('+', text);
}

// [name] FIELD field width[, field width]...; without a name only inside a
// record, which the declaration reports itself
void TPicmacDirectives::DoField(TStatement& srcTok) { data.BuildBitFields(srcTok.Source()); }

// IF..., ELSE, ENDIF: only inside a macro definition
void TPicmacDirectives::DoConditional(TStatement& srcTok) {
  // Inside a definition the line is part of the macro's body, so nothing is reported or listed
  // here.
  if (macros.mProc->MacroDefnInProgress() != 0) return;
  ctx.errors.QueueError(FATAL, IF_NOT_ALLOWED, "Cannot use IF directives in open source");
  ctx.mPage->PrintMacroIfStmt(srcTok.Source(), macros.mProc->NestedIfLevel(),
                              ctx.mAss->LabelAddress());
}

// symbol EQU expression
void TPicmacDirectives::DoEqu(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  TSymbolTable& symbols = *ctx.mSymbols;
  const std::string& symbol = srcTok.FirstSymbol();
  int16_t value = srcTok.GetValue(0);
  assembler.SetStatus(srcTok.Status());
  if (assembler.ProcessErrors(srcTok, 1) == 0) {
    // A symbol that is already defined is refused even when the new value equals the old one; SET
    // is the directive that may repeat.
    if (symbols.IsIdentInTable(symbol, definedSymbol) == -1) {
      symbols.AddIdentToTable(symbol, value, symConstant);
    } else {
      ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
    }
  }
  assembler.ReportExtraneousText(srcTok);
  // Written after an error too, so that the source line still appears in the listing.
  assembler.Emitter().ValueRow(srcTok.Source(), value, assembler.Status());
}

// symbol SET expression
void TPicmacDirectives::DoSet(TStatement& srcTok) {
  TAssemble& assembler = *ctx.mAss;
  TSymbolTable& symbols = *ctx.mSymbols;
  const std::string& symbol = srcTok.FirstSymbol();
  int16_t value = srcTok.GetValue(0);
  assembler.SetStatus(srcTok.Status());
  if (assembler.ProcessErrors(srcTok, 1) == 0) {
    // From here on, row is -1 unless the variable was really set, and only then is a record made
    // for pass 2. Suppose N SET 1, a DATA that refers forward, then N SET 2: pass 1 leaves N at 2,
    // and the replayed record puts it back to 1 before the DATA is completed.
    int16_t row = symbols.IsIdentInTable(symbol, definedSymbol);
    if (row == -1) {
      row = symbols.AddIdentToTable(symbol, value, symVariable);
      // A 0 from AddIdentToTable is taken as no row added, so it becomes the same -1 as the other
      // failures.
      if (row == 0) row = -1;
    } else if (symbols.EntryAt(row).key == symVariable) {
      symbols.SetValue(row, value);
    } else {
      row = -1;
      ctx.errors.QueueStockError(CONSTANT_REDEFINITION, CRITICAL);
    }
    // Pass 2 sets the variable again at this point of the replay, so a
    // statement it completes sees the value of its own line.
    if (row != -1) assembler.Emitter().Variable(symbols.EntryAt(row).id, value);
  }
  assembler.ReportExtraneousText(srcTok);
  assembler.Emitter().ValueRow(srcTok.Source(), value, assembler.Status());
}

// name MACRO [&parameter[, &parameter]...]
void TPicmacDirectives::DoMacro(TStatement& srcTok) { macros.mProc->RegisterNewMacro(srcTok); }

// name RECORD [AT address NAMED label]
void TPicmacDirectives::DoRecord(TStatement& srcTok) { data.BuildRecord(srcTok.Source()); }

// name ENUM
void TPicmacDirectives::DoEnum(TStatement& srcTok) { data.BuildEnum(srcTok.Source()); }

// COMMENT, .XLIST and the other listing and conditional-error keywords,
// LOCAL, EXITM, ENDM, ENDR and ENDE out of place, PROC, ENDP
void TPicmacDirectives::DoReservedKeyword(TStatement& srcTok) {
  ctx.errors.QueueError(CRITICAL, RESERVED_KEYWORD,
                        Format("<%s> is a reserved keyword", srcTok.CurrentOpcode().c_str()));
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

// Parses the statement itself, so it must be given one that is still at its start. Errors go out
// under the file and line kept in `patch`, and the result is PASSED even when some were reported.
tagPass TPicmacDirectives::ProcessPass2Directive(TStatement& srcTok, const TPatchData& patch) {
  TAssemble& assembler = *ctx.mAss;
  assembler.ResetStatement();
  srcTok.ParseToOpcodeInPass2();
  TSourceKind kind = srcTok.KindOfSource();
  int16_t key = srcTok.OpcodeKey();
  if (kind == kDirective && key == dOUT2) {
    tagTokenKind token = srcTok.GetToken();
    assembler.SetStatus(srcTok.Status());
    if (token == EofTok || token == CommentTok) {
      ShowUserMessage("No message specified.");
    } else if (token == LiteralTok) {
      ShowUserMessage(srcTok.Token());
    } else {
      ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
    }
  } else if ((kind == kDirective || kind == kLabeledDirective) && key == dDATA) {
    if (kind == kLabeledDirective) assembler.ProcessLabel(srcTok.CurrentLabel());
    // Must come before GetValue, so that '$' in the operand is the address of the word about to be
    // written. The counter of pass 1 no longer stands at this statement.
    srcTok.SetLocationCounter(static_cast<int16_t>(ctx.mObject->Org()));
    uint16_t word = static_cast<uint16_t>(srcTok.GetValue(0));
    // On an error no word is written here, and the listing keeps its placeholder.
    if (srcTok.Status() == stOk) {
      ctx.mObject->WriteData(word);
      assembler.FillInListing(patch, word);
    } else {
      assembler.SetStatus(srcTok.Status());
    }
  } else if (kind == kDirective) {
    // Pass 1 defers no directives but DATA and .OUT2, so another one arriving here, or a .OUT2
    // with a label, means the two passes disagree.
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 445);
  } else if (kind == kLabeledDirective) {
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 466);
  } else {
    ctx.errors.ReportInternalError(ieInconsistentState, "MASS2", 472);
  }
  assembler.ProcessErrors(srcTok, 1);
  assembler.ReportExtraneousText(srcTok);
  ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
  return PASSED;
}

}  // namespace asmlib
