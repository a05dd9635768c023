// Fuzz target: the processor definition file loader on an arbitrary text,
// as a mnemonic file (PICMAC_FUZZ_DEFINITION == 1) or as a predefined-symbol
// file (PICMAC_FUZZ_DEFINITION == 2).  A file that loads must have filled
// the tables within their limits; a file that is refused must have said so
// in the status line, naming the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "asmlib/dialogs.h"
#include "common/run_context.h"
#include "fuzz_support.h"
#include "symbols/core_table.h"
#include "symbols/symbol_table.h"

#ifndef PICMAC_FUZZ_DEFINITION
#error "PICMAC_FUZZ_DEFINITION must be 1 (mnemonics) or 2 (predefined symbols)"
#endif

namespace {

using picmac_fuzz::Require;

// Records the latest text of the status field, overwriting earlier ones, so that the target can
// compare it with the expected refusal after the load.
class TStatusHost : public asmlib::THost {
 public:
  void SetStatusField(asmlib::TStatusField field, const std::string& text) override {
    if (field == asmlib::TStatusField::Status) status = text;
  }
  std::string status;
};

void CheckMnemonics(const asmlib::TRunContext& ctx, const asmlib::TSymbolTable& table) {
  // Tested before the templates: with a word size of 0, an empty template would pass the width
  // test in the loop.
  Require(ctx.instructionSize >= 1 && ctx.instructionSize <= 16, "word size 1 to 16");
  Require(table.OpcodeCount() >= 0 && table.OpcodeCount() <= asmlib::kMaxMnemonics,
          "at most 100 mnemonics");
  for (int16_t i = 0; i < table.OpcodeCount(); ++i) {
    const asmlib::tagMnemonic& m = table.OpcodeAt(i);
    const int width = static_cast<int>(m.field.size());
    // With a word size of 14, a field size of 14 or 28 passes and 15 aborts.
    Require(width == ctx.instructionSize || width == 2 * ctx.instructionSize,
            "every template is one word or two words wide");
    Require(m.type >= 1 && m.type <= asmlib::HighestOperandPattern(),
            "every operand pattern is one of the table of patterns");
    // Finds the name again through the table's own search, where -1 means not found, so an entry
    // that is stored but cannot be reached by name aborts.
    Require(table.IsIdentInTable(m.id, asmlib::opcodeSymbol) != -1,
            "every mnemonic can be looked up");
  }
}

void CheckSymbols(const asmlib::TSymbolTable& table) {
  Require(table.UserIdStart() == table.UserIdEnd(), "no user symbols after loading");
  // With no user symbols present, the rows from kPredefStart up to UserIdEnd are the predefined
  // ones, and this bound is tested before the loop below uses it to index the table.
  Require(table.UserIdEnd() >= asmlib::kPredefStart && table.UserIdEnd() <= asmlib::kSymbolRows,
          "the predefined symbols fit the name table");
  for (int16_t row = asmlib::kPredefStart; row < table.UserIdEnd(); ++row) {
    const asmlib::TSymbolTableEntry& entry = table.EntryAt(row);
    Require(entry.key >= asmlib::symLabel && entry.key <= asmlib::symVariable,
            "every symbol type is 97, 98 or 99");
    Require(!entry.id.empty() && entry.id.size() <= static_cast<size_t>(asmlib::kNameLength),
            "every name has 1 to 21 characters");
    Require(table.IsIdentInTable(entry.id, asmlib::definedSymbol) != -1,
            "every symbol can be looked up");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Static, so that all inputs of the process share one directory and each run overwrites the same
  // file.
  static picmac_fuzz::TScratchDir dir;
  const bool mnemonics = PICMAC_FUZZ_DEFINITION == 1;
  const std::string path = dir.File(mnemonics ? "fuzz.mn" : "fuzz.pds");
  picmac_fuzz::WriteFile(path, text);

  // Host, context and table are new for each input, so one input's status text and symbols do not
  // reach the next. The order matters: the context takes the host's address, and the table takes
  // the context.
  TStatusHost host;
  asmlib::TRunContext ctx(&host);
  ctx.gAsmDlg_pC = std::make_unique<asmlib::TAsmDlg_C>(&host, "asmdlg");
  ctx.gAsmDlg_pC->SetupWindow();
  asmlib::TSymbolTable table(ctx, 0);
  asmlib::tagPass result =
      mnemonics ? table.LoadMnemonics(path) : table.LoadPredefinedSymbols(path);
  if (result == asmlib::PASSED) {
    if (mnemonics)
      CheckMnemonics(ctx, table);
    else
      CheckSymbols(table);
  } else {
    // The prefix stops before the line number, which varies with the input; a status text shorter
    // than the prefix fails as well.
    const std::string expected =
        std::string(mnemonics ? "Invalid mnemonics file " : "Invalid pre-defined symbols file ") +
        path + ", line ";
    Require(host.status.compare(0, expected.size(), expected) == 0,
            "a refused file is named with its line in the status line");
    if (!mnemonics)
      Require(table.UserIdEnd() == asmlib::kPredefStart, "a refused file leaves no symbols");
  }
  return 0;
}
