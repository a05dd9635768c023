// Pass 1 directives.
#include "asmlib/asmlib.h"
#include "asmlib/processors.h"
#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "data/mac_data.h"
#include "macros/macro_processor.h"
#include "macros/repeat_blocks.h"
#include "output/files.h"
#include "output/listing.h"
#include "symbols/parallax.h"
#include "symbols/symbol_table.h"

namespace asmlib {

namespace {}  // namespace

// The line is listed although it is refused, and the callers then return PASSED, since the keyword
// has been dealt with.
void TAssemble::ReservedKeyword(TStatement& srcTok, const std::string& word) {
  ctx.errors.QueueError(CRITICAL, RESERVED_KEYWORD,
                        Format("<%s> is a reserved keyword", word.c_str()));
  ctx.mPage->PrintPlainSource(srcTok.Source());
}

// Returns 1 with the string in text, 0 when the line has no operand left, and -1 for any other
// token, whose error is already queued. Text is changed only when the result is 1.
int TAssemble::ReadStringOperand(TStatement& srcTok, std::string& text) {
  tagTokenKind kind = srcTok.GetToken();
  if (kind == EofTok || kind == CommentTok) return 0;
  if (kind == LiteralTok) {
    text = srcTok.Token();
    return 1;
  }
  ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
  return -1;
}

void TAssemble::ShowUserMessage(const std::string& text) {
  if (ctx.host) ctx.host->MessageBox(text, "User Message", TIcon::Information);
}

// The digit is one below the nest level, held between 0 and 9: level 1 gives '0', level 3 gives
// '2', and level 12 gives '9'.
char TAssemble::IncludeMarker() const {
  int level = ctx.mFiles->CurrentNestLevel() - 1;
  if (level < 0) level = 0;
  return static_cast<char>('0' + (level > 9 ? 9 : level));
}

// PASSED means the directive was recognised, even when errors were queued for it; FAILED is kept
// for a key this switch does not have, so the result says nothing about the operands. The other
// two directive dispatchers follow the same convention.
tagPass TAssemble::DoPass1DirectiveOptionalLabel(TStatement& srcTok) {
  const std::string& text = srcTok.Source();
  switch (srcTok.OpcodeKey()) {
    case dORG: {
      int16_t value = srcTok.GetValue(0);
      assembleStatus = srcTok.Status();
      // An unresolved operand is an error here, because the addresses that follow depend on it. On
      // an error the counter stays where it was, and that unchanged value is what goes to the pass
      // file below.
      if (ProcessErrors(srcTok, 1) == 0) pgmCtr = value;
      // The label takes the new origin; a label that this statement could not
      // define (a duplicate, or one refused by the table) is left alone.
      if (labelFound == 1 && labelIndex >= ctx.mSymbols->UserIdStart() &&
          labelIndex < ctx.mSymbols->UserIdEnd() &&
          ctx.mSymbols->EntryAt(labelIndex).key == symLabel && ctx.errors.ErrorIsQueued() == 0) {
        if (ctx.mSymbols->SetValue(labelIndex, pgmCtr) != PASSED)
          ctx.errors.ReportInternalError(ieInconsistentState, "MASS", 322);
      }
      ReportExtraneousText(srcTok);
      ctx.mPage->PrintLabel(text);
      ctx.mFiles->PassFile().WriteOrigin(static_cast<uint16_t>(pgmCtr));
      return PASSED;
    }
    case dDATA: {
      // A string is a whole operand: one word per character.
      if (srcTok.GetToken() == LiteralTok) {
        std::string chars = srcTok.Token();
        int16_t first = pgmCtr;
        for (char c : chars) {
          // The character is sign-extended to the word: 'A' gives 0x0041, while the byte 0xE9
          // gives 0xFFE9.
          instrValue = static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(c)));
          ctx.mFiles->PassFile().WriteWord(instrValue);
          ++pgmCtr;
        }
        int16_t after = pgmCtr;
        // The counter returns to the first character's address while the statement is reported and
        // listed, and moves past the string at the end. For "ABC" at 0x10 it runs to 0x13, goes
        // back to 0x10 and finishes at 0x13.
        pgmCtr = first;
        NoteWords(first, static_cast<int>(chars.size()));
        // What follows the string is reported as after any operand, a comma
        // after it taken as the end of the operand.
        if (srcTok.GetToken() != SeparatorTok) srcTok.Backup();
        ReportExtraneousText(srcTok);
        // The listing gets one word for the whole string, that of its first character. An empty
        // string lists 0, though it writes no word and does not move the counter.
        instrValue =
            chars.empty()
                ? 0
                : static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(chars[0])));
        ctx.mPage->PrintInstruction(text, instrValue);
        pgmCtr = after;
        return PASSED;
      }
      // The token was read only to look for a string; giving it back lets GetValue see the
      // expression from its start.
      srcTok.Backup();
      instrValue = static_cast<uint16_t>(srcTok.GetValue(0));
      assembleStatus = srcTok.Status();
      // An unresolved name is not reported here: SaveCode then stores the statement itself, to be
      // completed in pass 2.
      ProcessErrors(srcTok, 0);
      ReportExtraneousText(srcTok);
      SaveCode(srcTok, instrValue);
      ctx.mPage->PrintInstruction(text, instrValue);
      // One word is counted even when the operand failed or is still unresolved, because SaveCode
      // makes one entry in either case and later labels must keep their addresses.
      ++pgmCtr;
      return PASSED;
    }
    // Reserves space without writing words: the counter moves and the pass file gets the new
    // origin. RES 5 at 0x20 continues at 0x25.
    case dRES: {
      int16_t value = srcTok.GetValue(0);
      assembleStatus = srcTok.Status();
      ProcessErrors(srcTok, 1);
      ReportExtraneousText(srcTok);
      // Listed before the counter moves, while it still holds the start of the reserved space.
      ctx.mPage->PrintLabel(text);
      pgmCtr = static_cast<int16_t>(pgmCtr + value);
      ctx.mFiles->PassFile().WriteOrigin(static_cast<uint16_t>(pgmCtr));
      return PASSED;
    }
    case dZERO: {
      int16_t count = srcTok.GetValue(0);
      assembleStatus = srcTok.Status();
      ProcessErrors(srcTok, 1);
      ReportExtraneousText(srcTok);
      instrValue = 0;
      // However many words follow, the listing gets one line with one zero word.
      ctx.mPage->PrintInstruction(text, 0);
      // A count below 1 writes nothing and leaves the counter.
      for (int16_t i = 0; i < count; ++i) ctx.mFiles->PassFile().WriteWord(0);
      // Must come before the counter advances, since the noted range starts at the first zero
      // word.
      NoteWords(pgmCtr, count);
      if (count > 0) pgmCtr = static_cast<int16_t>(pgmCtr + count);
      return PASSED;
    }
    default:
      return FAILED;
  }
}

tagPass TAssemble::DoPass1DirectiveLabelNotAllowed(TStatement& srcTok) {
  const std::string& text = srcTok.Source();
  TListPage& page = *ctx.mPage;
  int16_t key = srcTok.OpcodeKey();
  switch (key) {
    case dDEVICE: {
      // The first definition wins, wherever it came from. A later DEVICE is only a warning, and
      // its operand is not even read.
      if (ctx.mSymbols->ProcessorKind() != procUNDEFINED) {
        ctx.errors.QueueError(WARNING, DEVICE_REDEFINITION,
                              "Device already defined; directive ignored");
        page.PrintPlainSource(text);
        return PASSED;
      }
      tagTokenKind kind = srcTok.GetToken();
      // On a line that starts in column 1 the name scans as a LabelSymbolTok.
      if (kind == SymbolTok || kind == LabelSymbolTok) {
        const TProcessorInfo* processor = FindProcessorByDevice(srcTok.Token());
        if (processor != nullptr) {
          // The table can refuse a known processor; this is fatal, unlike an unknown name, which
          // is reported as a bad operand.
          if (ctx.mSymbols->DefineProcessor(static_cast<TProcKind>(KindOf(*processor))) != PASSED)
            ctx.errors.QueueStockError(DEVICE_TOO_LATE, FATAL);
        } else {
          ctx.errors.QueueError(CRITICAL, BAD_OPERAND, "Unknown device type");
        }
      } else {
        ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
      }
      ReportExtraneousText(srcTok);
      page.PrintPlainSource(text);
      return PASSED;
    }
    case dPARALLAX: {
      // The options object is built from the processor kind, so the kind has to be known first.
      if (ctx.mSymbols->ProcessorKind() == procUNDEFINED) {
        ctx.errors.QueueError(FATAL, DEVICE_NOT_DEFINED, "Device undefined: directive not allowed");
        page.PrintPlainSource(text);
        return PASSED;
      }
      // Replaces the object of an earlier PARALLAX line, so options set there do not carry over.
      ctx.mParallax = std::make_unique<TParallax>(ctx.mSymbols->ProcessorKind());
      // Makes names and separators alternate: a name is taken only when this is true, a separator
      // only when it is false. "A,B" passes, while "A B" and "A,,B" stop at the token that breaks
      // the pattern with a parsing error.
      bool expectOption = true;
      for (;;) {
        tagTokenKind kind = srcTok.GetToken();
        if (kind == EofTok || kind == CommentTok) break;
        if ((kind == SymbolTok || kind == LabelSymbolTok) && expectOption) {
          // An option that is refused ends the loop, but those set before it remain in the object.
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
      // Lists one number with the type above the low byte and the fuses added: type 2 with fuses
      // 31 gives 543, or 0x021F.
      page.PrintSymDef(
          text, static_cast<int16_t>(ctx.mParallax->ProcType() * 256 + ctx.mParallax->Fuses()));
      return PASSED;
    }
    case dVERBOSE:
      ctx.mOptions->SetVerboseListing(1);
      ReportExtraneousText(srcTok);
      page.PrintPlainSource(text);
      return PASSED;
    case dPAGE:
      ReportExtraneousText(srcTok);
      page.PrintPlainSource(text);
      // Ejected after printing, so the PAGE line itself is printed ahead of the page break.
      page.Eject(1);
      return PASSED;
    case dTITLE:
    case dSUBTTL: {
      std::string title;
      int got = ReadStringOperand(srcTok, title);
      // A line without an operand gives 0 and sets an empty title, which clears the old one; a
      // parsing error gives -1 and leaves the old title.
      if (got >= 0) {
        if (key == dTITLE)
          page.SetTitle(title);
        else
          page.SetSubtitle(title);
      }
      ReportExtraneousText(srcTok);
      page.PrintPlainSource(text);
      return PASSED;
    }
    case dOUT:
    case dOUT1: {
      std::string message;
      int got = ReadStringOperand(srcTok, message);
      // Without an operand a fixed text is shown. After a parsing error neither test holds, so no
      // box appears.
      if (got == 0) ShowUserMessage("No message specified.");
      if (got == 1) ShowUserMessage(message);
      ReportExtraneousText(srcTok);
      page.PrintPlainSource(text);
      return PASSED;
    }
    case dOUT2:
      // The whole statement is put off to pass 2: its operand is not read here, and it is not
      // listed.
      ctx.mFiles->PassFile().WritePass2Statement(text);
      return PASSED;
    case dERR: {
      std::string message;
      int got = ReadStringOperand(srcTok, message);
      if (got == 0) ctx.errors.QueueError(CRITICAL, USER_DEFINED, "ERR directive encountered");
      if (got == 1)
        ctx.errors.QueueError(CRITICAL, USER_DEFINED, Format("ERR directive: %s", message.c_str()));
      ReportExtraneousText(srcTok);
      page.PrintPlainSource(text);
      return PASSED;
    }
    // These words are known but not accepted as statements of their own at this point, so an ENDM
    // that gets here is refused as a reserved keyword.
    case dCOMMENT:
    case dXLIST:
    case dXLISTI:
    case dXALL:
    case dSALL:
    case dLIST:
    case dLISTI:
    case dLALL:
    case dERRB:
    case dERRDEF:
    case dERRDIF:
    case dERRE:
    case dERRIDN:
    case dERRNB:
    case dERRNDEF:
    case dERRNZ:
    case dLOCAL:
    case dEXITM:
    case dENDM:
    case dENDR:
    case dENDE:
      ReservedKeyword(srcTok, srcTok.CurrentOpcode());
      return PASSED;
    case dINCLUDE: {
      tagTokenKind kind = srcTok.GetToken();
      if (kind == EofTok || kind == CommentTok) {
        ctx.errors.QueueStockError(UNEXPECTED_END_OF_LINE, CRITICAL);
      } else if (kind == LiteralTok) {
        std::string name = srcTok.Token();
        ReportExtraneousText(srcTok);
        // Opened only when the line has no error, so text after the name keeps the file closed.
        // The opening comes before the listing call, so IncludeMarker reads the nest level as it
        // stands afterwards.
        if (ctx.errors.ErrorIsQueued() == 0) ctx.mFiles->OpenNestedSourceFile(name);
      } else {
        ctx.errors.QueueStockError(PARSING_ERROR, CRITICAL);
      }
      page.PrintMacroText(IncludeMarker(), text);
      return PASSED;
    }
    case dEND: {
      std::string line = text;
      // The last line of a file may lack its newline, and the listing is given the line with one.
      if (line.empty() || line.back() != '\n') line.push_back('\n');
      ReportExtraneousText(srcTok);
      // The marker has to be worked out before the file is closed, because it depends on the nest
      // level of the file that holds the END. The outermost file gets a blank.
      page.PrintMacroText(ctx.mFiles->CurrentNestLevel() <= 1 ? ' ' : IncludeMarker(), line);
      ctx.mFiles->CloseCurrentSourceFile();
      // Pass 1 ends only when no source file is left open; an END in an included file just returns
      // to the file that included it.
      if (ctx.mFiles->CurrentNestLevel() == 0) endOfPass1 = 1;
      return PASSED;
    }
    case dREPT:
    case dIRP:
    case dIRPC: {
      // One block at a time: a second header is refused before Create, so the block already open
      // is kept.
      if (ctx.mReptMacro) {
        ctx.errors.QueueError(FATAL, IF_NOT_ALLOWED, "Cannot nest REPT macros");
        page.PrintPlainSource(text);
        return PASSED;
      }
      // Create reads the header through srcTok, so the statement's status can be taken only after
      // it. The block's own status is used only when the statement's is fine, so the first problem
      // is the one reported.
      ctx.mReptMacro = TReptBase::Create(ctx, key, srcTok);
      assembleStatus = srcTok.Status();
      if (assembleStatus == stOk && ctx.mReptMacro->Status() != stOk)
        assembleStatus = ctx.mReptMacro->Status();
      ProcessErrors(srcTok, 1);
      if (key != dIRP) ReportExtraneousText(srcTok);
      // A header in error still opens its block, which then produces nothing:
      // its lines are not assembled and its ENDM closes it.
      if (ctx.errors.ErrorIsQueued() == 1)
        ctx.mReptMacro->Refuse();
      else
        ctx.mReptMacro->ReportDroppedItems();
      page.PrintMacroText('+', text);
      return PASSED;
    }
    case dFIELD:
      // Without a name in front, FIELD belongs inside a record; out here the
      // declaration reports that itself.
      ctx.mData->BuildBitFields(text);
      return PASSED;
    case dIF:
    case dIFB:
    case dIFDEF:
    case dIFDIF:
    case dIFE:
    case dIFIDN:
    case dIFNB:
    case dIFNDEF:
    case dELSE:
    case dENDIF:
      // Inside a macro definition the line is accepted here without an error or a listing line; in
      // open source it is fatal.
      if (ctx.mProc->MacroDefnInProgress() != 0) return PASSED;
      ctx.errors.QueueError(FATAL, IF_NOT_ALLOWED, "Cannot use IF directives in open source");
      page.PrintMacroIfStmt(text);
      return PASSED;
    default:
      return FAILED;
  }
}

// The name in front of the directive is taken from FirstSymbol, and the operand is read from the
// tokens that follow.
tagPass TAssemble::DoPass1DirectiveRequiringSymbol(TStatement& srcTok) {
  const std::string& text = srcTok.Source();
  const std::string& symbol = srcTok.FirstSymbol();
  TSymbolTable& symbols = *ctx.mSymbols;
  switch (srcTok.OpcodeKey()) {
    case dEQU: {
      int16_t value = srcTok.GetValue(0);
      assembleStatus = srcTok.Status();
      // A constant is defined once: a second EQU of a name is a duplicate even with the same
      // value. An operand in error defines nothing, though the line is still listed with the value
      // read.
      if (ProcessErrors(srcTok, 1) == 0) {
        if (symbols.IsIdentInTable(symbol, definedSymbol) == -1) {
          symbols.AddIdentToTable(symbol, value, symConstant);
        } else {
          ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
        }
      }
      ReportExtraneousText(srcTok);
      ctx.mPage->PrintSymDef(text, value);
      return PASSED;
    }
    case dSET: {
      int16_t value = srcTok.GetValue(0);
      assembleStatus = srcTok.Status();
      if (ProcessErrors(srcTok, 1) == 0) {
        int16_t row = symbols.IsIdentInTable(symbol, definedSymbol);
        if (row == -1) {
          row = symbols.AddIdentToTable(symbol, value, symVariable);
          // Row 0 from AddIdentToTable is treated as not added and mapped to -1, so that no
          // variable is written to the pass file for it.
          if (row == 0) row = -1;
        } else if (symbols.EntryAt(row).key == symVariable) {
          symbols.SetValue(row, value);
        } else {
          // A name already defined as something other than a variable keeps its value, and pass 2
          // is told nothing.
          row = -1;
          ctx.errors.QueueStockError(CONSTANT_REDEFINITION, CRITICAL);
        }
        // Pass 2 sets the variable again at this point of the replay, so a
        // statement it completes sees the value of its own line.
        if (row != -1) ctx.mFiles->PassFile().WriteVariable(symbols.EntryAt(row).id, value);
      }
      ReportExtraneousText(srcTok);
      ctx.mPage->PrintSymDef(text, value);
      return PASSED;
    }
    case dMACRO:
      ctx.mProc->RegisterNewMacro(srcTok);
      return PASSED;
    case dRECORD:
      ctx.mData->BuildRecord(text);
      return PASSED;
    case dENUM:
      ctx.mData->BuildEnum(text);
      return PASSED;
    case dFIELD:
      ctx.mData->BuildBitFields(text);
      return PASSED;
    case dPROC:
    case dENDP:
      ReservedKeyword(srcTok, srcTok.CurrentOpcode());
      return PASSED;
    default:
      return FAILED;
  }
}

}  // namespace asmlib
