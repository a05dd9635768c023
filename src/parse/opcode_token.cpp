/*
 * Decides what kind of statement a source line is by looking its first word up as a mnemonic, a
 * macro and a directive, in that order. If nothing matches, the word is kept as a label or symbol
 * and the second word is looked up instead. The lookups work on the token scanned last and, on a
 * match, record the key, the opcode text and the source kind that later code reads, so GetToken
 * has to run before them. Message directives are matched on the raw line before any scanning.
 */
#include "parse/opcode_token.h"

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "symbols/symbol_table.h"

namespace asmlib {

TOpcodeToken::TOpcodeToken(TRunContext* ctx, const TMacroNames* macroNames)
    : TToken(ctx), macroNames(macroNames) {}

TOpcodeToken::TOpcodeToken(TRunContext* ctx, const std::string& theLine,
                           const TMacroNames* macroNames)
    : TToken(ctx, theLine), macroNames(macroNames) {}

// Reads currentOpcode, which must already hold the second word. 0 means a directive that takes the
// name before it as its symbol, as in NAME EQU 5; 1 means the name is an ordinary label.
int16_t TOpcodeToken::KindOfDirective() const {
  static const char* const kSymbolDirectives[] = {"EQU",  "SET",   "MACRO", "RECORD",
                                                  "ENUM", "FIELD", "PROC",  "ENDP"};
  for (const char* name : kSymbolDirectives)
    if (EqualNoCase(currentOpcode, name)) return 0;
  return 1;
}

bool TOpcodeToken::LookUpMnemonic(TSourceKind kind) {
  TSymbolTable* symbols = ctx ? ctx->mSymbols.get() : nullptr;
  if (symbols == nullptr) return false;
  int16_t index = symbols->IsIdentInTable(token, opcodeSymbol);
  // Stored even when the lookup fails, so a macro matched afterwards, which sets no row of its
  // own, leaves -1 here.
  dirIndex = index;
  if (index == -1) return false;
  dirKey = symbols->OpcodeAt(index).type;
  currentOpcode.assign(token, 0, kNameLength);
  sourceKind = kind;
  return true;
}

bool TOpcodeToken::LookUpMacro(TSourceKind kind, bool inPass2) {
  if (macroNames == nullptr) return false;
  // Pass 2 replays only instructions and data: a name that became a macro
  // after its statement was read (a label before, say) leaves it what it was.
  if (inPass2) return false;
  int16_t macroIndex = -1;
  if (!macroNames->IsMacro(token, macroIndex)) return false;
  dirKey = macroIndex;
  currentOpcode.assign(token, 0, kNameLength);
  sourceKind = kind;
  return true;
}

bool TOpcodeToken::LookUpDirective(TSourceKind kind) {
  TSymbolTable* symbols = ctx ? ctx->mSymbols.get() : nullptr;
  if (symbols == nullptr) return false;
  int16_t row = symbols->IsIdentInTable(token, directiveSymbol);
  dirIndex = row;
  if (row == -1) return false;
  dirKey = symbols->EntryAt(row).key;
  currentOpcode.assign(token, 0, kNameLength);
  sourceKind = kind;
  return true;
}

// Looks ahead through At, which gives '\0' past the line's end, and moves the cursor only once a
// word has matched. The whole word is compared, so .OUTX is not taken for .OUT.
bool TOpcodeToken::TakeMessageDirective() {
  int pos = tokenIndex;
  while (At(pos) == ' ' || At(pos) == '\t' || At(pos) == ':') ++pos;
  if (At(pos) != '.') return false;
  int end = pos + 1;
  while (IsNameChar(At(end))) ++end;
  std::string word = lineBuffer.substr(static_cast<size_t>(pos), static_cast<size_t>(end - pos));
  static const char* const kMessageDirectives[] = {".OUT", ".OUT1", ".OUT2", ".ERR"};
  bool known = false;
  for (const char* name : kMessageDirectives) known = known || EqualNoCase(word, name);
  if (!known) return false;
  ForgetScan();
  tokenStart = static_cast<int16_t>(pos);
  tokenIndex = static_cast<int16_t>(end);
  token = word;
  lastTokenKind = SymbolTok;
  return LookUpDirective(kDirective);
}

bool TOpcodeToken::SecondWordIsMacroDirective() const {
  TSymbolTable* symbols = ctx ? ctx->mSymbols.get() : nullptr;
  if (symbols == nullptr) return false;
  // Scanning a copy leaves this statement's own cursor and token where they are.
  TOpcodeToken ahead(*this);
  ahead.GetToken();
  int16_t row = symbols->IsIdentInTable(ahead.token, directiveSymbol);
  return row != -1 && symbols->EntryAt(row).key == dMACRO;
}

void TOpcodeToken::Classify(bool inPass2) {
  // The message and user-error directives begin with a dot, which the
  // scanner refuses for every other word; as a statement's first word they
  // are recognised here.
  if (TakeMessageDirective()) return;
  tagTokenKind first = GetToken();
  if (first == CommentTok || first == EofTok) {
    sourceKind = kComment;
    return;
  }
  // NAME MACRO in column 1 is a definition even when NAME is a macro already:
  // it is refused as a redefinition instead of being taken for a call.
  bool defines = first == LabelSymbolTok && SecondWordIsMacroDirective();
  // The first match wins and stops the rest: a macro named like a mnemonic is not reached, while
  // one named like a directive takes precedence over it.
  if (LookUpMnemonic(kOpcode) || (!defines && LookUpMacro(kMacroCall, inPass2)) ||
      LookUpDirective(kDirective))
    return;
  firstSym.assign(token, 0, kNameLength);
  label = firstSym;
  tagTokenKind second = GetToken();
  // Set before any lookup of the second word because KindOfDirective below depends on it.
  currentOpcode.assign(token, 0, kNameLength);
  // A first word that is neither known nor a LabelSymbolTok ends here, with sourceKind unchanged
  // and no error queued.
  if (first != LabelSymbolTok) return;
  sourceKind = KindOfDirective() == 0 ? kSymbol : kLabel;
  if (second == CommentTok || second == EofTok) {
    sourceKind = kLabel;
    return;
  }
  // After a label the second word may be a mnemonic, macro or directive; after a symbol only a
  // directive is tried.
  if (sourceKind == kLabel) {
    if (LookUpMnemonic(kLabeledOpcode) || LookUpMacro(kLabeledMacroCall, inPass2) ||
        LookUpDirective(kLabeledDirective))
      return;
  } else if (LookUpDirective(kSymboledDirective)) {
    return;
  }
  // The statement still ends up as kLabel, so the name before the unknown word is kept.
  if (ctx && !quiet)
    ctx->errors.QueueError(CRITICAL, SyntaxError, "Invalid Opcode, Directive, or Expression",
                           TokenStart());
  sourceKind = kLabel;
}

}  // namespace asmlib
