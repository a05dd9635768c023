/*
 * Tears down and counts the objects of one assembly run, and passes its messages to the host and
 * the dialog. The objects are held by owning pointers that may be empty, so counting and closing
 * test them first. A stage text is remembered, so that it can be shown again after other status
 * text has replaced it.
 */
#include "common/run_context.h"

#include "asmlib/dialogs.h"
#include "assembler/assemble.h"
#include "assembler/front_end.h"
#include "data/mac_data.h"
#include "diag/errors.h"
#include "macros/macro_arguments.h"
#include "macros/macro_processor.h"
#include "macros/macro_tables.h"
#include "macros/parm_processor.h"
#include "macros/repeat_blocks.h"
#include "output/cod_writer.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "parse/text_parser.h"
#include "symbols/parallax.h"
#include "symbols/symbol_table.h"

namespace asmlib {

TRunContext::TRunContext(THost* host)
    : host(host), errorState(std::make_unique<TErrors>(*this)), errors(*errorState) {}

TRunContext::~TRunContext() { DeleteRunObjects(); }

// Resetting an empty pointer does nothing, so a second call, such as the destructor's after an
// earlier clean-up, is harmless.
void TRunContext::DeleteRunObjects() {
  mFrontEnd.reset();
  mAss.reset();
  mData.reset();
  mMDT.reset();
  mMNT.reset();
  mParmProc.reset();
  mParse.reset();
  mProc.reset();
  // The files are closed while their object still exists.
  if (mFiles) mFiles->CloseAllFiles();
  mFiles.reset();
  mSymbols.reset();
  mPage.reset();
  mMacArgs.reset();
  mObject.reset();
  mParallax.reset();
  mReptMacro.reset();
  mCod.reset();
}

// Works at any point of a run: a missing table counts as 0, and symbolCapacity then keeps its
// default.
TRunCounts TRunContext::Counts() const {
  TRunCounts counts;
  counts.symbolRows = mSymbols ? mSymbols->UserIdEnd() : 0;
  counts.macros = mMNT ? mMNT->Size() : 0;
  counts.macroLines = mMDT ? mMDT->Size() : 0;
  counts.macroCalls = numberOfMacroCalls;
  if (mSymbols) counts.symbolCapacity = mSymbols->Rules().rows;
  if (mFrontEnd) mFrontEnd->AddCounts(counts);
  return counts;
}

void TRunContext::ShowMessageBox(const std::string& text, const std::string& caption, TIcon icon) {
  if (host == nullptr) return;
  // The normal cursor is back while the box is open; the busy one returns once the host has
  // finished with it.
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

void TRunContext::RestoreStage() {
  if (!stage.empty()) ShowStatus(stage);
}

void TRunContext::ShowAssembleFile(const std::string& name) {
  if (gAsmDlg_pC) gAsmDlg_pC->Assemblefile_pC->SetText(name);
}

}  // namespace asmlib
