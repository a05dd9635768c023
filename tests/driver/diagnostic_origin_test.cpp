// What the host is told of each diagnostic: the file and line that caused
// it (an included file's own line, a macro's or a repeat block's body line,
// in both passes), the expansions it came through, innermost first, the
// statement as assembled and the column of the culprit.  The error file
// keeps its own fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using picmac_test::Assemble;
using picmac_test::TRunOptions;

// What the host must receive for one diagnostic. The notes are listed innermost expansion first,
// and their order is part of the check.
struct TExpected {
  std::string file;  // relative to the run's directory
  int line;
  std::string text;
  std::vector<std::string> notes;  // "FILE:LINE: TEXT"
  // Counted from 0. The default -1 matches no real column, so a case that leaves it out cannot
  // pass by accident on column 0.
  int column = -1;
  std::string sourceLine;
};

// One program with the files it includes, as name and text, and the diagnostics it must give, in
// order and with no others.
struct TOriginCase {
  const char* name;
  const char* source;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<TExpected> expected;
};

const char* const kBump =
    "BUMP    MACRO   &REG\n"     // 1
    "        INCF    &REG, 1\n"  // 2
    "        GOTO    NOWHERE\n"  // 3
    "        ENDM\n"             // 4
    "TWICE   MACRO\n"            // 5
    "        BUMP    0x0C\n"     // 6
    "        ENDM\n"             // 7
    "        END\n";             // 8

// Columns can be checked by counting from 0: in "        MOVLW   1 2" the 1 stands at 16 and the 2
// at 18. The REPT case expects the same diagnostic twice, once for each of its two rounds. The IRP
// case expects one, since 5 is a valid operand and only UNDEF fails.
const TOriginCase kCases[] = {
    {"pass-2 error in an included file",
     "        DEVICE P16C54\n        INCLUDE \"help.inc\"\n        NOP\n        END\n",
     {{"help.inc", "; help\n        NOP\n        GOTO    NOWHERE\n        END\n"}},
     {{"help.inc", 3, "Expression Error - Bad Label/Symbol", {}, 16, "        GOTO    NOWHERE"}}},
    {"pass-1 error in a macro body, named by the body line and the call",
     "        DEVICE P16C54\nBAD     MACRO\n        MOVLW   1 2\n        ENDM\n        NOP\n"
     "        BAD\n        END\n",
     {},
     {{"prog.asm",
       3,
       "Missing operator prior to symbol <2> at column 18",
       {"prog.asm:6: in expansion of macro 'BAD'"},
       18,
       "        MOVLW   1 2"}}},
    {"pass-2 error through two macros from an included file",
     "        DEVICE P16C54\n        INCLUDE \"macros.inc\"\n        NOP\n        TWICE\n"
     "        END\n",
     {{"macros.inc", kBump}},
     {{"macros.inc",
       3,
       "Expression Error - Bad Label/Symbol",
       {"macros.inc:6: in expansion of macro 'BUMP'", "prog.asm:4: in expansion of macro 'TWICE'"},
       16,
       "        GOTO    NOWHERE"}}},
    {"a repeat block's line, and the block inside a macro",
     "        DEVICE P16C54\nINNER   MACRO\n        REPT 2\n        MOVLW 1 2\n        ENDM\n"
     "        ENDM\n        INNER\n        END\n",
     {},
     {{"prog.asm",
       4,
       "Missing operator prior to symbol <2> at column 16",
       {"prog.asm:3: in expansion of REPT block", "prog.asm:7: in expansion of macro 'INNER'"},
       16,
       "        MOVLW 1 2"},
      {"prog.asm",
       4,
       "Missing operator prior to symbol <2> at column 16",
       {"prog.asm:3: in expansion of REPT block", "prog.asm:7: in expansion of macro 'INNER'"},
       16,
       "        MOVLW 1 2"}}},
    {"IRP substitutes, and the line shows the substituted text",
     "        DEVICE P16C54\n        IRP &V, 5, UNDEF\n        MOVLW &V\n        ENDM\n"
     "        END\n",
     {},
     {{"prog.asm",
       3,
       "Expression Error - Bad Label/Symbol",
       {"prog.asm:2: in expansion of IRP block"},
       14,
       "        MOVLW UNDEF"}}},
    {"a mistyped mnemonic points at itself",
     "        DEVICE P16C54\n        MOVLX   5\nHERE    MOVLX   5\n        END\n",
     {},
     {{"prog.asm", 2, "Syntax error", {}, 8, "        MOVLX   5"},
      {"prog.asm", 3, "Invalid Opcode, Directive, or Expression", {}, 8, "HERE    MOVLX   5"}}},
    {"an operand missing at the line's end points just past the line",
     "        DEVICE P16C54\n        MOVLW   3+\n        END\n",
     {},
     {{"prog.asm",
       2,
       "Operand required prior to <end of line> at column 18",
       {},
       18,
       "        MOVLW   3+"}}},
};

class DiagnosticOrigin : public ::testing::TestWithParam<TOriginCase> {};

// Assembles the case with its extra files in place and compares each diagnostic field by field,
// then its notes as one list.
TEST_P(DiagnosticOrigin, NamesTheCause) {
  const TOriginCase& c = GetParam();
  TRunOptions options;
  // Code 0 leaves the choice of the processor to the DEVICE line in the source.
  options.code = 0;
  for (const auto& [name, text] : c.files) options.extraFiles[name] = text;
  auto run = Assemble(c.source, options);
  const auto& got = run.host.diagnostics;
  // Has to be an ASSERT: the loop indexes c.expected by the position in got, and a surplus
  // diagnostic would read past its end.
  ASSERT_EQ(got.size(), c.expected.size()) << run.err;
  for (size_t i = 0; i < got.size(); ++i) {
    const TExpected& want = c.expected[i];
    SCOPED_TRACE(want.text);
    // The host gets a path inside a temporary directory, so only the end is compared. The slash
    // keeps a longer name with the same ending from matching.
    EXPECT_TRUE(got[i].file.ends_with("/" + want.file)) << got[i].file;
    EXPECT_EQ(got[i].line, want.line);
    EXPECT_EQ(got[i].text, want.text);
    EXPECT_EQ(got[i].column, want.column);
    EXPECT_EQ(got[i].sourceLine, want.sourceLine);
    std::vector<std::string> notes;
    for (const auto& note : got[i].notes) {
      // The notes carry paths as well; cutting them to the base name makes them comparable with
      // the fixed text of the cases.
      std::string file = note.file.substr(note.file.rfind('/') + 1);
      notes.push_back(file + ":" + std::to_string(note.line) + ": " + note.text);
    }
    EXPECT_EQ(notes, want.notes);
  }
}

// GoogleTest accepts only letters, digits and underscores in a test name, so everything else
// becomes an underscore. Two cases must still differ after that. The cast matters because isalnum
// is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, DiagnosticOrigin, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(DiagnosticOriginErrorFile, KeepsItsOwnFields) {
  // The error file names a pass-2 error by the listing's line number and a
  // macro's error by the line being read (the call), as it always has.
  TRunOptions options;
  options.code = 0;
  options.extraFiles["macros.inc"] = kBump;
  auto run = Assemble(
      "        DEVICE P16C54\n        INCLUDE \"macros.inc\"\n        NOP\n        TWICE\n"
      "        END\n",
      options);
  ASSERT_EQ(run.host.diagnostics.size(), 1u);
  EXPECT_EQ(run.host.diagnostics[0].line, 3);
  // The same error by its place in the listing: 2 lines of the main file, 8 of macros.inc, the NOP
  // as 11, TWICE as 12, then BUMP, INCF and GOTO as 13, 14 and 15.
  EXPECT_NE(run.err.find("/prog.asm) 15: ERROR, Pass 2: Expression Error - Bad Label/Symbol"),
            std::string::npos)
      << run.err;
}

TEST(DiagnosticOriginGpasmSyntax, APass2WarningShowsTheStatementAlone) {
  // The word that waited for pass 2 is shown by its statement, not by the
  // record pass 2 read it from.
  TRunOptions options;
  options.code = 0;
  // The syntax is a setting of the host, so the hook changes it there and not in the source text.
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  auto run =
      Assemble("\tlist p=16f84a\n\tmovlw later\n\tgoto 0\nlater equ 0x1ff\n\tend\n", options);
  ASSERT_EQ(run.host.diagnostics.size(), 1u) << run.err;
  const auto& d = run.host.diagnostics[0];
  EXPECT_EQ(d.line, 2);
  EXPECT_NE(d.text.find("does not fit 8 bits"), std::string::npos) << d.text;
  // The leading tab is gone, unlike in the pass 1 cases above, where the source line keeps its
  // indentation.
  EXPECT_EQ(d.sourceLine, "movlw later");
}

}  // namespace
