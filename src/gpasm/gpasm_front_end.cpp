#include "gpasm/gpasm_front_end.h"

#include <climits>
#include <utility>

#include "asmlib/processors.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/listing_tables.h"
#include "output/files.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

TGpasmFrontEnd::TGpasmFrontEnd(TRunContext& ctx)
    : ctx(ctx),
      sources(ctx),
      shared(ctx, sources),
      encoder(shared),
      reader(shared, sources, directives),
      directives(shared, reader, encoder) {}

TGpasmFrontEnd::~TGpasmFrontEnd() = default;

// The shared classes' rules of this syntax, set once before the first
// statement.
void TGpasmFrontEnd::Start() {
  started = true;
  TSymbolRules rules;
  // Names are case-sensitive, as in gpasm, unless -i says otherwise.
  rules.foldCase = ctx.host != nullptr && ctx.host->GpasmCommandLine().ignoreCase;
  rules.significant = std::string::npos;
  rules.rows = INT16_MAX;
  rules.predefinedNames = false;
  ctx.mSymbols->SetRules(rules);
  TSourceFileRules files;
  files.lineLimit = std::string::npos;
  files.moreIncludeDirectories.push_back(HeaderDirectory());
  files.retryInLowerCase = true;
  // gpasm looks in the current directory and the include path only.
  files.besideIncludingFile = false;
  ctx.mFiles->SetRules(files);
  // A message is never cut: a long file name keeps its message's end and
  // number.
  ctx.errors.SetMessageLimit(std::string::npos);
  // Nor is one of a statement's messages left out, as its ninth would be.
  ctx.errors.SetQueueLimit(INT_MAX);
  shared.Start();
  encoder.Start();
  directives.Start();
}

void TGpasmFrontEnd::AssembleNextStatement() {
  if (!started) Start();
  reader.AssembleNextLine();
}

bool TGpasmFrontEnd::ReadsAgain() const {
  return !shared.firstReading.Second() && shared.firstReading.NeedsSecondReading(*ctx.mSymbols);
}

TFirstReadingValues TGpasmFrontEnd::FirstReadingValues() const {
  return TFirstReading::ValuesOf(*ctx.mSymbols);
}

void TGpasmFrontEnd::StartSecondReading(TFirstReadingValues values) {
  shared.firstReading.Start(std::move(values),
                            ctx.host != nullptr && ctx.host->GpasmCommandLine().ignoreCase);
}

void TGpasmFrontEnd::CompleteStatement(const TPassRecord& record) {
  encoder.CompleteStatement(record);
}

void TGpasmFrontEnd::AddCounts(TRunCounts& counts) const {
  counts.macros = static_cast<int>(shared.macros.Size());
  counts.macroLines = 0;
  for (const std::string& name : shared.macros.Names())
    counts.macroLines += static_cast<int>(shared.macros.Find(name)->body.size());
  counts.macroCalls = reader.MacroCalls();
  counts.macroCapacity = 0;
  counts.macroLineCapacity = 0;
}

void TGpasmFrontEnd::ListTables() {
  ListSymbolTable(shared);
  ListMemoryUsage(shared);
}

void TGpasmFrontEnd::RunPass2Statement(const std::string&, const TPatchData&) {
  ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 2);
}

}  // namespace asmlib::gpasm
