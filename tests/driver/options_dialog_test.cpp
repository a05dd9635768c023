// The options dialog edits the host's settings by its own rules.
#include <gtest/gtest.h>

#include "asmlib/asmlib.h"

namespace {

// One text typed into the dialog and the value the host must hold after Ok. That value is an
// int16_t, so 32767 is the largest a case can expect.
struct MaxErrorsCase {
  const char* entry;
  int16_t stored;
};

class MaxErrorsEntry : public ::testing::TestWithParam<MaxErrorsCase> {};

// The text goes in after SetupWindow, which fills the control from the settings and would replace
// anything typed earlier. Ok then carries it to the host.
TEST_P(MaxErrorsEntry, IsReadAsADecimalNumber) {
  asmlib::THost host;
  asmlib::TAsmOptionsDlg_C dialog(&host, "ASSOPT");
  dialog.SetupWindow();
  dialog.MaxErrors_pC->SetText(GetParam().entry);
  dialog.Ok();
  EXPECT_EQ(host.Settings().MaxErrorsAllowed(), GetParam().stored);
}

// Leading spaces are skipped and reading stops at the first character that is no digit, so 12x
// gives 12. Zero, a negative number or a text without a number gives 25, and numbers too large for
// int16_t are held at 32767.
INSTANTIATE_TEST_SUITE_P(Entries, MaxErrorsEntry,
                         ::testing::Values(MaxErrorsCase{"7", 7}, MaxErrorsCase{"12x", 12},
                                           MaxErrorsCase{"0", 25}, MaxErrorsCase{"-3", 25},
                                           MaxErrorsCase{"abc", 25}, MaxErrorsCase{"", 25},
                                           MaxErrorsCase{"  42", 42},
                                           MaxErrorsCase{"1234567", 32767},
                                           MaxErrorsCase{"99999", 32767}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(OptionsDialog, ShowsAndStoresTheSwitches) {
  asmlib::THost host;
  host.Settings().SetSuppressInclude(1);
  host.Settings().SetMaxErrorsAllowed(5);
  asmlib::TAsmOptionsDlg_C dialog(&host, "ASSOPT");
  dialog.SetupWindow();
  EXPECT_EQ(dialog.MaxErrors_pC->GetText(), "5");
  EXPECT_TRUE(dialog.SupInclude_pC->GetCheck());
  EXPECT_FALSE(dialog.Verbose_pC->GetCheck());
  // One switch goes off and four are set, so a dialog that stored changes in one direction only
  // would fail below.
  dialog.Verbose_pC->SetCheck(true);
  dialog.SupInclude_pC->SetCheck(false);
  dialog.SupWarnings_pC->SetCheck(true);
  dialog.ForceExpMacros_pC->SetCheck(true);
  dialog.SupComments_pC->SetCheck(true);
  dialog.Ok();
  const asmlib::TMacOptions& o = host.Settings();
  EXPECT_EQ(o.VerboseListing(), 1);
  EXPECT_EQ(o.SuppressInclude(), 0);
  EXPECT_EQ(o.SuppressWarnings(), 1);
  EXPECT_EQ(o.ForceMacroExpansion(), 1);
  EXPECT_EQ(o.SuppressAllComments(), 1);
  EXPECT_EQ(o.MaxErrorsAllowed(), 5);
}

TEST(OptionsDialog, CancelLeavesTheSettings) {
  asmlib::THost host;
  asmlib::TAsmOptionsDlg_C dialog(&host, "ASSOPT");
  dialog.SetupWindow();
  dialog.Verbose_pC->SetCheck(true);
  dialog.MaxErrors_pC->SetText("3");
  dialog.Cancel();
  EXPECT_EQ(host.Settings().VerboseListing(), 0);
  // A fresh host allows 12 errors; the typed 3 or the fallback 25 would show here.
  EXPECT_EQ(host.Settings().MaxErrorsAllowed(), 12);
}

TEST(OptionsDialog, OkWithoutChangesKeepsEverything) {
  asmlib::THost host;
  host.Settings().SetSuppressWarnings(1);
  // 30 is neither the fresh host's 12 nor the fallback 25, so a reset to either would show.
  host.Settings().SetMaxErrorsAllowed(30);
  asmlib::TAsmOptionsDlg_C dialog(&host, "ASSOPT");
  dialog.SetupWindow();
  dialog.Ok();
  EXPECT_EQ(host.Settings().SuppressWarnings(), 1);
  EXPECT_EQ(host.Settings().MaxErrorsAllowed(), 30);
}

}  // namespace
