// A run context and picmac's macro tables alone, for the unit tests of the macro
// classes: macros are defined straight into the tables, and the diagnostics
// queued are read back through a recording host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/run_context.h"
#include "data/mac_data.h"
#include "diag/errors.h"
#include "macros/macro_arguments.h"
#include "macros/macro_context.h"
#include "macros/macro_processor.h"
#include "macros/macro_tables.h"
#include "macros/parm_processor.h"
#include "run_fixture.h"

namespace macro_test {

// Pass 1 as the classes under test see it: nothing they are given here
// hands a statement on.
struct TNoPass1 : asmlib::TStatementSink {
  void ScanLineForPass1(asmlib::TStatement&) override {}
  void ListRefusedStatement(asmlib::TStatement&) override {}
  std::optional<int16_t> LabelAddress() const override { return std::nullopt; }
};

struct MacroTables {
  picmac_test::TRecordingHost host;
  asmlib::TRunContext ctx{&host};
  TNoPass1 pass1;
  asmlib::TMacroContext macros{ctx};
  std::unique_ptr<asmlib::TMacData> mData;

  MacroTables() {
    macros.mMDT = std::make_unique<asmlib::TMacMDT>();
    macros.mMNT = std::make_unique<asmlib::TMacMNT>(*macros.mMDT);
    macros.mMacArgs = std::make_unique<asmlib::TMacArguments>();
    macros.mParmProc = std::make_unique<asmlib::TMacroParmProcessor>(macros);
    mData = std::make_unique<asmlib::TMacData>(macros, pass1);
  }

  // Defines a macro from its MACRO line and optional LOCAL line and makes it
  // the macro being expanded; returns its index.
  int16_t Define(const std::string& name, const std::string& macroLine,
                 const std::string& localLine = "") {
    macros.mMNT->InsertNewName(name);
    int16_t index = static_cast<int16_t>(macros.mMNT->Size() - 1);
    std::vector<std::string> duplicates;
    macros.mMacArgs->SetupMacroArgList(macroLine, index, duplicates);
    if (!localLine.empty()) macros.mMacArgs->SetupLocalArgList(localLine, index, duplicates);
    macros.mMNT->SetCurrentIndex(index);
    return index;
  }

  // The texts of the diagnostics queued since the last call, "W: " before a
  // warning and "E: " before an error.
  std::vector<std::string> Messages() {
    ctx.errors.ReportQueueErrors();
    std::vector<std::string> texts;
    for (const asmlib::TDiagnostic& d : host.diagnostics)
      texts.push_back((d.severity == asmlib::TDiagSeverity::Warning ? "W: " : "E: ") + d.text);
    host.diagnostics.clear();
    return texts;
  }
};

}  // namespace macro_test
