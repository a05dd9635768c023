/*
 * Turns the words of the command line into an Arguments record or a usage error, and builds the
 * help text, the processor list and the exit status. ParseArguments drives getopt_long: it
 * collects the sources, reads the -M family itself and hands the other options to Apply, while
 * Refusal words the message for whatever getopt_long turns down. The first option that asks for
 * something other than assembling ends the scan, and only a scan that reaches its end checks for
 * exactly one source. The scan works through getopt's globals (optind, optarg, optopt, opterr), so
 * two scans must not run at the same time.
 */
#include "arguments.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <span>

#include "asmlib/processors.h"

namespace picmac {
namespace {

// The cast to unsigned char matters: toupper is undefined for a negative char, which a byte above
// 0x7F can be. Lower takes the same care.
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

std::string Lower(std::string_view s) {
  std::string l(s);
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l;
}

// False for an empty string, so that ProcessorCodeFor sends one down its name path, where it is
// refused, instead of trying to read a number from it.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The names of the first `count` processors, "16C54, 16C55, 16C56".
std::string ProcessorNames(size_t count) {
  // A `count` beyond the end of the table simply gives every name.
  std::string names;
  std::span<const asmlib::TProcessorInfo> processors = asmlib::Processors();
  for (size_t i = 0; i < processors.size() && i < count; ++i)
    names += (i != 0 ? ", " : "") + std::string(processors[i].name);
  return names;
}

// `text` broken into lines of at most 79 columns at its blanks: the first
// line after `first`, the others after `indent` blanks.
std::string Wrapped(const std::string& first, size_t indent, const std::string& text) {
  // `column` follows the width of the line being built, and `lineHasWords` tells whether the next
  // word needs a blank before it. A line that holds only `first` or the indent has no words yet.
  constexpr size_t kWidth = 79;
  std::string out = first;
  size_t column = first.size();
  bool lineHasWords = false;
  for (size_t pos = 0; pos < text.size();) {
    // After the last blank find gives npos, which min turns into the text's length; `pos` then
    // lands one past the end and the loop stops.
    size_t end = std::min(text.find(' ', pos), text.size());
    std::string_view word = std::string_view(text).substr(pos, end - pos);
    pos = end + 1;
    // The 1 is the blank before the word: at column 70 an 8-letter word still fits (70+1+8 = 79)
    // and a 9-letter one moves down. Asking for lineHasWords first lets a word wider than the line
    // stand on a line of its own, without an empty line before it.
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

// The values getopt_long returns for options that have no short letter.
enum : int {
  // Starts above every value a char can have, so that no long-only option can be taken for a short
  // letter; the others count up from here.
  kMaxErrors = 256,
  kSuppressInclude,
  kSuppressComments,
  kVerbose,
  kSuppressWarnings,
  kForceMacroExpansion,
  kSuppressMacros,
  kCod,
  kSyntax,
  kFormat,
  kColor,
  kListProcessors,
  kDeps,
};

// With a null flag pointer getopt_long returns the last column, so a long name that carries a
// letter runs the same case in Apply as the short option, and --format and --hex-format are one
// option. The null entry at the end stops both getopt_long and the loop in LongOptionOf.
const option kLongOptions[] = {
    {"processor", required_argument, nullptr, 'p'},
    {"max-errors", required_argument, nullptr, kMaxErrors},
    {"suppress-include", no_argument, nullptr, kSuppressInclude},
    {"suppress-comments", no_argument, nullptr, kSuppressComments},
    {"verbose", no_argument, nullptr, kVerbose},
    {"suppress-warnings", no_argument, nullptr, kSuppressWarnings},
    {"force-macro-expansion", no_argument, nullptr, kForceMacroExpansion},
    {"suppress-macros", no_argument, nullptr, kSuppressMacros},
    {"cod", no_argument, nullptr, kCod},
    {"syntax", required_argument, nullptr, kSyntax},
    {"output", required_argument, nullptr, 'o'},
    {"format", required_argument, nullptr, kFormat},
    {"hex-format", required_argument, nullptr, kFormat},
    {"dos", no_argument, nullptr, 'n'},
    {"deps", no_argument, nullptr, kDeps},
    {"expand", required_argument, nullptr, 'e'},
    {"error", no_argument, nullptr, 'k'},
    {"object", no_argument, nullptr, 'c'},
    {"define", required_argument, nullptr, 'D'},
    {"radix", required_argument, nullptr, 'r'},
    {"warning", required_argument, nullptr, 'w'},
    {"force-list", no_argument, nullptr, 'L'},
    {"ignore-case", no_argument, nullptr, 'i'},
    {"extended", no_argument, nullptr, 'y'},
    {"color", optional_argument, nullptr, kColor},
    {"quiet", no_argument, nullptr, 'q'},
    {"list-processors", no_argument, nullptr, kListProcessors},
    {"list-chips", optional_argument, nullptr, 'l'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

// '-': every word that is no option comes back in order (as 1), whatever
// POSIXLY_CORRECT says; ':': a missing argument comes back as ':'.
constexpr char kShortOptions[] = "-:p:I:W:f:o:M::a:e:l::D:r:w:cknLiyqhv";

// The long option `word` ("--name" or "--name=value") names, with its
// name; null when none or several begin with it.
const option* LongOptionOf(std::string_view word, std::string& name, std::string& candidates) {
  // `word` must begin with "--", which Refusal checks before each call. For "--color=always" the
  // name becomes "color".
  std::string_view body = word.substr(2);
  name = std::string(body.substr(0, body.find('=')));
  const option* found = nullptr;
  int matches = 0;
  for (const option* o = kLongOptions; o->name != nullptr; ++o) {
    std::string_view full = o->name;
    // An exact name wins at once, even when it also begins a longer one.
    if (full == name) return o;
    // Without the check for an empty name, "--=x" would match every option. Matches are gathered
    // in table order: "--ver" gives "--verbose, --version". They are appended, so the caller has
    // to pass `candidates` in empty.
    if (!name.empty() && full.starts_with(name)) {
      found = o;
      ++matches;
      candidates += std::string(candidates.empty() ? "" : ", ") + "--" + o->name;
    }
  }
  // With several matches the result is null, as it is with none; only the filled `candidates`
  // tells an ambiguous name from an unknown one.
  return matches == 1 ? found : nullptr;
}

// The message for an option getopt_long refused: `code` is what it returned
// ('?' or ':'), `word` the word it was reading.  That word is the option's
// only when it is a long option: a bundle of short options that getopt has
// not finished leaves it at the word before, and so does the long option
// whose argument is missing at the end.
std::string Refusal(int code, std::string_view word) {
  std::string name, candidates;
  const option* named = word.starts_with("--") ? LongOptionOf(word, name, candidates) : nullptr;
  // optopt is 0 for a long name that getopt_long does not know, and the option's own value when
  // only its argument is at fault. Other values mean a short letter was refused. In "--quiet -xq"
  // the x is refused while `word` is still "--quiet"; optopt is 'x' and not the 'q' of --quiet, so
  // the message is about -x.
  const bool isLong = word.starts_with("--") && (optopt == 0 || (named && named->val == optopt));
  if (isLong) {
    // The second lookup needs fresh strings: LongOptionOf appends to `candidates`, so reusing the
    // outer one would name each candidate twice.
    std::string name, candidates;
    const option* o = LongOptionOf(word, name, candidates);
    // A name that was cut short is shown in full, "--proc" as "--processor"; an unknown or
    // ambiguous one is shown as typed, without its "=value".
    std::string shown = "--" + (o ? std::string(o->name) : name);
    if (o == nullptr && !candidates.empty())
      return "option '" + shown + "' is ambiguous (" + candidates + ")";
    if (o == nullptr) return "unknown option '" + shown + "'";
    if (code == ':') return "option '" + shown + "' needs an argument";
    return "option '" + shown + "' takes no argument";
  }
  std::string shown = "-" + std::string(1, static_cast<char>(optopt));
  if (code == ':') return "option '" + shown + "' needs an argument";
  return "unknown option '" + shown + "'";
}

// Stores option `code` with its argument `value`; returns an error message
// or nothing.
std::optional<std::string> Apply(int code, const std::string& value, Arguments& args) {
  // A later option overwrites what an earlier one set, so the last one given holds; include
  // directories and defines pile up in the order given. After an error `args` may be partly
  // changed, which does no harm as ParseArguments then drops it.
  switch (code) {
    case 'I':
      if (value.empty()) return std::string("-I needs a directory");
      args.includeDirectories.push_back(value);
      break;
    case 'W':
      if (value == "range")
        args.rangeWarnings = true;
      else if (value == "no-range")
        args.rangeWarnings = false;
      else if (value == "bank-tracking")
        args.bankTracking = true;
      else if (value == "no-bank-tracking")
        args.bankTracking = false;
      else
        return "unknown warning option '-W" + value +
               "' (-Wrange, -Wno-range, -Wbank-tracking or -Wno-bank-tracking)";
      break;
    case 'f':
      if (value == "caret-diagnostics")
        args.caretDiagnostics = true;
      else if (value == "no-caret-diagnostics")
        args.caretDiagnostics = false;
      else
        return "unknown option '-f" + value + "'";
      break;
    case 'p': {
      std::optional<int16_t> processor = ProcessorCodeFor(value);
      if (!processor) {
        // With near names the message reads "(did you mean A or B? picmac --list-processors lists
        // them)", without any "(a name or a code; picmac --list-processors lists them)".
        std::string hint;
        for (const std::string& near : asmlib::NearestProcessorNames(value))
          hint += (hint.empty() ? "did you mean " : " or ") + near;
        return "unknown processor '" + value + "' (" +
               (hint.empty() ? "a name or a code;" : hint + "?") +
               " picmac --list-processors lists them)";
      }
      args.processorCode = *processor;
      break;
    }
    case kColor:
      // Empty is --color without "=WHEN". Because the argument is optional it must be joined with
      // "=": in "--color never" the second word comes back as a source.
      if (value.empty() || value == "always")
        args.color = ColorWhen::Always;
      else if (value == "auto")
        args.color = ColorWhen::Auto;
      else if (value == "never")
        args.color = ColorWhen::Never;
      else
        return "unknown --color '" + value + "' (auto, always or never)";
      break;
    case kMaxErrors:
      // Kept as text and not checked here, so a bad number is no usage error; DialogNumber and
      // MaxErrorsFallsBack decide what it means.
      args.maxErrors = value;
      break;
    case kSuppressInclude:
      args.suppressInclude = true;
      break;
    case kSuppressComments:
      args.suppressComments = true;
      break;
    case kVerbose:
      args.verbose = true;
      break;
    case kSuppressWarnings:
      args.suppressWarnings = true;
      break;
    case kForceMacroExpansion:
      args.forceMacroExpansion = true;
      break;
    case kSuppressMacros:
      args.suppressMacros = true;
      break;
    case kCod:
      args.generateCod = true;
      break;
    case kSyntax:
      // Tells an explicit --syntax=picmac from no --syntax at all, since gpasmSyntax can be false
      // in both cases.
      args.syntaxGiven = true;
      if (value == "gpasm")
        args.gpasmSyntax = true;
      else if (value == "picmac")
        args.gpasmSyntax = false;
      else
        return "unknown syntax '" + value + "' for --syntax (gpasm or picmac)";
      break;
    case 'o':
      if (value.empty()) return std::string("-o needs a file name");
      args.objectFile = value;
      break;
    case 'e': {
      // -e sets the same field as --suppress-macros, with the sense turned round (ON means not
      // suppressed), so whichever comes last on the command line holds.
      std::string upper = Upper(value);
      if (upper == "ON")
        args.suppressMacros = false;
      else if (upper == "OFF")
        args.suppressMacros = true;
      else
        return "unknown -e '" + value + "' (ON or OFF)";
      break;
    }
    case 'l':
      // The second character is enough to tell the three sizes apart once the value is known to be
      // one of them. A bare -l leaves listWordBits as it was.
      if (value == "12" || value == "14" || value == "16")
        args.listWordBits = value[1] == '2' ? 12 : value[1] == '4' ? 14 : 16;
      else if (!value.empty())
        return "unknown --list-chips '" + value + "' (12, 14 or 16)";
      args.action = Action::ListProcessors;
      break;
    case 'c':
      // The option stays in both option tables so that it reaches this message; taken out of them
      // it would be reported as unknown.
      return std::string(
          "-c (a relocatable object) is not supported: picmac writes absolute object files; "
          "leave out -c");
    case 'k':
      // The error file is always written.
      break;
    case 'D': {
      // Split at the first '=', so "A=1=2" defines A as "1=2". "A" and "A=" both give an empty
      // value, and "=1" is refused for its missing name.
      const size_t equals = value.find('=');
      std::string name = value.substr(0, equals);
      if (name.empty()) return "-D needs a name (-D NAME or -D NAME=VALUE)";
      args.defines.emplace_back(std::move(name),
                                equals == std::string::npos ? "" : value.substr(equals + 1));
      break;
    }
    case 'r': {
      const std::string lower = Lower(value);
      if (lower == "hex" || lower == "hexadecimal")
        args.radix = 16;
      else if (lower == "dec" || lower == "decimal")
        args.radix = 10;
      else if (lower == "oct" || lower == "octal")
        args.radix = 8;
      else
        return "unknown radix '" + value + "' (hex, dec or oct)";
      break;
    }
    case 'w':
      if (value != "0" && value != "1" && value != "2")
        return "unknown message level '" + value + "' for -w (0, 1 or 2)";
      // Holds only because the value was just checked to be a single digit from 0 to 2.
      args.messageLevel = value[0] - '0';
      break;
    case 'L':
      args.forceList = true;
      break;
    case 'i':
      args.ignoreCase = true;
      break;
    case 'y':
      args.extended = true;
      break;
    case 'n':
      args.dosLineEnds = true;
      break;
    case kDeps:
      args.writeDependencies = true;
      break;
    case 'a':
    case kFormat: {
      std::string lower = value;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "inhx8m")
        args.objectFormat = asmlib::TObjectFormat::INHX8M;
      else if (lower == "inhx8s")
        args.objectFormat = asmlib::TObjectFormat::INHX8S;
      else if (lower == "inhx16")
        args.objectFormat = asmlib::TObjectFormat::INHX16;
      else if (lower == "inhx32")
        args.objectFormat = asmlib::TObjectFormat::INHX32;
      else
        return "unknown object format '" + value + "' (inhx8m, inhx8s, inhx16 or inhx32)";
      break;
    }
    case 'q':
      args.quiet = true;
      break;
    case 'h':
      args.action = Action::ShowHelp;
      break;
    case 'v':
      args.action = Action::ShowVersion;
      break;
    case kListProcessors:
      args.action = Action::ListProcessors;
      break;
    // An option that is in the tables but has no case here is accepted and does nothing, so a new
    // table entry needs its case as well. Sources, refusals and -M never get this far:
    // ParseArguments deals with them first.
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Digits alone are taken as a host code and checked only for their range, not looked up among the
// processors. Anything else is looked up as a name, in any case and with or without its prefix:
// "pic16c71", "P16C71" and "16c71" all search for "16C71". The result is empty for an unknown name
// or a code above 32767.
std::optional<int16_t> ProcessorCodeFor(std::string_view name) {
  if (AllDigits(name)) {
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // from_chars reports a number too large for an int through `ec`; the comparison catches those
    // that fit an int but not an int16_t, such as 32768, before the cast would change them.
    if (ec != std::errc() || end != name.data() + name.size() ||
        value > std::numeric_limits<int16_t>::max())
      return std::nullopt;
    return static_cast<int16_t>(value);
  }
  std::string upper = Upper(name);
  std::string_view bare = upper;
  // "PIC" has to be tried before "P": the other way round "PIC16C71" would lose only its P and be
  // looked up as "IC16C71".
  if (bare.starts_with("PIC"))
    bare.remove_prefix(3);
  else if (bare.starts_with("P"))
    bare.remove_prefix(1);
  if (bare.empty()) return std::nullopt;
  const asmlib::TProcessorInfo* processor = asmlib::FindProcessorByName(bare);
  if (processor == nullptr) return std::nullopt;
  return asmlib::HostCodeOf(*processor);
}

// Reads leading blanks, one sign and the digits after it, and ignores whatever follows: "12abc" is
// 12 and " +5" is 5. Empty when no digit stands there, as in "", "-" or "abc".
std::optional<long> DialogNumber(std::string_view text) {
  // The cut comes before the reading, so blanks and the sign use up places too: "1234567" reads as
  // 123456 and "-1234567" as -12345. It also keeps the sum below within six digits, so that it
  // cannot overflow a long.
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

// True for text without a number at its start and for numbers below 1 ("abc", "0", "-3"); "12abc"
// counts as 12 and is false.
bool MaxErrorsFallsBack(std::string_view text) {
  std::optional<long> n = DialogNumber(text);
  return !n || *n < 1;
}

// A run's result and the exit status are numbered separately: 0 and 3 both count as success, 2 as
// errors found, and any other value, negative ones included, as a run that did not take place.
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

// `args` holds the words without the program's name. A UsageError carries the message alone and
// none of the options read before it.
ParseResult ParseArguments(const std::vector<std::string>& args) {
  // getopt_long permutes the pointers it is given, never the words.
  std::vector<std::string> words;
  words.reserve(args.size() + 1);
  words.emplace_back("picmac");
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings themselves, so they are taken only once `words` is
  // complete; adding a word after this could move the strings and leave argv dangling.
  for (std::string& word : words) argv.push_back(word.data());
  // The closing null that getopt expects after the last word, as in main's argv; argc does not
  // count it.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  Arguments parsed;
  std::vector<std::string> sources;
  // With 0, and not 1, GNU getopt also forgets its place inside a bundle of short options, which
  // an earlier scan that returned at an error may have left half read.
  optind = 0;  // a fresh scan, whatever an earlier one left
  // Keeps getopt from printing to stderr itself; the caller gets the message in the UsageError.
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    // Sources are only collected here and counted after the loop, so a bad option is reported
    // ahead of a missing or second source. A lone "-" arrives this way too.
    if (code == 1) {
      sources.emplace_back(optarg);
      continue;
    }
    if (code == '?' || code == ':') {
      // A long option always moves on to the next word; a short one may not.
      std::string_view word = argv[std::max(optind - 1, 1)];
      // Any word that is not a long option becomes "-", which makes Refusal take the letter from
      // optopt and not from the word, where a bundle may hold several.
      if (!word.starts_with("--")) word = "-";
      return UsageError{Refusal(code, word)};
    }
    if (code == 'M') {
      // -M alone (gpasm's), -MD, -MMD, -MP, -MF FILE and -MT TARGET (also
      // -MFFILE, -MTTARGET), as a C compiler takes them.
      std::string_view what = optarg ? optarg : "";
      // The M is already gone from `what`: -MD arrives as "D" and -MMD as "MD". Since the argument
      // is optional, getopt passes only text joined to the letter, and a bare -M leaves optarg
      // null.
      if (what.empty() || what == "D") {
        parsed.writeDependencies = true;
      } else if (what == "MD") {
        parsed.writeDependencies = true;
        parsed.userHeadersOnly = true;
      } else if (what == "P") {
        // -MP and -MT only shape the rule and do not ask for it to be written; -MF below does
        // both.
        parsed.phonyTargets = true;
      } else if (what.starts_with("F") || what.starts_with("T")) {
        const std::string shown = "-M" + std::string(what.substr(0, 1));
        std::string value(what.substr(1));
        if (value.empty()) {
          // getopt does not take a separate word for an optional argument, so "-MF FILE" arrives
          // as just "F" and the next word is fetched here. Moving optind past it keeps the scan
          // from reading FILE again as a source. The word is taken whatever it looks like, even
          // with a leading '-'.
          if (optind >= argc) return UsageError{"option '" + shown + "' needs an argument"};
          value = argv[optind++];
        }
        // Still empty only when the separate word was itself an empty string, as in -MF "".
        if (value.empty())
          return UsageError{shown + " needs a " + (what[0] == 'F' ? "file name" : "target")};
        if (what[0] == 'F') {
          parsed.dependencyFile = value;
          parsed.writeDependencies = true;
        } else {
          parsed.dependencyTargets.push_back(value);
        }
      } else {
        return UsageError{"unknown option '-M" + std::string(what) + "'"};
      }
      continue;
    }
    if (auto error = Apply(code, optarg ? optarg : "", parsed)) return UsageError{*error};
    // Returns before the sources are counted, so -h, -v and the processor lists need none. Words
    // after such an option are not looked at: "-h --bogus" shows the help, while "--bogus -h" is
    // an error.
    if (parsed.action != Action::Assemble) return parsed;
  }
  // After "--", every word is a source.
  for (int i = optind; i < argc; ++i) sources.emplace_back(argv[i]);

  if (sources.empty()) return UsageError{"missing SOURCE"};
  if (sources.size() > 1)
    return UsageError{"more than one SOURCE ('" + sources[0] + "', '" + sources[1] + "')"};
  parsed.source = sources.front();
  return parsed;
}

// Puts .hex in place of the last extension or adds it where there is none: "out/prog.obj" gives
// "out/prog.hex", "prog" gives "prog.hex" and "prog.v1.asm" gives "prog.v1.hex".
std::string GpasmObjectFile(const std::string& file) {
  const size_t slash = file.rfind('/');
  const size_t dot = file.rfind('.');
  // A dot counts only inside the last path component and not as its first character: "a.b/prog"
  // becomes "a.b/prog.hex" and "dir/.x" becomes "dir/.x.hex", not "dir/.hex".
  const bool hasExtension =
      dot != std::string::npos && dot != 0 && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? file.substr(0, dot) : file) + ".hex";
}

// A `wordBits` of 0 lists every processor; any other value keeps those of exactly that word size,
// and one that matches none leaves the heading alone.
std::string ProcessorList(int wordBits) {
  std::string list = "Processor  Code   DEVICE name\n";
  for (const asmlib::TProcessorInfo& processor : asmlib::Processors()) {
    if (wordBits != 0 && processor.wordBits != wordBits) continue;
    std::string name = processor.name;
    std::string code = std::to_string(asmlib::HostCodeOf(processor));
    // Tests the first character, so `device` has to point to a string, if only an empty one; empty
    // shows as "-".
    std::string device = *processor.device ? processor.device : "-";
    // The widths 11 and 7 are those of "Processor  " and "Code   " in the heading and must change
    // with it. A longer entry still gets one blank, so that columns never run together.
    list += name + std::string(name.size() < 11 ? 11 - name.size() : 1, ' ') + code +
            std::string(code.size() < 7 ? 7 - code.size() : 1, ' ') + device + "\n";
  }
  return list;
}

// Only the --processor entry is put together at run time, since its count and sample names come
// from the processor table; Wrapped breaks it into lines and ends it with the newline the next
// literal relies on. The rest is broken by hand and has to be kept in step with the option tables
// and Apply.
std::string UsageText() {
  return R"(Usage: picmac [OPTIONS] SOURCE
Assemble SOURCE (- for the standard input) for a PIC of the 12-bit, 14-bit or
17C4x core.  The listing (.LST), object (.OBJ), error (.ERR) and .COD files
are written beside SOURCE; in the gpasm syntax gpasm's .lst, .hex, .err and
.cod.

)" +
         Wrapped("  -p, --processor P          ", 31,
                 "assemble for P: one of the " + std::to_string(asmlib::Processors().size()) +
                     " processors that --list-processors lists (" + ProcessorNames(3) +
                     ", ...; case ignored, PIC or P prefix allowed), or a host processor code; "
                     "without it the source names its processor with DEVICE") +
         R"(      --syntax SYNTAX        the source's language: picmac (its own) or gpasm
                               (as gpasm reads it, with LIST P=, #include,
                               __CONFIG, CBLOCK, #define and a hexadecimal
                               default radix); without it a source whose
                               first statement is gpasm's is read as gpasm's
  -I DIR                     look for INCLUDE files in DIR too (repeatable)
  -o, --output FILE          write the object file to FILE; the listing, error,
                               symbol and pass files take FILE's name with
                               their own extensions (in the gpasm syntax, as
                               gpasm's -o: FILE without its extension is the
                               base, the object file BASE.hex)
  -a, --hex-format FORMAT    the object file's format: inhx8m (picmac's
      --format FORMAT          default), inhx8s (BASE.hxl and BASE.hxh),
                               inhx16 or inhx32 (the gpasm syntax's default)
  -n, --dos                  end the object file's lines in CR LF
  -MD, -M, --deps            also write BASE.d beside the object file, a make
                               rule with the object file as target and the
                               source and every included file as prerequisites
  -MMD                       the same, leaving picmac's processor headers out
  -MP                        with -MD, a phony target for every included file
  -MF FILE                   write the dependency rule to FILE (implies -MD)
  -MT TARGET                 the rule's target, as make reads it (repeatable)
  -Wbank-tracking            in the gpasm syntax, message 302 knows the bank
                               the last BANKSEL chose on a straight path and
                               keeps quiet where it is the register's
  -Wrange                    warn of an instruction operand that does not fit
                               its field (a register beyond the file
                               registers, a bit above 7, a literal outside
                               -128..255, a jump beyond program memory)
                               instead of keeping its low bits in silence;
                               -Wno-range: do not (the default in picmac's
                               syntax; the gpasm syntax warns as gpasm does)
      --max-errors N         abandon the run when N errors are reached
                               (default 12; below 1 or not a number: 25)
      --suppress-include     leave included files out of the listing while
                               no error has been found
      --suppress-comments    leave comment lines out of the listing
      --suppress-macros      leave macro text out of the listing
  -e ON|OFF, --expand        list macro text (ON, the default) or not (OFF)
      --cod                  write the .COD file for a debugger or simulator
                               (its words, source lines and symbols); the
                               gpasm syntax always does
  -k                         write the error file (it always is)
  -D, --define NAME[=VALUE]  in the gpasm syntax, #define NAME VALUE first
  -r, --radix RADIX          in the gpasm syntax, the default radix (hex, dec
                               or oct); RADIX and LIST R= then give way
  -w, --warning LEVEL        the first ERRORLEVEL of the gpasm syntax: 0 all
                               messages, 1 warnings and errors, 2 errors (in
                               picmac's syntax 2 drops its warnings)
  -L, --force-list           in the gpasm syntax, list what NOLIST hides
  -i, --ignore-case          in the gpasm syntax, names in any case
  -y, --extended             in the gpasm syntax, the PIC18's extended set
      --verbose              end the listing with the tables of labels,
                               symbols and macros
      --suppress-warnings    drop warnings: neither counted nor reported
      --force-macro-expansion
                             go on expanding macro calls after an error
  -fno-caret-diagnostics     show a diagnostic without its statement and the
                               caret under the culprit
      --color[=WHEN]         colour the diagnostics: auto (on a terminal,
                               unless NO_COLOR is set; the default), always
                               or never
  -q, --quiet                no status display (and off a terminal a run
                               that went well says nothing anyway)
      --list-processors      list the processors and their codes, and exit
  -l, --list-chips[=BITS]    the same (BITS 12, 14 or 16: of that word size)
  -c, --object               refused: relocatable objects are not written
  -h, --help                 print this help and exit
  -v, --version              print the version and exit

Exit status: 0 object file written, 1 errors found, 2 the run could not start
or was abandoned, 64 bad command line.
)";
}

}  // namespace picmac
