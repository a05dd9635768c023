// The one note picmac adds when a source in its own syntax begins like a
// program for gpasm: its first statement is one that only the gpasm syntax
// has (LIST, PROCESSOR, #include, __CONFIG, CBLOCK, RADIX).
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace picmac {

struct SyntaxHint {
  int line = 0;
  std::string word;  // as written
};

// The first statement of `source` (its first line that is neither blank nor
// only a comment), when its operation is one of the gpasm syntax's own.
std::optional<SyntaxHint> GpasmSyntaxHint(std::istream& source);

// The note for `hint` in the file `path`.
std::string SyntaxHintNote(const std::string& path, const SyntaxHint& hint);

}  // namespace picmac
