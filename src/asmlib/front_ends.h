// The front ends of the source syntaxes, by the run option that names one.
#pragma once

#include <memory>

#include "asmlib/options.h"

namespace asmlib {

struct TRunContext;
class TFrontEnd;

// The front end for `syntax` over the run's objects; null for a syntax the
// library does not know.
std::unique_ptr<TFrontEnd> NewFrontEnd(TRunContext& ctx, TSourceSyntax syntax);

}  // namespace asmlib
