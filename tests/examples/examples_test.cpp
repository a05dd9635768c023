// The example programs assemble cleanly to the words worked out by hand from
// the instruction set.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "run_fixture.h"

namespace {

struct ExampleCase {
  const char* file;
  // Object words by word address. The whole map is compared, so a word at an address not listed
  // fails the test just as a missing or different one does; the gap from 0x00 to 0x04 in adc71.asm
  // must stay a gap.
  std::map<uint32_t, uint16_t> words;
};

const ExampleCase kExamples[] = {
    {"blink54.asm",
     {{0x000, 0x0CFE}, {0x001, 0x0006}, {0x002, 0x0066}, {0x003, 0x0506}, {0x004, 0x0908},
      {0x005, 0x0406}, {0x006, 0x0908}, {0x007, 0x0A03}, {0x008, 0x0068}, {0x009, 0x0069},
      {0x00A, 0x02E8}, {0x00B, 0x0A0A}, {0x00C, 0x02E9}, {0x00D, 0x0A0A}, {0x00E, 0x0800},
      {0x1FF, 0x0A00},
      // PARALLAX XT_OSC for processor kind 0: 0000, FFFF, then fuses × 256 + kind.
      {0xFFD, 0x0000}, {0xFFE, 0xFFFF}, {0xFFF, 0x0100}}},
    {"adc71.asm",
     {{0x00, 0x2805}, {0x04, 0x0009}, {0x05, 0x1683}, {0x06, 0x3000}, {0x07, 0x0086},
      {0x08, 0x3002}, {0x09, 0x0088}, {0x0A, 0x1283}, {0x0B, 0x3081}, {0x0C, 0x0088},
      {0x0D, 0x018D}, {0x0E, 0x2017}, {0x0F, 0x008C}, {0x10, 0x078D}, {0x11, 0x0E0C},
      {0x12, 0x390F}, {0x13, 0x1803}, {0x14, 0x3880}, {0x15, 0x0086}, {0x16, 0x280E},
      {0x17, 0x1508}, {0x18, 0x1908}, {0x19, 0x2818}, {0x1A, 0x0809}, {0x1B, 0x0008}}},
};

class Example : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(Example, AssemblesToItsWords) {
  picmac_test::TempDir dir;
  std::string copy = dir.File(GetParam().file);
  // Works on a copy, so that files written beside the source stay out of the examples directory. A
  // missing example makes copy_file throw, which fails the test.
  std::filesystem::copy_file(std::string(EXAMPLES_DIR) + "/" + GetParam().file, copy);
  auto run = picmac_test::AssemblePath(copy, 0);
  ASSERT_EQ(run.rc, 0) << run.err;
  // A run can return 0 and still report something, so the error text is checked separately.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(picmac_test::ObjectWords(run.obj), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Programs, Example, ::testing::ValuesIn(kExamples),
                         [](const auto& info) {
                           // GoogleTest allows no dot in a test name, so blink54.asm becomes
                           // blink54.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
