// The device configuration word: option words and the fuse byte.
#include "symbols/parallax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using namespace asmlib;

// Applies option words to a TParallax and checks the fuse byte, the processor type and the
// address, then assembles whole sources to see the same values in the listing and the object file.
// The fuse byte has three fields: bits 0 and 1 for the oscillator, bit 2 for the watchdog and bit
// 3 for protection. Options apply in order, each to its own field.
struct TFuseRow {
  std::vector<std::string> options;
  uint8_t fuses;
};

// The oscillator values are LP 0, XT 1, HS 2 and RC 3. RC with watchdog and protection gives 3 + 4
// + 8 = 0F; a later HS_OSC replaces only the low two bits, giving 0E, while WDT_OFF takes away the
// 4, giving 0B.
const TFuseRow kFuseRows[] = {
    {{}, 0x00},
    {{"XT_OSC", "WDT_ON", "PROTECT_ON"}, 0x0D},
    {{"rc_osc", "RC_OSC", "xt_osc"}, 0x01},
    {{"PROTECT_ON", "PROTECT_OFF"}, 0x00},
    {{"WDT_ON", "WDT_OFF"}, 0x00},
    {{"RC_OSC"}, 0x03},
    {{"HS_OSC"}, 0x02},
    {{"RC_OSC", "LP_OSC"}, 0x00},
    {{"Protect_On"}, 0x08},
    {{"wdt_on"}, 0x04},
    // A later option changes its own field only.
    {{"RC_OSC", "WDT_ON", "PROTECT_ON", "HS_OSC"}, 0x0E},
    {{"RC_OSC", "WDT_ON", "PROTECT_ON", "WDT_OFF"}, 0x0B},
    {{"RC_OSC", "WDT_ON", "PROTECT_ON", "PROTECT_OFF", "LP_OSC"}, 0x04},
};

TEST(Parallax, OptionsSetTheFuseByte) {
  for (const TFuseRow& row : kFuseRows) {
    TParallax config(P16C57);
    for (const std::string& option : row.options)
      EXPECT_EQ(config.SetOption(option), PASSED) << option;
    EXPECT_EQ(config.Fuses(), row.fuses) << ::testing::PrintToString(row.options);
  }
}

// The byte starts at 05, not 0, so a refused word that cleared a field would show as well as one
// that set it. Shortened words, longer words and a trailing blank are all refused.
TEST(Parallax, UnknownOptionIsRefusedAndChangesNothing) {
  TParallax config(P16C54);
  ASSERT_EQ(config.SetOption("XT_OSC"), PASSED);
  ASSERT_EQ(config.SetOption("WDT_ON"), PASSED);
  for (const char* word : {"WDT", "XT", "", "XT_OSC ", "PROTECT", "WDT_ONX", "OSC"})
    EXPECT_EQ(config.SetOption(word), FAILED) << '"' << word << '"';
  EXPECT_EQ(config.Fuses(), 0x05);
}

TEST(Parallax, ProcessorTypeAndAddress) {
  const std::pair<TProcKind, uint8_t> rows[] = {
      {P16C54, 0}, {P16C55, 1}, {P16C56, 2}, {P16C57, 3}, {P16C58, 4}, {P16C71, 5}, {P17C42, 6},
  };
  for (const auto& [kind, type] : rows) {
    TParallax config(kind);
    EXPECT_EQ(config.ProcType(), type);
    EXPECT_EQ(config.Fuses(), 0);
    // A byte address, the same for each processor in the table; as a word address it is 0FFD.
    EXPECT_EQ(config.Address(), 0x1FFA);
  }
}

// ---- through whole runs ----

TEST(ParallaxOfARun, ListingValueAndConfigurationRecord) {
  picmac_test::TRunOptions options;
  options.code = 18;  // PIC16C57
  auto run = picmac_test::Assemble("\tNOP\n\tPARALLAX\tXT_OSC,WDT_ON,PROTECT_ON\n\tEND\n", options);
  ASSERT_EQ(run.rc, 0) << run.err;
  // The listing shows the type in the high byte, 030D, whereas the object record holds 03 and 0D
  // in byte order.
  EXPECT_NE(run.lst.find("  = 030D     0002.      \tPARALLAX"), std::string::npos) << run.lst;
  EXPECT_EQ(run.obj, ":020000000000FE\n:061FFA000000FFFF030DD3\n:00000001FF\n");
}

// The first statement alone would give 07. If its options carried over, the HS statement would
// give 06 instead of 02. Only one configuration record is written for the two statements.
TEST(ParallaxOfARun, EachStatementStartsAfresh) {
  auto run = picmac_test::Assemble("\tPARALLAX\tRC_OSC,WDT_ON\n\tPARALLAX\tHS_OSC\n\tEND\n");
  ASSERT_EQ(run.rc, 0) << run.err;
  // The second statement replaces the first: HS oscillator, watchdog off.
  EXPECT_EQ(run.obj, ":061FFA000000FFFF0002E1\n:00000001FF\n");
}

}  // namespace
