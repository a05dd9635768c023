/*
 * Runs one source through gpasm, as a file in a temporary directory, and through picmac, handed
 * over as text, then compares the resulting words address by address. Both results travel in one
 * structure, which the comparison only reads.
 */
#include "both.h"

#include <gtest/gtest.h>

namespace gpasm_oracle {

TBothRuns AssembleWithBoth(const std::string& gpasm, const std::string& name,
                           const std::string& text, bool extended) {
  TBothRuns runs;
  picmac_test::TempDir dir;
  picmac_test::WriteFile(dir.File(name), text);
  runs.gpasm = RunGpasm(gpasm, dir.Path(), dir.File(name),
                        extended ? std::vector<std::string>{"-y"} : std::vector<std::string>{});
  picmac_test::TRunOptions options;
  options.code = 0;
  options.name = name;
  options.setup = [extended](picmac_test::TRecordingHost& host) {
    host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
    host.GpasmCommandLine().extended = extended;
  };
  runs.picmac = picmac_test::Assemble(text, options);
  return runs;
}

void ExpectSameWords(const TBothRuns& runs, const std::string& what) {
  // A failed assertion leaves this function at once, so the loops below can dereference the
  // optional words; the caller carries on after it.
  ASSERT_TRUE(runs.gpasm.words.has_value()) << what << ": gpasm wrote no hex file\n"
                                            << runs.gpasm.output;
  ASSERT_TRUE(runs.picmac.objExists) << what << ": picmac wrote no object file\n"
                                     << runs.picmac.err;
  const std::map<uint32_t, uint16_t> words = picmac_test::ObjectWords(runs.picmac.obj);
  int reported = 0;
  auto report = [&](const std::string& message) {
    // Differences past the twentieth are still counted but add no failure, which keeps a badly
    // shifted program from flooding the log.
    if (++reported <= 20) ADD_FAILURE() << what << ": " << message;
  };
  char buffer[96];
  for (const auto& [address, word] : *runs.gpasm.words) {
    auto it = words.find(address);
    if (it == words.end()) {
      std::snprintf(buffer, sizeof buffer, "no word at 0x%X, gpasm has 0x%04X", address, word);
      report(buffer);
    } else if (it->second != word) {
      std::snprintf(buffer, sizeof buffer, "0x%04X at 0x%X, gpasm has 0x%04X", it->second, address,
                    word);
      report(buffer);
    }
  }
  // The loop above finds missing and unequal words; this one looks only for addresses gpasm lacks,
  // so an unequal word is not reported twice.
  for (const auto& [address, word] : words)
    if (!runs.gpasm.words->count(address)) {
      std::snprintf(buffer, sizeof buffer, "0x%04X at 0x%X, where gpasm has nothing", word,
                    address);
      report(buffer);
    }
}

}  // namespace gpasm_oracle
