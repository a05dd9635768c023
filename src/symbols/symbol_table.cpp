#include "symbols/symbol_table.h"

#include "common/format.h"
#include "common/run_context.h"

namespace asmlib {

namespace {

struct DirectiveRow {
  int16_t key;
  const char* name;
};

constexpr DirectiveRow kDirectives[kDirectiveRows] = {
    {0, "ORG"},       {1, "EQU"},       {2, "DATA"},      {7, "ZERO"},     {3, "RES"},
    {8, "SET"},       {5, "PROC"},      {6, "ENDP"},      {20, "DEVICE"},  {21, "PARALLAX"},
    {22, "VERBOSE"},  {23, "COMMENT"},  {40, "PAGE"},     {41, "TITLE"},   {42, "SUBTTL"},
    {43, ".XLIST"},   {44, ".XLISTI"},  {45, ".XALL"},    {46, ".SALL"},   {47, ".LIST"},
    {48, ".LISTI"},   {49, ".LALL"},    {50, ".OUT"},     {51, ".OUT1"},   {52, ".OUT2"},
    {70, ".ERR"},     {71, ".ERRB"},    {72, ".ERRDEF"},  {73, ".ERRDIF"}, {74, ".ERRE"},
    {75, ".ERRIDN"},  {76, ".ERRNB"},   {77, ".ERRNDEF"}, {78, ".ERRNZ"},  {90, "INCLUDE"},
    {91, "END"},      {100, "REPT"},    {101, "IRP"},     {102, "IRPC"},   {103, "MACRO"},
    {104, "LOCAL"},   {105, "EXITM"},   {106, "ENDM"},    {110, "IF"},     {111, "IFB"},
    {112, "IFDEF"},   {113, "IFDIF"},   {114, "IFE"},     {115, "IFIDN"},  {116, "IFNB"},
    {117, "IFNDEF"},  {118, "ELSE"},    {119, "ENDIF"},   {130, "RECORD"}, {131, "ENDR"},
    {132, "ENUM"},    {133, "ENDE"},    {134, "FIELD"},
};

}  // namespace

int16_t TSymbolTable::Find(const std::unordered_map<std::string, int16_t>& index,
                           const std::string& identifier) {
  if (identifier.empty()) return -1;
  // Names are significant to their first 21 characters.
  auto it = index.find(ToUpper(identifier.substr(0, kNameLength)));
  return it == index.end() ? -1 : it->second;
}

TSymbolTable::TSymbolTable(TRunContext& ctx, int16_t processorType) : ctx(ctx) {
  for (int row = 0; row < kDirectiveRows; ++row) {
    symbols[row].key = kDirectives[row].key;
    symbols[row].id = kDirectives[row].name;
    symbols[row].value = 0;
    directiveIndex.emplace(symbols[row].id, row);
  }
  const char* mnemonics = nullptr;
  const char* predefined = nullptr;
  if (processorType == 0) {
    processorKind = procUNDEFINED;
    isOk = 1;
    return;
  }
  if (processorType >= 5 && processorType <= 25) {
    processorKind = processorType <= 9    ? P16C54
                    : processorType <= 13 ? P16C55
                    : processorType <= 17 ? P16C56
                    : processorType <= 21 ? P16C57
                                          : P16C58;
    mnemonics = "pic16c5x.mn";
    predefined = "pic16c5x.pds";
  } else if (processorType == 30 || processorType == 31 || processorType == 40 ||
             processorType == 50) {
    processorKind = P16C71;
    mnemonics = "pic16c7x.mn";
    predefined = "pic16c7x.pds";
  } else if (processorType == 60 || processorType == 61) {
    processorKind = P17C42;
    mnemonics = "pic17c4x.mn";
    predefined = "pic17c4x.pds";
  } else {
    processorKind = procUNDEFINED;
    isOk = 0;
    return;
  }
  isOk = LoadFiles(mnemonics, predefined) == PASSED ? 1 : 0;
}

tagPass TSymbolTable::LoadFiles(const char* mnemonics, const char* predefined) {
  std::string dir = LibraryDirectory();
  if (LoadMnemonics(dir + mnemonics) != PASSED) return FAILED;
  return LoadPredefinedSymbols(dir + predefined);
}

tagPass TSymbolTable::DefineProcessor(TProcKind procType) {
  if (predefIdStart != kPredefStart || predefIdEnd != kPredefStart ||
      userIdStart != kPredefStart || userIdEnd != kPredefStart)
    return FAILED;
  opcodeIdEnd = 0;
  opcodeIndex.clear();
  definedIndex.clear();
  predefIdStart = predefIdEnd = userIdStart = userIdEnd = kPredefStart;
  if (procType >= P16C54 && procType <= P16C58) {
    processorKind = procType;
    return LoadFiles("pic16c5x.mn", "pic16c5x.pds");
  }
  if (procType == P16C71) {
    processorKind = P16C71;
    return LoadFiles("pic16c7x.mn", "pic16c7x.pds");
  }
  processorKind = procUNDEFINED;
  return FAILED;
}

int16_t TSymbolTable::AddIdentToTable(const std::string& identifier, int16_t value,
                                      tagSymbolType kindOfSymbol) {
  if (userIdStart == kPredefStart) {
    ctx.errors.QueueStockError(DEVICE_TOO_LATE, CRITICAL);
    return 0;
  }
  if (userIdEnd == kSymbolRows) {
    ctx.errors.QueueStockError(SYMBOL_TABLE_FULL, CRITICAL);
    return 0;
  }
  if (IsIdentInTable(identifier, definedSymbol) != -1) {
    ctx.errors.QueueStockError(DUPLICATE_LABEL, CRITICAL);
    return 0;
  }
  TSymbolTableEntry& row = symbols[userIdEnd];
  row.id = ToUpper(identifier.substr(0, kNameLength));
  row.value = value;
  row.key = kindOfSymbol;
  definedIndex.emplace(row.id, userIdEnd);
  return userIdEnd++;
}

int16_t TSymbolTable::IsIdentInTable(const std::string& identifier, tagSymbolClass theClass) const {
  switch (theClass) {
    case directiveSymbol:
      return Find(directiveIndex, identifier);
    case opcodeSymbol:
      return Find(opcodeIndex, identifier);
    case definedSymbol:
      return Find(definedIndex, identifier);
  }
  return -1;
}

tagPass TSymbolTable::SetValue(int16_t ofIndex, int16_t toValue) {
  if (ofIndex < userIdStart || ofIndex >= userIdEnd) return FAILED;
  symbols[ofIndex].value = toValue;
  return PASSED;
}

}  // namespace asmlib
