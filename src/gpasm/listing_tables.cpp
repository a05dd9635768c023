#include "gpasm/listing_tables.h"

#include <algorithm>
#include <array>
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

// The addresses the object file holds, each once, in order.
template <typename TValue>
std::vector<uint32_t> UsedAddresses(const std::vector<std::pair<uint32_t, TValue>>& items) {
  std::vector<uint32_t> used;
  used.reserve(items.size());
  for (const auto& item : items) used.push_back(item.first);
  // Words mostly come in address order: then there is nothing to sort.
  if (!std::is_sorted(used.begin(), used.end())) std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

}  // namespace

void ListMemoryUsage(TShared& shared) {
  TRunContext& ctx = shared.ctx;
  TListPage& page = *ctx.mPage;
  const bool inBytes = shared.processor.ByteAddressed();
  // The words' addresses; on a byte-addressed part each word marks both of
  // its bytes, and the bytes apart mark their own.
  const std::vector<uint32_t> words = UsedAddresses(ctx.mObject->Words());
  const std::vector<uint32_t> bytes =
      inBytes ? UsedAddresses(ctx.mObject->Bytes()) : std::vector<uint32_t>();
  const uint32_t scale = inBytes ? 2 : 1;
  page.PrintRawText("\n\nMEMORY USAGE MAP ('X' = Used,  '-' = Unused)\n\n");
  // A row of 64 addresses, in four groups of 16, for each block used; a
  // block's address in four digits (its low 16 bits).
  std::string line;
  int64_t marked = 0;
  constexpr uint32_t kNone = UINT32_MAX;
  for (size_t w = 0, b = 0; w < words.size() || b < bytes.size();) {
    const uint32_t nextWord = w < words.size() ? scale * words[w] : kNone;
    const uint32_t nextByte = b < bytes.size() ? bytes[b] : kNone;
    const uint32_t block = std::min(nextWord, nextByte) & ~0x3Fu;
    std::array<char, 64> marks;
    marks.fill('-');
    for (; w < words.size() && ((scale * words[w]) & ~0x3Fu) == block; ++w) {
      marks[scale * words[w] - block] = 'X';
      if (inBytes) marks[scale * words[w] + 1 - block] = 'X';
    }
    for (; b < bytes.size() && (bytes[b] & ~0x3Fu) == block; ++b) marks[bytes[b] - block] = 'X';
    marked += std::count(marks.begin(), marks.end(), 'X');
    line.clear();
    AppendHex(line, block & 0xFFFF, 4);
    line.append(" :");
    for (size_t group = 0; group < 4; ++group) {
      line.push_back(' ');
      line.append(marks.data() + group * 16, 16);
    }
    line.push_back('\n');
    page.PrintRawText(line);
  }
  page.PrintRawText("\nAll other memory blocks unused.\n\n");
  const int programWords = shared.processor.Known() ? shared.processor.Info().programWords : 0;
  const int size = inBytes ? 2 * programWords : programWords;
  // A byte-addressed part's count takes in every byte used, its
  // configuration, ID and EEPROM bytes too, as gpasm's does.
  const auto inProgram =
      inBytes ? marked : std::count_if(words.begin(), words.end(), [&](uint32_t address) {
        return address < static_cast<uint32_t>(size);
      });
  const char* unit = inBytes ? "Bytes" : "Words";
  page.PrintRawText(Format("Program Memory %s Used: %5d\n", unit, static_cast<int>(inProgram)));
  page.PrintRawText(
      Format("Program Memory %s Free: %5d\n", unit, size - static_cast<int>(inProgram)));
  page.SetTablesHeading(std::string());
}

}  // namespace asmlib::gpasm
