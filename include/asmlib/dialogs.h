// The status window and the options dialog, as thin objects over the host.
#pragma once

#include <cstdint>
#include <string>

#include "asmlib/export.h"
#include "asmlib/host.h"

namespace asmlib {

// A static text control of the status window: it keeps its text and shows it
// through the host.
class ASMLIB_API TStatic {
 public:
  // A host that shows no status keeps no text here either; one that shows
  // it only at the end gets the counts from Flush.
  TStatic(THost* host, TStatusField field)
      : host(host),
        field(field),
        display(host == nullptr ? TStatusDisplay::Live : host->StatusDisplay()) {}
  void SetText(const std::string& text);
  // Shows a count: its decimal digits, as SetText would.
  void SetNumber(int32_t value);
  const std::string& GetText() const { return text; }
  // Shows the count SetNumber kept back, if any.
  void Flush();

 private:
  THost* host;
  TStatusField field;
  TStatusDisplay display;
  bool pending = false;  // a count not shown yet
  std::string text;
  // The count `text` shows, when it shows one that is not negative.
  int32_t shownCount = -1;
};

// "Assembler Status": the stage of the run, the files and the running counts.
class ASMLIB_API TAsmDlg_C {
 public:
  TAsmDlg_C(THost* AParent, const char* AName);
  void SetupWindow();

  TStatic* Status_pC;
  TStatic* Mainfile_pC;
  TStatic* Assemblefile_pC;
  TStatic* TotalLineNumber_pC;
  TStatic* FileLineNumber_pC;
  TStatic* TotalWarnings_pC;
  TStatic* FileWarnings_pC;
  TStatic* TotalErrors_pC;
  TStatic* FileErrors_pC;

  TAsmDlg_C(const TAsmDlg_C&) = delete;
  TAsmDlg_C& operator=(const TAsmDlg_C&) = delete;
  // Shows the counts kept back for a host that shows the status at the end.
  ~TAsmDlg_C();

 private:
  TStatic status, mainfile, assemblefile, totalLines, fileLines, totalWarnings, fileWarnings,
      totalErrors, fileErrors;
};

// An edit field: the text the user typed.
class TEdit {
 public:
  void SetText(const std::string& t) { text = t; }
  const std::string& GetText() const { return text; }

 private:
  std::string text;
};

// An automatic check box.
class TCheckBox {
 public:
  void SetCheck(bool on) { checked = on; }
  bool GetCheck() const { return checked; }

 private:
  bool checked = false;
};

// "Assemble Options": edits six of the host's options.  SetupWindow fills the
// controls from the options; Ok stores them back; Cancel leaves them alone.
class ASMLIB_API TAsmOptionsDlg_C {
 public:
  TAsmOptionsDlg_C(THost* AParent, const char* AName);
  void SetupWindow();
  void Ok();
  void Cancel() {}

  TEdit* MaxErrors_pC;
  TCheckBox* SupComments_pC;
  TCheckBox* SupInclude_pC;
  TCheckBox* Verbose_pC;
  TCheckBox* SupWarnings_pC;
  TCheckBox* ForceExpMacros_pC;

  TAsmOptionsDlg_C(const TAsmOptionsDlg_C&) = delete;
  TAsmOptionsDlg_C& operator=(const TAsmOptionsDlg_C&) = delete;

 private:
  THost* parent;
  TEdit maxErrors;
  TCheckBox supComments, supInclude, verbose, supWarnings, forceExpMacros;
};

}  // namespace asmlib
