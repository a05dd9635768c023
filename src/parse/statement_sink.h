// Where the input reader and the data layout declarations hand statements
// to: pass 1's handling of one statement.  Pass 1 provides it, so the layers
// beneath it reach pass 1 only through these calls.
#pragma once

#include <cstdint>
#include <optional>

namespace asmlib {

class TStatement;

class TStatementSink {
 public:
  // Assembles one classified statement in pass 1: its label, its directive
  // or instruction, or the macro expansion it starts.
  virtual void ScanLineForPass1(TStatement& statement) = 0;
  // Lists, marked '-', a statement whose reading raised an error.
  virtual void ListRefusedStatement(TStatement& statement) = 0;
  // The location counter when the statement pass 1 handled last has a
  // label: the listing shows it beside macro text.  Empty otherwise.
  virtual std::optional<int16_t> LabelAddress() const = 0;

 protected:
  ~TStatementSink() = default;
};

}  // namespace asmlib
