// The processor headers the build writes beside the definition files, one
// per row of the table: every name of gputils' header of the same processor
// is there with the same value, their RAM layout is gputils', and gpasm
// reads them without a word of complaint.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asmlib/processors.h"
#include "header_reader.h"
#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using asmlib::Processors;
using asmlib::TProcessorInfo;

constexpr const char* kGputilsHeaders = "/usr/share/gputils/header/";

// gpasm knows the 16C58 by its later revisions only.
std::string OracleName(const TProcessorInfo& p) {
  const std::string name = p.gpasm;
  return name == "p16c58" ? "p16c58a" : name;
}

// The file name of gputils' header of the part.
std::string TheirHeader(const TProcessorInfo& p) {
  return OracleName(p) == p.gpasm ? asmlib::HeaderFileOf(p) : OracleName(p) + ".inc";
}

using picmac_headers::ParseHeader;
using picmac_headers::THeader;

std::string Hex(long value) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << value;
  return out.str();
}

// Parameterised by the processor's name, which names the test too.
class ProcessorHeader : public testing::TestWithParam<std::string> {
 protected:
  const TProcessorInfo& Row() const { return *asmlib::FindProcessorByName(GetParam()); }
  std::string OursPath() const { return asmlib::HeaderDirectory() + asmlib::HeaderFileOf(Row()); }
};

TEST_P(ProcessorHeader, NamesAndRamLayoutAreGputils) {
  const TProcessorInfo& p = Row();
  const std::string theirsPath = kGputilsHeaders + TheirHeader(p);
  if (picmac_test::RequireTool("gpasm").empty()) return;
  if (!picmac_test::FileExists(theirsPath)) {
    // gputils is installed: without its headers it is not the one meant;
    // with them, it ships none for a few parts (the 16C52 and the HCS
    // parts), whose names come from our table alone.
    const bool headersThere = picmac_test::FileExists(kGputilsHeaders + std::string("p16f84a.inc"));
    if (!headersThere && picmac_test::RunningUnderCi())
      FAIL() << "no gputils headers in " << kGputilsHeaders;
    // A part whose gpasm name has no "p" before it may still have a header
    // that has (pmcv08a.inc): a program includes it by that name.
    const std::string prefixed = kGputilsHeaders + std::string("p") + p.gpasm + ".inc";
    if (headersThere && picmac_test::FileExists(prefixed))
      FAIL() << "gputils' header is " << prefixed << ", ours " << asmlib::HeaderFileOf(p);
    GTEST_SKIP() << "no gputils header " << theirsPath;
  }
  ASSERT_TRUE(picmac_test::FileExists(OursPath())) << OursPath();
  const THeader ours = ParseHeader(picmac_test::ReadFile(OursPath()));
  const THeader theirs = ParseHeader(picmac_test::ReadFile(theirsPath));
  for (const std::string& line : ours.problems) ADD_FAILURE() << "cannot read: " << line;

  int shared = 0;
  for (const auto& [name, value] : ours.names) {
    auto it = theirs.names.find(name);
    if (it == theirs.names.end()) continue;
    ++shared;
    EXPECT_EQ(Hex(value), Hex(it->second)) << name;
  }
  // Far fewer would mean that one of the two files was not read.
  EXPECT_GE(shared, 30);
  // A program written for gpasm may name any of gputils' names.
  std::string missing;
  for (const auto& [name, value] : theirs.names)
    if (!ours.names.count(name)) missing += " " + name;
  EXPECT_EQ(missing, "") << "names of gputils' header that ours lacks";

  EXPECT_EQ(ours.maxram.has_value(), theirs.maxram.has_value());
  if (ours.maxram && theirs.maxram) {
    EXPECT_EQ(Hex(*ours.maxram), Hex(*theirs.maxram));
  }
  std::string onlyOurs, onlyTheirs;
  for (long a : ours.badram)
    if (!theirs.badram.count(a)) onlyOurs += " " + Hex(a);
  for (long a : theirs.badram)
    if (!ours.badram.count(a)) onlyTheirs += " " + Hex(a);
  EXPECT_EQ(onlyOurs, "") << "bad RAM in our header only";
  EXPECT_EQ(onlyTheirs, "") << "bad RAM in gputils' header only";
}

TEST_P(ProcessorHeader, GpasmReadsItSilently) {
  const TProcessorInfo& p = Row();
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File("t.asm"), "\t#include \"" + OursPath() + "\"\n\tnop\n\tend\n");
  std::vector<std::string> command{gpasm, "-p", OracleName(p), "t.asm"};
  // For a processor gpasm knows by another name, the header's check of the
  // processor is satisfied by hand.
  if (OracleName(p) != p.gpasm) command.push_back("-D__" + std::string(p.name));
  picmac_oracle::TToolResult run = picmac_oracle::RunTool(command, dir.Path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
}

std::vector<std::string> ProcessorNames() {
  std::vector<std::string> names;
  for (const TProcessorInfo& p : Processors()) names.push_back(p.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Processors, ProcessorHeader, testing::ValuesIn(ProcessorNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return "PIC" + info.param;
                         });

}  // namespace
