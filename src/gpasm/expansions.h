// The statements the gpasm syntax writes for its pseudo-instructions (one
// or two instructions each, on the 12-bit and 14-bit cores) and for bank
// and page selection.  The table is data (procdefs/gpasm-expansions.txt),
// built into the library; this is its reader.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace asmlib::gpasm {

// The instruction word layouts the syntax knows.
enum class TGpCore { Core12, Core14, Core16, Core18 };

struct TGpExpansion {
  std::string name;    // lower case; selection entries start with '.'
  unsigned cores = 0;  // bit 0: 12-bit, 1: 14-bit, 2: 16-bit, 3: enhanced 12-bit,
                       // 4: enhanced 14-bit, 5: PIC18
  int minOperands = 0;
  int maxOperands = 0;
  // Selection entries: the address bit of selection bit 0; -1 when every
  // statement is written.
  int firstAddressBit = 0;
  bool special = false;
  bool instruction = false;  // an instruction of the core to gpasm
  std::vector<std::string> statements;
};

class TGpExpansions {
 public:
  // Reads the table's text; a malformed line is a fault of the build and
  // throws std::logic_error.
  explicit TGpExpansions(std::string_view text);

  // The table built into the library.
  static const TGpExpansions& Builtin();

  // The pseudo-instruction `name` (any case) on `core`, or null.
  const TGpExpansion* FindPseudoOp(std::string_view name, TGpCore core) const;
  // The selection entry `.name` on `core`, or null; on a part of the
  // enhanced 12-bit or 14-bit core (`enhanced`) its own entry first.
  const TGpExpansion* FindSelection(std::string_view name, TGpCore core,
                                    bool enhanced = false) const;
  // The message number an instruction `mnemonic` (any case) draws on `core`;
  // 0 when it draws none.
  int WarningFor(std::string_view mnemonic, TGpCore core) const;
  // Whether the instruction `mnemonic` (any case) on `core` is one after
  // which a bank or page selection draws gpasm's warning 1201.
  bool SkipsNext(std::string_view mnemonic, TGpCore core) const;
  // An instruction of the core's extended set, which only -y brings.
  bool ExtendedOnly(std::string_view mnemonic, TGpCore core) const;

 private:
  const TGpExpansion* Find(std::string_view lowerName, TGpCore core) const;
  const TGpExpansion* FindForCores(std::string_view lowerName, unsigned cores) const;
  struct TWarning {
    std::string mnemonic;  // lower case
    unsigned cores;
    int number;
  };
  std::vector<TGpExpansion> entries;
  // The entries by name, each name's entries in the order of the file.
  std::unordered_map<std::string, std::vector<size_t>> byName;
  static const TWarning* FindRow(const std::vector<TWarning>& rows, std::string_view mnemonic,
                                 TGpCore core);
  std::vector<TWarning> warnings;
  std::vector<TWarning> skips;         // number 0
  std::vector<TWarning> extendedOnly;  // number 0
};

// One statement with the operands' source texts put in for %1 and %2 (",%2"
// goes when there is no second operand) and `n` for %n.
std::string FillStatement(std::string_view statement, const std::vector<std::string>& operands,
                          int n = 0);

}  // namespace asmlib::gpasm
