// Actual parameters of a macro call and their substitution into body lines.
#pragma once

namespace asmlib {

struct TRunContext;

class TMacroParmProcessor {
 public:
  explicit TMacroParmProcessor(TRunContext& ctx) : ctx(ctx) {}

 private:
  [[maybe_unused]] TRunContext& ctx;
};

}  // namespace asmlib
