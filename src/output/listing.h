// The paged listing: header, numbered statement lines, error lines, and the
// raw text of the summary and the symbol tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/defs.h"

namespace asmlib {

struct TRunContext;

// A cell of a gpasm-syntax row's code columns: a word's four digits or a
// byte's two.
struct TListCell {
  uint16_t value = 0;
  int digits = 4;
};

class TListPage {
 public:
  TListPage(TRunContext& ctx, int16_t lines, int16_t width);

  void SetTitle(const std::string& text) { userTitle = text.substr(0, 99); }
  void SetSubtitle(const std::string& text) { userSubtitle = text.substr(0, 99); }
  void Eject(int16_t printTitle);
  // The gpasm syntax's page of tables: its heading has no columns' names.
  void EjectForTables();
  // The lines a page of tables repeats under its heading when the tables
  // go on from the page before (the symbol table's names); empty: none.
  void SetTablesHeading(std::string lines) { tablesHeading = std::move(lines); }
  void PrintRawText(const std::string& theLine);
  // NOLIST and LIST of the gpasm syntax: while the listing is off, the
  // statements are not listed; their diagnostics are still reported.
  void SetListingOn(bool on) { listingOn = on; }
  // EXPAND and NOEXPAND of the gpasm syntax: whether the statements of a
  // macro's expansion are listed.
  void SetExpandMacros(bool on) { expandMacros = on; }
  // LIST N= and C= of the gpasm syntax: the lines of a page (0: one page)
  // and the columns of a row.
  void SetPageLines(int lines) { gpasmPageLines = lines; }
  void SetPageColumns(int columns) { gpasmColumns = columns; }
  // A line that belongs under the row of the statement numbered
  // `sequence`; PlaceHeldLines puts the lines held so far there (after
  // pass 2, which fills the rows' words in), or at the end where the
  // statement has no row.  Only the gpasm syntax's rows are remembered.
  void HoldUnder(uint64_t sequence, const std::string& text);
  void PlaceHeldLines();
  // SPACE of the gpasm syntax: `count` blank lines.
  void Space(int count);

  void PrintPlainSource(const std::string& theLine);
  void PrintComment(const std::string& theLine);
  // The gpasm syntax's address columns: 4 digits, or 6 for a part whose
  // program memory counts bytes.
  void SetAddressDigits(int digits) { addressDigits = digits; }
  // A label's row: the location counter `address` in the address columns.
  void PrintLabel(const std::string& theLine, int32_t address);
  void PrintMacroText(char symbol, const std::string& theLine);
  // Macro text; when the statement being assembled has a label, its row
  // shows `labelAddress`, the location counter, in the address columns.
  void PrintMacroText(const std::string& theLine, std::optional<int16_t> labelAddress);
  // An IF, ELSE or ENDIF line, with the IF level `ifLevel` open.
  void PrintMacroIfStmt(const std::string& theLine, int16_t ifLevel,
                        std::optional<int16_t> labelAddress);
  // A symbol's or an instruction's row; a value whose statement is
  // stUnresolved is a placeholder that pass 2 fills in.
  void PrintSymDef(const std::string& theLine, int32_t dataValue, tagExprEvalSts status);
  void PrintInstruction(const std::string& theLine, int32_t address, uint16_t instrValue,
                        tagExprEvalSts status);
  // The gpasm syntax's row of a statement's words or bytes at `address`:
  // three words or five bytes to a line, the rest on lines of their own
  // under it.  `places` gets where each cell's digits lie in the listing
  // (-1: not written), for pass 2 to fill a pending one in; `pending` says
  // that some will be (a hidden row still takes its number then).
  void PrintGpasmCells(const std::string& theLine, uint32_t address,
                       std::span<const TListCell> cells, bool pending,
                       std::vector<int64_t>& places);

  int16_t PageWidth() const { return pageWidth; }
  int16_t LinesOnPage() const { return linesOnPage; }
  int16_t MaxLines() const { return linesPerPage; }
  int OtherLinesWritten() const { return otherLineCount; }
  const std::string& StandardTitle() const { return standardTitle; }

 private:
  void PrintTitle(bool columns = true);
  int CheckForEject();
  int EliminateNested() const;
  char MacroExpansionLevel() const;
  void Write(const std::string& text);
  // A numbered row is built in `row` and written at once: the 13 columns of
  // address and value, then EndRow adds the rest and writes it.
  void StartRow();
  void AddBlankColumns();
  void AddAddressColumns(int16_t address);
  void EndRow(int number, char level, char ifColumn, const std::string& theLine);
  // The common tail of the value printers: hides, numbers, and for an
  // unresolved value records where pass 2 must write it.
  void PrintValueLine(std::string_view prefix, int16_t value, bool unresolved,
                      const std::string& theLine);
  // The gpasm syntax's rows: gpasm's columns, each line numbered in its
  // own file (a macro's expansion marked M), tabs expanded.
  bool HiddenExpansion() const;
  void AddGpasmLineColumns(const std::string& theLine);
  void PrintGpasmRow(std::string_view columns, const std::string& theLine);
  void PrintGpasmValue(std::string_view lead, uint32_t value, int digits, int trailing,
                       bool unresolved, const std::string& theLine);
  // The statement `theLine` is done: its queued diagnostics are reported.
  void Finish(const std::string& theLine);
  void Hide(const std::string& theLine);
  // A value row the listing leaves out: hidden, or, while the value waits
  // for pass 2, a patch line with no row.
  void SkipValueRow(bool unresolved, const std::string& theLine);
  void Report(const std::string& theLine);

  TRunContext& ctx;
  int16_t linesPerPage;
  int otherLineCount = 0;
  int16_t pageWidth;
  int16_t linesOnPage = 0;
  int pageNumber = 1;
  std::string standardTitle;
  std::string userTitle;
  std::string userSubtitle;
  std::string row;  // the row being built, kept to reuse its storage
  bool listingOn = true;
  bool gpasmLayout = false;
  // The gpasm syntax's rows: where the row of each statement ends, by its
  // number (-1: none), and the lines to put under them.
  std::vector<int64_t> rowEnds;
  std::vector<std::pair<uint64_t, std::string>> heldUnder;
  void NoteRowEnd();
  // Writes `text` a line at a time, paged and (with `wrap`) wrapped;
  // returns where its first line starts in the file (-1: not written).
  long WriteGpasmLines(const std::string& text, bool wrap);
  int gpasmPageLines = 59;
  int gpasmColumns = 132;
  bool inTables = false;
  std::string tablesHeading;
  // The bytes the gpasm syntax's listing holds: every write of it goes to
  // its end, so this is where the next row starts.
  int64_t written = 0;
  bool expandMacros = true;
  int addressDigits = 4;
  // The address columns of a gpasm-syntax row: the address and the blanks
  // up to the code columns.
  void AddGpasmAddress(uint32_t address);
  // PrintGpasmCells' storage, kept from row to row.
  std::vector<size_t> cellOffsets;
  std::string continuation;
};

}  // namespace asmlib
