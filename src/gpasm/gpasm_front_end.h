// The front end of the gpasm syntax: it reads the lines of the program and
// of its expansions (macros, WHILE loops), follows the conditionals and
// text macros, classifies each statement and assembles it onto the shared
// back end: the symbol table (with this syntax's rules), the instruction
// encoder, the pass file, the listing and the object file.
//
// A word whose operands name what is not defined yet goes to the pass file
// as a statement of its own, in this syntax, with everything that was known
// put in: pass 2 assembles that statement again (CompleteStatement).  The
// record is "START CONTEXT WORD ORIGIN STATEMENT": the statement's first
// address, the context it was assembled in (see TContext), which of its
// words this is, where it stands in the source (an index of `origins`) and
// its text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/front_end.h"
#include "common/source_position.h"
#include "gpasm/conditionals.h"
#include "gpasm/defines.h"
#include "gpasm/diagnostic.h"
#include "gpasm/expression.h"
#include "gpasm/lexer.h"
#include "gpasm/macros.h"
#include "gpasm/messages.h"
#include "gpasm/processor_facts.h"
#include "symbols/symbol_table.h"

namespace asmlib {

struct TRunContext;
class TPatchData;
class TStatement;

namespace gpasm {

enum class TGpDirective : uint8_t;
struct TGpExpansion;

class TGpasmFrontEnd : public TFrontEnd, private TGpSymbolSource {
 public:
  explicit TGpasmFrontEnd(TRunContext& ctx);
  ~TGpasmFrontEnd() override;

  bool AtEndOfInput() const override { return false; }
  void AssembleNextStatement() override;
  void CompleteStatement(const std::string& text, const TPatchData& patch) override;
  void RunPass2Statement(const std::string& text, const TPatchData& patch) override;
  // The statements of picmac's own reader, which this syntax does not use.
  void ScanLineForPass1(TStatement& statement) override;
  void ListRefusedStatement(TStatement& statement) override;
  std::optional<int16_t> LabelAddress() const override { return std::nullopt; }
  void AddCounts(TRunCounts& counts) const override;

 private:
  // One word a statement assembles to; one whose operands name what is not
  // defined yet is finished in pass 2.
  struct TWord {
    int32_t address = 0;
    uint16_t word = 0;
    bool resolved = true;
    std::string undefinedName;  // a name not defined yet that it needs
    TGpDiags diags;             // what its operands' values raise
    bool program = true;        // in program memory (not an ID location)
  };

  // A macro expansion or a WHILE loop being read.
  struct TFrame {
    bool isWhile = false;
    std::vector<TGpBodyLine> lines;
    size_t next = 0;
    std::string file;   // where the body's lines stand
    TGpWordMap locals;  // a macro's LOCAL names and their unique names
    size_t conditionalDepth = 0;
    std::string condition;  // a WHILE loop's
    int rounds = 0;
    TStatementOrigin end;  // a WHILE loop's ENDW, where its later rounds report
    // The calls its lines come through, the innermost first.
    std::shared_ptr<const TExpansionStack> expansion;
  };

  // The body being collected: of a MACRO or of a WHILE.
  struct TCollection {
    bool active = false;
    bool isWhile = false;
    int depth = 0;
    TGpMacro macro;
    std::string condition;
    int line = 0;
  };

  // A statement's parts: its label, its operation's token and where its
  // operands start, as tokens and as text.
  struct TClassified {
    std::string label;
    int labelColumn = -1;
    size_t op = 0;
    size_t operands = 0;
    size_t rawOperands = 0;
  };

  // What a statement is assembled in, kept for pass 2: the messages
  // ERRORLEVEL shows and the RAM limits, as at its line.
  struct TContext {
    TGpMessageFilter filter;
    int32_t maxRam = 0;
    std::vector<std::pair<int32_t, int32_t>> badRam;
  };

  struct TNameUse {
    std::string name;
    TStatementOrigin origin;
  };

  // Expansions nested deeper than this are a macro that calls itself.
  static constexpr size_t kMaxFrames = 200;

  void Start();

  // Reading (gpasm_front_end.cpp).
  bool NextLine(TGpBodyLine& line, const std::string*& file);
  bool WhileGoesOn(TFrame& f);
  struct TLineHead {
    TGpLineWords words;
    TGpDirective directive{};
    bool inColumnOne = false;  // the directive is the word in column 1
    size_t rest = 0;           // where its operands start
  };
  static TLineHead HeadOf(const std::string& text);
  void ProcessLine(const std::string& text);
  void AssembleLine(const std::string& text);
  bool CollectBody(const std::string& text, const TLineHead& head);
  bool FollowConditional(const std::string& text, const TLineHead& head);
  void CheckSkippedLine(const std::string& text);
  void AssembleTokens(const std::string& text, std::vector<TGpToken>& tokens);
  bool IsOperation(const std::string& word) const;
  bool IsInstructionWord(const std::string& word) const;
  bool ChecksItsOwnProcessor(const std::string& name) const;
  void EndOfInput();
  // The file an INCLUDE names, found, its diagnostics reported; empty when
  // there is none to read.
  std::string IncludedFile(const std::string& operand);
  void SelectProcessor(const std::string& name, int column);
  void UseProcessor(const TProcessorInfo& info);

  // Directives (gp_directives.cpp).
  void Directive(TGpDirective d, const std::string& text, std::vector<TGpToken>& tokens,
                 const TClassified& c);
  void WordsOf(const std::string& op, TGpDirective d, const std::string& text,
               std::vector<TGpToken>& tokens, size_t from);
  void DirectiveEqu(const std::string& text, std::vector<TGpToken>& tokens, const TClassified& c);
  void DirectiveSet(const std::string& text, std::vector<TGpToken>& tokens, const TClassified& c);
  void DirectiveVariables(bool constants, const std::string& text, std::vector<TGpToken>& tokens,
                          size_t from);
  void Assignment(const std::string& text, std::vector<TGpToken>& tokens, const TClassified& c);
  void DirectiveCblock(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void CblockLine(const std::string& text, std::vector<TGpToken>& tokens);
  void EndCblockAt(std::string_view what, int column);
  void DirectiveOrg(const std::string& text, std::vector<TGpToken>& tokens, const TClassified& c);
  void DirectiveRes(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveConfig(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveConfigSettings(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void WriteConfigWord(const std::string& text, int32_t address, uint32_t value);
  void DirectiveIdlocs(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveMaxram(const std::string& text, std::vector<TGpToken>& tokens,
                       const TClassified& c);
  void DirectiveBadram(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveErrorlevel(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveList(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveProcessor(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveRadix(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  int RadixOrHex(const std::string& word);
  void DirectiveMessage(bool error, const std::string& text, std::vector<TGpToken>& tokens,
                        size_t from);
  void DirectiveSpace(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveTitle(bool subtitle, const std::string& text, std::vector<TGpToken>& tokens,
                      size_t from);
  void DirectiveMacro(const std::string& text, const TClassified& c);
  void DirectiveWhile(const std::string& text, std::vector<TGpToken>& tokens, size_t from);
  void DirectiveExitm(const std::string& text);
  void DirectiveEnd(const std::string& text);
  void CallMacro(const TGpMacro& macro, const std::string& text, const TClassified& c);
  bool InMacro() const;

  // Instructions (gp_instructions.cpp).
  // The instruction of the mnemonic `mnemonic`, row `row` of the symbol
  // table's mnemonics.
  bool Instruction(int16_t row, const std::string& mnemonic, const std::vector<TGpToken>& tokens,
                   size_t from, std::vector<TWord>& words);
  void CheckField(int16_t type, char letter, int width, int32_t value, TGpDiags& diags);
  bool PseudoOp(const TGpExpansion& pseudo, const std::vector<TGpToken>& tokens, size_t from,
                std::vector<TWord>& words);
  bool OperandsReadable(const std::vector<TGpToken>& tokens, size_t from);
  bool SelectionNeeded(const std::string& name) const;
  int SelectionBits(const std::string& name) const;
  bool SelectionStatements(const std::string& name, const TGpExpr& e,
                           std::vector<std::string>& statements);
  bool Selection(TGpDirective d, const std::vector<TGpToken>& tokens, size_t from,
                 std::vector<TWord>& words);
  void MarkUnknown(const TGpValue& v, size_t first, std::vector<TWord>& words);
  bool AssembleText(const std::string& statement, std::vector<TWord>& words);
  bool AssembleTexts(const std::vector<std::string>& statements, std::vector<TWord>& words);

  // Data (gp_data.cpp).
  TWord DataWord(uint32_t value) const;
  bool Data(TGpDirective d, const std::vector<TGpToken>& tokens, size_t from,
            std::vector<TWord>& words);
  bool Fill(const std::vector<TGpToken>& tokens, size_t from, std::vector<TWord>& words,
            std::string& record);

  // Words, the listing and the pass file (gp_words.cpp).
  // `row` is the mnemonic's row in the symbol table when the caller has
  // looked it up (-1: not an instruction), kLookUpRow when not.
  static constexpr int16_t kLookUpRow = -2;
  bool StatementWords(const std::string& op, TGpDirective d, const std::vector<TGpToken>& tokens,
                      size_t from, std::vector<TWord>& words, std::string& record,
                      int16_t row = kLookUpRow);
  void EmitWords(const std::string& text, const std::string& record, std::vector<TWord>& words);
  // `text` with its line end, as the listing takes it.
  const std::string& Listed(const std::string& text);
  void ListPlain(const std::string& text);
  void ListAddress(const std::string& text);
  void ListValue(const std::string& text, int32_t value);
  void DefineLabel(const TClassified& c, int32_t value);
  void DefineSymbol(const std::string& name, int32_t value, bool constant, int column,
                    tagSymbolType type);
  void SetOrigin(int32_t address);

  // Operands (gp_operands.cpp).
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
  std::optional<int32_t> ValueNow(const std::vector<TGpToken>& tokens, size_t from);
  // A statement's text as pass 2 reads it: every name with a value given
  // its value, a LOCAL name its unique name.
  std::string CanonicalText(const std::string& op, const std::vector<TGpExpr>& operands) const;
  std::string OperandText(const TGpExpr& e) const;
  std::optional<int32_t> Lookup(const std::string& name) const override;
  const std::string& LocalName(const std::string& name) const;

  // Diagnostics (gp_words.cpp).
  void Report(int number, const std::string& text, int column = -1);
  void Report(const TGpDiag& diag);
  void ReportAll(const TGpDiags& diags);
  void ReportValue(const TGpValue& v, int column);
  // Reports the queued diagnostics at another statement than the one being
  // assembled: what the END finds of earlier lines (as pass 2 reports), a
  // WHILE loop's later rounds at its ENDW (pass 1).
  void ReportAt(const TStatementOrigin& origin, int pass = 2);
  const TContext& Context() const { return contexts[contextIndex]; }
  // Whether a diagnostic of `number` would be reported here (its text need
  // not be made when it would not).
  bool Shows(int number) const { return !completing && Context().filter.Shows(number); }
  void ChangeContext(const TContext& next);

  TRunContext& ctx;
  bool started = false;
  bool ended = false;
  // Completing a statement in pass 2: only the words and their own
  // diagnostics count.
  bool completing = false;
  int radix = 16;
  int32_t pc = 0;
  TGpProcessorFacts processor;
  bool processorFromHost = false;
  TGpDefines defines;
  TGpMacroTable macros;
  TGpConditionals conditionals;
  std::vector<TFrame> frames;
  TCollection collection;
  int32_t cblockNext = 0;
  bool inCblock = false;
  int cblockLine = 0;           // where the open CBLOCK stands
  bool cblockCutShort = false;  // the last CBLOCK was ended by an error
  bool cblockSeen = false;      // a CBLOCK came before
  int localCounter = 0;
  int macroCalls = 0;
  std::vector<TContext> contexts;
  size_t contextIndex = 0;
  std::optional<uint32_t> configWord;
  int32_t configAddress = 0;
  // The words of program memory statements have written, for overwrites.
  std::vector<bool> written;
  // The line being assembled (its origin is the run's, ctx.origin), its
  // storage kept from line to line; and where its words start.
  TGpBodyLine currentLine;
  int32_t statementStart = 0;
  // The names IFDEF and IFNDEF found undefined: one that is a constant or a
  // label by the END would have changed the condition.
  std::vector<TNameUse> undefinedAtIfdef;
  // The processor symbols a header's check took as defined before a
  // processor was selected: the END verifies that they are.
  std::vector<TNameUse> assumedProcessorSymbols;
  // A name a word needed that was not defined yet, and where: one that is
  // still not defined at the END is an error there.
  std::vector<TNameUse> undefinedInWords;
  int linesRead = 0;
  // The tokens of the line being assembled, its listed text and its pass
  // file records, their storage kept.
  std::vector<TGpToken> lineTokens;
  std::string listedLine;
  std::string recordLine;
  std::vector<TGpExpr> instructionOperands;
  std::vector<TWord> statementWords;
  std::string statementRecord;
};

}  // namespace gpasm
}  // namespace asmlib
