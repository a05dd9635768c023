// BANKSEL on the two 12-bit parts of eight banks, the PIC12F520 and the
// PIC16F59, where gpasm 1.4 fails an assertion and cannot be the oracle:
// as their data sheets have it, FSR bits 5, 6 and 7 select the bank, so a
// BANKSEL writes one BSF or BCF of FSR (register 4) for each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

struct TBankCase {
  const char* processor;
  const char* address;
  std::vector<uint16_t> words;
};

// BSF 4,b is 0x504 | b << 5, BCF 4,b is 0x404 | b << 5.
constexpr uint16_t kSet5 = 0x5A4, kSet6 = 0x5C4, kSet7 = 0x5E4;
constexpr uint16_t kClear5 = 0x4A4, kClear6 = 0x4C4, kClear7 = 0x4E4;

const TBankCase kCases[] = {
    {"12f520", "0x10", {kClear5, kClear6, kClear7}}, {"12f520", "0x30", {kSet5, kClear6, kClear7}},
    {"12f520", "0x70", {kSet5, kSet6, kClear7}},     {"12f520", "0x90", {kClear5, kClear6, kSet7}},
    {"12f520", "0xF0", {kSet5, kSet6, kSet7}},       {"16f59", "0x50", {kClear5, kSet6, kClear7}},
    {"16f59", "0xD0", {kClear5, kSet6, kSet7}},      {"16f59", "0xFF", {kSet5, kSet6, kSet7}},
};

class EightBanks : public testing::TestWithParam<TBankCase> {};

TEST_P(EightBanks, BankselSetsTheThreeFsrBits) {
  const TBankCase& c = GetParam();
  picmac_test::TRunOptions options;
  options.code = 0;
  options.setup = [](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
  };
  const picmac_test::TRunResult run = picmac_test::Assemble(
      "\tlist p=" + std::string(c.processor) + "\n\tbanksel " + c.address + "\n\tend\n", options);
  ASSERT_EQ(run.rc, 0) << run.err;
  std::map<uint32_t, uint16_t> expected;
  for (size_t i = 0; i < c.words.size(); ++i) expected[static_cast<uint32_t>(i)] = c.words[i];
  EXPECT_EQ(picmac_test::ObjectWords(run.obj), expected);
}

INSTANTIATE_TEST_SUITE_P(Parts, EightBanks, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TBankCase>& info) {
                           return std::string(info.param.processor) + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
