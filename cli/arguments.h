// picmac's command line: argv in, a description of the run (or a usage
// error) out.  Of the assembler library only its table of processors is
// asked, so the whole contract of the command line can be checked without
// assembling anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
  bool generateCod = false;             // --cod; the gpasm syntax always fills it
  std::optional<bool> rangeWarnings{};  // -Wrange, -Wno-range; else the syntax decides
  // --syntax: the source's language, picmac's own unless it says gpasm.
  bool gpasmSyntax = false;
  // --syntax was given: the source's first statement does not choose.
  bool syntaxGiven = false;
  std::vector<std::string> includeDirectories{};
  bool quiet = false;
  // -fno-caret-diagnostics: no source line and caret under a diagnostic.
  bool caretDiagnostics = true;
  ColorWhen color = ColorWhen::Auto;
  // -o FILE; empty: the outputs lie beside the source.
  std::string objectFile{};
  // --format, -a, --hex-format; the syntax's own by default.
  asmlib::TObjectFormat objectFormat = asmlib::TObjectFormat::SyntaxDefault;
  bool dosLineEnds = false;  // -n, --dos
  // -MD, -M, --deps, -MMD, -MF FILE (empty: BASE.d beside the object file),
  // -MP, -MT TARGET.
  bool writeDependencies = false;
  std::string dependencyFile{};
  bool phonyTargets = false;
  bool userHeadersOnly = false;  // -MMD: picmac's own processor headers left out
  std::vector<std::string> dependencyTargets{};
  // -l, --list-chips=12|14|16: only the processors with words of these bits.
  int listWordBits = 0;
  // gpasm's own options, for the gpasm syntax: -D NAME[=VALUE], -r RADIX,
  // -w LEVEL (in picmac's syntax -w 2 drops warnings), -L, -i.
  std::vector<std::pair<std::string, std::string>> defines{};
  int radix = 0;
  int messageLevel = -1;
  bool forceList = false;
  bool ignoreCase = false;
  bool extended = false;
  bool bankTracking = false;  // -Wbank-tracking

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
// picmac's own options and gpasm's spellings of the same ones (-a, -l, -e,
// -k, -M, -n, -v, -c refused),
// bundled short options, unambiguous prefixes of long options,
// --option=value, "--" ending the options, options and the source in any
// order.  --help, -h, --version, -v and --list-processors end the parse
// where they stand; a word after an option that takes an argument is always
// that argument.  An option refused is named as it was typed.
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
// DEVICE gives it; with `wordBits`, only the processors of that word size.
std::string ProcessorList(int wordBits = 0);

// gpasm's reading of -o FILE: FILE names the outputs' base, its extension
// dropped, and the object file is BASE.hex.
std::string GpasmObjectFile(const std::string& file);

}  // namespace picmac
