// #v(expr) inside a name: replaced, before the line is read, by the decimal
// value of the expression (with n equ 5, lbl_#v(n*2) is lbl_10).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gpasm/diagnostic.h"

namespace asmlib::gpasm {

// The value of an expression's text, or nothing with a diagnostic added.
using TGpTextEvaluator = std::function<std::optional<int32_t>(std::string_view, TGpDiags&)>;

// True when `line` holds a #v( outside strings and its comment.
bool HasHashV(std::string_view line);

// Replaces every #v(...) of `line`, innermost first.  False, with a
// diagnostic, when one has no closing parenthesis or its value fails.
bool ExpandHashV(std::string& line, const TGpTextEvaluator& evaluate, TGpDiags& diags);

}  // namespace asmlib::gpasm
