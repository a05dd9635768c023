#include "data/mac_data.h"

#include "common/run_context.h"
#include "output/listing.h"

namespace asmlib {

void TMacData::BuildRecord(const std::string& source) { ctx.mPage->PrintPlainSource(source); }
void TMacData::BuildBitFields(const std::string& source) { ctx.mPage->PrintPlainSource(source); }
void TMacData::BuildEnum(const std::string& source) { ctx.mPage->PrintPlainSource(source); }

}  // namespace asmlib
