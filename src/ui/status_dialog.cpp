#include "asmlib/dialogs.h"
#include "common/format.h"

namespace asmlib {

void TStatic::SetText(const std::string& newText) {
  if (display == TStatusDisplay::None) return;
  text = newText;
  shownCount = -1;
  pending = false;
  if (host) host->SetStatusField(field, text);
}

void TStatic::Flush() {
  if (!pending) return;
  pending = false;
  // A count kept back is made into its digits only now.
  if (display == TStatusDisplay::AtEnd && shownCount >= 0) {
    char digits[12];
    text.assign(digits, PutDecimal(digits, shownCount, 0));
  }
  if (host) host->SetStatusField(field, text);
}

void TStatic::SetNumber(int32_t value) {
  if (display == TStatusDisplay::None) return;
  // A host that shows only the end needs no digits before it.
  if (display == TStatusDisplay::AtEnd && value >= 0) {
    shownCount = value;
    pending = true;
    return;
  }
  // The line counters change with every statement, mostly by one: then the
  // digits shown are counted on rather than written anew.
  if (shownCount >= 0 && value > 0 && value - 1 == shownCount) {
    size_t digit = text.size();
    while (digit > 0 && text[digit - 1] == '9') text[--digit] = '0';
    if (digit == 0)
      text.insert(text.begin(), '1');
    else
      ++text[digit - 1];
  } else {
    char digits[12];
    text.assign(digits, PutDecimal(digits, value, 0));
  }
  shownCount = value >= 0 ? value : -1;
  // The line counters change with every statement: a host that shows only
  // the end gets them then.
  if (display == TStatusDisplay::AtEnd) {
    pending = true;
    return;
  }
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

TAsmDlg_C::~TAsmDlg_C() {
  try {
    for (TStatic* control : {&status, &mainfile, &assemblefile, &totalLines, &fileLines,
                             &totalWarnings, &fileWarnings, &totalErrors, &fileErrors})
      control->Flush();
  } catch (...) {
    // A host that cannot take the last counts (out of memory) goes without.
  }
}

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
