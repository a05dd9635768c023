/*
 * Builds make rules as text in memory, quoting prerequisites through MakeQuoted but taking targets
 * as they come; the caller does the writing.
 */
#include "output/dependency_file.h"

namespace asmlib {

std::string MakeQuoted(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // With one backslash before the blank, three come out: the one already copied, its double and
    // the blank's own.
    if (c == ' ' || c == '\t') {
      // The backslashes right before a blank are doubled, then one more
      // quotes the blank.
      for (size_t j = i; j > 0 && name[j - 1] == '\\'; --j) out.push_back('\\');
      out.push_back('\\');
    } else if (c == '#') {
      out.push_back('\\');
    } else if (c == '$') {
      out.push_back('$');
    }
    out.push_back(c);
  }
  return out;
}

std::string DependencyRules(const std::vector<std::string>& targets,
                            const std::vector<std::string>& prerequisites, bool phonyTargets,
                            size_t firstIncluded) {
  constexpr size_t kWidth = 76;
  std::string text;
  size_t column = 0;
  auto add = [&](const std::string& word) {
    // Words are never split, so one longer than kWidth stands alone on its line; the trailing " \"
    // is not counted.
    if (column != 0 && column + 1 + word.size() > kWidth) {
      text += " \\\n ";
      column = 1;
    } else if (column != 0) {
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
  };
  // The colon joins the last target before wrapping, so no line break can part them.
  for (size_t i = 0; i < targets.size(); ++i)
    add(targets[i] + (i + 1 == targets.size() ? ":" : ""));
  for (const std::string& prerequisite : prerequisites) add(MakeQuoted(prerequisite));
  text += '\n';
  if (phonyTargets)
    for (size_t i = firstIncluded; i < prerequisites.size(); ++i)
      text += "\n" + MakeQuoted(prerequisites[i]) + ":\n";
  return text;
}

}  // namespace asmlib
