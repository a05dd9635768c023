#include "gpasm/listing_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/run_context.h"
#include "gpasm/shared.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

void ListSymbolTable(TShared& shared) {
  TRunContext& ctx = shared.ctx;
  TListPage& page = *ctx.mPage;
  // Every name the program defined (a processor header's too) with its
  // value, and its macros without one, in the order of their bytes.
  std::vector<std::pair<std::string, std::string>> rows;
  const TSymbolTable& symbols = *ctx.mSymbols;
  for (int16_t row = symbols.UserIdStart(); row < symbols.UserIdEnd(); ++row) {
    const TSymbolTableEntry& entry = symbols.EntryAt(row);
    std::string value;
    AppendHex(value, static_cast<uint32_t>(entry.value), 8);
    rows.emplace_back(entry.id, std::move(value));
  }
  for (const std::string& name : shared.macros.Names()) rows.emplace_back(name, std::string());
  std::sort(rows.begin(), rows.end());
  page.EjectForTables();
  page.PrintRawText("SYMBOL TABLE\n");
  page.PrintRawText("  LABEL                             VALUE\n\n");
  std::string line;
  for (const auto& [name, value] : rows) {
    line.assign(name);
    if (line.size() < 32) line.append(32 - line.size(), ' ');
    line.append("  ");
    line.append(value);
    line.push_back('\n');
    page.PrintRawText(line);
  }
}

void ListMemoryUsage(TShared& shared) {
  TRunContext& ctx = shared.ctx;
  TListPage& page = *ctx.mPage;
  std::vector<uint32_t> used;
  used.reserve(ctx.mObject->Words().size());
  for (const auto& word : ctx.mObject->Words()) used.push_back(word.first);
  // Words mostly come in address order: then there is nothing to sort.
  if (!std::is_sorted(used.begin(), used.end())) std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  page.PrintRawText("\n\nMEMORY USAGE MAP ('X' = Used,  '-' = Unused)\n\n");
  // A row of 64 addresses, in four groups of 16, for each block used.
  std::string line;
  for (size_t i = 0; i < used.size();) {
    const uint32_t block = used[i] & ~0x3Fu;
    std::string marks(64, '-');
    for (; i < used.size() && (used[i] & ~0x3Fu) == block; ++i) marks[used[i] - block] = 'X';
    line.clear();
    AppendHex(line, block, 4);
    line.append(" :");
    for (int group = 0; group < 4; ++group) {
      line.push_back(' ');
      line.append(marks, static_cast<size_t>(group) * 16, 16);
    }
    line.push_back('\n');
    page.PrintRawText(line);
  }
  page.PrintRawText("\nAll other memory blocks unused.\n\n");
  const int programWords = shared.processor.Known() ? shared.processor.Info().programWords : 0;
  const auto inProgram = std::count_if(used.begin(), used.end(), [&](uint32_t address) {
    return address < static_cast<uint32_t>(programWords);
  });
  page.PrintRawText(Format("Program Memory Words Used: %5d\n", static_cast<int>(inProgram)));
  page.PrintRawText(
      Format("Program Memory Words Free: %5d\n", programWords - static_cast<int>(inProgram)));
}

}  // namespace asmlib::gpasm
