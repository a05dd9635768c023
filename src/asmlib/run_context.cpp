/*
 * Holds the objects of one run, releases them in a fixed order, and passes message boxes, status
 * texts and listing counts on to whoever shows them. The host and the dialog may both be absent,
 * in which case their messages are dropped.
 */
#include "common/run_context.h"

#include "asmlib/dialogs.h"
#include "assembler/assemble.h"
#include "diag/errors.h"
#include "output/cod_writer.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "symbols/parallax.h"
#include "symbols/symbol_table.h"

namespace asmlib {

// `errors` refers to the object `errorState` owns, so `errorState` has to be the member
// initialised first.
TRunContext::TRunContext(THost* host)
    : host(host), errorState(std::make_unique<TErrors>(*this)), errors(*errorState) {}

TRunContext::~TRunContext() { DeleteRunObjects(); }

// Files are closed before their owner goes. Every pointer ends up null, so the destructor may
// repeat this after an earlier call.
void TRunContext::DeleteRunObjects() {
  mAss.reset();
  if (mFiles) mFiles->CloseAllFiles();
  mFiles.reset();
  mSymbols.reset();
  mPage.reset();
  mObject.reset();
  mParallax.reset();
  mCod.reset();
}

TRunCounts TRunContext::Counts() const {
  TRunCounts counts;
  counts.symbolRows = mSymbols ? mSymbols->UserIdEnd() : 0;
  if (mSymbols) counts.symbolCapacity = mSymbols->Rules().rows;
  if (frontEndCounts) frontEndCounts->AddCounts(counts);
  return counts;
}

void TRunContext::ShowMessageBox(const std::string& text, const std::string& caption, TIcon icon) {
  if (host == nullptr) return;
  host->RestoreCursor();
  host->MessageBox(text, caption, icon);
  host->SetBusyCursor();
}

void TRunContext::ShowStatus(const std::string& text) {
  if (gAsmDlg_pC) gAsmDlg_pC->Status_pC->SetText(text);
}

void TRunContext::ShowStage(const std::string& text) {
  stage = text;
  ShowStatus(text);
}

// Puts back the text ShowStage last kept, after ShowStatus has overwritten it.
void TRunContext::RestoreStage() {
  if (!stage.empty()) ShowStatus(stage);
}

void TRunContext::ShowAssembleFile(const std::string& name) {
  if (gAsmDlg_pC) gAsmDlg_pC->Assemblefile_pC->SetText(name);
}

}  // namespace asmlib
