// Conditional assembly inside macro expansions.
#include <algorithm>

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_processor.h"
#include "macros/parm_processor.h"
#include "output/listing.h"

namespace asmlib {

namespace {

// Compares two texts without regard to case over the length of the shorter.
int CompareShorter(const std::string& lhs, const std::string& rhs) {
  // The order is that of text, not of numbers: 9 sorts above 10, because only '9' and '1' are
  // compared. A text that begins the other counts as equal to it, so AB equals ABC and an empty
  // text equals anything.
  size_t n = std::min(lhs.size(), rhs.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char a = static_cast<unsigned char>(LowerCase(lhs[i]));
    unsigned char b = static_cast<unsigned char>(LowerCase(rhs[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

}  // namespace

// IGNORE_BOTH at the current level means that SkipToEndifAtThisLevel is reading. The directive is
// then delivered untouched, as that loop counts the levels itself. Otherwise, unless an error is
// queued, the directive is used up here and kReadOn makes the body reader go on.
TMacroProcessor::TBodyLine TMacroProcessor::DispatchConditional(int16_t key) {
  const std::string line = tokSource.Source();
  switch (key) {
    case dIF:
      if (ignoreIf[nestedIfLevel] == IGNORE_BOTH) return TBodyLine::kDeliver;
      if (nestedIfLevel < 0 || nestedIfLevel >= kMaxIfLevels) {
        ctx.mPage->PrintMacroIfStmt(line, nestedIfLevel, pass1.LabelAddress());
        ctx.errors.QueueError(FATAL, IF_NESTING_EXCEEDED, "Maximum if statement nesting exceeded");
        return TBodyLine::kDeliver;
      }
      // The level rises first, because ConditionallyExpandMacro stores its verdict in ignoreIf for
      // the new level.
      ++nestedIfLevel;
      ConditionallyExpandMacro();
      return TBodyLine::kReadOn;
    case dELSE:
      if (ignoreIf[nestedIfLevel] == IGNORE_BOTH) return TBodyLine::kDeliver;
      // An ELSE met outside a skip follows a branch that was assembled, so its own part is
      // skipped.
      SkipElseClause();
      return TBodyLine::kReadOn;
    default:  // ENDIF
      if (nestedIfLevel <= 0) {
        ctx.mPage->PrintMacroIfStmt(line, nestedIfLevel, pass1.LabelAddress());
        ctx.errors.QueueError(FATAL, IF_MISMATCH, "No matching IF statement");
        return TBodyLine::kDeliver;
      }
      if (ignoreIf[nestedIfLevel] == IGNORE_BOTH) return TBodyLine::kDeliver;
      --nestedIfLevel;
      return TBodyLine::kReadOn;
  }
}

void TMacroProcessor::ConditionallyExpandMacro() {
  const int16_t if_lvl = nestedIfLevel;
  int16_t result = 0;
  const std::string line = tokSource.Source();
  size_t start = static_cast<size_t>(tokSource.TokenStart()) + 2;
  std::string condition = start < line.size() ? line.substr(start, 100) : std::string();
  size_t comment = condition.find(';');
  if (comment != std::string::npos) condition.resize(comment);

  TPieceSplitter words(condition);
  std::string lhs, oprator, rhs;
  // Operands and operator must stand apart: (A = B) gives three pieces, while A=B is a single
  // piece and is reported as not valid.
  const char* kSeparators = " \t\n()";
  if (!words.Next(kSeparators, lhs) || !words.Next(kSeparators, oprator) ||
      !words.Next(kSeparators, rhs)) {
    ctx.errors.QueueError(CRITICAL, BAD_IF_CONDITION,
                          "IF arguments not valid; assuming test is FALSE");
  } else if (PerformEqualityTest(lhs, oprator, rhs, result) == FAILED) {
    ctx.errors.QueueError(CRITICAL, BAD_IF_CONDITION,
                          "IF operator not valid; assuming test is FALSE");
  }
  if (ctx.errors.ErrorIsQueued() == 1) ctx.mPage->PrintMacroText('-', line);
  if (result == 1) {
    ignoreIf[nestedIfLevel] = IGNORE_NEITHER;
  } else {
    // This is set before the skip, whose reads pass through DispatchConditional and must be handed
    // back to the skip loop.
    ignoreIf[nestedIfLevel] = IGNORE_BOTH;
    SkipToEndifAtThisLevel(if_lvl, 1);
  }
}

// The first character of the operator picks the case and the rest must fit exactly, so == and <>
// are refused. FAILED leaves `result` at 0, and the caller then takes the test as false.
tagPass TMacroProcessor::PerformEqualityTest(const std::string& lhs, const std::string& oprator,
                                             const std::string& rhs, int16_t& result) {
  result = 0;
  if (oprator.empty()) return FAILED;
  int c = CompareShorter(lhs, rhs);
  bool holds = false;
  switch (oprator[0]) {
    case '=':
      if (oprator.size() != 1) return FAILED;
      holds = c == 0;
      break;
    case '!':
      if (oprator != "!=") return FAILED;
      holds = c != 0;
      break;
    case '<':
      if (oprator == "<=")
        holds = c <= 0;
      else if (oprator.size() == 1)
        holds = c < 0;
      else
        return FAILED;
      break;
    case '>':
      if (oprator == ">=")
        holds = c >= 0;
      else if (oprator.size() == 1)
        holds = c > 0;
      else
        return FAILED;
      break;
    default:
      return FAILED;
  }
  if (holds) result = 1;
  return PASSED;
}

// Reads on to the ENDIF that closes if_lvl or, with stop_at_else set, to the ELSE of that level.
// With if_lvl 1, an inner IF raises the level to 2, its ELSE is passed over and its ENDIF brings
// the level back to 1. The next ELSE then ends the skip, as does an ENDIF, which brings the level
// to 0.
void TMacroProcessor::SkipToEndifAtThisLevel(int16_t if_lvl, int16_t stop_at_else) {
  // While this is set, ReadInputFromMDT substitutes no parameters and DispatchBodyLine starts no
  // calls.
  disableMacroExpansion = 1;
  int16_t terminating_else_found = 0;
  int16_t at_orig_lvl = 0;
  while (at_orig_lvl == 0) {
    ReadInput();
    if (endOfInput) break;
    if (tokSource.KindOfSource() != kDirective) continue;
    int16_t key = tokSource.OpcodeKey();
    if (key != dIF && key != dELSE && key != dENDIF) continue;
    if (key == dIF) {
      if (nestedIfLevel >= 0 && nestedIfLevel < kMaxIfLevels) {
        ++nestedIfLevel;
        ignoreIf[nestedIfLevel] = IGNORE_BOTH;
      } else {
        ctx.mPage->PrintMacroIfStmt(tokSource.Source(), nestedIfLevel, pass1.LabelAddress());
        ctx.errors.QueueError(FATAL, IF_NESTING_EXCEEDED, "Maximum IF directive nesting exceeded");
      }
    } else if (key == dELSE) {
      if (stop_at_else == 1) {
        terminating_else_found = nestedIfLevel == if_lvl ? 1 : 0;
      } else if (nestedIfLevel == if_lvl) {
        ctx.mPage->PrintMacroIfStmt(tokSource.Source(), nestedIfLevel, pass1.LabelAddress());
        ctx.errors.QueueError(FATAL, IF_NOT_TERMINATED,
                              "IF directive not terminated (need ENDIF before last ELSE");
      }
    } else if (nestedIfLevel > 0) {
      ignoreIf[nestedIfLevel] = IGNORE_NEITHER;
      --nestedIfLevel;
    }
    if (terminating_else_found == 1 || nestedIfLevel == if_lvl - 1) at_orig_lvl = 1;
  }
  disableMacroExpansion = 0;
  // The ELSE part is to be assembled, so its ENDIF must reach DispatchConditional as a live
  // directive.
  if (terminating_else_found == 1) ignoreIf[nestedIfLevel] = IGNORE_NEITHER;
}

void TMacroProcessor::SkipElseClause() {
  if (nestedIfLevel <= 0) {
    ctx.mPage->PrintMacroIfStmt(tokSource.Source(), nestedIfLevel, pass1.LabelAddress());
    ctx.errors.QueueError(FATAL, IF_MISMATCH, "No matching IF statement");
    return;
  }
  ignoreIf[nestedIfLevel] = IGNORE_BOTH;
  // An ELSE at this level would now be a second one; passing 0 makes the skip report it instead of
  // stopping there.
  SkipToEndifAtThisLevel(nestedIfLevel, 0);
}

}  // namespace asmlib
