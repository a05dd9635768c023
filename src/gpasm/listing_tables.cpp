#include "gpasm/listing_tables.h"

#include <algorithm>
#include <cstddef>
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
  // Each further page of the symbol table and the memory map repeats it.
  page.SetTablesHeading("SYMBOL TABLE\n  LABEL                             VALUE \n\n");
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

namespace {

// The addresses the object file holds, each once, in order: words, or on a
// byte-addressed part bytes (both of each word's and the bytes apart).
std::vector<uint32_t> UsedAddresses(const TMacObject& object, bool inBytes) {
  std::vector<uint32_t> used;
  used.reserve(object.Words().size() * (inBytes ? 2 : 1) + object.Bytes().size());
  for (const auto& word : object.Words()) {
    if (!inBytes) {
      used.push_back(word.first);
      continue;
    }
    used.push_back(2 * word.first);
    used.push_back(2 * word.first + 1);
  }
  // Words mostly come in address order: then there is nothing to sort; the
  // few bytes apart are sorted on their own and merged in.
  if (!std::is_sorted(used.begin(), used.end())) std::sort(used.begin(), used.end());
  if (inBytes) {
    const auto words = static_cast<std::ptrdiff_t>(used.size());
    for (const auto& byte : object.Bytes()) used.push_back(byte.first);
    std::sort(used.begin() + words, used.end());
    std::inplace_merge(used.begin(), used.begin() + words, used.end());
  }
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

}  // namespace

void ListMemoryUsage(TShared& shared) {
  TRunContext& ctx = shared.ctx;
  TListPage& page = *ctx.mPage;
  const bool inBytes = shared.processor.ByteAddressed();
  const std::vector<uint32_t> used = UsedAddresses(*ctx.mObject, inBytes);
  page.PrintRawText("\n\nMEMORY USAGE MAP ('X' = Used,  '-' = Unused)\n\n");
  // A row of 64 addresses, in four groups of 16, for each block used; a
  // block's address in four digits (its low 16 bits).
  std::string line;
  for (size_t i = 0; i < used.size();) {
    const uint32_t block = used[i] & ~0x3Fu;
    std::string marks(64, '-');
    for (; i < used.size() && (used[i] & ~0x3Fu) == block; ++i) marks[used[i] - block] = 'X';
    line.clear();
    AppendHex(line, block & 0xFFFF, 4);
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
  const int size = inBytes ? 2 * programWords : programWords;
  // A byte-addressed part's count takes in every byte used, its
  // configuration, ID and EEPROM bytes too, as gpasm's does.
  const auto inProgram = inBytes ? static_cast<std::ptrdiff_t>(used.size())
                                 : std::count_if(used.begin(), used.end(), [&](uint32_t address) {
                                     return address < static_cast<uint32_t>(size);
                                   });
  const char* unit = inBytes ? "Bytes" : "Words";
  page.PrintRawText(Format("Program Memory %s Used: %5d\n", unit, static_cast<int>(inProgram)));
  page.PrintRawText(
      Format("Program Memory %s Free: %5d\n", unit, size - static_cast<int>(inProgram)));
  page.SetTablesHeading(std::string());
}

}  // namespace asmlib::gpasm
