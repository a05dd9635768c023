/*
 * Runs gpasm through the shell and turns its hex file, listing and console output into data that
 * tests can compare. RunGpasm drives the rest: it finds the program on PATH, runs it in the given
 * directory, then reads the files it left there. Listing rows and messages are parsed separately
 * and joined by the line number of the main source. File and shell helpers and a temporary
 * directory that outlives a failed test support this.
 */
#include "oracle.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

namespace gpasm_oracle {

// Empty PATH entries are skipped. The error_code overload keeps an unreadable directory from
// throwing, so the search goes on with the next one.
std::optional<fs::path> FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::stringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    fs::path candidate = fs::path(dir) / name;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

// Single quotes stop the shell from interpreting anything inside. A quote in the text closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A file that cannot be opened reads as an empty string, so callers that must tell the two apart
// check for existence first.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// `command` goes to the shell as it is, so callers quote its parts. `dir` should be absolute,
// because the log path is used both by the shell after its cd and by this process. Status is -1
// when the shell could not be started or did not exit normally.
TCommandResult RunIn(const fs::path& dir, const std::string& command) {
  const fs::path log = dir / ".command.log";
  const std::string line = "cd " + Quote(dir.string()) + " && " + command + " >" +
                           Quote(log.string()) + " 2>&1 </dev/null";
  const int raw = std::system(line.c_str());
  TCommandResult r;
  r.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.output = ReadFile(log);
  std::error_code ec;
  fs::remove(log, ec);
  return r;
}

// The process id keeps parallel test processes apart. Leftovers under the same name are removed
// first, since a failed run keeps its files and ids get reused. Two live objects in one process
// need different tags.
TScratchDir::TScratchDir(const std::string& tag) {
  path = fs::temp_directory_path() / ("picmac-gpsyntax-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(path);
  fs::create_directories(path);
}

TScratchDir::~TScratchDir() {
  if (::testing::Test::HasFailure()) {
    std::fprintf(stderr, "files kept in %s\n", path.c_str());
  } else {
    // The error_code overload is used because a destructor must not throw.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
}

std::string AsListed(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      // At least one blank is added even at a multiple of 8: "ab\tc" gets six blanks and puts c in
      // column 8, while a tab in column 8 adds eight.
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

// The words of a listing row's code columns: 4-digit words, or pairs of
// 2-digit bytes (data EEPROM rows), low byte first.
std::vector<uint16_t> CodeWords(const std::string& columns) {
  // Reading stops at the first part that is not hex. The pair "34 12" gives 0x1234, as the second
  // byte is placed in front.
  std::istringstream code(columns);
  std::vector<std::string> parts;
  for (std::string part; code >> part;) parts.push_back(part);
  std::vector<uint16_t> words;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!IsHexText(parts[i])) break;
    if (parts[i].size() == 4) {
      words.push_back(static_cast<uint16_t>(std::stoul(parts[i], nullptr, 16)));
    } else if (parts[i].size() == 2 && i + 1 < parts.size() && parts[i + 1].size() == 2) {
      words.push_back(static_cast<uint16_t>(std::stoul(parts[i + 1] + parts[i], nullptr, 16)));
      ++i;
    }
  }
  return words;
}

bool AllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// `current` is the main source line that owns the rows being read, or -1 when they belong to none.
// It persists between rows, so macro and continuation rows add their words to the right line.
std::map<int, std::vector<uint16_t>> ListedWords(const std::string& lst,
                                                 const std::vector<std::string>& lines) {
  // Rows: "LLLL   WWWW WWWW WWWW NNNNN TEXT" (the line number in columns
  // 22..26, "    M" in a macro expansion), and continuation rows of words
  // only, "       WWWW WWWW WWWW".
  std::map<int, std::vector<uint16_t>> words;
  std::istringstream in(lst);
  int current = -1;
  for (std::string row; std::getline(in, row);) {
    if (row.rfind("SYMBOL TABLE", 0) == 0) break;
    // This length check also keeps the substr calls below, which start at columns 22 and 28,
    // within the row.
    if (row.size() <= 27) {
      if (current > 0 && row.rfind("       ", 0) == 0) {
        std::vector<uint16_t> more = CodeWords(row.substr(7));
        words[current].insert(words[current].end(), more.begin(), more.end());
      }
      continue;
    }
    const std::string number = row.substr(22, 5);
    if (AllDigits(number)) {
      const int n = std::stoi(number);
      // Included files have line numbers of their own, so the number alone does not identify a
      // main source line; the text must agree too.
      const bool main = n >= 1 && n <= static_cast<int>(lines.size()) &&
                        AsListed(lines[static_cast<size_t>(n) - 1]) == AsListed(row.substr(28));
      current = main ? n : -1;
    } else if (number != "    M") {
      continue;  // a message, a page header
    }
    // Only rows that begin with a hex address carry code; the words sit in columns 7 to 21.
    if (current > 0 && IsHexText(row.substr(0, 4))) {
      std::vector<uint16_t> more = CodeWords(row.substr(7, 15));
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
    if (fs::path(m[1].str()).filename() != file) continue;
    messages[std::stoi(m[2])].push_back(std::string(1, m[3].str()[0]) + m[4].str());
  }
  return messages;
}

// Without gpasm the result keeps its default status of -1. The hex file and listing are looked up
// in `dir` under the stem of the source name.
TGpasmRun RunGpasm(const fs::path& dir, const fs::path& source, const std::string& options) {
  static const std::optional<fs::path> gpasm = FindOnPath("gpasm");
  TGpasmRun run;
  if (!gpasm) return run;
  const fs::path base = dir / source.stem();
  const TCommandResult r =
      RunIn(dir, Quote(gpasm->string()) + " " + options + " " + Quote(source.string()));
  run.status = r.status;
  run.output = r.output;
  const fs::path hex = fs::path(base.string() + ".hex");
  // `words` stays unset when no hex file was written, which differs from an image without words.
  if (fs::exists(hex)) run.words = ihex::ToWords(ihex::ParseFile(hex));
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(source));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (auto& [line, words] : ListedWords(ReadFile(base.string() + ".lst"), lines))
    run.byLine[line].words = words;
  for (auto& [line, messages] : ReportedMessages(r.output, source.filename().string()))
    run.byLine[line].messages = messages;
  return run;
}

}  // namespace gpasm_oracle
