/*
 * Builds the front end that matches a source syntax over the caller's run context, and returns
 * null for a value that matches no case.
 */
#include "asmlib/front_ends.h"

#include "assembler/picmac_front_end.h"
#include "gpasm/gpasm_front_end.h"

namespace asmlib {

std::unique_ptr<TFrontEnd> NewFrontEnd(TRunContext& ctx, TSourceSyntax syntax) {
  switch (syntax) {
    case TSourceSyntax::Picmac:
      return std::make_unique<TPicmacFrontEnd>(ctx);
    case TSourceSyntax::Gpasm:
      return std::make_unique<gpasm::TGpasmFrontEnd>(ctx);
  }
  return nullptr;
}

}  // namespace asmlib
