#include "asmlib/assembly_run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "asmlib/asmlib.h"
#include "asmlib/front_ends.h"
#include "assembler/assemble.h"
#include "assembler/front_end.h"
#include "common/format.h"
#include "diag/errors.h"
#include "output/cod_writer.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/object_writer.h"
#include "symbols/symbol_table.h"

namespace asmlib {

TAssemblyRun::TAssemblyRun(THost* host) : ctx(host) {}

TAssemblyRun::~TAssemblyRun() { DeleteFrontEnd(); }

void TAssemblyRun::DeleteFrontEnd() {
  ctx.frontEndCounts = nullptr;
  frontEnd.reset();
}

int16_t TAssemblyRun::Run(const char* fileName, int16_t processorType) {
  int16_t resultCode = 0;
  try {
    ctx.mOptions = std::make_unique<TMacOptions>(ctx.host->Settings());
    ctx.fileOptions = ctx.host->FileOptions();
    const bool gpasm = ctx.mOptions->SourceSyntax() == TSourceSyntax::Gpasm;
    // The gpasm syntax's outputs are gpasm's: an INHX32 object file and a
    // filled COD file unless asked otherwise.
    if (ctx.fileOptions.objectFormat == TObjectFormat::SyntaxDefault)
      ctx.fileOptions.objectFormat = gpasm ? TObjectFormat::INHX32 : TObjectFormat::INHX8M;
    if (gpasm) ctx.fileOptions.generateCod = true;
    // The diagnostics are told in the order of their statements, pass 1's
    // and pass 2's merged; the gpasm syntax's error file lists them so too.
    ctx.errors.HoldDiagnostics(gpasm);
    // Settings a host made without the options dialog follow its rules too.
    ctx.mOptions->SetMaxErrorsAllowed(TMacOptions::MaxErrorsFrom(ctx.mOptions->MaxErrorsAllowed()));
    ctx.gAsmDlg_pC = std::make_unique<TAsmDlg_C>(ctx.host, "asmdlg");
    ctx.gAsmDlg_pC->SetupWindow();
    ctx.host->SetBusyCursor();
    if (init_processor(fileName ? fileName : "", processorType) == 0) return Abandon();
    ctx.ShowStage("Pass 1");
    DoPass1();
    // What the first reading wrote is dropped; a run whose outputs took it
    // already, or whose source cannot be read again, stands as it is.
    if (frontEnd->ReadsAgain() && ctx.mFiles->CanStartAgain()) {
      TFirstReadingValues values = frontEnd->FirstReadingValues();
      StartAgain();
      if (init_processor(fileName ? fileName : "", processorType) == 0) return Abandon();
      frontEnd->StartSecondReading(std::move(values));
      DoPass1();
    }
    ctx.errors.ConfirmProvisionalErrors();
    if (ctx.errors.ErrorsFound() == 0) {
      CheckWrites();
      ctx.ShowStage("Pass 2");
      DoPass2();
    } else if (gpasm) {
      // gpasm reads the whole program again after errors: what its second
      // pass finds on the other lines is reported too.
      DoPass2(TPass2::AfterErrors);
    } else {
      // What pass 2 would find is still told, though the listing and the
      // error file end with pass 1's errors.
      ctx.errors.BeginHostOnlyPass();
      DoPass2(TPass2::CheckOnly);
      ctx.errors.EndHostOnlyPass();
    }
    ReportStatistics();
    ctx.errors.ReportTotals(resultCode);
    // The symbol and dependency files describe the object file: they are
    // filled only when that is kept.
    if (ctx.errors.ErrorsFound() == 0) {
      ctx.mCod->Terminate();
      ctx.mFiles->WriteDependencies();
    }
    CheckWrites();
    // The outputs go in place now; a run that cannot put them there is
    // abandoned.
    if (!ctx.mFiles->CloseAllFiles()) return Abandon();
  } catch (const TFatalShutdown&) {
    return Abandon();
  } catch (const std::bad_alloc&) {
    // What failed is unwound and freed; the box needs little.
    try {
      ctx.host->MessageBox("Out of memory", "ERROR", TIcon::Stop);
    } catch (const std::bad_alloc&) {
    }
    return Abandon();
  }
  Cleanup(ctx.errors.ErrorsFound() ? "Errors were found" : "Success!");
  return resultCode;
}

int16_t TAssemblyRun::Abandon() {
  // An abandoned run never leaves an object file, and its listing ends with
  // the summary, whatever ended it (a failed write of another output, say).
  if (ctx.mFiles) ctx.mFiles->DiscardObjectFile();
  if (ctx.mFiles && ctx.mFiles->IsOk() && !ctx.errors.TotalsReported()) {
    try {
      int16_t ignored = 0;
      ctx.errors.ReportTotals(ignored);
    } catch (const std::bad_alloc&) {
    }
  }
  ctx.errors.ReleaseHeldDiagnostics();
  Cleanup("Terminated due to error");
  return 1;
}

int16_t TAssemblyRun::init_processor(const std::string& fileName, int16_t processorType) {
  ctx.instructionSize = 0;
  ctx.mAss = std::make_unique<TAssemble>(ctx);
  // The front end of the run's syntax comes next, with the parts of the
  // syntax it owns (picmac's: the data layout processor, the macro tables,
  // the parameter processor, the text parser and the input reader).
  frontEnd = NewFrontEnd(ctx, ctx.mOptions->SourceSyntax());
  if (!frontEnd) {
    ctx.ShowMessageBox("Unknown source syntax.", "Fatal Error", TIcon::Stop);
    return 0;
  }
  ctx.frontEndCounts = frontEnd.get();
  // The gpasm syntax's outputs take gpasm's names: prog.hex, prog.lst, ...
  if (ctx.mOptions->SourceSyntax() == TSourceSyntax::Gpasm)
    ctx.mFiles = std::make_unique<TMacFiles>(ctx, fileName, ".lst", ".hex", ".$$$", ".err", ".cod");
  else
    ctx.mFiles = std::make_unique<TMacFiles>(ctx, fileName, ".LST", ".OBJ", ".$$$", ".ERR", ".COD");
  if (ctx.mFiles->IsOk() == 0) {
    ctx.mFiles->CloseAllFiles();
    return 0;
  }
  // Every way out of the set-up from here abandons the run.
  ctx.mObject =
      std::make_unique<TMacObject>(ctx, ctx.mFiles->ObjectOutput(), ctx.mFiles->ObjectHighOutput());
  ctx.errors.InitErrs();
  // picmac's macro argument lists.
  const std::string unusable = frontEnd->CompleteSetUp();
  if (!unusable.empty()) {
    ctx.mFiles->DiscardObjectFile();
    ctx.mFiles->CloseAllFiles();
    ctx.ShowMessageBox(unusable, "Fatal Error", TIcon::Stop);
    return 0;
  }
  if (const TProcessorInfo* processor = FindProcessorByHostCode(processorType))
    if (const std::string refused = frontEnd->RefusedProcessor(*processor); !refused.empty()) {
      ctx.mFiles->DiscardObjectFile();
      ctx.mFiles->CloseAllFiles();
      ctx.ShowMessageBox(refused, "Error", TIcon::Stop);
      return 0;
    }
  ctx.mPage = std::make_unique<TListPage>(ctx, 60, 103);
  ctx.mSymbols = std::make_unique<TSymbolTable>(ctx, processorType);
  ctx.mCod = std::make_unique<TMacCOD>(ctx, ctx.mFiles->CODFile());
  return ctx.mSymbols->IsOk() == 1 ? 1 : 0;
}

void TAssemblyRun::StartAgain() {
  ctx.mFiles->DiscardAllFiles();
  DeleteFrontEnd();
  ctx.DeleteRunObjects();
  ctx.errors.Restart();
  ctx.instructionSize = 0;
  ctx.sourceOfMacroDefn = FROM_FILE;
  ctx.macroCallDepth = 0;
  ctx.origin = TStatementOrigin();
}

void TAssemblyRun::CheckWrites() {
  if (!ctx.mFiles->CheckWrites()) throw TFatalShutdown{1};
}

void TAssemblyRun::CheckCancel() {
  if (ctx.host->CancelRequested()) throw TFatalShutdown{1};
}

void TAssemblyRun::DoPass1() {
  TAssemble& assembler = *ctx.mAss;
  TFrontEnd& source = *frontEnd;
  assembler.Pass = 1;
  while (assembler.endOfPass1 == 0) {
    if (source.AtEndOfInput()) {
      // The end of the input was met and its error not yet reported (its
      // listing line was hidden): report it now, which ends the run.
      ctx.errors.ReportQueueErrors();
      int16_t rc = 0;
      ctx.errors.ReportTotals(rc);
      throw TFatalShutdown{1};
    }
    CheckCancel();
    source.AssembleNextStatement();
  }
  // Items of lines the listing hid up to the end are not lost.
  if (ctx.errors.QueuedItems() != 0) ctx.errors.ReportQueueErrors();
}

void TAssemblyRun::NoteOrigin(TPassRecord& record) {
  ctx.origin.sequence = ctx.errors.NextPassTwoStatement();
  ctx.origin.where = std::move(record.origin.where);
  ctx.origin.expansion = std::move(record.origin.expansion);
  ctx.origin.SetText(record.text);
}

void TAssemblyRun::DoPass2(TPass2 mode) {
  const bool checkOnly = mode == TPass2::CheckOnly;
  const bool afterErrors = mode != TPass2::Full;
  TAssemble& assembler = *ctx.mAss;
  assembler.Pass = 2;
  TPassFile& passFile = ctx.mFiles->PassFile();
  passFile.StartReading(ctx.mFiles->MainSourceName());
  TPassRecord record;
  while (passFile.Read(record)) {
    CheckCancel();
    switch (record.kind) {
      case TPassRecord::TKind::Word:
        ctx.mObject->WriteData(static_cast<uint16_t>(record.number));
        break;
      case TPassRecord::TKind::Origin:
        ctx.mObject->SetOrg(record.number);
        break;
      case TPassRecord::TKind::Byte:
        ctx.mObject->WriteByte(record.number, record.byte);
        break;
      case TPassRecord::TKind::FailedWord:
        // A word in error, reported in pass 1: only a run after errors
        // meets it.
        if (!afterErrors) ctx.errors.ReportInternalError(ieImpossibleLogic, "PMASM", 371);
        ctx.mObject->WriteData(record.number);
        break;
      case TPassRecord::TKind::Statement:
        NoteOrigin(record);
        // A check leaves the listing as pass 1 wrote it.
        if (checkOnly)
          record.patch = TPatchData(record.patch.Filename(), record.patch.LineNum(), -1);
        frontEnd->CompleteStatement(record);
        break;
      case TPassRecord::TKind::Pass2Statement:
        // What pass 2 carries out (a message box) is not carried out by a
        // check.
        NoteOrigin(record);
        if (!checkOnly) frontEnd->RunPass2Statement(record.text, record.patch);
        break;
      case TPassRecord::TKind::Variable:
        assembler.ProcessPass2Variable(record.text, static_cast<int16_t>(record.number));
        break;
      default:
        // A run after errors meets what only statements in error leave (a
        // patch line alone, after an EQU in error) and passes over it.
        if (!afterErrors) ctx.errors.ReportInternalError(ieImpossibleLogic, "PMASM", 371);
    }
  }
  if (checkOnly) return;
  ctx.mObject->WriteParallax();
  ctx.mObject->Terminate();
}

void TAssemblyRun::StatisticsTable(const char* heading, int kind) {
  TListPage& page = *ctx.mPage;
  page.PrintRawText(heading);
  std::string lineBfr;
  int symCount = 0;
  auto add = [&](const std::string& smallBfr) {
    ++symCount;
    if (smallBfr.size() + lineBfr.size() < static_cast<size_t>(page.PageWidth())) {
      lineBfr += smallBfr;
    } else {
      lineBfr += "\n";
      page.PrintRawText(lineBfr);
      lineBfr = smallBfr;
    }
  };
  if (kind == 2) {
    for (const std::string& name : frontEnd->ListedMacroNames())
      add(Format("%12s  ", name.c_str()));
    if (!lineBfr.empty())
      page.PrintRawText(lineBfr);
    else if (symCount == 0)
      page.PrintRawText("  *** none ***\n");
    return;
  }
  const TSymbolTable& symbols = *ctx.mSymbols;
  for (int16_t row = symbols.UserIdStart(); row < symbols.UserIdEnd(); ++row) {
    const TSymbolTableEntry& sym = symbols.EntryAt(row);
    bool isLabel = sym.key == symLabel;
    if ((kind == 0) != isLabel) continue;
    if (kind == 0) {
      add(Format(" %12s    %04X", sym.id.c_str(), static_cast<uint16_t>(sym.value)));
    } else {
      char letter = sym.key == symConstant || sym.key == symRegister ? 'C'
                    : sym.key == symVariable                         ? 'V'
                                                                     : '?';
      add(Format(" %12s(%c) %04X", sym.id.c_str(), letter, static_cast<uint16_t>(sym.value)));
    }
  }
  if (!lineBfr.empty())
    page.PrintRawText(lineBfr + "\n");
  else if (symCount == 0)
    page.PrintRawText("  *** none ***\n");
}

void TAssemblyRun::ReportStatistics() {
  if (ctx.mFiles->ListFile()) std::fseek(ctx.mFiles->ListFile(), 0, SEEK_END);
  ctx.mPage->PlaceHeldLines();
  frontEnd->ListTables();
  if (ctx.mOptions->VerboseListing() != 1) return;
  StatisticsTable("\n\nLabels:\n", 0);
  StatisticsTable("\n\nSymbols:\n", 1);
  StatisticsTable("\nMacros:\n", 2);
}

void TAssemblyRun::Cleanup(const std::string& stsMessage) {
  if (ctx.mFiles) ctx.mFiles->CloseAllFiles();
  ctx.host->RestoreCursor();
  ctx.ShowStatus(stsMessage);
  DeleteFrontEnd();
  ctx.DeleteRunObjects();
}

// `silent` is declared before `run` so that it outlives it, since the run keeps using the host
// until it is destroyed.
int16_t AssembleSrcWin(THost* parent, const char* FileName_ac, int16_t ProcessorType_i) {
  try {
    THost silent;
    TAssemblyRun run(parent ? parent : &silent);
    return run.Run(FileName_ac, ProcessorType_i);
  } catch (const std::bad_alloc&) {
    // Out of memory even for the clean-up: the run's objects have removed
    // their temporaries and kept no object file on the way out.
    return 1;
  }
}

// Relies on PICMAC_VERSION being a string literal, joined at compile time; callers must not free
// the result.
const char* ProgramVersion() { return "picmac " PICMAC_VERSION; }

}  // namespace asmlib
