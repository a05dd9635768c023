// Running gpasm, the oracle of the gpasm syntax, and reading what it says:
// the words of its hex file, and per line of the main source the words its
// listing shows and the message numbers it reports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ihex.h"

namespace gpasm_oracle {

namespace fs = std::filesystem;

// A message: 'E', 'W' or 'M' and its number, e.g. "M302".
using TMessage = std::string;

struct TLineReport {
  std::vector<uint16_t> words;     // in address order, as listed
  std::vector<TMessage> messages;  // in the order reported
};

struct TGpasmRun {
  int status = -1;
  std::string output;
  std::optional<ihex::WordImage> words;  // when the hex file was written
  std::map<int, TLineReport> byLine;     // 1-based lines of the main source
};

// Assembles `source` (already in `dir`) with the gpasm at `gpasm` and
// `options` (its hex format is INHX32 unless they or the source say
// otherwise).
TGpasmRun RunGpasm(const std::string& gpasm, const fs::path& dir, const fs::path& source,
                   const std::vector<std::string>& options = {});

// The listing rows of gpasm's listing `lst` that belong to the main source
// `lines`: a row's line number and text name its line; macro expansion rows
// and continuation rows belong to the line before them.
std::map<int, std::vector<uint16_t>> ListedWords(const std::string& lst,
                                                 const std::vector<std::string>& lines);

// The "FILE:LINE:Kind[NNN]" lines of gpasm's output for `file` (its name).
std::map<int, std::vector<TMessage>> ReportedMessages(const std::string& output,
                                                      const std::string& file);

// Tabs expanded to columns of 8 and trailing blanks removed, as gpasm's
// listing shows a source line.
std::string AsListed(const std::string& line);

}  // namespace gpasm_oracle
