// picmac: assembles one source file with the assembler library.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "arguments.h"
#include "asmlib/asmlib.h"
#include "asmlib/processors.h"
#include "console_host.h"
#include "interrupt_guard.h"
#include "syntax_hint.h"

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

// Colours on a terminal that can show them, unless NO_COLOR is set; the
// option's "always" and "never" hold regardless.
bool UseColor(picmac::ColorWhen when) {
  if (when != picmac::ColorWhen::Auto) return when == picmac::ColorWhen::Always;
  const char* noColor = std::getenv("NO_COLOR");
  if (noColor != nullptr && *noColor != '\0') return false;
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::string_view(term) == "dumb") return false;
  return isatty(STDERR_FILENO) == 1;
}

// The source as it can be read, or the system's reason why not: a missing
// source is one line, not a run that fails.
std::optional<std::string> SourceUnreadable(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::strerror(errno);
  struct stat st {};
  const bool directory = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  close(fd);
  if (directory) return std::strerror(EISDIR);
  return std::nullopt;
}

// The standard input copied into an unnamed file that becomes the standard
// input, so that it can be read more than once (its first statement, then
// the run); its text, or nothing when it cannot be read.
std::optional<std::string> KeepStandardInput() {
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  std::FILE* copy = std::tmpfile();
  if (copy == nullptr || std::fwrite(text.data(), 1, text.size(), copy) != text.size() ||
      std::fflush(copy) != 0 || dup2(fileno(copy), STDIN_FILENO) < 0 ||
      lseek(STDIN_FILENO, 0, SEEK_SET) != 0)
    return std::nullopt;
  std::fclose(copy);
  return text;
}

int Run(picmac::Arguments args) {
  // "-" is the standard input, named <stdin> as compilers name it.
  const bool standardInput = args.source == "-";
  const std::string shownName = standardInput ? "<stdin>" : args.source;
  std::optional<std::string> inputText;
  if (standardInput) {
    inputText = KeepStandardInput();
    if (!inputText) {
      std::cerr << "picmac: <stdin>: " << std::strerror(errno) << "\n";
      return picmac::kExitNotRun;
    }
  } else if (std::optional<std::string> reason = SourceUnreadable(args.source)) {
    std::cerr << "picmac: " << args.source << ": " << *reason << "\n";
    return picmac::kExitNotRun;
  }
  // A program for gpasm given without --syntax is read as one.
  if (!args.syntaxGiven) {
    std::ifstream file;
    std::istringstream text(inputText.value_or(""));
    if (!standardInput) file.open(args.source);
    std::istream& source = standardInput ? static_cast<std::istream&>(text) : file;
    if (std::optional<picmac::SyntaxHint> hint = picmac::GpasmSyntaxHint(source)) {
      args.gpasmSyntax = true;
      std::cerr << picmac::FirstContactNote(shownName, *hint);
    }
  }
  // gpasm's -o names the outputs' base; the object file is BASE.hex.
  if (args.gpasmSyntax && !args.objectFile.empty())
    args.objectFile = picmac::GpasmObjectFile(args.objectFile);

  const bool terminal = isatty(STDERR_FILENO) == 1;
  const picmac::StatusMode mode = args.quiet ? picmac::StatusMode::None
                                  : terminal ? picmac::StatusMode::Live
                                             : picmac::StatusMode::Final;
  picmac::ConsoleHost host(std::cout, std::cerr, mode, std::chrono::steady_clock::now,
                           TerminalColumns);
  host.SetDiagnosticStyle({.caret = args.caretDiagnostics, .color = UseColor(args.color)});

  auto& directories = host.IncludeDirectories();
  directories.insert(directories.end(), args.includeDirectories.begin(),
                     args.includeDirectories.end());
  if (args.suppressMacros) host.Settings().SetSuppressMacros(1);
  asmlib::TGpasmCommandLine& gpasm = host.GpasmCommandLine();
  gpasm.defines = args.defines;
  gpasm.radix = args.radix;
  gpasm.messageLevel = args.messageLevel;
  gpasm.forceList = args.forceList;
  gpasm.ignoreCase = args.ignoreCase;
  gpasm.extended = args.extended;
  gpasm.bankTracking = args.bankTracking;
  // picmac's syntax has no message levels: -w 2 drops its warnings.
  if (!args.gpasmSyntax && args.messageLevel == 2) host.Settings().SetSuppressWarnings(1);
  asmlib::TFileOptions& files = host.FileOptions();
  files.generateCod = args.generateCod;
  files.objectFile = args.objectFile;
  files.objectFormat = args.objectFormat;
  files.dosLineEnds = args.dosLineEnds;
  files.writeDependencies = args.writeDependencies;
  files.dependencyFile = args.dependencyFile;
  files.phonyTargets = args.phonyTargets;
  files.dependencyTargets = args.dependencyTargets;
  files.userHeadersOnly = args.userHeadersOnly;
  if (args.rangeWarnings) host.Settings().SetRangeWarnings(*args.rangeWarnings ? 1 : -1);
  if (args.gpasmSyntax) host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  if (args.UsesOptionsDialog()) ApplyDialogSettings(args, host);

  // An interrupted run leaves the outputs of the run before it: its own
  // temporaries go, the library names them as it makes them.
  int16_t result = 1;
  {
    picmac::InterruptGuard guard(host.Temporaries(), mode == picmac::StatusMode::Live);
    result = asmlib::AssembleSrcWin(&host, args.source.c_str(), args.processorCode);
  }
  const int status = picmac::ExitStatusFor(result);
  if (status == picmac::kExitNotRun && args.processorCode != 0 &&
      asmlib::FindProcessorByHostCode(args.processorCode) == nullptr)
    std::cerr << "picmac: note: 'picmac --list-processors' lists the processors and their "
                 "codes\n";
  // A program for gpasm assembled as picmac's own: one note, after its
  // diagnostics, says how to read it.
  if (!args.gpasmSyntax && args.syntaxGiven && status != picmac::kExitOk) {
    std::ifstream file;
    std::istringstream text(inputText.value_or(""));
    if (!standardInput) file.open(args.source);
    std::istream& source = standardInput ? static_cast<std::istream&>(text) : file;
    if (std::optional<picmac::SyntaxHint> hint = picmac::GpasmSyntaxHint(source))
      std::cerr << picmac::SyntaxHintNote(shownName, *hint);
  }
  host.Finish(status == picmac::kExitNotRun, status == picmac::kExitOk);
  std::cout.flush();
  return status;
}

// The last word when even the memory for a message has run out.
void SayOutOfMemory() {
  static constexpr char kText[] = "picmac: Out of memory\n";
  [[maybe_unused]] ssize_t n = write(STDERR_FILENO, kText, sizeof kText - 1);
}

// Reached when an exception could not even be made (the memory for it ran
// out before the runtime's reserve existed): tidy up as an interrupt does.
[[noreturn]] void OnTerminate() {
  picmac::InterruptGuard::RemoveTemporaries();
  SayOutOfMemory();
  _exit(picmac::kExitNotRun);
}

int Main(int argc, char** argv) {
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
    case picmac::Action::ListProcessors:
      std::cout << picmac::ProcessorList(args.listWordBits);
      return picmac::kExitOk;
    case picmac::Action::Assemble:
      break;
  }
  return Run(args);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit must fail and be reported, not kill us.
  std::signal(SIGXFSZ, SIG_IGN);
  std::set_terminate(OnTerminate);
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    SayOutOfMemory();
  }
  return picmac::kExitNotRun;
}
