// picmac: assembles one source file with the assembler library.
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "arguments.h"
#include "asmlib/asmlib.h"
#include "console_host.h"
#include "interrupt_guard.h"

namespace {

int TerminalColumns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// Hands the settings of the options dialog to the dialog itself, so that its
// rules for them hold exactly as when a user fills it in.
void ApplyDialogSettings(const picmac::Arguments& args, asmlib::THost& host) {
  asmlib::TAsmOptionsDlg_C dialog(&host, "ASSOPT");
  dialog.SetupWindow();
  if (args.maxErrors) dialog.MaxErrors_pC->SetText(*args.maxErrors);
  if (args.suppressComments) dialog.SupComments_pC->SetCheck(true);
  if (args.suppressInclude) dialog.SupInclude_pC->SetCheck(true);
  if (args.verbose) dialog.Verbose_pC->SetCheck(true);
  if (args.suppressWarnings) dialog.SupWarnings_pC->SetCheck(true);
  if (args.forceMacroExpansion) dialog.ForceExpMacros_pC->SetCheck(true);
  dialog.Ok();
  if (args.maxErrors && picmac::MaxErrorsFallsBack(*args.maxErrors))
    std::cerr << "picmac: note: --max-errors '" << *args.maxErrors
              << "' is not a number of at least 1; the error limit is "
              << host.Settings().MaxErrorsAllowed() << "\n";
}

int Run(const picmac::Arguments& args) {
  const bool terminal = isatty(STDERR_FILENO) == 1;
  const picmac::StatusMode mode = args.quiet ? picmac::StatusMode::None
                                  : terminal ? picmac::StatusMode::Live
                                             : picmac::StatusMode::Final;
  picmac::ConsoleHost host(std::cout, std::cerr, mode, std::chrono::steady_clock::now,
                           TerminalColumns);

  auto& directories = host.IncludeDirectories();
  directories.insert(directories.end(), args.includeDirectories.begin(),
                     args.includeDirectories.end());
  if (args.suppressMacros) host.Settings().SetSuppressMacros(1);
  host.FileOptions().generateCod = args.generateCod;
  if (args.rangeWarnings) host.Settings().SetRangeWarnings(1);
  if (args.UsesOptionsDialog()) ApplyDialogSettings(args, host);

  // An interrupted run must not leave the files that only a finished run
  // may leave: the temporary pass file and a half-written object file.
  picmac::InterruptGuard::Cleanup cleanup{.endStatusLine = mode == picmac::StatusMode::Live};
  for (const char* extension : {".$$$", ".OBJ"})
    if (auto path = picmac::OutputPath(args.source, extension))
      cleanup.removeFiles.push_back(*path);

  int16_t result = 1;
  {
    picmac::InterruptGuard guard(std::move(cleanup));
    result = asmlib::AssembleSrcWin(&host, args.source.c_str(), args.processorCode);
  }
  const int status = picmac::ExitStatusFor(result);
  host.Finish(status == picmac::kExitNotRun);
  std::cout.flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit must fail and be reported, not kill us.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  picmac::ParseResult parsed = picmac::ParseArguments(words);

  if (const auto* error = std::get_if<picmac::UsageError>(&parsed)) {
    std::cerr << "picmac: " << error->message << "\n"
              << "Try 'picmac --help' for more information.\n";
    return picmac::kExitUsage;
  }
  const picmac::Arguments& args = std::get<picmac::Arguments>(parsed);
  switch (args.action) {
    case picmac::Action::ShowHelp:
      std::cout << picmac::UsageText();
      return picmac::kExitOk;
    case picmac::Action::ShowVersion:
      std::cout << asmlib::ProgramVersion() << "\n";
      return picmac::kExitOk;
    case picmac::Action::Assemble:
      break;
  }
  return Run(args);
}
