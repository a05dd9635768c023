#include "arguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <span>

#include "asmlib/processors.h"

namespace picmac {
namespace {

std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The names of the processors, "16C54, 16C55, ...", with `beforeLast`
// before the last one.
std::string ProcessorNames(const char* beforeLast) {
  std::string names;
  std::span<const asmlib::TProcessorInfo> processors = asmlib::Processors();
  for (size_t i = 0; i < processors.size(); ++i) {
    if (i != 0) names += i + 1 == processors.size() ? beforeLast : ", ";
    names += processors[i].name;
  }
  return names;
}

// `text` broken into lines of at most 79 columns at its blanks: the first
// line after `first`, the others after `indent` blanks.
std::string Wrapped(const std::string& first, size_t indent, const std::string& text) {
  constexpr size_t kWidth = 79;
  std::string out = first;
  size_t column = first.size();
  bool lineHasWords = false;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = std::min(text.find(' ', pos), text.size());
    std::string_view word = std::string_view(text).substr(pos, end - pos);
    pos = end + 1;
    if (lineHasWords && column + 1 + word.size() > kWidth) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      lineHasWords = false;
    }
    if (lineHasWords) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineHasWords = true;
  }
  return out + "\n";
}

enum class Takes { Nothing, Argument };

// One recognised option: its long name (without "--"; empty for none), its
// short letter (0 for none) and whether it needs an argument.
struct OptionInfo {
  std::string_view longName;
  char shortName;
  Takes takes;
};

constexpr std::array<OptionInfo, 14> kOptions{{
    {"processor", 'p', Takes::Argument},
    {"max-errors", 0, Takes::Argument},
    {"suppress-include", 0, Takes::Nothing},
    {"suppress-comments", 0, Takes::Nothing},
    {"verbose", 0, Takes::Nothing},
    {"suppress-warnings", 0, Takes::Nothing},
    {"force-macro-expansion", 0, Takes::Nothing},
    {"suppress-macros", 0, Takes::Nothing},
    {"cod", 0, Takes::Nothing},
    {"", 'I', Takes::Argument},
    {"", 'W', Takes::Argument},
    {"quiet", 'q', Takes::Nothing},
    {"help", 0, Takes::Nothing},
    {"version", 0, Takes::Nothing},
}};

const OptionInfo* FindLong(std::string_view name) {
  for (const OptionInfo& o : kOptions)
    if (!o.longName.empty() && o.longName == name) return &o;
  return nullptr;
}

const OptionInfo* FindShort(char c) {
  for (const OptionInfo& o : kOptions)
    if (o.shortName != 0 && o.shortName == c) return &o;
  return nullptr;
}

// Stores one option into args; returns an error message or nothing.
std::optional<std::string> Apply(const OptionInfo& o, std::string_view shown,
                                 const std::string& value, Arguments& args) {
  const std::string_view n = o.longName;
  if (o.shortName == 'I') {
    if (value.empty()) return std::string(shown) + " needs a directory";
    args.includeDirectories.push_back(value);
  } else if (o.shortName == 'W') {
    if (value == "range")
      args.rangeWarnings = true;
    else if (value == "no-range")
      args.rangeWarnings = false;
    else
      return "unknown warning option '-W" + value + "' (-Wrange or -Wno-range)";
  } else if (n == "processor") {
    std::optional<int16_t> code = ProcessorCodeFor(value);
    if (!code)
      return "unknown processor '" + value + "' for " + std::string(shown) + " (" +
             ProcessorNames(", ") + " or a code)";
    args.processorCode = *code;
  } else if (n == "max-errors") {
    args.maxErrors = value;
  } else if (n == "suppress-include") {
    args.suppressInclude = true;
  } else if (n == "suppress-comments") {
    args.suppressComments = true;
  } else if (n == "verbose") {
    args.verbose = true;
  } else if (n == "suppress-warnings") {
    args.suppressWarnings = true;
  } else if (n == "force-macro-expansion") {
    args.forceMacroExpansion = true;
  } else if (n == "suppress-macros") {
    args.suppressMacros = true;
  } else if (n == "cod") {
    args.generateCod = true;
  } else if (n == "quiet") {
    args.quiet = true;
  } else if (n == "help") {
    args.action = Action::ShowHelp;
  } else if (n == "version") {
    args.action = Action::ShowVersion;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int16_t> ProcessorCodeFor(std::string_view name) {
  if (AllDigits(name)) {
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size() ||
        value > std::numeric_limits<int16_t>::max())
      return std::nullopt;
    return static_cast<int16_t>(value);
  }
  std::string upper = Upper(name);
  std::string_view bare = upper;
  if (bare.starts_with("PIC"))
    bare.remove_prefix(3);
  else if (bare.starts_with("P"))
    bare.remove_prefix(1);
  if (bare.empty()) return std::nullopt;
  const asmlib::TProcessorInfo* processor = asmlib::FindProcessorByName(bare);
  if (processor == nullptr) return std::nullopt;
  return asmlib::HostCodeOf(*processor);
}

std::optional<long> DialogNumber(std::string_view text) {
  text = text.substr(0, 6);
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

bool MaxErrorsFallsBack(std::string_view text) {
  std::optional<long> n = DialogNumber(text);
  return !n || *n < 1;
}

int ExitStatusFor(int result) {
  switch (result) {
    case 0:
    case 3:
      return kExitOk;
    case 2:
      return kExitErrors;
    default:
      return kExitNotRun;
  }
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  std::vector<std::string> sources;
  bool optionsEnded = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      sources.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }

    const OptionInfo* option = nullptr;
    std::string shown;                 // the option as the user spelt it
    std::optional<std::string> value;  // an attached argument, if any
    if (word.starts_with("--")) {
      std::string_view body = std::string_view(word).substr(2);
      std::size_t eq = body.find('=');
      std::string_view name = body.substr(0, eq);
      shown = "--" + std::string(name);
      option = FindLong(name);
      if (!option) return UsageError{"unknown option '" + shown + "'"};
      if (eq != std::string_view::npos) {
        if (option->takes == Takes::Nothing)
          return UsageError{"option '" + shown + "' takes no argument"};
        value = std::string(body.substr(eq + 1));
      }
    } else {
      shown = word.substr(0, 2);
      option = FindShort(word[1]);
      if (!option) return UsageError{"unknown option '" + word + "'"};
      if (word.size() > 2) {
        if (option->takes == Takes::Nothing) return UsageError{"unknown option '" + word + "'"};
        value = word.substr(2);
      }
    }

    if (option->takes == Takes::Argument && !value) {
      if (i + 1 >= args.size()) return UsageError{"option '" + shown + "' needs an argument"};
      value = args[++i];
    }
    if (auto error = Apply(*option, shown, value.value_or(""), parsed)) return UsageError{*error};
    if (parsed.action != Action::Assemble) return parsed;
  }

  if (sources.empty()) return UsageError{"missing SOURCE"};
  if (sources.size() > 1)
    return UsageError{"more than one SOURCE ('" + sources[0] + "', '" + sources[1] + "')"};
  parsed.source = sources.front();
  return parsed;
}

std::string UsageText() {
  return R"(Usage: picmac [OPTIONS] SOURCE
Assemble SOURCE for a PIC of the 12-bit, 14-bit or 17C4x core.  The listing
(.LST), object (.OBJ), error (.ERR) and .COD files are written beside SOURCE.

)" +
         Wrapped("  -p, --processor P          ", 31,
                 "assemble for P: " + ProcessorNames(" or ") +
                     " (case ignored, PIC or P prefix allowed), or a host processor code; "
                     "without it the source names its processor with DEVICE") +
         R"(  -I DIR                     look for INCLUDE files in DIR too (repeatable)
  -Wrange                    warn of an instruction operand that does not fit
                               its field (a register beyond the file
                               registers, a bit above 7, a literal outside
                               -128..255, a jump beyond program memory)
                               instead of keeping its low bits in silence;
                               -Wno-range: do not (the default)
      --max-errors N         abandon the run when N errors are reached
                               (default 12; below 1 or not a number: 25)
      --suppress-include     leave included files out of the listing while
                               no error has been found
      --suppress-comments    leave comment lines out of the listing
      --suppress-macros      leave macro text out of the listing
      --cod                  write the .COD file for a debugger or simulator
                               (its words, source lines and symbols)
      --verbose              end the listing with the tables of labels,
                               symbols and macros
      --suppress-warnings    drop warnings: neither counted nor reported
      --force-macro-expansion
                             go on expanding macro calls after an error
  -q, --quiet                no status display
      --help                 print this help and exit
      --version              print the version and exit

Exit status: 0 object file written, 1 errors found, 2 the run could not start
or was abandoned, 64 bad command line.
)";
}

}  // namespace picmac
