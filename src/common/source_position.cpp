/*
 * Describes where a statement came from and extends the chain of expansions around it.
 */
#include "common/source_position.h"

namespace asmlib {

std::string TExpansionLevel::What() const {
  switch (kind) {
    case kRept:
      return "REPT block";
    case kIrp:
      return "IRP block";
    case kIrpc:
      return "IRPC block";
    case kWhile:
      return "WHILE loop";
    default:
      return "macro '" + name + "'";
  }
}

void TStatementOrigin::SetText(const std::string& line) {
  // Drops all trailing CR and LF characters, so "NOP\r\n" becomes "NOP"; other blanks stay.
  size_t length = line.size();
  while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
  text.assign(line, 0, length);
}

std::shared_ptr<const TExpansionStack> Expand(const TStatementOrigin& caller,
                                              TExpansionLevel::TKind kind,
                                              const std::string& name) {
  // A new stack is built because the caller's is shared and constant; its levels are copied behind
  // the new one, and a null stack adds none.
  auto stack = std::make_shared<TExpansionStack>();
  stack->push_back({caller.where, kind, name});
  if (caller.expansion)
    stack->insert(stack->end(), caller.expansion->begin(), caller.expansion->end());
  return stack;
}

}  // namespace asmlib
