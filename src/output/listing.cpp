#include "output/listing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "asmlib/asmlib.h"
#include "common/format.h"
#include "common/run_clock.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "output/files.h"

namespace asmlib {

namespace {

// A gpasm listing row's columns before the line number where it has no
// address, word or value.
constexpr std::string_view kNoColumns = "                      ";
static_assert(kNoColumns.size() == 22);

// The listing's date and time, as the header shows them.
void ListingDateTime(std::string& date, std::string& time) {
  // One reading of the clock serves both strings, so the date and the time cannot fall on
  // different sides of midnight.
  std::tm parts = RunDateTime();
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%m/%d/%y", &parts);
  date = buffer;
  std::strftime(buffer, sizeof buffer, "%H:%M:%S", &parts);
  time = buffer;
}

}  // namespace

TListPage::TListPage(TRunContext& ctx, int16_t lines, int16_t width)
    : ctx(ctx),
      linesPerPage(lines),
      pageWidth(width),
      gpasmLayout(ctx.mOptions && ctx.mOptions->SourceSyntax() == TSourceSyntax::Gpasm) {
  std::string date, time;
  ListingDateTime(date, time);
  standardTitle =
      Format("%s   %s   %s  %s", ProgramVersion(),
             ctx.mFiles ? ctx.mFiles->MainSourceName().c_str() : "", date.c_str(), time.c_str());
  PrintTitle();
}

void TListPage::Write(const std::string& text) {
  if (ctx.mFiles && ctx.mFiles->ListingOpen()) {
    // Up to a NUL, as it always was.
    const size_t length = std::strlen(text.c_str());
    ctx.mFiles->ListingOutput().Put(text.data(), length);
    if (gpasmLayout) written += static_cast<int64_t>(length);
  }
}

void TListPage::StartRow() { row.clear(); }

void TListPage::AddBlankColumns() { row.append(13, ' '); }

// The cast drops the sign, so -1 is shown as FFFF. Four digits and nine blanks fill the same 13
// columns as AddBlankColumns.
void TListPage::AddAddressColumns(int16_t address) {
  AppendHex(row, static_cast<uint16_t>(address), 4);
  row.append(9, ' ');
}

void TListPage::EndRow(int number, char level, char ifColumn, const std::string& theLine) {
  // "%04d.%c %c %c %s": the line number, the include letter, the expansion
  // level, the IF level column and the text, up to a NUL as %s takes it.
  char columns[24];
  char* end = PutDecimal(columns, number, 4);
  char letter = ctx.mFiles->CurrentIncludeLetter();
  *end++ = '.';
  *end++ = letter;
  *end++ = ' ';
  *end++ = level;
  *end++ = ' ';
  *end++ = ifColumn;
  *end++ = ' ';
  // The row holds a NUL only if one of the three characters is one: it then
  // ends there.  Else its parts go to the listing's buffer as they are.
  if (letter == '\0' || level == '\0' || ifColumn == '\0') {
    row.append(columns, end);
    row.append(theLine.c_str());
    Write(row);
    return;
  }
  TOutputFile& listing = ctx.mFiles->ListingOutput();
  listing.Put(row);
  listing.Put(columns, static_cast<size_t>(end - columns));
  listing.Put(theLine.c_str(), std::strlen(theLine.c_str()));
}

void TListPage::PrintTitle(bool columns) {
  if (gpasmLayout) {
    // The heading, its title and subtitle lines (empty when not given),
    // and the columns' names.
    linesOnPage = columns ? 6 : 3;
    Write(Format("%s   PAGE %2d\n%s\n%s\n%s", standardTitle.c_str(), pageNumber, userTitle.c_str(),
                 userSubtitle.c_str(),
                 columns ? "LOC    OBJECT CODE    LINE  SOURCE TEXT\n  VALUE\n\n" : ""));
    return;
  }
  linesOnPage = 3;
  Write(Format("%s   Page %5d\n", standardTitle.c_str(), pageNumber));
  if (!userTitle.empty()) {
    ++linesOnPage;
    Write(userTitle + "\n");
  }
  if (!userSubtitle.empty()) {
    ++linesOnPage;
    Write(userSubtitle + "\n");
  }
  Write("\n\n");
}

void TListPage::Eject(int16_t printTitle) {
  Write("\f");
  ++pageNumber;
  if (printTitle == 1) PrintTitle();
}

void TListPage::Space(int count) {
  if (EliminateNested() || HiddenExpansion()) return;
  for (int i = 0; i < count && i < linesPerPage; ++i) PrintRawText("\n");
}

bool TListPage::HiddenExpansion() const {
  return ctx.origin.expansion != nullptr &&
         (!expandMacros || (ctx.mOptions && ctx.mOptions->SuppressMacros() != 0));
}

void TListPage::AddGpasmLineColumns(const std::string& theLine) {
  // The line's number in its own file, or M for a statement of a macro's
  // expansion; then the text, its tabs expanded to every eighth column.
  if (ctx.origin.expansion != nullptr) {
    row.append("    M ");
  } else {
    char number[16];
    char* end = number + 5;
    if (const int line = ctx.origin.where.line; line >= 0 && line <= 99999) {
      // "%05d" of the usual number, digit by digit.
      auto rest = static_cast<unsigned>(line);
      for (char* at = end; at != number; rest /= 10) *--at = static_cast<char>('0' + rest % 10);
    } else {
      end = PutDecimal(number, line, 5);
    }
    row.append(number, static_cast<size_t>(end - number));
    row.push_back(' ');
  }
  // Written in place: room for every character to be a tab, the row cut
  // to what was written.  The text ends at its end or at a NUL, whichever
  // comes first (c_str() ends in one).
  const size_t base = row.size();
  row.resize(base + 8 * theLine.size() + 1);
  char* const first = row.data() + base;
  char* out = first;
  const char* lineStart = first;  // of the text's line, for the tab stops
  for (const char* p = theLine.c_str();; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c > '\n') {
      *out++ = static_cast<char>(c);
    } else if (c == '\t') {
      const auto pad = static_cast<size_t>(8 - (out - lineStart) % 8);
      std::memcpy(out, "        ", 8);
      out += pad;
    } else if (c == '\n') {
      *out++ = '\n';
      lineStart = out;
    } else if (c == '\0') {
      break;
    } else {
      *out++ = static_cast<char>(c);
    }
  }
  if (out == first || out[-1] != '\n') *out++ = '\n';
  row.resize(static_cast<size_t>(out - row.data()));
}

void TListPage::NoteRowEnd() {
  const uint64_t sequence = ctx.origin.sequence;
  if (sequence == 0 || !ctx.mFiles->ListingOpen()) return;
  if (rowEnds.size() <= sequence) rowEnds.resize(sequence + 1, -1);
  rowEnds[sequence] = written;
}

void TListPage::HoldUnder(uint64_t sequence, const std::string& text) {
  heldUnder.emplace_back(sequence, text);
}

void TListPage::PlaceHeldLines() {
  if (heldUnder.empty()) return;
  std::FILE* list = ctx.mFiles ? ctx.mFiles->ListFile() : nullptr;
  std::vector<std::pair<int64_t, std::string>> placed;
  for (auto& [sequence, text] : heldUnder) {
    const int64_t end = sequence < rowEnds.size() ? rowEnds[sequence] : -1;
    placed.emplace_back(end, std::move(text));
  }
  heldUnder.clear();
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The lines without a row go to the end; the others are put in after
  // their rows, the listing from the first of them on written again once.
  auto first =
      std::find_if(placed.begin(), placed.end(), [](const auto& p) { return p.first >= 0; });
  // A listing that cannot be read back (a device, a pipe) gets them all at
  // its end.
  bool rewritten = false;
  if (list != nullptr && first != placed.end() && std::fflush(list) == 0 &&
      std::fseek(list, 0, SEEK_END) == 0 && std::ftell(list) >= first->first) {
    const long size = std::ftell(list);
    const long from = static_cast<long>(first->first);
    std::string tail(static_cast<size_t>(size - from), '\0');
    if (std::fseek(list, from, SEEK_SET) == 0 &&
        std::fread(tail.data(), 1, tail.size(), list) == tail.size() &&
        std::fseek(list, from, SEEK_SET) == 0) {
      size_t at = 0;
      for (auto it = first; it != placed.end(); ++it) {
        const size_t upTo = static_cast<size_t>(it->first - from);
        std::fwrite(tail.data() + at, 1, upTo - at, list);
        at = upTo;
        std::fputs(it->second.c_str(), list);
      }
      std::fwrite(tail.data() + at, 1, tail.size() - at, list);
      rewritten = true;
    }
  }
  if (list != nullptr && std::fseek(list, 0, SEEK_END) == 0) written = std::ftell(list);
  for (auto it = placed.begin(); it != (rewritten ? first : placed.end()); ++it)
    PrintRawText(it->second);
}

void TListPage::PrintGpasmRow(std::string_view columns, const std::string& theLine) {
  if (EliminateNested() || HiddenExpansion()) return Hide(theLine);
  ctx.mFiles->AdvanceListingLine();
  StartRow();
  row.append(columns);
  AddGpasmLineColumns(theLine);
  WriteGpasmLines(row, true);
  Finish(theLine);
  NoteRowEnd();  // after the statement's own diagnostics
}

void TListPage::SkipValueRow(bool unresolved, const std::string& theLine) {
  if (!unresolved) return Hide(theLine);
  // Pass 2 still completes the value: its patch names a line of no row.
  int number = ctx.mFiles->AdvanceListingLine();
  ctx.mFiles->PassFile().WritePatch(TPatchData(ctx.mFiles->CurrentSourceName(), number, -1),
                                    ctx.origin);
  Finish(theLine);
}

void TListPage::PrintGpasmValue(std::string_view lead, uint32_t value, int digits, int trailing,
                                bool unresolved, const std::string& theLine) {
  if (EliminateNested() || HiddenExpansion()) {
    return SkipValueRow(unresolved, theLine);
  }
  StartRow();
  row.append(lead);
  int number = ctx.mFiles->AdvanceListingLine();
  // Pass 2 writes an unresolved word's four digits at their place.
  const size_t digitsAt = row.size() + static_cast<size_t>(digits - 4);
  if (unresolved) {
    row.append(static_cast<size_t>(digits - 4), '0');
    AppendHex(row, static_cast<uint16_t>(value), 4);
  } else {
    AppendHex(row, value, digits);
  }
  row.append(static_cast<size_t>(trailing), ' ');
  AddGpasmLineColumns(theLine);
  const long start = WriteGpasmLines(row, true);
  if (unresolved)
    ctx.mFiles->PassFile().WritePatch(
        TPatchData(ctx.mFiles->CurrentSourceName(), number,
                   start < 0 ? -1 : static_cast<int32_t>(start + static_cast<long>(digitsAt))),
        ctx.origin);
  Finish(theLine);
  NoteRowEnd();  // after the statement's own diagnostics
}

void TListPage::EjectForTables() {
  Write("\f");
  ++pageNumber;
  PrintTitle(false);
  inTables = true;
}

long TListPage::WriteGpasmLines(const std::string& text, bool wrap) {
  // Line by line: a page full is ended and the next one headed first; a
  // row longer than the page is wide goes on in lines that start in the
  // source text's column.
  constexpr size_t kTextColumn = 28;
  TOutputFile* list =
      ctx.mFiles && ctx.mFiles->ListingOpen() ? &ctx.mFiles->ListingOutput() : nullptr;
  long start = -1;
  // `data` holds its line's end after `length` characters where `ended`.
  auto put = [&](const char* data, size_t length, bool ended) {
    if (gpasmPageLines > 0 && linesOnPage >= gpasmPageLines) {
      if (inTables) {
        EjectForTables();
        if (!tablesHeading.empty()) {
          Write(tablesHeading);
          linesOnPage = static_cast<int16_t>(
              linesOnPage + std::count(tablesHeading.begin(), tablesHeading.end(), '\n'));
        }
      } else
        Eject(1);
    }
    if (start < 0 && list != nullptr) start = static_cast<long>(written);
    if (list != nullptr) {
      if (ended) {
        list->Put(data, length + 1);
      } else {
        list->Put(data, length);
        list->Put("\n", 1);
      }
      written += static_cast<int64_t>(length) + 1;
    }
    if (linesOnPage < INT16_MAX) ++linesOnPage;
  };
  const size_t width = static_cast<size_t>(gpasmColumns);
  std::string continued;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const char* line = text.data() + from;
    size_t length = end - from;
    if (!wrap || width <= kTextColumn || length <= width) {
      put(line, length, end < text.size());
    } else {
      put(line, width, false);
      for (size_t at = width; at < length; at += width - kTextColumn) {
        continued.assign(kTextColumn, ' ');
        continued.append(line + at, std::min(width - kTextColumn, length - at));
        continued.push_back('\n');
        put(continued.data(), continued.size() - 1, true);
      }
    }
    from = end + 1;
  }
  return start;
}

int TListPage::CheckForEject() {
  if (!gpasmLayout && linesOnPage < INT16_MAX) ++linesOnPage;
  return 0;
}

void TListPage::PrintRawText(const std::string& theLine) {
  if (gpasmLayout) {
    WriteGpasmLines(theLine, false);
    BumpCounter(otherLineCount);
    return;
  }
  Write(theLine);
  BumpCounter(otherLineCount);
  CheckForEject();
}

// With the listing off, the answer is 1 whatever the options say. Otherwise only lines at a nest
// level other than 1 are hidden, and only while no error has been found.
int TListPage::EliminateNested() const {
  if (!listingOn) return 1;
  return (ctx.mOptions->SuppressInclude() != 0 && ctx.mFiles->CurrentNestLevel() != 1 &&
          ctx.errors.ErrorsFound() == 0)
             ? 1
             : 0;
}

char TListPage::MacroExpansionLevel() const {
  if (ctx.sourceOfMacroDefn == FROM_FILE) return ' ';
  // Depth 0 gives '1' and depth 2 gives '3'.
  return static_cast<char>('1' + ctx.macroCallDepth);
}

void TListPage::Finish(const std::string& theLine) {
  Report(theLine);
  CheckForEject();
}

void TListPage::Hide(const std::string& theLine) {
  // The line is not printed, but it is done: its items are reported now,
  // with its own file and line, and do not wait for a later line.
  Report(theLine);
}

void TListPage::Report(const std::string& theLine) {
  // The diagnostics show the statement as listed; it is kept only when
  // there are any.
  if (ctx.errors.QueuedItems() != 0) ctx.origin.SetText(theLine);
  ctx.errors.ReportQueueErrors();
}

void TListPage::PrintPlainSource(const std::string& theLine) {
  if (gpasmLayout) return PrintGpasmRow(kNoColumns, theLine);
  if (EliminateNested()) return Hide(theLine);
  int number = ctx.mFiles->AdvanceListingLine();
  StartRow();
  AddBlankColumns();
  EndRow(number, MacroExpansionLevel(), ' ', theLine);
  Finish(theLine);
}

void TListPage::PrintComment(const std::string& theLine) {
  if (gpasmLayout) return PrintGpasmRow(kNoColumns, theLine);
  if (ctx.mOptions->SuppressAllComments() != 0 || EliminateNested()) return Hide(theLine);
  int number = ctx.mFiles->AdvanceListingLine();
  StartRow();
  AddBlankColumns();
  EndRow(number, MacroExpansionLevel(), ' ', theLine);
  Finish(theLine);
}

void TListPage::PrintLabel(const std::string& theLine, int32_t address) {
  if (gpasmLayout) {
    std::string columns;
    AppendHex(columns, static_cast<uint32_t>(address), addressDigits);
    columns.append(static_cast<size_t>(22 - addressDigits), ' ');
    return PrintGpasmRow(columns, theLine);
  }
  if (EliminateNested()) return Hide(theLine);
  int number = ctx.mFiles->AdvanceListingLine();
  StartRow();
  AddAddressColumns(static_cast<int16_t>(address));
  EndRow(number, MacroExpansionLevel(), ' ', theLine);
  Finish(theLine);
}

void TListPage::PrintMacroText(char symbol, const std::string& theLine) {
  if (EliminateNested() || ctx.mOptions->SuppressMacros() != 0) return Hide(theLine);
  int number = ctx.mFiles->AdvanceListingLine();
  StartRow();
  AddBlankColumns();
  EndRow(number, symbol, ' ', theLine);
  Finish(theLine);
}

void TListPage::PrintMacroText(const std::string& theLine, std::optional<int16_t> labelAddress) {
  if (EliminateNested() && (ctx.mOptions->SuppressMacros() != 0 ||
                            ctx.mOptions->MaxMacroCallListLevel() < ctx.macroCallDepth))
    return Hide(theLine);
  int number = ctx.mFiles->AdvanceListingLine();
  StartRow();
  if (labelAddress)
    AddAddressColumns(*labelAddress);
  else
    AddBlankColumns();
  EndRow(number, MacroExpansionLevel(), ' ', theLine);
  Finish(theLine);
}

void TListPage::PrintMacroIfStmt(const std::string& theLine, int16_t ifLevel,
                                 std::optional<int16_t> labelAddress) {
  if (EliminateNested() && (ctx.mOptions->SuppressMacros() != 0 ||
                            ctx.mOptions->MaxMacroCallListLevel() < ctx.macroCallDepth))
    return Hide(theLine);
  int number = ctx.mFiles->AdvanceListingLine();
  // The level has one column, so it is clamped: -1 shows '0', 3 shows '3' and 12 shows '9'.
  char ifColumn = static_cast<char>('0' + (ifLevel < 0 ? 0 : ifLevel > 9 ? 9 : ifLevel));
  StartRow();
  if (labelAddress)
    AddAddressColumns(*labelAddress);
  else
    AddBlankColumns();
  EndRow(number, MacroExpansionLevel(), ifColumn, theLine);
  Finish(theLine);
}

void TListPage::PrintValueLine(std::string_view prefix, int16_t value, bool unresolved,
                               const std::string& theLine) {
  if (EliminateNested()) {
    return SkipValueRow(unresolved, theLine);
  }
  uint16_t shown = static_cast<uint16_t>(value);
  // The value columns: "%04X   " when known, "%04X f " for a placeholder;
  // a symbol's shorter prefix is made up to 13 columns after them.
  StartRow();
  int number;
  if (unresolved) {
    row.append(prefix);
    Write(row);
    long position = ctx.mFiles->ListingOutput().Position();
    number = ctx.mFiles->AdvanceListingLine();
    ctx.mFiles->PassFile().WritePatch(
        TPatchData(ctx.mFiles->CurrentSourceName(), number, static_cast<int32_t>(position)),
        ctx.origin);
    row.clear();
    AppendHex(row, shown, 4);
    row.append(" f ");
  } else {
    number = ctx.mFiles->AdvanceListingLine();
    // Made at once: nearly every row of a program is one of these.
    char columns[32];
    const size_t lead = std::min(prefix.size(), sizeof columns - 9);
    std::memcpy(columns, prefix.data(), lead);
    char* end = PutHex(columns + lead, shown, 4);
    end = std::fill_n(end, prefix.size() == 4 ? 5 : 3, ' ');
    row.assign(columns, end);
    if (lead < prefix.size()) row.insert(lead, prefix.substr(lead));
  }
  if (unresolved && prefix.size() == 4) row.append("  ");
  EndRow(number, MacroExpansionLevel(), ' ', theLine);
  Finish(theLine);
}

void TListPage::PrintSymDef(const std::string& theLine, int32_t dataValue, tagExprEvalSts status) {
  if (gpasmLayout)
    return PrintGpasmValue("  ", static_cast<uint32_t>(dataValue), 8, 12, status == stUnresolved,
                           theLine);
  PrintValueLine("  = ", static_cast<int16_t>(dataValue), status == stUnresolved, theLine);
}

void TListPage::PrintInstruction(const std::string& theLine, int32_t address, uint16_t instrValue,
                                 tagExprEvalSts status) {
  if (gpasmLayout) {
    // "%04X   %04X" (or "%06X %04X"): the address and the word.
    StartRow();
    AddGpasmAddress(static_cast<uint32_t>(address));
    const std::string lead = row;
    return PrintGpasmValue(lead, instrValue, 4, 11, status == stUnresolved, theLine);
  }
  // "%04X  ": the instruction's address.
  char prefix[6];
  char* end = PutHex(prefix, static_cast<uint16_t>(address), 4);
  *end++ = ' ';
  *end++ = ' ';
  PrintValueLine(std::string_view(prefix, static_cast<size_t>(end - prefix)),
                 static_cast<int16_t>(instrValue), status == stUnresolved, theLine);
}

void TListPage::AddGpasmAddress(uint32_t address) {
  AppendHex(row, address, addressDigits);
  row.append(addressDigits < 6 ? static_cast<size_t>(7 - addressDigits) : 1, ' ');
}

void TListPage::PrintGpasmCells(const std::string& theLine, uint32_t address,
                                std::span<const TListCell> cells, bool pending,
                                std::vector<int64_t>& places) {
  places.assign(cells.size(), -1);
  if (EliminateNested() || HiddenExpansion()) {
    if (!pending) return Hide(theLine);
    // Pass 2 still completes the words: their patches name this number.
    ctx.mFiles->AdvanceListingLine();
    return Finish(theLine);
  }
  ctx.mFiles->AdvanceListingLine();
  // The code columns run from column 7 to the line number's at 22: three
  // words or five bytes, each followed by a blank.
  constexpr size_t kCodeColumn = 7;
  constexpr size_t kLineColumn = 22;
  size_t next = 0;
  std::vector<size_t>& offsets = cellOffsets;
  offsets.resize(cells.size());
  // The cells written in place over the blank code columns (with room for
  // a value wider than its digits), the line then cut to its length.
  auto lay = [&](std::string& line) {
    size_t end = line.size();
    line.resize(std::max(end, kLineColumn) + 8, ' ');
    char* data = line.data();
    while (next < cells.size()) {
      const TListCell& cell = cells[next];
      if (end + static_cast<size_t>(cell.digits) + 1 > kLineColumn) break;
      offsets[next++] = end;
      end = static_cast<size_t>(PutHex(data + end, cell.value, cell.digits) - data);
      data[end++] = ' ';
    }
    line.resize(std::max(end, kLineColumn));
  };
  auto place = [&](size_t from, long start) {
    if (start < 0) return;
    for (size_t i = from; i < next; ++i) places[i] = start + static_cast<int64_t>(offsets[i]);
  };
  StartRow();
  AddGpasmAddress(address);
  lay(row);
  AddGpasmLineColumns(theLine);
  place(0, WriteGpasmLines(row, true));
  // The rest under the row, after the text's own continued lines.
  std::string& more = continuation;
  while (next < cells.size()) {
    const size_t from = next;
    more.assign(kCodeColumn, ' ');
    lay(more);
    place(from, WriteGpasmLines(more, false));
  }
  Finish(theLine);
  NoteRowEnd();  // after the statement's own diagnostics
}

}  // namespace asmlib
