// The object file writer: Intel HEX records, one per program word, the
// configuration record and the end record.
#include "output/object_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "output/output_file.h"
#include "symbols/parallax.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

class ObjectWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(file.CreateScratch(dir.File("object"), TOutputFile::TAccess::ReadWrite, nullptr));
    writer = std::make_unique<TMacObject>(unit.ctx, &file);
  }
  std::string Text() { return picmac_test::StreamText(file.Stream()); }
  std::vector<std::string> Records() {
    std::vector<std::string> lines;
    std::istringstream in(Text());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  unit::TUnitContext unit;
  picmac_test::TempDir dir;
  TOutputFile file;
  std::unique_ptr<TMacObject> writer;
};

// The first record reads as 02 data bytes, address 0000, type 00, then the word 0C05 with its low
// byte first. The bytes add up to 02 + 05 + 0C = 13 hex, and the checksum ED brings the sum to 100
// hex.
TEST_F(ObjectWriter, ThreeWordsFromAddressZero) {
  writer->WriteData(0x0C05);
  writer->WriteData(0x0002);
  writer->WriteData(0x0A00);
  // The context has no configuration here, so this call must add nothing between the data and the
  // end record.
  writer->WriteParallax();
  writer->Terminate();
  EXPECT_EQ(Text(),
            ":02000000050CED\n"
            ":020002000200FA\n"
            ":02000400000AF0\n"
            ":00000001FF\n");
  // Three words were written, so the counter is 3, although the last record's byte address is 4.
  EXPECT_EQ(writer->Org(), 3);
}

// Word address 0A becomes byte address 14 hex. The bytes 02, 14, EC and 01 sum to 103 hex, so the
// checksum is FD.
TEST_F(ObjectWriter, WordAtAnAddress) {
  writer->SetOrg(0x0A);
  writer->WriteData(0x01EC);
  EXPECT_EQ(Text(), ":02001400EC01FD\n");
  EXPECT_EQ(writer->Org(), 0x0B);
}

TEST_F(ObjectWriter, OrgMovesTheNextRecord) {
  writer->SetOrg(100);
  writer->WriteData(0);
  writer->SetOrg(0);
  writer->WriteData(0);
  // Words go out as they come: an address written twice is in the file twice.
  writer->SetOrg(100);
  writer->WriteData(1);
  auto records = Records();
  ASSERT_EQ(records.size(), 3u);
  // Nine characters cover the colon, count, address and type. Word address 100 is byte address
  // 200, which is C8 hex.
  EXPECT_EQ(records[0].substr(0, 9), ":0200C800");
  EXPECT_EQ(records[1].substr(0, 9), ":02000000");
  EXPECT_EQ(records[2].substr(0, 9), ":0200C800");
}

TEST_F(ObjectWriter, ConfigurationRecord) {
  unit.ctx.mParallax = std::make_unique<TParallax>(P16C57);
  for (const char* option : {"XT_OSC", "WDT_ON", "PROTECT_ON"})
    ASSERT_EQ(unit.ctx.mParallax->SetOption(option), PASSED);
  writer->WriteData(0x0123);
  writer->WriteParallax();
  writer->Terminate();
  auto records = Records();
  ASSERT_EQ(records.size(), 3u);
  // Six data bytes at byte address 1FFA: 0000, FFFF, then processor type 03 and fuse byte 0D,
  // which is XT 1 + watchdog 4 + protection 8. Read low byte first, the last pair becomes the word
  // 0D03 checked below.
  EXPECT_EQ(records[1], ":061FFA000000FFFF030DD3");
  EXPECT_EQ(records[2], ":00000001FF");
  // The configuration fills the three words below 0x1000.
  auto words = picmac_test::ObjectWords(Text());
  EXPECT_EQ(words[0xFFD], 0x0000);
  EXPECT_EQ(words[0xFFE], 0xFFFF);
  EXPECT_EQ(words[0xFFF], 0x0D03);
  // The data counter is not moved by it.
  EXPECT_EQ(writer->Org(), 1);
}

TEST_F(ObjectWriter, NoConfigurationWithoutParallax) {
  writer->WriteParallax();
  EXPECT_EQ(Text(), "");
}

// The sum of all bytes of a record, its checksum included, is 0 modulo 256.
unsigned RecordSum(const std::string& record) {
  unsigned sum = 0;
  // Starts after the colon and takes two hex digits at a time. The test i + 1 < size also keeps an
  // empty record from being read.
  for (size_t i = 1; i + 1 < record.size(); i += 2)
    sum += std::stoul(record.substr(i, 2), nullptr, 16);
  return sum & 0xFF;
}

TEST_F(ObjectWriter, EveryRecordSumsToZero) {
  // The largest address, 7FFF, doubles to FFFE and still fits the four-digit address field of a
  // record.
  const std::pair<uint16_t, uint16_t> words[] = {
      {0, 0},           {1, 0xFFFF}, {0x7F, 0x80},     {0x1FF, 0x0FFF},
      {0x7FFF, 0xABCD}, {0x1234, 1}, {0x0800, 0x3FFF},
  };
  for (const auto& [org, data] : words) {
    writer->SetOrg(org);
    writer->WriteData(data);
  }
  unit.ctx.mParallax = std::make_unique<TParallax>(P17C42);
  unit.ctx.mParallax->SetOption("RC_OSC");
  writer->WriteParallax();
  writer->Terminate();
  auto records = Records();
  // One record for each word, plus the configuration and the end record: addresses up to 7FFF need
  // no further records.
  ASSERT_EQ(records.size(), std::size(words) + 2);
  for (const std::string& record : records) {
    ASSERT_EQ(record[0], ':');
    EXPECT_EQ(RecordSum(record), 0u) << record;
  }
  auto decoded = picmac_test::ObjectWords(Text());
  for (const auto& [org, data] : words) EXPECT_EQ(decoded[org], data) << org;
}

// Word address 8000 is byte address 10000 hex, one digit too long for a record's address field.
// The words go up, back down and up again, so an upper address part that was not reset would put
// the word for 0010, or the configuration, in the wrong place.
TEST_F(ObjectWriter, WordAddressBeyond32767IsStillPlacedCorrectly) {
  writer->SetOrg(0x8000);
  writer->WriteData(0x0001);
  writer->SetOrg(0x0010);
  writer->WriteData(0x0002);
  writer->SetOrg(0x9000);
  writer->WriteData(0x0003);
  unit.ctx.mParallax = std::make_unique<TParallax>(P16C54);
  writer->WriteParallax();
  writer->Terminate();
  for (const std::string& record : Records()) EXPECT_EQ(RecordSum(record), 0u) << record;
  auto decoded = picmac_test::ObjectWords(Text());
  // Three data words and the three words of the configuration record; a different count means that
  // some landed on each other or elsewhere.
  EXPECT_EQ(decoded.size(), 6u);
  EXPECT_EQ(decoded[0x8000], 1);
  EXPECT_EQ(decoded[0x0010], 2);
  EXPECT_EQ(decoded[0x9000], 3);
  // The configuration record stays at its fixed place below 0x1000.
  EXPECT_EQ(decoded[0xFFE], 0xFFFF);
  EXPECT_EQ(Records().back(), ":00000001FF");
}

// The gpasm syntax's writer gathers the words and writes them at the end by
// address, in records of eight consecutive words: whatever runs they came in
// (an odd and an even number of runs), the later of two words at one
// address stands.
TEST_F(ObjectWriter, GatheredWordsGoOutByAddressTheLaterOfTwoStanding) {
  struct TCase {
    const char* name;
    std::vector<std::pair<uint32_t, uint16_t>> writes;  // address, word
  };
  const std::vector<TCase> cases = {
      {"one run", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
      {"two runs", {{3, 4}, {4, 5}, {0, 1}, {1, 2}, {2, 3}}},
      {"three runs", {{4, 5}, {2, 3}, {3, 9}, {0, 1}, {1, 2}, {3, 4}}},
      {"four runs", {{4, 5}, {3, 9}, {2, 3}, {3, 8}, {0, 1}, {1, 2}, {3, 4}}},
      {"every word a run", {{4, 5}, {3, 4}, {2, 3}, {1, 2}, {0, 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    unit::TUnitContext context;
    context.ctx.mOptions->SetSourceSyntax(TSourceSyntax::Gpasm);
    picmac_test::TempDir outDir;
    TOutputFile out;
    ASSERT_TRUE(out.CreateScratch(outDir.File("object"), TOutputFile::TAccess::ReadWrite, nullptr));
    {
      TMacObject packed(context.ctx, &out);
      for (const auto& [address, word] : c.writes) {
        packed.SetOrg(address);
        packed.WriteData(word);
      }
      packed.Terminate();
    }
    EXPECT_EQ(picmac_test::StreamText(out.Stream()),
              ":0A00000001000200030004000500E7\n:00000001FF\n");
  }
}

}  // namespace
