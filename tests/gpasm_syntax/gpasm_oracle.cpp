/*
 * Runs gpasm on a source file and gathers what it leaves behind into one TGpasmRun. The hex file
 * gives the words by address, the listing gives the words of each source line, and the console
 * output gives the messages of each line. The last two are merged under the line number, so a line
 * may have either or both.
 */
#include "gpasm_oracle.h"

#include <regex>
#include <sstream>

#include "annotations.h"
#include "oracle.h"  // tests/sim: RunTool
#include "run_fixture.h"

namespace gpasm_oracle {

// Brings a source line and its copy in the listing to the same form: tabs become blanks up to the
// next multiple of 8, line ends and trailing blanks go. A tab after "a" adds seven blanks; one
// already at a multiple of 8 adds eight.
std::string AsListed(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      do out.push_back(' ');
      while (out.size() % 8 != 0);
    } else if (c != '\r' && c != '\n') {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

namespace {

bool IsHexText(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The words of a listing row's code columns: 4-digit words, or 2-digit
// bytes (data EEPROM rows), low byte first, whose pairs may run on into
// the next row: `pending` holds a low byte still without its high byte.
std::vector<uint16_t> CodeWords(const std::string& columns, int& pending) {
  std::istringstream code(columns);
  std::vector<uint16_t> words;
  for (std::string part; code >> part;) {
    if (!IsHexText(part)) break;
    const int value = static_cast<int>(std::stoul(part, nullptr, 16));
    if (part.size() == 4) {
      words.push_back(static_cast<uint16_t>(value));
    } else if (part.size() == 2 && pending < 0) {
      pending = value;
    } else if (part.size() == 2) {
      // The earlier byte is the low half: "34 12" gives 0x1234.
      words.push_back(static_cast<uint16_t>(value << 8 | pending));
      pending = -1;
    }
  }
  return words;
}

bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::map<int, std::vector<uint16_t>> ListedWords(const std::string& lst,
                                                 const std::vector<std::string>& lines) {
  // Rows: "LLLL   WWWW WWWW WWWW NNNNN TEXT" (the line number in columns
  // 22..26, "    M" in a macro expansion), and continuation rows of words
  // only, "       WWWW WWWW WWWW".
  std::map<int, std::vector<uint16_t>> words;
  std::istringstream in(lst);
  int current = -1;
  int pending = -1;  // a data byte of the current line awaiting its pair
  for (std::string row; std::getline(in, row);) {
    // Nothing after this heading is code, so reading stops.
    if (row.rfind("SYMBOL TABLE", 0) == 0) break;
    if (row.size() <= 27) {
      // A row too short to have source text can only continue the words of the current line.
      if (current > 0 && row.rfind("       ", 0) == 0) {
        std::vector<uint16_t> more = CodeWords(row.substr(7), pending);
        words[current].insert(words[current].end(), more.begin(), more.end());
      }
      continue;
    }
    const std::string number = row.substr(22, 5);
    if (AllDigits(number)) {
      const int n = std::stoi(number);
      // Included files have line numbers of their own, so the number alone is not enough: the text
      // must also match that line of the main source. Otherwise `current` becomes -1 and the words
      // that follow are dropped.
      const bool main = n >= 1 && n <= static_cast<int>(lines.size()) &&
                        AsListed(lines[static_cast<size_t>(n) - 1]) == AsListed(row.substr(28));
      current = main ? n : -1;
      // A lone low byte must not pair with a byte of the next line.
      pending = -1;
    } else if (number != "    M") {
      continue;  // a message, a page header
    }
    if (current > 0 && IsHexText(row.substr(0, 4))) {
      std::vector<uint16_t> more = CodeWords(row.substr(7, 15), pending);
      words[current].insert(words[current].end(), more.begin(), more.end());
    }
  }
  return words;
}

std::map<int, std::vector<TMessage>> ReportedMessages(const std::string& output,
                                                      const std::string& file) {
  std::map<int, std::vector<TMessage>> messages;
  static const std::regex kLine(R"(^(.*):(\d+):(Error|Warning|Message)\[(\d+)\])");
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, kLine)) continue;
    // Messages about included files are left out, as their line numbers would clash with the main
    // source's.
    if (fs::path(m[1].str()).filename() != file) continue;
    // "x.asm:12:Warning[202]" is stored under 12 as "W202".
    messages[std::stoi(m[2])].push_back(std::string(1, m[3].str()[0]) + m[4].str());
  }
  return messages;
}

TGpasmRun RunGpasm(const std::string& gpasm, const fs::path& dir, const fs::path& source,
                   const std::vector<std::string>& options) {
  TGpasmRun run;
  std::vector<std::string> argv = {gpasm};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(source.string());
  const picmac_oracle::TToolResult r = picmac_oracle::RunTool(argv, dir.string());
  run.status = r.exitCode;
  run.output = r.output;
  // The outputs are looked for in `dir` under the source's stem, so `options` must not move or
  // rename them.
  const fs::path base = dir / source.stem();
  const fs::path hex = fs::path(base.string() + ".hex");
  // Without a hex file `words` stays unset, which callers can tell from a file with no words.
  if (fs::exists(hex)) run.words = ihex::ToWords(ihex::ParseFile(hex));
  std::vector<std::string> lines = SplitLines(picmac_test::ReadFile(source.string()));
  for (auto& [line, words] : ListedWords(picmac_test::ReadFile(base.string() + ".lst"), lines))
    run.byLine[line].words = words;
  for (auto& [line, messages] : ReportedMessages(r.output, source.filename().string()))
    run.byLine[line].messages = messages;
  return run;
}

}  // namespace gpasm_oracle
