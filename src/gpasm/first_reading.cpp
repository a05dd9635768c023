/*
 * Gathers the names whose values a reading needed too early, decides at its end whether the
 * program must be read again, and serves the first reading's label and constant values during the
 * second.
 */
#include "gpasm/first_reading.h"

#include <utility>

#include "common/format.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

// A label or a constant (a CBLOCK name too): what the second reading sees.
bool Fixed(int16_t key) { return key == symLabel || key == symConstant || key == symRegister; }

}  // namespace

TFirstReadingValues TFirstReading::ValuesOf(const TSymbolTable& symbols) {
  TFirstReadingValues out;
  for (int16_t row = symbols.UserIdStart(); row < symbols.UserIdEnd(); ++row) {
    const TSymbolTableEntry& entry = symbols.EntryAt(row);
    if (Fixed(entry.key)) out.emplace(entry.id, entry.value);
  }
  return out;
}

void TFirstReading::Start(TFirstReadingValues firstValues, bool fold) {
  second = true;
  foldCase = fold;
  values.clear();
  // Stored under the same Key that Value searches with: with folding on, Loop and LOOP both become
  // LOOP.
  for (auto& [name, value] : firstValues) values.emplace(Key(name), value);
}

std::string TFirstReading::Key(const std::string& name) const {
  return foldCase ? ToUpper(name) : name;
}

std::optional<int32_t> TFirstReading::Value(const std::string& name) const {
  if (!second) return std::nullopt;
  const auto it = values.find(Key(name));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

void TFirstReading::NoteNeededEarly(const std::string& name) {
  if (!second) neededEarly.insert(name);
}

bool TFirstReading::NeedsSecondReading(const TSymbolTable& symbols) const {
  for (const std::string& name : neededEarly) {
    const int16_t row = symbols.IsIdentInTable(name, definedSymbol);
    // Never defined, even by the end, so another reading would have no value to give it.
    if (row == -1) continue;
    // A variable does not count, since ValuesOf carries no value over for it.
    if (Fixed(symbols.EntryAt(row).key)) return true;
  }
  return false;
}

}  // namespace asmlib::gpasm
