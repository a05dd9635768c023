// The make dependency file of a run (-MD): one rule with the object files
// as targets and the sources as prerequisites, in make's own quoting, and
// with -MP an empty rule for each included file, so that make does not stop
// at one that has been removed.
#pragma once

#include <string>
#include <vector>

namespace asmlib {

// `name` as make reads it in a rule: blanks and '#' behind a backslash,
// '$' doubled.
std::string MakeQuoted(const std::string& name);

// The whole file: "TARGETS: PREREQUISITES" (the targets as make reads
// them, the prerequisites quoted here; lines continued with a
// backslash past 76 columns), then with `phonyTargets` a line "NAME:" for
// every prerequisite from `firstIncluded` on (after the main source, when
// there is one).
std::string DependencyRules(const std::vector<std::string>& targets,
                            const std::vector<std::string>& prerequisites, bool phonyTargets,
                            size_t firstIncluded = 1);

}  // namespace asmlib
