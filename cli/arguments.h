// picmac's command line: argv in, a description of the run (or a usage
// error) out.  Of the assembler library only its table of processors is
// asked, so the whole contract of the command line can be checked without
// assembling anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "asmlib/file_options.h"

namespace picmac {

// Exit statuses of the program.
inline constexpr int kExitOk = 0;      // object file written
inline constexpr int kExitErrors = 1;  // the source has errors
inline constexpr int kExitNotRun = 2;  // could not start, or abandoned
inline constexpr int kExitUsage = 64;  // bad command line

enum class Action { Assemble, ShowHelp, ShowVersion, ListProcessors };

// When diagnostics are coloured: --color=auto (on a terminal, unless
// NO_COLOR is set), always or never.
enum class ColorWhen { Auto, Always, Never };

struct Arguments {
  Action action = Action::Assemble;
  std::string source{};
  // The host code handed to the library; 0 lets the source's DEVICE decide.
  int16_t processorCode = 0;
  // --max-errors exactly as typed: the options dialog owns its conversion.
  std::optional<std::string> maxErrors{};
  bool suppressInclude = false;
  bool suppressComments = false;
  bool verbose = false;
  bool suppressWarnings = false;
  bool forceMacroExpansion = false;
  bool suppressMacros = false;
  bool generateCod = false;
  std::optional<bool> rangeWarnings{};  // -Wrange, -Wno-range; else the syntax decides
  // --syntax: the source's language, picmac's own unless it says gpasm.
  bool gpasmSyntax = false;
  std::vector<std::string> includeDirectories{};
  bool quiet = false;
  // -fno-caret-diagnostics: no source line and caret under a diagnostic.
  bool caretDiagnostics = true;
  ColorWhen color = ColorWhen::Auto;
  // -o FILE; empty: the outputs lie beside the source.
  std::string objectFile{};
  asmlib::TObjectFormat objectFormat = asmlib::TObjectFormat::INHX8M;
  // -MD, -MF FILE (empty: BASE.d beside the object file), -MP.
  bool writeDependencies = false;
  std::string dependencyFile{};
  bool phonyTargets = false;

  // True when one of the settings of the options dialog was given.
  bool UsesOptionsDialog() const {
    return maxErrors || suppressInclude || suppressComments || verbose || suppressWarnings ||
           forceMacroExpansion;
  }

  bool operator==(const Arguments&) const = default;
};

struct UsageError {
  std::string message;
  bool operator==(const UsageError&) const = default;
};

using ParseResult = std::variant<Arguments, UsageError>;

// Parses the words after the program name as GNU programs do (getopt_long):
// bundled short options, unambiguous prefixes of long options,
// --option=value, "--" ending the options, options and the source in any
// order.  --help, -h, --version and --list-processors end the parse where
// they stand; a word after an option that takes an argument is always that
// argument.
ParseResult ParseArguments(const std::vector<std::string>& args);

// The host code for a processor name (16C54 ... 17C42, any case, with or
// without a leading PIC or P) or a plain decimal number (passed unchanged).
std::optional<int16_t> ProcessorCodeFor(std::string_view name);

// The number the options dialog reads from its max-errors text: C atoi over
// at most the first six characters.  No digits gives no number.
std::optional<long> DialogNumber(std::string_view text);

// True when the options dialog will not take the text as a limit of its own
// and falls back to its default (no number, or a number below 1).
bool MaxErrorsFallsBack(std::string_view text);

// Maps the library's result (0 clean, 3 warnings, 2 errors, 1 not run) to
// the exit status.
int ExitStatusFor(int result);

// The --help text.
std::string UsageText();

// The --list-processors text: each processor with its code and the name
// DEVICE gives it.
std::string ProcessorList();

}  // namespace picmac
