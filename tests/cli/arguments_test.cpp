// The command line of picmac: every option, the processor names and the
// usage errors, as argv -> parsed run (or error) rows.
#include "arguments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "asmlib/processors.h"

namespace picmac {

// Checks the command-line parser and its helpers against tables of inputs and expected results.
// ParseArguments yields either an Arguments or a UsageError; one parameterized suite compares the
// former as a whole, the other looks for a phrase in the latter's message. Plain tests after them
// cover processor lookup and listing, the number read from the max-errors text, exit statuses, the
// choice of the options dialog and the usage text. PrintTo gives both suites readable failure
// output, and stands outside the unnamed namespace so that GoogleTest's argument-dependent lookup
// finds it.
void PrintTo(const Arguments& a, std::ostream* os) {
  *os << "{action=" << static_cast<int>(a.action) << " source='" << a.source
      << "' code=" << a.processorCode
      << " maxErrors=" << (a.maxErrors ? "'" + *a.maxErrors + "'" : std::string("none"))
      << " inc=" << a.suppressInclude << " com=" << a.suppressComments << " verb=" << a.verbose
      << " warn=" << a.suppressWarnings << " force=" << a.forceMacroExpansion
      << " mac=" << a.suppressMacros << " cod=" << a.generateCod
      << " range=" << (a.rangeWarnings ? (*a.rangeWarnings ? "on" : "off") : "default")
      << " caret=" << a.caretDiagnostics << " color=" << static_cast<int>(a.color)
      << " quiet=" << a.quiet << " gpasm=" << a.gpasmSyntax << " dirs=[";
  for (const std::string& d : a.includeDirectories) *os << "'" << d << "' ";
  *os << "]}";
}

namespace {

// One accepted command line. A row names just the fields its options change; the others keep the
// defaults of Arguments, so the comparison also notices an option that disturbs a setting it
// should leave alone.
struct ParseCase {
  // Becomes the last part of the test's name, so it must be unique within the table and made of
  // letters, digits and underscores; GoogleTest refuses to register anything else.
  const char* name;
  // The words after the program name: element 0 is already the first option or the source.
  std::vector<std::string> argv;
  // For help, version and the processor lists the source stays empty, even when it came first, as
  // in `a.asm -h`. Flags read before the action remain: `-q --version` still expects quiet to be
  // true.
  Arguments expected;
};

// GoogleTest prints the parameter of a test with this operator when one exists, so a failure shows
// the row's name instead of a dump of the struct's bytes. It must stay in the same namespace as
// ParseCase to be found.
std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << c.name; }

// Designated initializers must follow the declaration order of Arguments, or a row does not
// compile. Words are read left to right and a later setting replaces an earlier one: `-p 16C54 -p
// 17C42` ends with code 60, not 5. Include directories, defines and dependency targets accumulate
// in order instead. In a bundle, a letter that takes an argument consumes the rest of the word, so
// -qp16C54 sets quiet and then reads 16C54, code 5. A define splits at its first equals sign:
// X=a=b gives the name X and the value a=b.
const ParseCase kParseCases[] = {
    {"source_only", {"a.asm"}, {.source = "a.asm"}},
    {"processor_short", {"-p", "16C54", "a.asm"}, {.source = "a.asm", .processorCode = 5}},
    {"processor_attached", {"-p16C55", "a.asm"}, {.source = "a.asm", .processorCode = 10}},
    {"processor_long", {"--processor", "16c56", "a.asm"}, {.source = "a.asm", .processorCode = 14}},
    {"processor_long_equals",
     {"--processor=PIC16C57", "a.asm"},
     {.source = "a.asm", .processorCode = 18}},
    {"processor_after_source", {"a.asm", "-p", "p16c58"}, {.source = "a.asm", .processorCode = 22}},
    {"processor_16c71", {"-p", "16C71", "a.asm"}, {.source = "a.asm", .processorCode = 30}},
    {"processor_17c42", {"-p", "17C42", "a.asm"}, {.source = "a.asm", .processorCode = 60}},
    {"processor_number", {"-p", "7", "a.asm"}, {.source = "a.asm", .processorCode = 7}},
    {"processor_last_wins",
     {"-p", "16C54", "-p", "17C42", "a.asm"},
     {.source = "a.asm", .processorCode = 60}},
    {"max_errors", {"--max-errors", "5", "a.asm"}, {.source = "a.asm", .maxErrors = "5"}},
    // The text goes to the options dialog untouched; its rules apply there.
    {"max_errors_raw_text", {"--max-errors=12x", "a.asm"}, {.source = "a.asm", .maxErrors = "12x"}},
    {"max_errors_zero", {"--max-errors", "0", "a.asm"}, {.source = "a.asm", .maxErrors = "0"}},
    {"max_errors_negative_is_an_argument",
     {"--max-errors", "-3", "a.asm"},
     {.source = "a.asm", .maxErrors = "-3"}},
    {"max_errors_empty", {"--max-errors=", "a.asm"}, {.source = "a.asm", .maxErrors = ""}},
    {"suppress_include",
     {"--suppress-include", "a.asm"},
     {.source = "a.asm", .suppressInclude = true}},
    {"suppress_comments",
     {"--suppress-comments", "a.asm"},
     {.source = "a.asm", .suppressComments = true}},
    {"verbose", {"--verbose", "a.asm"}, {.source = "a.asm", .verbose = true}},
    {"suppress_warnings",
     {"--suppress-warnings", "a.asm"},
     {.source = "a.asm", .suppressWarnings = true}},
    {"force_macro_expansion",
     {"--force-macro-expansion", "a.asm"},
     {.source = "a.asm", .forceMacroExpansion = true}},
    {"suppress_macros",
     {"--suppress-macros", "a.asm"},
     {.source = "a.asm", .suppressMacros = true}},
    {"cod", {"--cod", "a.asm"}, {.source = "a.asm", .generateCod = true}},
    {"syntax_gpasm",
     {"--syntax=gpasm", "a.asm"},
     {.source = "a.asm", .gpasmSyntax = true, .syntaxGiven = true}},
    {"syntax_picmac_again",
     {"--syntax", "gpasm", "a.asm", "--syntax", "picmac"},
     {.source = "a.asm", .gpasmSyntax = false, .syntaxGiven = true}},
    {"range_warnings", {"-Wrange", "a.asm"}, {.source = "a.asm", .rangeWarnings = true}},
    {"range_warnings_off_again",
     {"-Wrange", "a.asm", "-Wno-range"},
     {.source = "a.asm", .rangeWarnings = false}},
    {"include_dirs_in_order",
     {"-I", "inc", "-Ilib/pic", "a.asm", "-I", "/usr/share/x"},
     {.source = "a.asm", .includeDirectories = {"inc", "lib/pic", "/usr/share/x"}}},
    {"quiet_short", {"-q", "a.asm"}, {.source = "a.asm", .quiet = true}},
    {"bundled_short_options",
     {"-qp16C54", "a.asm"},
     {.source = "a.asm", .processorCode = 5, .quiet = true}},
    {"bundled_repeated", {"-qq", "a.asm"}, {.source = "a.asm", .quiet = true}},
    {"long_prefix", {"--verb", "a.asm"}, {.source = "a.asm", .verbose = true}},
    {"long_prefix_with_value", {"--proc=16C71", "a.asm"}, {.source = "a.asm", .processorCode = 30}},
    {"caret_off",
     {"-fno-caret-diagnostics", "a.asm"},
     {.source = "a.asm", .caretDiagnostics = false}},
    {"caret_on_again",
     {"-fno-caret-diagnostics", "-fcaret-diagnostics", "a.asm"},
     {.source = "a.asm", .caretDiagnostics = true}},
    {"color_alone_is_always",
     {"--color", "a.asm"},
     {.source = "a.asm", .color = ColorWhen::Always}},
    {"color_never", {"--color=never", "a.asm"}, {.source = "a.asm", .color = ColorWhen::Never}},
    {"color_auto", {"--color=always", "--color=auto", "a.asm"}, {.source = "a.asm"}},
    {"object_file", {"-o", "out/fw.hex", "a.asm"}, {.source = "a.asm", .objectFile = "out/fw.hex"}},
    {"object_file_attached", {"-ofw.hex", "a.asm"}, {.source = "a.asm", .objectFile = "fw.hex"}},
    {"format",
     {"--format=INHX32", "a.asm"},
     {.source = "a.asm", .objectFormat = asmlib::TObjectFormat::INHX32}},
    {"dependencies",
     {"-MD", "-MP", "a.asm"},
     {.source = "a.asm", .writeDependencies = true, .phonyTargets = true}},
    {"dependency_file_next_word",
     {"a.asm", "-MF", "deps.mk"},
     {.source = "a.asm", .writeDependencies = true, .dependencyFile = "deps.mk"}},
    {"dependency_file_attached",
     {"-MFdeps.mk", "a.asm"},
     {.source = "a.asm", .writeDependencies = true, .dependencyFile = "deps.mk"}},
    {"quiet_long", {"--quiet", "a.asm"}, {.source = "a.asm", .quiet = true}},
    // gpasm's spellings of the same options.
    {"hex_format",
     {"-a", "inhx16", "a.asm"},
     {.source = "a.asm", .objectFormat = asmlib::TObjectFormat::INHX16}},
    {"hex_format_long",
     {"--hex-format=INHX8S", "a.asm"},
     {.source = "a.asm", .objectFormat = asmlib::TObjectFormat::INHX8S}},
    {"dos_line_ends", {"-n", "a.asm"}, {.source = "a.asm", .dosLineEnds = true}},
    {"dos_line_ends_long", {"--dos", "a.asm"}, {.source = "a.asm", .dosLineEnds = true}},
    // gpasm's -M takes no argument: the next word is the source.
    {"deps_alone", {"-M", "a.asm"}, {.source = "a.asm", .writeDependencies = true}},
    {"deps_long", {"a.asm", "--deps"}, {.source = "a.asm", .writeDependencies = true}},
    {"deps_user_headers_only",
     {"-MMD", "a.asm"},
     {.source = "a.asm", .writeDependencies = true, .userHeadersOnly = true}},
    {"deps_targets",
     {"-MD", "-MT", "fw.hex", "-MTout/fw.d", "a.asm"},
     {.source = "a.asm", .writeDependencies = true, .dependencyTargets = {"fw.hex", "out/fw.d"}}},
    {"expand_off", {"-e", "OFF", "a.asm"}, {.source = "a.asm", .suppressMacros = true}},
    {"expand_on_again",
     {"--suppress-macros", "--expand=on", "a.asm"},
     {.source = "a.asm", .suppressMacros = false}},
    {"error_file_is_always_written", {"-k", "a.asm"}, {.source = "a.asm"}},
    {"version_short", {"-v", "a.asm"}, {.action = Action::ShowVersion}},
    {"list_chips", {"-l"}, {.action = Action::ListProcessors}},
    {"list_chips_of_a_core",
     {"--list-chips=14"},
     {.action = Action::ListProcessors, .listWordBits = 14}},
    {"list_chips_attached", {"-l12"}, {.action = Action::ListProcessors, .listWordBits = 12}},
    {"defines_in_order",
     {"-D", "FOO=3", "-DBAR", "--define=X=a=b", "a.asm"},
     {.source = "a.asm", .defines = {{"FOO", "3"}, {"BAR", ""}, {"X", "a=b"}}}},
    {"radix", {"-r", "DEC", "a.asm"}, {.source = "a.asm", .radix = 10}},
    {"radix_long", {"--radix=octal", "a.asm"}, {.source = "a.asm", .radix = 8}},
    {"message_level", {"-w", "2", "a.asm"}, {.source = "a.asm", .messageLevel = 2}},
    {"message_level_long", {"--warning=0", "a.asm"}, {.source = "a.asm", .messageLevel = 0}},
    {"force_list", {"-L", "a.asm"}, {.source = "a.asm", .forceList = true}},
    {"ignore_case", {"--ignore-case", "a.asm"}, {.source = "a.asm", .ignoreCase = true}},
    {"bank_tracking", {"-Wbank-tracking", "a.asm"}, {.source = "a.asm", .bankTracking = true}},
    {"bank_tracking_off_again",
     {"-Wbank-tracking", "-Wno-bank-tracking", "a.asm"},
     {.source = "a.asm", .bankTracking = false}},
    {"gpasm_bundle",
     {"-qLi", "a.asm"},
     {.source = "a.asm", .quiet = true, .forceList = true, .ignoreCase = true}},
    {"everything",
     {"-q", "-p", "PIC17C42", "--max-errors", "99", "--suppress-include", "--suppress-comments",
      "--verbose", "--suppress-warnings", "--force-macro-expansion", "--suppress-macros", "-I", "d",
      "src/x.asm"},
     {.source = "src/x.asm",
      .processorCode = 60,
      .maxErrors = "99",
      .suppressInclude = true,
      .suppressComments = true,
      .verbose = true,
      .suppressWarnings = true,
      .forceMacroExpansion = true,
      .suppressMacros = true,
      .includeDirectories = {"d"},
      .quiet = true}},
    {"double_dash_ends_options", {"--", "-odd-name.asm"}, {.source = "-odd-name.asm"}},
    {"lone_dash_is_a_source", {"-"}, {.source = "-"}},
    {"help", {"--help"}, {.action = Action::ShowHelp}},
    {"help_short", {"a.asm", "-h"}, {.action = Action::ShowHelp}},
    {"list_processors", {"--list-processors"}, {.action = Action::ListProcessors}},
    {"help_ends_parse", {"--help", "--bogus", "a", "b"}, {.action = Action::ShowHelp}},
    {"version", {"--version"}, {.action = Action::ShowVersion}},
    {"version_after_option", {"-q", "--version"}, {.action = Action::ShowVersion, .quiet = true}},
};

// Empty because TestWithParam already supplies GetParam; the class exists to give TEST_P and the
// instantiation below a common name to meet under.
class ParseArgumentsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseArgumentsTest, Parses) {
  const ParseCase& c = GetParam();
  ParseResult result = ParseArguments(c.argv);
  // ASSERT stops the test here, since std::get on the wrong alternative would throw at the
  // comparison below. The streamed std::get<UsageError> is evaluated just when the assertion
  // fails, which is when the variant holds the error.
  ASSERT_TRUE(std::holds_alternative<Arguments>(result))
      << "usage error: " << std::get<UsageError>(result).message;
  // Compares the complete structure in one step, so a new option needs a row but no new assertion.
  // On a mismatch both sides are printed through PrintTo.
  EXPECT_EQ(std::get<Arguments>(result), c.expected);
}

// The lambda turns the row's name into the test suffix, giving names such as
// Rows/ParseArgumentsTest.Parses/source_only that can be picked with a filter. Without it the rows
// would be numbered, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Rows, ParseArgumentsTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One refused command line. There is no expected Arguments, because a usage error replaces the
// parsed run altogether.
struct ErrorCase {
  const char* name;
  std::vector<std::string> argv;
  const char* messagePart;  // must appear in the usage error's message
};

// ErrorCase needs its own overload; the one for ParseCase does not apply to it.
std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << c.name; }

// The first problem met from left to right is the one reported: `--bogus --help` is an error,
// whereas `--help --bogus` in the table above shows help. An option that needs an argument takes
// the next word whatever it looks like, so `-p --help` complains about a processor called --help.
// A phrase may stop early where the message goes on: 16F877B is close enough to a known name to
// get a suggestion, while ZZ9 gets the general hint.
const ErrorCase kErrorCases[] = {
    {"no_words", {}, "missing SOURCE"},
    {"options_but_no_source", {"-q", "-p", "16C54"}, "missing SOURCE"},
    {"two_sources", {"a.asm", "b.asm"}, "more than one SOURCE"},
    {"two_sources_around_option", {"a.asm", "-q", "b.asm"}, "more than one SOURCE"},
    {"unknown_long", {"--bogus", "a.asm"}, "unknown option '--bogus'"},
    {"unknown_long_with_value", {"--bogus=1", "a.asm"}, "unknown option '--bogus'"},
    {"unknown_short", {"-x", "a.asm"}, "unknown option '-x'"},
    // Short options bundle: -sup... is -s, -u, ...
    {"single_dash_long", {"-suppress-macros", "a.asm"}, "unknown option '-s'"},
    {"unknown_in_a_bundle", {"-qx", "a.asm"}, "unknown option '-x'"},
    {"ambiguous_prefix",
     {"--suppress", "a.asm"},
     "option '--suppress' is ambiguous (--suppress-include, --suppress-comments, "
     "--suppress-warnings, --suppress-macros)"},
    {"prefix_flag_with_value", {"--verb=1", "a.asm"}, "option '--verbose' takes no argument"},
    {"unknown_f_option", {"-fbogus", "a.asm"}, "unknown option '-fbogus'"},
    {"color_unknown", {"--color=sometimes", "a.asm"}, "unknown --color 'sometimes'"},
    {"format_unknown", {"--format", "srec", "a.asm"}, "unknown object format 'srec'"},
    {"syntax_unknown", {"--syntax=mpasm", "a.asm"}, "unknown syntax 'mpasm'"},
    {"object_file_empty", {"-o", "", "a.asm"}, "-o needs a file name"},
    {"dependency_file_missing", {"a.asm", "-MF"}, "option '-MF' needs an argument"},
    {"unknown_m_option", {"-MM", "a.asm"}, "unknown option '-MM'"},
    {"flag_with_value", {"--verbose=1", "a.asm"}, "'--verbose' takes no argument"},
    {"processor_missing_argument", {"a.asm", "-p"}, "'-p' needs an argument"},
    {"processor_long_missing_argument",
     {"a.asm", "--processor"},
     "'--processor' needs an argument"},
    {"max_errors_missing_argument", {"a.asm", "--max-errors"}, "'--max-errors' needs an argument"},
    {"include_missing_argument", {"a.asm", "-I"}, "'-I' needs an argument"},
    {"include_empty", {"-I", "", "a.asm"}, "-I needs a directory"},
    {"processor_unknown_name",
     {"-p", "16F877B", "a.asm"},
     "unknown processor '16F877B' (did you mean 16F877?"},
    {"processor_unknown_far", {"-p", "ZZ9", "a.asm"}, "unknown processor 'ZZ9' (a name or a code;"},
    {"processor_empty", {"--processor=", "a.asm"}, "unknown processor ''"},
    {"processor_takes_next_word", {"-p", "--help", "a.asm"}, "unknown processor '--help'"},
    {"bad_option_before_help", {"--bogus", "--help"}, "unknown option '--bogus'"},
    {"unknown_warning", {"-Wall", "a.asm"}, "unknown warning option '-Wall'"},
    // An option is named as it was typed: the unknown letter of a bundle,
    // not the long option before it; an -M word whole.
    {"unknown_in_a_bundle_after_a_long_option",
     {"--verbose", "-Zq", "a.asm"},
     "unknown option '-Z'"},
    {"unknown_at_a_bundles_end_after_a_long_option",
     {"--quiet", "-qZ", "a.asm"},
     "unknown option '-Z'"},
    {"long_option_missing_its_argument_after_a_bundle",
     {"-qq", "a.asm", "--output"},
     "option '--output' needs an argument"},
    {"m_word_whole", {"-Mblink.asm"}, "unknown option '-Mblink.asm'"},
    {"dependency_target_missing", {"a.asm", "-MT"}, "option '-MT' needs an argument"},
    {"relocatable_object_refused", {"-c", "a.asm"}, "-c (a relocatable object) is not supported"},
    {"relocatable_object_long", {"--object", "a.asm"}, "-c (a relocatable object)"},
    {"expand_unknown", {"-e", "maybe", "a.asm"}, "unknown -e 'maybe' (ON or OFF)"},
    {"expand_missing_argument", {"a.asm", "-e"}, "option '-e' needs an argument"},
    {"list_chips_unknown_core", {"--list-chips=18"}, "unknown --list-chips '18'"},
    {"define_without_name", {"-D", "=3", "a.asm"}, "-D needs a name"},
    {"radix_unknown", {"-r", "bin", "a.asm"}, "unknown radix 'bin' (hex, dec or oct)"},
    {"message_level_unknown", {"-w", "3", "a.asm"}, "unknown message level '3' for -w"},
};

class UsageErrorTest : public testing::TestWithParam<ErrorCase> {};

// Mirror image of the Parses test: here success is the failure, and the parsed run is printed to
// show what was wrongly accepted.
TEST_P(UsageErrorTest, Rejects) {
  const ErrorCase& c = GetParam();
  ParseResult result = ParseArguments(c.argv);
  // Must stop the test as well, because the next check reads the UsageError alternative.
  // PrintToString goes through PrintTo, so the output lists the settings by name.
  ASSERT_TRUE(std::holds_alternative<UsageError>(result))
      << "parsed as " << testing::PrintToString(std::get<Arguments>(result));
  // A substring search leaves the rest of the wording free to change. The phrase in a row must not
  // be empty, since find would then succeed at position 0 for any message. The full message is
  // streamed because the assertion by itself would show nothing but two positions.
  EXPECT_NE(std::get<UsageError>(result).message.find(c.messagePart), std::string::npos)
      << "message: " << std::get<UsageError>(result).message;
}

// The prefix Rows can be used again because the fixture's name is part of the full test name, as
// in Rows/UsageErrorTest.Rejects/no_words.
INSTANTIATE_TEST_SUITE_P(Rows, UsageErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A processor as the user may type it, with the code it must resolve to.
struct ProcessorCase {
  const char* name;
  // Empty means the text is refused. Zero cannot serve for that, since "0" is itself an accepted
  // code.
  std::optional<int16_t> code;
};

// Pins the layout of the processor list with a few exact lines, then checks the presence of the
// whole processor table by name.
TEST(ProcessorList, NamesEveryProcessorWithItsCode) {
  const std::string list = ProcessorList();
  // The header has to be the very start of the text, which also guarantees that the first
  // processor line is preceded by the newline the searches below rely on.
  EXPECT_TRUE(list.starts_with("Processor  Code   DEVICE name\n")) << list;
  // The newlines at both ends force a match of one entire line, so the column widths are checked
  // too: the name fills 11 characters and the code 7, hence six spaces after the one-digit 5 but
  // five after 30 below.
  EXPECT_NE(list.find("\n16C54      5      P16C54\n"), std::string::npos) << list;
  EXPECT_NE(list.find("\n16C71      30     P16C71\n"), std::string::npos) << list;
  // A processor without a DEVICE name shows a dash in the last column instead of leaving it blank.
  EXPECT_NE(list.find("\n17C42      60     -\n"), std::string::npos) << list;
  // Walks the library's own table, so a processor added there is covered without touching this
  // test.
  for (const asmlib::TProcessorInfo& processor : asmlib::Processors()) {
    // The newline before and the space after the name make it match a whole first column. Without
    // the space, a search for 16F84 would be satisfied by the line of 16F84A.
    EXPECT_NE(list.find(std::string("\n") + processor.name + " "), std::string::npos)
        << processor.name;
  }
}

TEST(ProcessorCodeFor, NamesNumbersAndRejects) {
  // A name may carry one prefix, P or PIC, in any case, and must otherwise match completely: 16C5,
  // 16C541 and a stray space are refused, and so are stacked prefixes such as PPIC. A prefix does
  // not go with a number, so P7 fails. Numbers are plain decimal digits without sign or 0x, with
  // leading zeros allowed. The largest is 32767, the limit of int16_t; 32768 must be refused
  // rather than wrap to a negative code, and 99999999999 checks a value too big for 32 bits.
  const ProcessorCase cases[] = {
      {"16C54", 5},
      {"16c54", 5},
      {"PIC16C54", 5},
      {"pic16c54", 5},
      {"p16c54", 5},
      {"P16C54", 5},
      {"Pic16C54", 5},
      {"16C55", 10},
      {"16C56", 14},
      {"16C57", 18},
      {"16C58", 22},
      {"16C71", 30},
      {"PIC16C71", 30},
      {"17C42", 60},
      {"p17c42", 60},
      {"12C508", 70},
      {"12c509", 71},
      {"PIC12F508", 72},
      {"p12f509", 73},
      {"16F54", 74},
      {"pic16f57", 75},
      {"16C84", 80},
      {"P16F83", 81},
      {"16f84", 82},
      {"PIC16F84A", 83},
      {"p16f84a", 83},
      {"7", 7},
      {"9", 9},
      {"19", 19},
      {"0", 0},
      {"60", 60},
      {"007", 7},
      {"32767", 32767},
      {"32768", std::nullopt},
      {"99999999999", std::nullopt},
      {"-1", std::nullopt},
      {"+5", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"PIC", std::nullopt},
      {"P", std::nullopt},
      {"16C5", std::nullopt},
      {"16C541", std::nullopt},
      {"16C58Z", std::nullopt},
      {"16F999", std::nullopt},
      {"12F508A", std::nullopt},
      {"PPIC16C54", std::nullopt},
      {"PICP16C54", std::nullopt},
      {" 16C54", std::nullopt},
      {"16C54 ", std::nullopt},
      {"P7", std::nullopt},
      {"PIC60", std::nullopt},
  };
  // EXPECT lets the loop run on after a mismatch, so one run reports all the bad rows. The quotes
  // in the message make leading and trailing spaces visible.
  for (const ProcessorCase& c : cases)
    EXPECT_EQ(ProcessorCodeFor(c.name), c.code) << "name '" << c.name << "'";
}

// One max-errors text with the results of two functions: the number read from it, and whether that
// number is unusable so that the fallback applies.
struct DialogCase {
  const char* text;
  // Empty when no digit was read, which plain atoi could not tell apart from the text "0".
  std::optional<long> number;
  // True in these rows exactly when there is no number or the number is zero or negative; "0" and
  // "-3" therefore give a number and still fall back.
  bool fallsBack;
};

// The options dialog reads its max-errors text like C atoi over at most six
// characters; the note about the fallback must agree with it.
TEST(DialogNumber, ReadsLikeTheOptionsDialog) {
  // Leading blanks count towards the six characters: five spaces and a 7 read as 7, but with six
  // spaces the 7 is out of reach and no number results. "0000001" is cut to "000000", which is a
  // number, namely 0. Reading stops at the first character that is not a digit, so "12x" gives 12,
  // and a sign must be followed directly by a digit, so "- 5" gives none.
  const DialogCase cases[] = {
      {"5", 5, false},
      {"25", 25, false},
      {"12x", 12, false},
      {"  42", 42, false},
      {"\t7", 7, false},
      {"+9", 9, false},
      {"123456", 123456, false},
      {"1234567", 123456, false},  // only six characters are read
      {"000001", 1, false},
      {"0000001", 0, true},  // the 1 is the seventh character
      {"     7", 7, false},
      {"      7", std::nullopt, true},
      {"0", 0, true},
      {"-3", -3, true},
      {"abc", std::nullopt, true},
      {"", std::nullopt, true},
      {"+", std::nullopt, true},
      {"- 5", std::nullopt, true},
      {"x12", std::nullopt, true},
  };
  // Both functions get the same text, so a change to how one of them reads it shows up as a
  // disagreement within the row.
  for (const DialogCase& c : cases) {
    EXPECT_EQ(DialogNumber(c.text), c.number) << "text '" << c.text << "'";
    EXPECT_EQ(MaxErrorsFallsBack(c.text), c.fallsBack) << "text '" << c.text << "'";
  }
}

// The results are not ordered by severity: 3 is a success while 1 and 2 are failures, so the value
// can neither be passed on as the exit status nor compared with a threshold.
TEST(ExitStatusFor, MapsEveryResult) {
  EXPECT_EQ(ExitStatusFor(0), 0);  // clean
  EXPECT_EQ(ExitStatusFor(3), 0);  // warnings only: the object file exists
  EXPECT_EQ(ExitStatusFor(2), 1);  // errors found
  EXPECT_EQ(ExitStatusFor(1), 2);  // could not start or abandoned
  // Values outside 0 to 3 share status 2 with result 1, so an unexpected result is never reported
  // to the shell as success.
  EXPECT_EQ(ExitStatusFor(-1), 2);
  EXPECT_EQ(ExitStatusFor(4), 2);
}

TEST(UsesOptionsDialog, OnlyTheSixDialogSettings) {
  // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
  // the commas between the initializers would split the macro's argument. The fields set here are
  // ones that must not bring in the dialog, among them suppressMacros, although its counterpart
  // forceMacroExpansion does.
  EXPECT_FALSE((Arguments{.source = "a",
                          .processorCode = 5,
                          .suppressMacros = true,
                          .includeDirectories = {"d"},
                          .quiet = true})
                   .UsesOptionsDialog());
  // An empty text counts as well: what matters is that the option was given, not what it contains.
  EXPECT_TRUE((Arguments{.maxErrors = ""}).UsesOptionsDialog());
  // From here on each object sets a single field, so leaving any one of them out of the decision
  // makes its own line fail.
  EXPECT_TRUE((Arguments{.suppressInclude = true}).UsesOptionsDialog());
  EXPECT_TRUE((Arguments{.suppressComments = true}).UsesOptionsDialog());
  EXPECT_TRUE((Arguments{.verbose = true}).UsesOptionsDialog());
  EXPECT_TRUE((Arguments{.suppressWarnings = true}).UsesOptionsDialog());
  EXPECT_TRUE((Arguments{.forceMacroExpansion = true}).UsesOptionsDialog());
}

// Keeps the help text in step with the options. The list is written by hand, so a new option has
// to be added here to be covered.
TEST(UsageText, MentionsEveryOption) {
  const std::string text = UsageText();
  // Entries that join two spellings, such as "-q, --quiet", also fix their order and the comma
  // between them, so reformatting the usage text can fail this test. The option is streamed to
  // show which one is absent.
  for (const char* option : {"-p, --processor",
                             "-I DIR",
                             "--max-errors",
                             "--suppress-include",
                             "--suppress-comments",
                             "--suppress-macros",
                             "--force-macro-expansion",
                             "--verbose",
                             "--suppress-warnings",
                             "-q, --quiet",
                             "-h, --help",
                             "--version",
                             "--cod",
                             "--syntax",
                             "-Wrange",
                             "-fno-caret-diagnostics",
                             "--color",
                             "--list-processors",
                             "-o, --output",
                             "--format",
                             "-MD",
                             "-MP",
                             "-MF",
                             "-MT",
                             "-MMD",
                             "-M, --deps",
                             "-a, --hex-format",
                             "-n, --dos",
                             "-e ON|OFF",
                             "-k",
                             "-l, --list-chips",
                             "-c",
                             "-v, --version",
                             "-D, --define",
                             "-r, --radix",
                             "-w, --warning",
                             "-L, --force-list",
                             "-i, --ignore-case"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace picmac
