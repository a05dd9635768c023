// Messages of the gpasm syntax that gpasm has no counterpart of: what picmac
// refuses that gpasm takes (relocatable code, object-module debugging
// information, the PIC18's directives, ELIF), how a CBLOCK ends early, a
// directive that only a text macro brings, and the ends of expansions.
// Each row is a small program and the message it must draw, where.  And
// that a statement shows every message it draws, as gpasm does.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

struct TCase {
  const char* name;
  const char* source;  // after "\tlist p=16f84a\n", which is line 1
  int line;            // where the message stands; 0: anywhere
  const char* message;
  const char* absent = nullptr;  // a message that must not be drawn
};

const TCase kCases[] = {
    {"relocatable_code", "\tudata\n\tend\n", 2,
     "UDATA is relocatable code, which picmac does not assemble"},
    {"debugging_information", "\t.file \"x.c\"\n\tend\n", 2,
     ".file is debugging information of object modules"},
    {"pic18_directive", "\tdtm 1\n\tend\n", 2, "DTM is a directive of the PIC18 core"},
    {"elif", "\tif 1\n\telif 1\n\tendif\n\tend\n", 3, "ELIF is not supported"},
    // A directive with operands, or one gpasm always takes as such, ends an
    // open CBLOCK; its ENDC then is no second error.
    {"directive_ends_cblock", "\tcblock 0x20\n\ta, b\n\torg 0\n\tendc\n\tend\n", 4,
     "ENDC expected before org: the CBLOCK of line 2 is open", "ENDC without CBLOCK"},
    {"list_ends_cblock", "\tcblock 0x20\n\tlist\n\tendc\n\tend\n", 3, "ENDC expected before list",
     "ENDC without CBLOCK"},
    {"directive_word_is_a_cblock_name", "\tcblock 0x20\n\tpage\n\tendc\n\tmovlw page\n\tend\n", 0,
     nullptr, "ENDC"},
    {"endc_without_cblock", "\tendc\n\tend\n", 2, "ENDC without CBLOCK"},
    // The conditionals are read from the line's text: one a text macro
    // brings is no conditional.
    {"conditional_from_a_text_macro", "#define E endif\n\tif 1\n\tE\n\tendif\n\tend\n", 4,
     "Syntax error"},
    {"if_left_open_in_a_macro", "m\tmacro\n\tif 1\n\tendm\n\tm\n\tend\n", 0,
     "An IF of the macro is not closed in it"},
    {"if_left_open_in_a_while", "n\tset 0\n\twhile n < 1\nn\tset n + 1\n\tif 1\n\tendw\n\tend\n", 0,
     "An IF of the WHILE loop is not closed in it"},
    // gpasm drops such an IFDEF and then refuses its ENDIF; here the block
    // is kept and not assembled, as after an IF that cannot be read.
    {"ifdef_with_words_after_its_name", "\tifdef X Y\n\tnop\n\tendif\n\tend\n", 2, "Syntax error",
     "ENDIF"},
    // A false block's conditions are read too.
    {"skipped_if_that_does_not_parse", "\tif 0\n\tif 1 +\n\tendif\n\tendif\n\tend\n", 3,
     "Syntax error", "ENDIF"},
    {"skipped_ifdef_with_words_after_its_name", "\tif 0\n\tifndef X Y\n\tendif\n\tendif\n\tend\n",
     3, "Syntax error", "ENDIF"},
    {"ifdef_with_hash_v", "\tifdef X#v(1)\n\tendif\n\tend\n", 2, "Syntax error", "ENDIF"},
    // gpasm tells of the first overwrite of a run only.
    {"every_overwrite_is_told", "\tnop\n\torg 0\n\tnop\n\torg 0\n\tnop\n\tend\n", 6,
     "Overwriting the word at 0x0"},
    // As gpasm refuses them (it names the call's line or the body's).
    {"exitm_with_an_operand", "m\tmacro\n\texitm 1\n\tendm\n\tm\n\tend\n", 0,
     "Too many arguments: EXITM takes none"},
    {"local_of_a_number", "m\tmacro\n\tlocal 1\n\tendm\n\tm\n\tend\n", 0,
     "Illegal argument: LOCAL takes names"},
    // gpasm says so in words of its own, without a number, and takes 0.
    {"hash_v_of_a_name_without_a_value", "q#v(nowhere)\tnop\n\tgoto q0\n\tend\n", 2,
     "Symbol not assigned a value: \"nowhere\" (#v() takes 0)", "not defined"},
    {"macro_calls_itself", "m\tmacro\n\tm\n\tendm\n\tm\n\tend\n", 0,
     "Macros and WHILE loops nest too deep"},
    {"end_of_file_in_a_macro", "m\tmacro\n\tnop\n", 0,
     "End of file inside the macro \"m\" of line 2 (no ENDM)"},
    {"end_of_file_in_a_while", "\twhile 1\n\tnop\n", 0,
     "End of file inside the WHILE loop of line 2 (no ENDW)"},
    {"end_inside_a_macro", "m\tmacro\n\tend\n\tendm\n\tm\n", 0,
     "END inside a macro: ENDM expected first"},
};

class GpasmOwnMessages : public ::testing::TestWithParam<TCase> {};

TEST_P(GpasmOwnMessages, AreDrawnWhereExpected) {
  const TCase& c = GetParam();
  picmac_test::TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  const auto run = picmac_test::Assemble(std::string("\tlist p=16f84a\n") + c.source, options);
  bool found = c.message == nullptr;
  for (const asmlib::TDiagnostic& d : run.host.diagnostics) {
    if (c.message != nullptr && d.text.find(c.message) != std::string::npos &&
        (c.line == 0 || d.line == c.line))
      found = true;
    if (c.absent != nullptr) {
      EXPECT_EQ(d.text.find(c.absent), std::string::npos) << d.text;
    }
  }
  EXPECT_TRUE(found) << c.message << "\n" << run.err;
}

// picmac's own syntax keeps eight messages of a statement; this one keeps
// them all, the errors among them too.
TEST(GpasmMessages, EveryMessageOfAStatementIsShown) {
  picmac_test::TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
    host.Settings().SetMaxErrorsAllowed(100);
  };
  const auto run = picmac_test::Assemble(
      "\tlist p=16f84a\n"
      "\tdw 1/0, 1/0, 1/0, 1/0, 1/0, 1/0, 1/0, 1/0, 1/0, 1/0\n"
      "\tdw u1, u2, u3, u4, u5, u6, u7, u8, u9, u10\n"
      "\tend\n",
      options);
  std::vector<std::string> divisions, undefined;
  for (const asmlib::TDiagnostic& d : run.host.diagnostics) {
    ASSERT_EQ(d.severity, asmlib::TDiagSeverity::Error) << d.text;
    (d.line == 2 ? divisions : undefined).push_back(d.text);
  }
  EXPECT_EQ(divisions.size(), 10u) << run.err;
  ASSERT_EQ(undefined.size(), 10u) << run.err;
  EXPECT_NE(undefined[9].find("\"u10\""), std::string::npos) << undefined[9];
}

// Where gpasm 1.4 is plainly wrong the words are the sound ones (the
// user's page lists these forms).
TEST(GpasmMessages, PlainlyWrongFormsKeepTheSoundWords) {
  struct TWordCase {
    const char* source;  // after "\tlist p=16f877a\n"
    uint32_t address;
    uint16_t word;
  };
  const TWordCase cases[] = {
      // The label of a FILL of an instruction names its first word.
      {"\tnop\nlab\tfill (nop), 3\n\tgoto lab\n\tend\n", 4, 0x2801},
      // PAGESELW loads PCLATH with the high byte of the address.
      {"\tpageselw 0x800\n\tend\n", 0, 0x3008},
      {"\tpageselw 0x1234\n\tend\n", 0, 0x3012},
      // A negative value shifted out of 32 bits is 0.
      {"\tdw (-8 << 32) | 5\n\tend\n", 0, 0x0005},
      // A #define parameter that begins another's takes its own argument.
      {"#define K(ab, a) a*ab\n\tmovlw K(7, 8)\n\tend\n", 0, 0x3038},
  };
  for (const TWordCase& c : cases) {
    picmac_test::TRunOptions options;
    options.code = 0;
    options.setup = [](picmac_test::TRecordingHost& host) {
      host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
    };
    const auto run = picmac_test::Assemble(std::string("\tlist p=16f877a\n") + c.source, options);
    ASSERT_TRUE(run.objExists) << c.source << run.err;
    const std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(run.obj);
    const auto it = words.find(c.address);
    ASSERT_NE(it, words.end()) << c.source;
    EXPECT_EQ(it->second, c.word) << c.source;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GpasmOwnMessages, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
