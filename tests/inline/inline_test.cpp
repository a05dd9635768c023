// Inline expectations: each line of a fixture source states, in its trailing
// comment, what it must assemble to and which diagnostics it must raise:
//
//     ADDWF 12,1        ; expect 01EC
//     GOTO  AHEAD       ; expect 0BF0 f     (forward reference, marked f)
//     DATA  "AB"        ; expect 0041 0042  (one word per address)
//     MOVLW             ; expect 0C00 ERROR "Unexpected end of line (operand(s) required)"
//
// A clause that does not fit on the line (a line is read 98 characters at a
// time, its line end included) goes on a continuation line ";+ ERROR "..."" right below it.
//
// The first word is compared with the listing (columns 6..9 of an instruction
// or data line, 4..7 of a "  = " value line), every word with the object file
// when the run reached pass 2, and the ERROR/WARNING clauses, in order, with
// the "****" lines under the statement and with the error file lines that
// carry its source line number.  A listed word or a diagnostic that no clause
// announces is a failure too.  Failures name the fixture's source line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using picmac_test::Assemble;
using picmac_test::ReadFile;

struct TSource {
  const char* file;
  int16_t code;  // 5 = 16C54, 30 = 16C71, 60 = 17C42
};

const TSource kSources[] = {
    {"pic16c5x.asm", 5},  {"pic16c5x_errors.asm", 5}, {"pic16c7x.asm", 30},
    {"pic16c7x_errors.asm", 30}, {"pic17c4x.asm", 60},  {"pic17c4x_errors.asm", 60},
};

void PrintTo(const TSource& source, std::ostream* os) { *os << source.file; }

struct TDiag {
  std::string severity;  // "ERROR" or "WARNING"
  std::string text;
  bool operator==(const TDiag&) const = default;
};

std::string Show(const std::vector<TDiag>& diags) {
  if (diags.empty()) return "(none)";
  std::string out;
  for (const TDiag& d : diags) out += "\n    " + d.severity + " \"" + d.text + "\"";
  return out;
}

struct TExpectation {
  bool present = false;
  std::vector<uint16_t> words;
  bool forward = false;
  std::vector<TDiag> diags;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool IsHex4(const std::string& s, size_t at) {
  if (s.size() < at + 4) return false;
  for (size_t i = at; i < at + 4; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

uint16_t Hex4(const std::string& s, size_t at) {
  return static_cast<uint16_t>(std::stoul(s.substr(at, 4), nullptr, 16));
}

std::string Hex(uint32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X", value);
  return buffer;
}

// Reads the clauses of one source line; a malformed clause is reported.
TExpectation ParseExpectation(const std::string& line, std::string& problem) {
  TExpectation e;
  static const std::regex start(R"(;\s*(expect|ERROR|WARNING)\b)");
  std::smatch m;
  if (!std::regex_search(line, m, start)) return e;
  e.present = true;
  std::string rest = line.substr(static_cast<size_t>(m.position(0)) + 1);
  size_t pos = 0;
  auto skip = [&] {
    while (pos < rest.size() && std::isspace(static_cast<unsigned char>(rest[pos]))) ++pos;
  };
  auto word = [&] {
    size_t end = pos;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    std::string w = rest.substr(pos, end - pos);
    pos = end;
    return w;
  };
  for (skip(); pos < rest.size(); skip()) {
    std::string keyword = word();
    if (keyword == "expect") {
      for (skip(); pos < rest.size() && IsHex4(rest, pos) &&
                   (pos + 4 == rest.size() || std::isspace(static_cast<unsigned char>(rest[pos + 4])));
           skip())
        e.words.push_back(Hex4(word(), 0));
      if (pos < rest.size() && rest.compare(pos, 2, "f ") == 0) ++pos, e.forward = true;
      if (pos + 1 == rest.size() && rest[pos] == 'f') ++pos, e.forward = true;
      if (e.words.empty()) problem = "expect without a 4-digit word";
    } else if (keyword == "ERROR" || keyword == "WARNING") {
      skip();
      size_t close = pos < rest.size() && rest[pos] == '"' ? rest.find('"', pos + 1) : std::string::npos;
      if (close == std::string::npos) {
        problem = keyword + " without a quoted message";
        return e;
      }
      e.diags.push_back({keyword, rest.substr(pos + 1, close - pos - 1)});
      pos = close + 1;
    } else {
      problem = "unknown clause <" + keyword + ">";
      return e;
    }
  }
  return e;
}

// One numbered statement line of the listing.
struct TListed {
  int sourceLine = 0;  // 1-based line of the fixture it lists
  bool hasWord = false, hasValue = false, forward = false;
  uint16_t address = 0, word = 0;
  std::vector<TDiag> diags;  // its "****" lines
};

bool IsStatementLine(const std::string& l) {
  if (l.size() < 24 || l[17] != '.') return false;
  for (size_t i = 13; i < 17; ++i)
    if (!std::isdigit(static_cast<unsigned char>(l[i]))) return false;
  return true;
}

class InlineTest : public ::testing::TestWithParam<TSource> {};

TEST_P(InlineTest, EveryLineAsAnnounced) {
  const TSource& source = GetParam();
  const std::string name = source.file;
  const std::string text = ReadFile(std::string(INLINE_DIR) + "/" + name);
  ASSERT_FALSE(text.empty()) << name << " is missing or empty";
  const std::vector<std::string> src = Lines(text);

  std::vector<TExpectation> expect(src.size());
  bool anyError = false, anyWarning = false;
  size_t owner = 0;  // the line that continuation lines add to
  for (size_t i = 0; i < src.size(); ++i) {
    std::string at = name + ":" + std::to_string(i + 1) + ": ";
    // A longer line would reach the assembler in two pieces.
    EXPECT_LE(src[i].size(), 97u) << at << "line too long for one read";
    std::string problem;
    if (src[i].compare(0, 3, ";+ ") == 0) {
      TExpectation more = ParseExpectation(";" + src[i].substr(2), problem);
      EXPECT_TRUE(more.words.empty()) << at << "expect clause on a continuation line";
      TExpectation& e = expect[owner];
      EXPECT_TRUE(e.present) << at << "continuation line without an announced line above";
      e.diags.insert(e.diags.end(), more.diags.begin(), more.diags.end());
    } else {
      expect[i] = ParseExpectation(src[i], problem);
      owner = i;
    }
    EXPECT_TRUE(problem.empty()) << at << problem;
  }
  for (const TExpectation& e : expect)
    for (const TDiag& d : e.diags) (d.severity == "ERROR" ? anyError : anyWarning) = true;

  picmac_test::TRunOptions options;
  options.code = source.code;
  options.name = name;
  // Error fixtures hold many bad lines: do not let the error limit end the run.
  options.setup = [](picmac_test::TRecordingHost& host) { host.Settings().SetMaxErrorsAllowed(32767); };
  picmac_test::TRunResult run = Assemble(text, options);
  EXPECT_EQ(run.rc, anyError ? 2 : anyWarning ? 3 : 0) << name << ": result code";

  // The listing, statement by statement, matched in order to the source lines.
  std::vector<TListed> listed;
  size_t cursor = 0;
  for (const std::string& l : Lines(run.lst)) {
    if (IsStatementLine(l)) {
      std::string shown = l.substr(24);
      size_t i = cursor;
      while (i < src.size() && src[i] != shown) ++i;
      if (i == src.size()) {
        ADD_FAILURE() << name << ": listing line matches no later source line: " << l;
        continue;
      }
      cursor = i + 1;
      TListed entry;
      entry.sourceLine = static_cast<int>(i + 1);
      if (l.compare(0, 4, "  = ") == 0 && IsHex4(l, 4)) {
        entry.hasValue = true;
        entry.word = Hex4(l, 4);
        entry.forward = l[9] == 'f';
      } else if (IsHex4(l, 0) && IsHex4(l, 6)) {
        entry.hasWord = true;
        entry.address = Hex4(l, 0);
        entry.word = Hex4(l, 6);
        entry.forward = l[11] == 'f';
      }
      listed.push_back(entry);
    } else if (l.compare(0, 5, "**** ") == 0) {
      size_t colon = l.find(": ", 5);
      if (listed.empty() || colon == std::string::npos) {
        ADD_FAILURE() << name << ": stray listing line: " << l;
        continue;
      }
      listed.back().diags.push_back({l.substr(5, colon - 5), l.substr(colon + 2)});
    }
  }

  // The error file, by source line number.
  std::map<int, std::vector<TDiag>> errLines;
  static const std::regex errLine(R"(^\((.*)\) (-?\d+): (WARNING|ERROR)(, Pass 2)?: (.*)$)");
  for (const std::string& l : Lines(run.err)) {
    std::smatch m;
    if (!std::regex_match(l, m, errLine)) {
      ADD_FAILURE() << name << ": malformed error file line: " << l;
      continue;
    }
    EXPECT_TRUE(m[1].str().ends_with("/" + name)) << name << ": error file names " << m[1];
    EXPECT_FALSE(m[4].matched) << name << ": unexpected pass-2 diagnostic: " << l;
    errLines[std::stoi(m[2])].push_back({m[3], m[5]});
  }

  const bool reachedPass2 = !anyError;
  struct TAnnounced {
    uint16_t word;
    int line;
  };
  std::map<uint32_t, TAnnounced> announced;
  std::map<int, const TListed*> bySource;
  for (const TListed& entry : listed) bySource[entry.sourceLine] = &entry;

  for (size_t i = 0; i < src.size(); ++i) {
    const int line = static_cast<int>(i + 1);
    const std::string at = name + ":" + std::to_string(line) + ": ";
    const TExpectation& e = expect[i];
    auto found = bySource.find(line);
    const TListed* entry = found == bySource.end() ? nullptr : found->second;
    if (entry == nullptr) {
      EXPECT_FALSE(e.present) << at << "announced line is not in the listing";
      EXPECT_TRUE(errLines[line].empty()) << at << "diagnostics for an unlisted line:" << Show(errLines[line]);
      continue;
    }
    if (!e.words.empty()) {
      if (!entry->hasWord && !entry->hasValue) {
        ADD_FAILURE() << at << "listed without a word";
      } else {
        EXPECT_EQ(Hex(entry->word), Hex(e.words[0])) << at << "listed word";
        EXPECT_EQ(entry->forward, e.forward) << at << "forward mark f";
        if (entry->hasWord)
          for (size_t w = 0; w < e.words.size(); ++w) announced[entry->address + w] = {e.words[w], line};
      }
    } else {
      EXPECT_FALSE(entry->hasWord) << at << "listed word " << Hex(entry->word)
                                   << " that no expect clause announces";
    }
    EXPECT_EQ(entry->diags, e.diags) << at << "listing diagnostics" << "\n  listed:" << Show(entry->diags)
                                     << "\n  announced:" << Show(e.diags);
    EXPECT_EQ(errLines[line], e.diags) << at << "error file" << "\n  written:" << Show(errLines[line])
                                       << "\n  announced:" << Show(e.diags);
    errLines.erase(line);
  }
  for (const auto& [line, diags] : errLines)
    EXPECT_TRUE(diags.empty()) << name << ":" << line << ": error file lines for no listed line:" << Show(diags);

  if (reachedPass2) {
    EXPECT_TRUE(run.objExists) << name << ": no object file";
    std::map<uint32_t, uint16_t> object = picmac_test::ObjectWords(run.obj);
    for (const auto& [address, want] : announced) {
      const std::string at = name + ":" + std::to_string(want.line) + ": ";
      auto it = object.find(address);
      if (it == object.end())
        ADD_FAILURE() << at << "no object word at " << Hex(address);
      else
        EXPECT_EQ(Hex(it->second), Hex(want.word)) << at << "object word at " << Hex(address);
    }
    for (const auto& [address, word] : object)
      EXPECT_TRUE(announced.count(address)) << name << ": object word " << Hex(word) << " at "
                                            << Hex(address) << " that no line announces";
  } else {
    EXPECT_FALSE(run.objExists) << name << ": object file kept after errors";
  }
}

std::string TestName(const ::testing::TestParamInfo<TSource>& info) {
  std::string name = info.param.file;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Families, InlineTest, ::testing::ValuesIn(kSources), TestName);

}  // namespace
