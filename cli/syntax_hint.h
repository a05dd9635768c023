// What picmac makes of a source that begins like a program for gpasm: its
// first statement is one that only the gpasm syntax has (LIST, PROCESSOR,
// #include, __CONFIG, CBLOCK, RADIX).  Given no --syntax, such a source is
// read in the gpasm syntax, with a note; given --syntax=picmac, a failed run
// ends with a note that suggests the gpasm syntax.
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

// The note for `hint` in the file `path`, after a run in picmac's syntax
// that failed.
std::string SyntaxHintNote(const std::string& path, const SyntaxHint& hint);

// The note for `hint` in the file `path` when the hint chose the gpasm
// syntax before the run.
std::string FirstContactNote(const std::string& path, const SyntaxHint& hint);

}  // namespace picmac
