// The C interface: the options struct read only as far as its size says,
// the defaults, and the callbacks with their user pointer.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "asmlib/asmlib_c.h"
#include "asmlib/processors.h"
#include "run_fixture.h"

using picmac_test::FileExists;
using picmac_test::ReadFile;
using picmac_test::TempDir;
using picmac_test::WriteFile;

namespace {

// Collects what the callbacks report. The tests pass a pointer to it as options.user, so plain
// functions can reach the running test's data without globals. GoogleTest builds a new fixture for
// each test, so it starts empty; a test that assembles twice and checks the second run alone has
// to clear the vectors itself.
struct Seen {
  // One "FILE:LINE:W:PASS: TEXT" each, with E in place of W for an error, in the order the
  // callback was called.
  std::vector<std::string> diagnostics;
  // The statement, the column and the notes of each, as "TEXT|COLUMN|FILE:LINE NOTE;...".
  std::vector<std::string> places;
  std::vector<std::string> messages;
  std::vector<std::string> fileErrors;
  int polls = 0;
  // Negative means never cancel. With n >= 0 the first n polls let the run go on and every later
  // one asks it to stop.
  int cancelAfter = -1;
};

// Flattens a diagnostic into strings that a test can compare whole. Everything is copied here, so
// no pointer from d is kept after the call returns. A struct smaller than this build's header ends
// the function at the ASSERT, before any field past the size is read.
void OnDiagnostic(const asmlib_diagnostic* d, void* user) {
  auto* seen = static_cast<Seen*>(user);
  ASSERT_GE(d->size, sizeof(asmlib_diagnostic));
  // Any severity other than a warning is written as E.
  seen->diagnostics.push_back(std::string(d->file) + ":" + std::to_string(d->line) + ":" +
                              (d->severity == ASMLIB_SEVERITY_WARNING ? "W" : "E") + ":" +
                              std::to_string(d->pass) + ": " + d->text);
  std::string place = std::string(d->source_line) + "|" + std::to_string(d->column) + "|";
  // Only the base name goes into the text, since the directory is a temporary one. Without a slash
  // rfind gives npos, and npos + 1 wraps to 0, so such a name is kept whole.
  for (size_t i = 0; i < d->note_count; ++i) {
    std::string file = d->notes[i].file;
    place += file.substr(file.rfind('/') + 1) + ":" + std::to_string(d->notes[i].line) + " " +
             d->notes[i].text + ";";
  }
  // The include chain follows the notes, each entry with a leading space, as in "| included from
  // prog.asm:3;" for a diagnostic that has no notes.
  for (size_t i = 0; i < d->include_count; ++i) {
    std::string file = d->includes[i].file;
    place += " included from " + file.substr(file.rfind('/') + 1) + ":" +
             std::to_string(d->includes[i].line) + ";";
  }
  seen->places.push_back(place);
}

// Stores a message box as "CAPTION|TEXT|ICON", with the icon as its number.
void OnMessage(const char* text, const char* caption, int icon, void* user) {
  static_cast<Seen*>(user)->messages.push_back(std::string(caption) + "|" + text + "|" +
                                               std::to_string(icon));
}

void OnFileError(const char* file, const char* reason, void* user) {
  static_cast<Seen*>(user)->fileErrors.push_back(std::string(file) + ": " + reason);
}

// The short circuit keeps polls at 0 while cancelAfter is negative. With cancelAfter = 1 the first
// poll compares 1 > 1 and returns 0, the second compares 2 > 1 and returns 1, and so does each one
// after it.
int Cancel(void* user) {
  auto* seen = static_cast<Seen*>(user);
  return seen->cancelAfter >= 0 && ++seen->polls > seen->cancelAfter ? 1 : 0;
}

class CApiTest : public ::testing::Test {
 protected:
  // SOURCE_DATE_EPOCH is the reproducible-builds convention for a fixed time stamp. It is set
  // before each test body runs and stays set in the process afterwards.
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", "0", 1); }

  // Writes the text into the test's own directory and returns the full path, which the expected
  // diagnostics are built from. A second call with another name puts an included file beside the
  // main one.
  std::string Source(const std::string& text, const std::string& name = "prog.asm") {
    std::string path = dir.File(name);
    WriteFile(path, text);
    return path;
  }

  // The init call has to come first: it fills in the size and resets the fields, so callbacks set
  // before it would be lost. The struct is returned by value, but user points at the fixture's
  // member, which lives as long as the test does.
  asmlib_options Options() {
    asmlib_options options;
    asmlib_options_init(&options, sizeof options);
    options.on_diagnostic = OnDiagnostic;
    options.on_message = OnMessage;
    options.cancel_requested = Cancel;
    options.on_file_error = OnFileError;
    options.user = &seen;
    return options;
  }

  TempDir dir;
  Seen seen;
};

TEST_F(CApiTest, DefaultsAreTheAssemblyOptionsDefaults) {
  asmlib_options options;
  // The pattern makes a field that init forgets show up as 0x5A bytes; on a fresh stack it might
  // happen to be zero and pass.
  std::memset(&options, 0x5A, sizeof options);
  asmlib_options_init(&options, sizeof options);
  EXPECT_EQ(options.size, sizeof options);
  EXPECT_EQ(options.max_errors, 12);
  EXPECT_EQ(options.suppress_warnings, 0);
  EXPECT_EQ(options.include_dirs, nullptr);
  EXPECT_EQ(options.on_diagnostic, nullptr);
  EXPECT_EQ(options.user, nullptr);
}

// Every processor's code by its name, as the command line spells it too.
TEST_F(CApiTest, EveryProcessorHasItsCodeByName) {
  // The library's own table drives the loop, so a processor added there is checked without a
  // change here.
  for (const asmlib::TProcessorInfo& processor : asmlib::Processors())
    EXPECT_EQ(asmlib_processor_code(processor.name), asmlib::HostCodeOf(processor))
        << processor.name;
  // Upper case, a "pic" prefix and a "P" prefix all lead to the same processor. An unknown name,
  // an empty one and a null pointer all give -1.
  EXPECT_EQ(asmlib_processor_code("16F84A"), 83);
  EXPECT_EQ(asmlib_processor_code("pic16f84a"), 83);
  EXPECT_EQ(asmlib_processor_code("P16C54"), 5);
  EXPECT_EQ(asmlib_processor_code("16C9999"), -1);
  EXPECT_EQ(asmlib_processor_code(""), -1);
  EXPECT_EQ(asmlib_processor_code(nullptr), -1);
}

TEST_F(CApiTest, InitWritesNoFurtherThanTheGivenSize) {
  // Eight bytes longer than the struct, so that a write past its end is caught as well as one past
  // the given size.
  unsigned char bytes[sizeof(asmlib_options) + 8];
  std::memset(bytes, 0x5A, sizeof bytes);
  auto* options = reinterpret_cast<asmlib_options*>(bytes);
  // The size the struct would have if it ended just before on_diagnostic, as a caller compiled
  // against a shorter header would pass it.
  const size_t oldSize = offsetof(asmlib_options, on_diagnostic);
  asmlib_options_init(options, oldSize);
  // The size field records what the caller gave and not the library's own sizeof, since later
  // calls go by it to decide which fields exist.
  EXPECT_EQ(options->size, oldSize);
  EXPECT_EQ(options->max_errors, 12);
  for (size_t i = oldSize; i < sizeof bytes; ++i) ASSERT_EQ(bytes[i], 0x5A) << i;
}

TEST_F(CApiTest, NullOptionsAssembleWithTheDefaults) {
  std::string path = Source("        DEVICE P16C54\n        NOP\n        END\n");
  // The processor code is 0 here and the DEVICE line names the chip. The object file lands beside
  // the source under the source's stem.
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, nullptr), ASMLIB_RESULT_CLEAN);
  EXPECT_TRUE(FileExists(dir.File("prog.OBJ")));
  // A null path is refused with a result code, even though a valid processor code comes with it.
  EXPECT_EQ(asmlib_assemble(nullptr, 5, nullptr), ASMLIB_RESULT_NOT_RUN);
}

// Covers both severities and both passes: the second DEVICE is a warning in pass 1, while NOWHERE
// is reported as undefined only in pass 2, when every label has been seen.
TEST_F(CApiTest, DiagnosticsReachTheCallbackWithTheUserPointer) {
  std::string path =
      Source("        DEVICE P16C54\n        DEVICE P16C55\n        GOTO NOWHERE\n        END\n");
  asmlib_options options = Options();
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
  ASSERT_EQ(seen.diagnostics.size(), 2u);
  EXPECT_EQ(seen.diagnostics[0], path + ":2:W:1: Device already defined; directive ignored");
  EXPECT_NE(seen.diagnostics[1].find(":E:2: Expression Error - Bad Label/Symbol"),
            std::string::npos)
      << seen.diagnostics[1];
}

TEST_F(CApiTest, DiagnosticsCarryTheirStatementColumnAndExpansions) {
  std::string path = Source(
      "        DEVICE P16C54\nJUMP    MACRO\n        GOTO    NOWHERE\n        ENDM\n"
      "        JUMP\n        END\n");
  asmlib_options options = Options();
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
  ASSERT_EQ(seen.diagnostics.size(), 1u);
  EXPECT_EQ(seen.diagnostics[0], path + ":3:E:2: Expression Error - Bad Label/Symbol");
  EXPECT_EQ(seen.places[0], "        GOTO    NOWHERE|16|prog.asm:5 in expansion of macro 'JUMP';");
}

// In the gpasm syntax too: the column of the culprit, and the include that
// brought an included file in.
TEST_F(CApiTest, GpasmSyntaxDiagnosticsCarryTheirColumnAndInclude) {
  Source("\tnop\n\tgoto\tmissing\n", "part.inc");
  std::string path = Source("\tlist\tp=16f84a\n\tfooz\t3\n\t#include \"part.inc\"\n\tend\n");
  asmlib_options options = Options();
  // Has to be set, because init leaves the syntax at PICMAC, where this source would give other
  // errors.
  options.syntax = ASMLIB_SYNTAX_GPASM;
  const char* dirs[] = {dir.Path().c_str()};
  options.include_dirs = dirs;
  options.include_dir_count = 1;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
  ASSERT_EQ(seen.places.size(), 2u);
  // A tab counts as one column, so fooz stands at 1. In the next line a tab, the four letters of
  // goto and another tab put missing at 6.
  EXPECT_EQ(seen.places[0], "\tfooz\t3|1|");
  EXPECT_EQ(seen.places[1], "\tgoto\tmissing|6| included from prog.asm:3;");
}

// A message from .OUT is neither an error nor a warning, so the run still ends as clean.
TEST_F(CApiTest, MessageBoxesReachTheCallback) {
  std::string path = Source("        DEVICE P16C54\n        .OUT \"hello\"\n        END\n");
  asmlib_options options = Options();
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0], "User Message|hello|" + std::to_string(ASMLIB_ICON_INFORMATION));
}

// A source that cannot be opened is reported twice, for two purposes: on_file_error gets the path
// with the system's reason, on_message gets the text meant for the user.
TEST_F(CApiTest, FilesTheSystemRefusesReachTheCallback) {
  asmlib_options options = Options();
  const std::string absent = dir.File("absent.asm");
  EXPECT_EQ(asmlib_assemble(absent.c_str(), 5, &options), ASMLIB_RESULT_NOT_RUN);
  EXPECT_EQ(seen.fileErrors, std::vector<std::string>{absent + ": No such file or directory"});
  ASSERT_EQ(seen.messages.size(), 1u);
  EXPECT_EQ(seen.messages[0],
            "Error|Unable to open source file|" + std::to_string(ASMLIB_ICON_STOP));
}

TEST_F(CApiTest, CancelAbandonsTheRun) {
  std::string path = Source("        DEVICE P16C54\n        NOP\n        NOP\n        END\n");
  asmlib_options options = Options();
  // The first poll passes and the second cancels, so the run has already begun when it is told to
  // stop. It must then leave no object file.
  seen.cancelAfter = 1;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_NOT_RUN);
  EXPECT_FALSE(FileExists(dir.File("prog.OBJ")));
}

TEST_F(CApiTest, AssemblyOptionsAndIncludeDirectoriesApply) {
  // A directory of its own, so that defs.inc can be found only through include_dirs and not beside
  // the source.
  TempDir headers;
  WriteFile(headers.File("defs.inc"), "TWO     EQU 2\n        END\n");
  std::string path = Source(
      "        DEVICE P16C54\n        DEVICE P16C55\n        INCLUDE \"defs.inc\"\n"
      "        MOVLW TWO\n        VERBOSE\n        END\n");
  asmlib_options options = Options();
  const char* dirs[] = {headers.Path().c_str()};
  options.include_dirs = dirs;
  options.include_dir_count = 1;
  // The second DEVICE would raise a warning. Suppressed, it must neither reach the callback nor
  // turn the result into ASMLIB_RESULT_WARNINGS.
  options.suppress_warnings = 1;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  EXPECT_TRUE(seen.diagnostics.empty());
  // TWO is defined only in the included file, so its value in the listing shows that the file was
  // found and read.
  EXPECT_NE(ReadFile(dir.File("prog.LST")).find("TWO(C) 0002"), std::string::npos);
}

TEST_F(CApiTest, TheCodFileIsFilledOnRequest) {
  std::string path = Source("        DEVICE P16C54\n        NOP\n        END\n");
  // The run without the request comes first. Both write into the same directory, so the filled
  // file can only have come from the second run.
  for (int generate : {0, 1}) {
    asmlib_options options = Options();
    options.generate_cod = generate;
    EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
    EXPECT_EQ(ReadFile(dir.File("prog.COD")).empty(), generate == 0) << generate;
  }
}

// Naming the object file moves its companions too: the listing and the dependency file take the
// stem "out", and nothing is written under the source's name.
TEST_F(CApiTest, ObjectFileFormatAndDependenciesAreAskedFor) {
  std::string path = Source("        DEVICE P16C54\n        NOP\n        END\n");
  std::string object = dir.File("out.hex");
  asmlib_options options = Options();
  options.object_file = object.c_str();
  options.object_format = ASMLIB_INHX16;
  options.write_dependencies = 1;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  // One NOP in INHX16. The count 01 is in words, then come address 0000, type 00 and the word
  // 0000; the bytes add up to 1, so the checksum is FF.
  EXPECT_EQ(ReadFile(object), ":010000000000FF\n:00000001FF\n");
  // The dependency file is a make rule: the object file, a colon and the source it was built from.
  EXPECT_EQ(ReadFile(dir.File("out.d")), object + ": " + path + "\n");
  EXPECT_TRUE(FileExists(dir.File("out.LST")));
  EXPECT_FALSE(FileExists(dir.File("prog.OBJ")));
}

TEST_F(CApiTest, RangeWarningsAreAskedFor) {
  std::string path = Source("        DEVICE P16C54\n        MOVLW 300\n        END\n");
  asmlib_options options = Options();
  // The same program without the option must be clean. The diagnostics are not cleared between the
  // runs, so the count of 1 below also proves that this one reported nothing.
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  options.range_warnings = 1;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_WARNINGS);
  ASSERT_EQ(seen.diagnostics.size(), 1u);
  // 300 is 0x12C, and its low eight bits are the 0x2C that the message names.
  EXPECT_EQ(
      seen.diagnostics[0],
      path +
          ":2:W:1: Literal 300 does not fit the 8-bit literal field (-128 to 255); 0x2C is used");
}

TEST_F(CApiTest, TheGpasmSyntaxWarnsOfRangesUnlessTurnedOff) {
  std::string path = Source("        list    p=16c54\n        movlw   256\n        end\n");
  asmlib_options options = Options();
  options.syntax = ASMLIB_SYNTAX_GPASM;
  // In this syntax 0 and 1 behave alike, unlike in the PICMAC syntax, where 0 means no range
  // warnings. Only the negative setting below silences them.
  for (int setting : {0, 1}) {
    seen.diagnostics.clear();
    options.range_warnings = setting;
    EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_WARNINGS) << setting;
    ASSERT_EQ(seen.diagnostics.size(), 1u) << setting;
    EXPECT_NE(seen.diagnostics[0].find("[202]"), std::string::npos) << seen.diagnostics[0];
  }
  seen.diagnostics.clear();
  options.range_warnings = -1;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  EXPECT_TRUE(seen.diagnostics.empty());
  // The low bits all the same: 0x256 is MOVLW 0x56.
  EXPECT_EQ(picmac_test::ObjectWords(ReadFile(dir.File("prog.hex")))[0], 0x0C56);
}

// gpasm's command-line options reach the gpasm syntax through the C
// interface too: the defaults change nothing, each field what its option
// changes.
TEST_F(CApiTest, GpasmsCommandLineOptionsAreFields) {
  // Each line needs one of the options. foo is found only as FOO=3 with the case ignored, 10 is
  // ten only in radix 10, and 0x1FF is too wide for the literal, which message level 2 keeps
  // quiet.
  std::string path = Source("\tlist\tp=16c54\n\tmovlw\tfoo\n\tmovlw\t10\n\tmovlw\t0x1FF\n\tend\n");
  asmlib_options options = Options();
  EXPECT_EQ(options.message_level, -1);
  options.syntax = ASMLIB_SYNTAX_GPASM;
  // With the defaults foo is undefined, so the run has to fail before the options are set.
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
  const char* defines[] = {"FOO=3"};
  options.defines = defines;
  options.define_count = 1;
  options.ignore_case = 1;
  options.radix = 10;
  options.message_level = 2;
  seen.diagnostics.clear();
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  EXPECT_TRUE(seen.diagnostics.empty());
  auto words = picmac_test::ObjectWords(ReadFile(dir.File("prog.hex")));
  // MOVLW is 0x0C00 plus the literal on this core: 3 from the define gives 0x0C03, and decimal 10
  // gives 0x0C0A.
  EXPECT_EQ(words[0], 0x0C03);
  EXPECT_EQ(words[1], 0x0C0A);
}

// The PIC18's extended set is off unless asked for, also for a caller built
// before the field existed, whatever lies beyond its struct.
TEST_F(CApiTest, TheExtendedInstructionSetIsAskedFor) {
  std::string path = Source("\tlist\tp=18f4550\n\tpushl\t0x12\n\tend\n");
  asmlib_options options = Options();
  EXPECT_EQ(options.extended, 0);
  options.syntax = ASMLIB_SYNTAX_GPASM;
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
  options.extended = 1;
  seen.diagnostics.clear();
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  EXPECT_TRUE(seen.diagnostics.empty());
  // PUSHL is 0xEA00 plus its eight-bit literal, here 0x12.
  EXPECT_EQ(picmac_test::ObjectWords(ReadFile(dir.File("prog.hex")))[0], 0xEA12);
  // The field still holds 1, but the size now ends just before it. The library must treat it as
  // absent and refuse pushl again.
  options.size = offsetof(asmlib_options, extended);
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
}

TEST_F(CApiTest, TheSourceSyntaxIsAskedFor) {
  // The same line in the two syntaxes: a directive of one, an error in the other.
  std::string path = Source("        list    p=16c54\n        movlw   10\n        end\n");
  asmlib_options options = Options();
  EXPECT_EQ(options.syntax, ASMLIB_SYNTAX_PICMAC);
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
  options.syntax = ASMLIB_SYNTAX_GPASM;
  seen.diagnostics.clear();
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_CLEAN);
  EXPECT_TRUE(seen.diagnostics.empty());
  // In hexadecimal, gpasm's default radix: MOVLW 0x10, in gpasm's file,
  // named as gpasm names it.
  EXPECT_EQ(ReadFile(dir.File("prog.hex")), ":020000040000FA\n:02000000100CE2\n:00000001FF\n");
}

TEST_F(CApiTest, ErrorLimitFollowsTheOptionsDialogsRule) {
  std::string many = "        DEVICE P16C54\n";
  // Thirty faulty lines, more than the fallback limit of 25, so that every case below runs into
  // its limit.
  for (int i = 0; i < 30; ++i) many += "        MOVF\n";
  many += "        END\n";
  std::string path = Source(many);
  struct Case {
    int maxErrors;
    size_t reported;
  };
  // A positive limit is taken as it is; 0 and negative values mean 25. Reaching the limit abandons
  // the run, hence NOT_RUN and not ERRORS.
  for (Case c : {Case{3, 3}, Case{0, 25}, Case{-4, 25}}) {
    seen.diagnostics.clear();
    asmlib_options options = Options();
    options.max_errors = c.maxErrors;
    EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_NOT_RUN);
    EXPECT_EQ(seen.diagnostics.size(), c.reported) << c.maxErrors;
  }
}

TEST_F(CApiTest, FieldsBeyondAnOlderSizeAreNotRead) {
  // The MOVF without operands is needed: it raises a diagnostic, and so gives the library a reason
  // to look for a callback.
  std::string path = Source("        DEVICE P16C54\n        MOVF\n        END\n");
  // A caller built before the callbacks existed: whatever lies beyond its
  // struct must not be taken for them.
  asmlib_options options;
  // If the library read on_diagnostic despite the size, it would find a pointer made of 0x5A bytes
  // and call it, so a failure here is most likely a crash.
  std::memset(&options, 0x5A, sizeof options);
  asmlib_options_init(&options, offsetof(asmlib_options, on_diagnostic));
  EXPECT_EQ(asmlib_assemble(path.c_str(), 0, &options), ASMLIB_RESULT_ERRORS);
}

}  // namespace
