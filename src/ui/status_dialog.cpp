#include "asmlib/dialogs.h"

namespace asmlib {

void TStatic::SetText(const std::string& newText) {
  text = newText;
  if (host) host->SetStatusField(field, text);
}

TAsmDlg_C::TAsmDlg_C(THost* AParent, const char*)
    : status(AParent, TStatusField::Status),
      mainfile(AParent, TStatusField::MainFile),
      assemblefile(AParent, TStatusField::AssembleFile),
      totalLines(AParent, TStatusField::TotalLines),
      fileLines(AParent, TStatusField::FileLine),
      totalWarnings(AParent, TStatusField::TotalWarnings),
      fileWarnings(AParent, TStatusField::FileWarnings),
      totalErrors(AParent, TStatusField::TotalErrors),
      fileErrors(AParent, TStatusField::FileErrors) {
  Status_pC = &status;
  Mainfile_pC = &mainfile;
  Assemblefile_pC = &assemblefile;
  TotalLineNumber_pC = &totalLines;
  FileLineNumber_pC = &fileLines;
  TotalWarnings_pC = &totalWarnings;
  FileWarnings_pC = &fileWarnings;
  TotalErrors_pC = &totalErrors;
  FileErrors_pC = &fileErrors;
}

TAsmDlg_C::~TAsmDlg_C() = default;

void TAsmDlg_C::SetupWindow() {
  Status_pC->SetText("");
  Mainfile_pC->SetText("");
  Assemblefile_pC->SetText("");
  TotalLineNumber_pC->SetText("0");
  FileLineNumber_pC->SetText("0");
  TotalWarnings_pC->SetText("0");
  FileWarnings_pC->SetText("0");
  TotalErrors_pC->SetText("0");
  FileErrors_pC->SetText("0");
}

}  // namespace asmlib
