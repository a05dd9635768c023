// What the reader, the directives and the encoder of the gpasm syntax share
// of a run: the radix, the location counter, the processor, the text macros
// and macros, the message contexts; and the services every part calls:
// diagnostics, the listing's rows, symbols, and operands with their values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "asmlib/options.h"
#include "common/source_position.h"
#include "gpasm/defines.h"
#include "gpasm/diagnostic.h"
#include "gpasm/expression.h"
#include "gpasm/first_reading.h"
#include "gpasm/lexer.h"
#include "gpasm/line_sources.h"
#include "gpasm/macros.h"
#include "gpasm/messages.h"
#include "gpasm/processor_facts.h"
#include "symbols/symbol_table.h"

namespace asmlib {
struct TRunContext;
}

namespace asmlib::gpasm {

// An operation's row among the processor's mnemonics not looked up yet.
inline constexpr int16_t kLookUpRow = -2;

// A statement's parts: its label, its operation's token and where its
// operands start, as tokens and as text.
struct TParts {
  std::string label;
  int labelColumn = -1;
  size_t op = 0;
  size_t operands = 0;
  size_t rawOperands = 0;
  // The operation's row among the mnemonics (-1: no instruction), once
  // looked up.
  int16_t opcodeRow = kLookUpRow;
};

// What the table of expansions says of one instruction of the processor.
struct TInstructionFacts {
  bool found = false;  // filled in
  bool skipsNext = false;
  bool extendedOnly = false;
  int warning = 0;  // the message its use draws, 0 when none
};

// What a statement is assembled in, kept for pass 2: the messages
// ERRORLEVEL shows and the RAM limits, as at its line.
struct TMessageContext {
  TGpMessageFilter filter;
  int32_t maxRam = 0;
  std::vector<std::pair<int32_t, int32_t>> badRam;
  // -Wbank-tracking: the bank the last BANKSEL chose on a straight path to
  // the statement; -1 when it is not known.
  int bank = -1;
};

// A name and the statement it was met at.
struct TNameUse {
  std::string name;
  TStatementOrigin origin;
  bool local = false;  // the unique name of a macro's LOCAL name
};

// Where `line` writes the name `name` (a whole word, before any comment),
// counted from 0; -1 when it does not.
int NameColumn(const std::string& line, const std::string& name);

struct TShared final : public TGpSymbolSource {
  TShared(TRunContext& ctx, const TLineSources& sources);

  // The message context of the first statement, -Wno-range applied.
  void Start();

  // Diagnostics (shared.cpp).
  void Report(int number, const std::string& text, int column = -1);
  void Report(const TGpDiag& diag);
  void ReportAll(const TGpDiags& diags) {
    for (const TGpDiag& d : diags) Report(d);
  }
  // An error that ends the run, reported at `origin` (the line that began
  // what cannot go on), whatever ERRORLEVEL says.
  [[noreturn]] void ReportFatalAt(const TStatementOrigin& origin, int number,
                                  const std::string& text);
  void ReportValue(const TGpValue& v, int column);
  // Reports the queued diagnostics at another statement than the one being
  // assembled: what the END finds of earlier lines (as pass 2 reports), a
  // WHILE loop's later rounds at its ENDW (pass 1).
  void ReportAt(const TStatementOrigin& origin, int pass = 2);
  const TMessageContext& Context() const { return contexts[contextIndex]; }
  // Whether a diagnostic of `number` would be reported here (its text need
  // not be made when it would not).
  bool Shows(int number) const { return !completing && Context().filter.Shows(number); }
  void ChangeContext(const TMessageContext& next);
  // Notes the bank now selected (-1: not known) where -Wbank-tracking asks.
  void SetKnownBank(int bank);
  // The bank a register address lies in, on the 12-bit and 14-bit cores.
  int BankOf(int32_t address) const;

  // The listing's rows (shared.cpp).  `text` with its line end, as the
  // listing takes it.
  const std::string& Listed(const std::string& text) {
    listedLine.assign(text);
    listedLine.push_back('\n');
    return listedLine;
  }
  void ListPlain(const std::string& text);
  void ListAddress(const std::string& text);
  void ListValue(const std::string& text, int32_t value);

  // Symbols (shared.cpp).
  void DefineLabel(const TParts& parts, int32_t value);
  void DefineSymbol(const std::string& name, int32_t value, bool constant, int column,
                    tagSymbolType type);
  void SetOrigin(int32_t address);
  // Whether `word` is a directive, a macro, or an instruction or
  // pseudo-instruction of the processor.
  bool IsOperation(const std::string& word) const;
  // Whether the line's first word, written after column 1, is a label as
  // MPASM took one: no operation itself, it is followed by a colon, an
  // assignment or an operation.  A word alone, or before operands, stays
  // an unknown opcode, so that a misspelt mnemonic is still refused.
  bool IsLabelAfterColumnOne(const std::vector<TGpToken>& tokens) const;
  bool IsInstructionWord(const std::string& word) const { return OpcodeRow(word) != -1; }
  // The row of `word` among the processor's mnemonics; -1 when it is none
  // or no processor is selected.
  int16_t OpcodeRow(const std::string& word) const;
  // The facts of the instruction of mnemonic row `row`, found once for each
  // row of the processor selected.
  const TInstructionFacts& InstructionFacts(int16_t row) {
    const auto index = static_cast<size_t>(row);
    if (index < instructionFacts.size() && instructionFacts[index].found)
      return instructionFacts[index];
    return FindInstructionFacts(row);
  }
  // Another processor's mnemonics are loaded: their rows and facts are
  // found anew.
  void ForgetInstructionFacts() {
    instructionFacts.clear();
    opcodeMemo.fill({});
  }

  // Operands (operands.cpp).
  // An empty operand (`movwf 5,`, `dw ,1`) is one too many where the
  // statement takes fewer than the list holds (`most`), else one missing.
  bool ParseOperands(const std::vector<TGpToken>& tokens, size_t from,
                     std::vector<TGpExpr>& operands, size_t most = SIZE_MAX);
  // The same into the first `count` expressions of `store`, which keeps
  // the storage of any beyond.
  bool ParseOperands(const std::vector<TGpToken>& tokens, size_t from, std::vector<TGpExpr>& store,
                     size_t& count, size_t most = SIZE_MAX);
  // Whether the tokens from `from` are one expression and nothing more,
  // parsed into `e`; reports what is wrong when not.
  bool OneExpression(const std::vector<TGpToken>& tokens, size_t from, TGpExpr& e);
  TGpValue Value(const TGpExpr& e, int32_t dollar);
  // The value of an expression that must be known here (ORG, RES, IF, ...).
  std::optional<int32_t> ValueNow(const TGpExpr& e, int column);
  // One expression of a directive's operands; a string is no value there.
  std::optional<int32_t> ValueNow(const std::vector<TGpToken>& tokens, size_t from);
  // A string where a directive wants a value (ORG, SET, IF, ...; EQU takes
  // one): told, as gpasm refuses it.
  bool RefusedString(const TGpExpr& e, int column);
  // A statement's text as pass 2 reads it: every name with a value given
  // its value, a LOCAL name its unique name.
  std::string CanonicalText(const std::string& op, const std::vector<TGpExpr>& operands) const;
  std::string OperandText(const TGpExpr& e) const;
  std::optional<int32_t> Lookup(const std::string& name) const override;
  // `name` as the innermost macro expansion knows it: a LOCAL name its
  // unique name.
  const std::string& LocalName(const std::string& name) const { return sources.LocalName(name); }

  TRunContext& ctx;
  // Completing a statement in pass 2: only the words and their own
  // diagnostics count.
  bool completing = false;
  int radix = 16;
  // The statement being assembled follows a skip instruction (BTFSC, ...),
  // and the next one will.
  bool afterSkip = false;
  bool nextAfterSkip = false;
  // The command line's options (-r, -L, ...), read when the run starts.
  TGpasmCommandLine commandLine;
  int32_t pc = 0;
  TGpProcessorFacts processor;
  TGpDefines defines;
  TGpMacroTable macros;
  // The unique names of LOCAL names that their expansions never defined:
  // an expression naming one is 0 (gpasm's warning 231).
  std::set<std::string> unassignedLocals;
  std::vector<TMessageContext> contexts;
  size_t contextIndex = 0;
  // The values of a first reading, when this is the second.
  TFirstReading firstReading;
  // The error just reported named `name` undefined where its value was
  // needed: a first reading notes it, and the error counts towards the
  // limit only if the program is not read again.
  void NoteNeededEarly(const std::string& name);

 private:
  // The value `name` has in the symbol table (a second reading's first
  // values aside).
  std::optional<int32_t> TableValue(const std::string& name) const;

  const TLineSources& sources;
  std::string listedLine;  // its storage kept from line to line
  const TInstructionFacts& FindInstructionFacts(int16_t row);
  // The rows of the short words looked up last, by their exact text, so
  // that a mnemonic is hashed and compared in the symbol table once, not at
  // every statement.  A slot holds the last word of its hash.
  struct TOpcodeMemo {
    uint64_t text = 0;  // its bytes
    uint8_t length = 0;
    int16_t row = -1;
  };
  mutable std::array<TOpcodeMemo, 256> opcodeMemo{};
  std::vector<TInstructionFacts> instructionFacts;  // by mnemonic row
};

}  // namespace asmlib::gpasm
