// Building blocks for the unit tests: a run context with only the objects a
// test needs, and a file set over a source in a temporary directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "asmlib/dialogs.h"
#include "assembler/assemble.h"
#include "assembler/picmac_front_end.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_context.h"
#include "macros/macro_tables.h"
#include "output/files.h"
#include "output/listing.h"
#include "parse/opcode_token.h"
#include "run_fixture.h"
#include "symbols/symbol_table.h"

namespace unit {

// A run context with fresh options and a status display that reports to a
// recording host.  Everything else is added by the test that needs it.
struct TUnitContext {
  picmac_test::TRecordingHost host;
  asmlib::TRunContext ctx{&host};

  TUnitContext() {
    ctx.mOptions = std::make_unique<asmlib::TMacOptions>();
    ctx.gAsmDlg_pC = std::make_unique<asmlib::TAsmDlg_C>(&host, "asmdlg");
  }

  // The symbol table for a host processor code (5: PIC16C54).
  asmlib::TSymbolTable& LoadProcessor(int16_t code = 5) {
    ctx.mSymbols = std::make_unique<asmlib::TSymbolTable>(ctx, code);
    return *ctx.mSymbols;
  }

  // picmac's macro tables, empty.
  asmlib::TMacMNT& MacroTables() {
    macros = std::make_unique<asmlib::TMacroContext>(ctx);
    macros->mMDT = std::make_unique<asmlib::TMacMDT>();
    macros->mMNT = std::make_unique<asmlib::TMacMNT>(*macros->mMDT);
    return *macros->mMNT;
  }
  std::unique_ptr<asmlib::TMacroContext> macros;

  // Reports the queue as pass 1 does and returns the texts it reported.
  std::vector<std::string> TakeReports() {
    host.diagnostics.clear();
    ctx.errors.ReportQueueErrors();
    std::vector<std::string> texts;
    for (const auto& d : host.diagnostics) texts.push_back(d.text);
    host.diagnostics.clear();
    return texts;
  }

  std::string StatusText() const {
    auto it = host.status.find(asmlib::TStatusField::Status);
    return it == host.status.end() ? std::string() : it->second;
  }
};

// A context whose file set is open on `prog.asm` in a temporary directory,
// with the assembler object, picmac's front end and, on request, the
// listing.
struct TDirectoryHolder {
  picmac_test::TempDir dir;
};

// The directory is a base so that it outlives the files the context holds.
struct TFileContext : TDirectoryHolder, TUnitContext {
  std::string source;

  explicit TFileContext(const std::string& text = "\tEND\n", const std::string& name = "prog.asm") {
    source = dir.File(name);
    picmac_test::WriteFile(source, text);
    ctx.mAss = std::make_unique<asmlib::TAssemble>(ctx);
    frontEnd = std::make_unique<asmlib::TPicmacFrontEnd>(ctx);
    ctx.frontEndCounts = frontEnd.get();
    ctx.mFiles =
        std::make_unique<asmlib::TMacFiles>(ctx, source, ".LST", ".OBJ", ".$$$", ".ERR", ".COD");
  }
  ~TFileContext() { ctx.frontEndCounts = nullptr; }
  TFileContext(const TFileContext&) = delete;
  TFileContext& operator=(const TFileContext&) = delete;

  std::unique_ptr<asmlib::TPicmacFrontEnd> frontEnd;

  std::string Base() const { return source.substr(0, source.rfind('.')); }

  // The listing with the clock pinned to the epoch.
  asmlib::TListPage& OpenListing() {
    ::setenv("SOURCE_DATE_EPOCH", "0", 1);
    ctx.mPage = std::make_unique<asmlib::TListPage>(ctx, 60, 103);
    return *ctx.mPage;
  }

  static std::string Contents(std::FILE* file, const std::string& path) {
    if (file) std::fflush(file);
    return picmac_test::ReadFile(path);
  }
  // What the outputs hold so far, read where the run is writing them.
  std::string Listing() const {
    return Contents(ctx.mFiles->ListFile(), ctx.mFiles->Listing().WritingPath());
  }
  std::string ErrorFile() const {
    return Contents(ctx.mFiles->ErrFile(), ctx.mFiles->ErrorFile().WritingPath());
  }
  std::string TempFile() const {
    ctx.mFiles->PassFile().Flush();
    return Contents(ctx.mFiles->TmpFile(), ctx.mFiles->PassStorage().WritingPath());
  }
};

}  // namespace unit
