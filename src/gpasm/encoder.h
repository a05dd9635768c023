// The words of the gpasm syntax's statements: instructions laid over the
// mnemonic's bit template with the syntax's checks of every field, the
// pseudo-instructions and bank and page selection, data; and what a
// statement leaves behind: its words in the pass file (finished, or as a
// statement for pass 2), its row in the listing.
//
// A word whose operands name what is not defined yet goes to the pass file
// as a statement of its own, in this syntax, with everything that was known
// put in: pass 2 assembles that statement again (CompleteStatement).  The
// record's place (TWordPlace) is the statement's first address, the message
// context it was assembled in (an index of TShared::contexts) and which of
// its words this is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "gpasm/diagnostic.h"
#include "gpasm/directive_table.h"
#include "gpasm/expression.h"
#include "gpasm/lexer.h"
#include "gpasm/shared.h"
#include "output/listing.h"
#include "symbols/core_table.h"

namespace asmlib {
struct TPassRecord;
}

namespace asmlib::gpasm {

struct TGpExpansion;

// One word a statement assembles to; one whose operands name what is not
// defined yet is finished in pass 2.
struct TWord {
  int32_t address = 0;
  uint16_t word = 0;
  bool resolved = true;
  std::string undefinedName;  // a name not defined yet that it needs
  TGpDiags diags;             // what its operands' values raise
  bool program = true;        // in program memory (not an ID location)
  // Told of when it lies past program memory; gpasm tells nothing of the
  // words a bank or page selection writes.
  bool beyondMemoryTold = true;
  // A byte at the byte address `address` (its value in the low half of
  // `word`): a byte-addressed part's data beyond its program memory.
  bool byte = false;
};

class TEncoder {
 public:
  explicit TEncoder(TShared& shared);

  void Start();
  // `row` is the mnemonic's row in the symbol table when the caller has
  // looked it up (-1: not an instruction), kLookUpRow when not.
  static constexpr int16_t kLookUpRow = gpasm::kLookUpRow;
  // The statement's words (of `directive`, or of the instruction `op`)
  // written and listed; the line listed plain when they fail.
  void Assemble(const std::string& text, const std::string& op, TWordDirective directive,
                const std::vector<TGpToken>& tokens, size_t from, int16_t row = kLookUpRow);
  // Words a directive made itself (RES, __IDLOCS), written and listed.
  void EmitWords(const std::string& text, const std::string& record, std::vector<TWord>& words);
  // Pass 2: one word of a statement of the pass file.
  void CompleteStatement(const TPassRecord& record);

  // Whether a statement wrote the program word at `address` already.
  bool Written(int32_t address) const;
  // Marks it written; whether it was before.
  bool MarkWritten(int32_t address);
  // The highest address a statement's word or byte was written at.
  int32_t HighestAddress() const { return highestAddress; }
  // Whether a mnemonic of `pattern` is an indirect move (MOVIW, MOVWI),
  // whose one operand has forms of its own.
  static bool IsIndirectMove(const TOperandPattern* pattern);
  // At the END: the names words needed that are still not defined.
  void ReportNamesNeverDefined();

 private:
  bool StatementWords(const std::string& op, TWordDirective d, const std::vector<TGpToken>& tokens,
                      size_t from, std::vector<TWord>& words, std::string& record,
                      int16_t row = kLookUpRow);

  // Instructions (instructions.cpp).
  // The instruction of the mnemonic `mnemonic`, row `row` of the symbol
  // table's mnemonics.
  bool Instruction(int16_t row, const std::string& mnemonic, const std::vector<TGpToken>& tokens,
                   size_t from, std::vector<TWord>& words);
  void CheckField(TOperandKind kind, int width, int32_t value, TGpDiags& diags, int column = -1);
  void CheckRegister(int32_t value, TGpDiags& diags, int column);
  int32_t RelativeOffset(int32_t target) const;
  bool ExtendedRefused(int16_t row, const std::string& mnemonic);
  int32_t OperandValue(TOperandKind kind, int width, const TGpExpr& e, TWord& w);
  void OffsetsInPlace(std::span<const TOperandField> fields, size_t count);
  bool RegisterToldLast(std::span<const TOperandField> fields) const;
  bool TooManyOperands(TWord& w, std::span<const TOperandField> fields);
  void CheckIndexedOffset(const TGpExpr& e, int32_t v, TGpDiags& diags);
  int32_t DefaultOperand(TOperandKind kind, TOperandKind before, int32_t registerValue,
                         TGpDiags& diags);
  // Indirect moves and pointers (indirect.cpp).
  int PointerNumber(int32_t value, bool indirect, int width) const;
  bool ReadIndirectOperand(const std::vector<TGpToken>& tokens, size_t from, int& mode,
                           bool& indexGiven);
  bool IndirectMove(int16_t row, const std::vector<TGpToken>& tokens, size_t from,
                    std::vector<TWord>& words);
  bool PseudoOp(const TGpExpansion& pseudo, const std::vector<TGpToken>& tokens, size_t from,
                std::vector<TWord>& words);
  // Warning 220 for a word past program memory, where gpasm gives it.
  void ReportBeyondMemory(const TWord& w);
  bool OperandCountFits(std::span<const TOperandField> fields, size_t count);
  bool OperandsReadable(const std::vector<TGpToken>& tokens, size_t from);
  bool SelectionNeeded(const std::string& name) const;
  int SelectionBits(const std::string& name) const;
  bool SelectionStatements(const std::string& name, const TGpExpr& e,
                           std::vector<std::string>& statements);
  void WarnAfterSkip(const std::string& selection, int column);
  bool Selection(TWordDirective d, const std::vector<TGpToken>& tokens, size_t from,
                 std::vector<TWord>& words);
  void MarkUnknown(const TGpValue& v, size_t first, std::vector<TWord>& words);
  bool AssembleText(const std::string& statement, std::vector<TWord>& words);
  bool AssembleTexts(const std::vector<std::string>& statements, std::vector<TWord>& words);

  // Data (data.cpp).
  TWord DataWord(uint32_t value) const;
  bool Data(TWordDirective d, const std::vector<TGpToken>& tokens, size_t from,
            std::vector<TWord>& words);
  int32_t DataValue(const TGpExpr& e, TWord& w);
  bool DataTable(const std::vector<TGpExpr>& operands, std::vector<TWord>& words);
  bool DataBytes(const std::vector<TGpExpr>& operands, std::vector<TWord>& words);
  bool ByteData(TWordDirective d, const std::vector<TGpExpr>& operands, std::vector<TWord>& words);
  // Whether a byte-addressed part keeps single bytes at `address`: its ID
  // locations, configuration bytes and data EEPROM.
  bool InByteMemory(uint32_t address) const;
  bool Fill(const std::vector<TGpToken>& tokens, size_t from, std::vector<TWord>& words,
            std::string& record);

  // The listing's cells of a statement's words, and each word's cell and
  // the offset of its digits in it (and its high byte's cell where a word
  // is listed as two bytes: ListWordsAsBytes, with `room` bytes to list).
  void ListCells(const std::vector<TWord>& words);
  void ListWordsAsBytes(const std::vector<TWord>& words, int32_t room);
  struct TWordCell {
    static constexpr size_t kWhole = static_cast<size_t>(-1);
    size_t cell = 0;
    int offset = 0;
    size_t high = kWhole;
  };
  // Pass 2's statement completed last, and its words.
  bool completed = false;
  uint32_t completedStart = 0, completedContext = 0, completedIndex = 0;
  std::string completedText;
  std::vector<TWord> completedWords;
  std::vector<TListCell> listCells;
  std::vector<TWordCell> wordCells;
  std::vector<int64_t> cellPlaces;
  // The words of a byte-addressed part's program space (21-bit byte
  // addresses), which `written` grows to hold once one lies past 64K words.
  static constexpr uint32_t kByteAddressedWords = 0x100000;
  // From here on a byte-addressed part's bytes are listed one by one.
  static constexpr uint32_t kByteEepromStart = 0xF00000;

  TShared& shared;
  // The words of program memory statements have written, for overwrites.
  std::vector<bool> written;
  std::unordered_set<uint32_t> writtenHigh;
  int32_t highestAddress = 0;
  // A name a word needed that was not defined yet, and where: one that is
  // still not defined at the END is an error there.
  std::vector<TNameUse> undefinedInWords;
  // Where the words of the statement being written start.
  int32_t statementStart = 0;
  // The storage of a statement's operands, words and records, kept from
  // statement to statement.  No instruction is assembled inside another.
  std::vector<TGpExpr> instructionOperands;
  std::vector<TWord> statementWords;
  std::string statementRecord;
  // An indirect move's statement for pass 2, which the operand list's
  // parse cannot give.
  std::string indirectRecord;
  // OperandValue found a pointer operand that names no file select register.
  bool pointerRefused = false;
};

}  // namespace asmlib::gpasm
