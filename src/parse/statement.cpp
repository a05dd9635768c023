/*
 * Resets a statement and stores its line: SetSource calls the virtual Init first, because Init
 * empties the buffer that KeepLine then fills. The location counter and the last token's kind
 * survive a reset.
 */
#include "parse/statement.h"

namespace asmlib {

void TStatement::Init() {
  lineBuffer.clear();
  token.clear();
  tokenIndex = 0;
  tokenStart = 0;
  parseStatus = stOk;
  exprError = xErrOk;
  sourceKind = kOther;
  label.clear();
  firstSym.clear();
  currentOpcode.clear();
  dirIndex = -1;
  dirKey = -1;
}

void TStatement::SetSource(const std::string& theLine) {
  Init();
  KeepLine(theLine);
}

void TStatement::KeepLine(const std::string& theLine) {
  lineBuffer.assign(theLine, 0, kLineLength);
  if (theLine.size() > static_cast<size_t>(kLineLength) && theLine[kLineLength] == '\n')
    lineBuffer.push_back('\n');
}

}  // namespace asmlib
