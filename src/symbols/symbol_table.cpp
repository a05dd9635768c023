/*
 * Keeps the names of a run in one array of rows, directives first, then predefined symbols, then
 * user symbols, and finds them through hash indexes. The constructor fills in the directives and,
 * given a host code, loads that processor's files; otherwise DefineProcessor or
 * LoadProcessorMnemonics names the processor later. Four row marks bound the predefined and user
 * ranges, and they also decide whether a processor may still be defined or a symbol added.
 * SetRules has to come before the user symbols, because names are stored already folded and cut.
 */
#include "symbols/symbol_table.h"

#include <cstring>

#include "asmlib/processors.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"

namespace asmlib {

namespace {

// FNV-1a over the bytes of a name.
constexpr uint32_t kHashSeed = 2166136261u;
// The cast keeps bytes above 0x7F from sign-extending into the upper bits of the hash. Storing and
// lookup both step through here, so equal names get equal hashes.
uint32_t HashStep(uint32_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
}

struct DirectiveRow {
  int16_t key;
  const char* name;
};

// The position here becomes the row in the symbol table, while `key` is a separate number: ZERO
// sits in row 3 with key 7. The names enter the index without passing through Key, so they must be
// written in upper case.
constexpr DirectiveRow kDirectives[kDirectiveRows] = {
    {0, "ORG"},      {1, "EQU"},      {2, "DATA"},      {7, "ZERO"},     {3, "RES"},
    {8, "SET"},      {5, "PROC"},     {6, "ENDP"},      {20, "DEVICE"},  {21, "PARALLAX"},
    {22, "VERBOSE"}, {23, "COMMENT"}, {40, "PAGE"},     {41, "TITLE"},   {42, "SUBTTL"},
    {43, ".XLIST"},  {44, ".XLISTI"}, {45, ".XALL"},    {46, ".SALL"},   {47, ".LIST"},
    {48, ".LISTI"},  {49, ".LALL"},   {50, ".OUT"},     {51, ".OUT1"},   {52, ".OUT2"},
    {70, ".ERR"},    {71, ".ERRB"},   {72, ".ERRDEF"},  {73, ".ERRDIF"}, {74, ".ERRE"},
    {75, ".ERRIDN"}, {76, ".ERRNB"},  {77, ".ERRNDEF"}, {78, ".ERRNZ"},  {90, "INCLUDE"},
    {91, "END"},     {100, "REPT"},   {101, "IRP"},     {102, "IRPC"},   {103, "MACRO"},
    {104, "LOCAL"},  {105, "EXITM"},  {106, "ENDM"},    {110, "IF"},     {111, "IFB"},
    {112, "IFDEF"},  {113, "IFDIF"},  {114, "IFE"},     {115, "IFIDN"},  {116, "IFNB"},
    {117, "IFNDEF"}, {118, "ELSE"},   {119, "ENDIF"},   {130, "RECORD"}, {131, "ENDR"},
    {132, "ENUM"},   {133, "ENDE"},   {134, "FIELD"},
};

}  // namespace

uint32_t TNameIndex::Hash(const char* name, size_t length) {
  uint32_t hash = kHashSeed;
  for (size_t i = 0; i < length; ++i) hash = HashStep(hash, name[i]);
  return hash;
}

void TNameIndex::clear() {
  slots.clear();
  used = 0;
}

void TNameIndex::Grow() {
  std::vector<TSlot> old = std::move(slots);
  // The size stays a power of two, so `hash & mask` always lands on a slot. Each slot carries its
  // hash, so names are moved without being hashed again.
  slots.assign(old.empty() ? 128 : old.size() * 2, TSlot{});
  size_t mask = slots.size() - 1;
  for (TSlot& slot : old) {
    if (slot.row < 0) continue;
    size_t i = slot.hash & mask;
    while (slots[i].row >= 0) i = (i + 1) & mask;
    slots[i] = std::move(slot);
  }
}

std::string TNameIndex::Key(const std::string& name) const {
  std::string key = name.substr(0, significant);
  return foldCase ? ToUpper(std::move(key)) : key;
}

void TNameIndex::emplace(const std::string& key, int16_t row) {
  // Keeping half the slots free guarantees that every probe ends. With 128 slots the 64th name
  // still fits (128 > 128 is false), and the 65th doubles them to 256.
  if ((used + 1) * 2 > slots.size()) Grow();
  uint32_t hash = Hash(key.data(), key.size());
  size_t mask = slots.size() - 1;
  size_t i = hash & mask;
  for (; slots[i].row >= 0; i = (i + 1) & mask)
    if (slots[i].hash == hash && slots[i].name == key) return;
  slots[i].name = key;
  slots[i].hash = hash;
  slots[i].row = row;
  ++used;
}

int16_t TNameIndex::Find(const std::string& identifier) const {
  // An index never filled has no slots, and the mask below would wrap around to the largest
  // size_t.
  if (identifier.empty() || used == 0) return -1;
  // With 21 significant characters, a 30-character identifier is hashed and compared as its first
  // 21, matching the cut Key makes.
  const size_t length = identifier.size() < significant ? identifier.size() : significant;
  const char* name = identifier.data();
  // The rules are the same for every name: one loop for each.
  const auto find = [&](auto fold) -> int16_t {
    uint32_t hash = kHashSeed;
    for (size_t i = 0; i < length; ++i) hash = HashStep(hash, fold(name[i]));
    const size_t mask = slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const TSlot& slot = slots[i];
      if (slot.row < 0) return -1;
      if (slot.hash != hash || slot.name.size() != length) continue;
      const char* key = slot.name.data();
      size_t k = 0;
      while (k < length && key[k] == fold(name[k])) ++k;
      if (k == length) return slot.row;
    }
  };
  if (foldCase)
    return find([](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return find([](char c) { return c; });
}

TSymbolTable::TSymbolTable(TRunContext& ctx, int16_t processorType) : ctx(ctx) {
  for (int row = 0; row < kDirectiveRows; ++row) {
    symbols[row].key = kDirectives[row].key;
    symbols[row].id = kDirectives[row].name;
    symbols[row].value = 0;
    directiveIndex.emplace(symbols[row].id, row);
  }
  // Code 0 names no processor: the table is usable with its directives alone, and a processor can
  // be defined later.
  if (processorType == 0) {
    processorKind = procUNDEFINED;
    isOk = 1;
    return;
  }
  const TProcessorInfo* processor = FindProcessorByHostCode(processorType);
  if (processor == nullptr) {
    processorKind = procUNDEFINED;
    isOk = 0;
    // The run cannot start; the host is told why.
    std::string why = Format("Unknown processor code %d", processorType);
    ShowStatus(why);
    ctx.ShowMessageBox(why, "Error", TIcon::Stop);
    return;
  }
  processorKind = static_cast<TProcKind>(KindOf(*processor));
  isOk = LoadFiles(processor->mnemonics, processor->symbols) == PASSED ? 1 : 0;
}

tagPass TSymbolTable::LoadFiles(const char* mnemonics, const char* predefined) {
  std::string dir = LibraryDirectory();
  if (LoadMnemonics(dir + mnemonics) != PASSED) return FAILED;
  if (rules.predefinedNames && LoadPredefinedSymbols(dir + predefined) != PASSED) return FAILED;
  // Loaded by DEVICE: the display goes back to the pass.
  ctx.RestoreStage();
  return PASSED;
}

// Only the index of defined symbols takes the rules. Directives and mnemonics keep the default
// ones, so they are found in any case even when user symbols are case-sensitive.
void TSymbolTable::SetRules(const TSymbolRules& newRules) {
  rules = newRules;
  definedIndex.SetRules(rules.foldCase, rules.significant);
  if (rules.predefinedNames) return;
  // Without predefined names the user symbols start after the directives.
  for (int16_t row = predefIdStart; row < userIdEnd; ++row) symbols[row] = TSymbolTableEntry{};
  definedIndex.clear();
  predefIdEnd = userIdStart = userIdEnd = predefIdStart;
}

tagPass TSymbolTable::LoadProcessorMnemonics(TProcKind kind) {
  std::span<const TProcessorInfo> processors = Processors();
  if (kind < 0 || static_cast<size_t>(kind) >= processors.size()) return FAILED;
  // The old mnemonics are dropped before loading, since the index keeps the first row of a name
  // and leftovers would hide the new ones. A kind out of range has returned by now, leaving the
  // table as it was.
  opcodeIdEnd = 0;
  opcodeIndex.clear();
  processorKind = kind;
  if (LoadMnemonics(LibraryDirectory() + processors[static_cast<size_t>(kind)].mnemonics) != PASSED)
    return FAILED;
  ctx.RestoreStage();
  return PASSED;
}

tagPass TSymbolTable::DefineProcessor(TProcKind procType) {
  // Once any mark has moved, symbols hold rows, and the call fails before it clears anything.
  if (predefIdStart != kPredefStart || predefIdEnd != kPredefStart || userIdStart != kPredefStart ||
      userIdEnd != kPredefStart)
    return FAILED;
  opcodeIdEnd = 0;
  opcodeIndex.clear();
  definedIndex.clear();
  predefIdStart = predefIdEnd = userIdStart = userIdEnd = kPredefStart;
  // Only the processors that DEVICE can name are defined this way.
  std::span<const TProcessorInfo> processors = Processors();
  if (procType < 0 || static_cast<size_t>(procType) >= processors.size() ||
      processors[static_cast<size_t>(procType)].device[0] == '\0') {
    processorKind = procUNDEFINED;
    return FAILED;
  }
  const TProcessorInfo& processor = processors[static_cast<size_t>(procType)];
  processorKind = procType;
  return LoadFiles(processor.mnemonics, processor.symbols);
}

// Returns the new symbol's row, or 0 after queuing an error; row 0 belongs to ORG.
int16_t TSymbolTable::AddIdentToTable(const std::string& identifier, int32_t value,
                                      tagSymbolType kindOfSymbol) {
  // Picmac's syntax takes user symbols once the processor's names are
  // loaded, after them.
  if (rules.predefinedNames && userIdStart == kPredefStart) {
    ctx.errors.QueueStockError(DEVICE_TOO_LATE, CRITICAL);
    return 0;
  }
  if (userIdEnd == rules.rows) {
    ctx.errors.QueueStockError(SYMBOL_TABLE_FULL, CRITICAL);
    return 0;
  }
  if (IsIdentInTable(identifier, definedSymbol) != -1) {
    ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
    return 0;
  }
  // One doubling is enough because rows are added singly. It may move the rows, so a reference
  // from EntryAt must not be kept across an add.
  if (static_cast<size_t>(userIdEnd) >= symbols.size()) symbols.resize(symbols.size() * 2);
  TSymbolTableEntry& row = symbols[userIdEnd];
  row.id = definedIndex.Key(identifier);
  row.value = value;
  row.key = kindOfSymbol;
  definedIndex.emplace(row.id, userIdEnd);
  return userIdEnd++;
}

// Each class has its own index, so one word can be both a mnemonic and a defined symbol.
int16_t TSymbolTable::IsIdentInTable(const std::string& identifier, tagSymbolClass theClass) const {
  switch (theClass) {
    case directiveSymbol:
      return directiveIndex.Find(identifier);
    case opcodeSymbol:
      return opcodeIndex.Find(identifier);
    case definedSymbol:
      return definedIndex.Find(identifier);
  }
  return -1;
}

// Only rows in [userIdStart, userIdEnd) can change, which protects directives and predefined
// symbols. The name stays, so the index needs no update.
tagPass TSymbolTable::SetValue(int16_t ofIndex, int32_t toValue) {
  if (ofIndex < userIdStart || ofIndex >= userIdEnd) return FAILED;
  symbols[ofIndex].value = toValue;
  return PASSED;
}

}  // namespace asmlib
