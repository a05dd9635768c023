/*
 * Carries the assembler options between the host's settings and the dialog's controls. The
 * constructor points the control pointers at the controls, SetupWindow fills these from the
 * settings, and Ok writes them back. Without a parent there are no settings to reach, so both do
 * nothing.
 */
#include <cstdlib>
#include <string>

#include "asmlib/dialogs.h"

namespace asmlib {

TAsmOptionsDlg_C::TAsmOptionsDlg_C(THost* AParent, const char*) : parent(AParent) {
  MaxErrors_pC = &maxErrors;
  SupComments_pC = &supComments;
  SupInclude_pC = &supInclude;
  Verbose_pC = &verbose;
  SupWarnings_pC = &supWarnings;
  ForceExpMacros_pC = &forceExpMacros;
}

void TAsmOptionsDlg_C::SetupWindow() {
  if (parent == nullptr) return;
  const TMacOptions& options = parent->Settings();
  MaxErrors_pC->SetText(std::to_string(options.MaxErrorsAllowed()));
  SupComments_pC->SetCheck(options.SuppressAllComments() != 0);
  SupInclude_pC->SetCheck(options.SuppressInclude() != 0);
  Verbose_pC->SetCheck(options.VerboseListing() != 0);
  SupWarnings_pC->SetCheck(options.SuppressWarnings() != 0);
  ForceExpMacros_pC->SetCheck(options.ForceMacroExpansion() != 0);
}

void TAsmOptionsDlg_C::Ok() {
  if (parent == nullptr) return;
  TMacOptions& options = parent->Settings();
  // Up to 6 characters, read as a decimal number; below 1 or none gives 25.
  std::string entry = MaxErrors_pC->GetText().substr(0, 6);
  // strtol stops at the first character that is no digit and gives 0 when there is no number, so
  // "12ab" counts as 12, and "1234567", cut above, as 123456.
  options.SetMaxErrorsAllowed(TMacOptions::MaxErrorsFrom(std::strtol(entry.c_str(), nullptr, 10)));
  options.SetSuppressInclude(SupInclude_pC->GetCheck() ? 1 : 0);
  options.SetSuppressComments(SupComments_pC->GetCheck() ? 1 : 0);
  options.SetVerboseListing(Verbose_pC->GetCheck() ? 1 : 0);
  options.SetSuppressWarnings(SupWarnings_pC->GetCheck() ? 1 : 0);
  options.SetForceMacroExpansion(ForceExpMacros_pC->GetCheck() ? 1 : 0);
}

}  // namespace asmlib
