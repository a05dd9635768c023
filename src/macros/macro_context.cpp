/*
 * Ties the lifetime of one run's macro objects to their context, whose destructor hands the
 * teardown to DeleteObjects.
 */
#include "macros/macro_context.h"

#include "macros/macro_arguments.h"
#include "macros/macro_processor.h"
#include "macros/macro_tables.h"
#include "macros/parm_processor.h"
#include "macros/repeat_blocks.h"
#include "parse/text_parser.h"

namespace asmlib {

TMacroContext::TMacroContext(TRunContext& ctx) : ctx(ctx) {}

TMacroContext::~TMacroContext() { DeleteObjects(); }

void TMacroContext::DeleteObjects() {
  // Member destruction alone would start with mReptMacro; here it goes last.
  mMDT.reset();
  mMNT.reset();
  mParmProc.reset();
  mParse.reset();
  mProc.reset();
  mMacArgs.reset();
  mReptMacro.reset();
}

}  // namespace asmlib
