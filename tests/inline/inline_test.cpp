// Inline expectations: each line of a fixture source states, in its trailing
// comment, what it must assemble to and which diagnostics it must raise:
//
//     ADDWF 12,1        ; expect 01EC
//     GOTO  AHEAD       ; expect 0BF0 f     (forward reference, marked f)
//     DATA  "AB"        ; expect 0041 0042  (one word per address)
//     MOVLW             ; expect 0C00 ERROR "Unexpected end of line (operand(s) required)"
//
// A line reaches the assembler whole only up to 99 characters, so a clause
// that does not fit goes on a continuation line ";+ ERROR "..."" below it.
//
// The first word is compared with the listing (columns 6..9 of an instruction
// or data line, 4..7 of a "  = " value line) and so is the mark f; every word
// with the object file when the run reached pass 2 without errors; the
// ERROR and WARNING clauses, in order, with the "****" lines under the
// statement and with the error file lines that carry its source line number.
// A clause "ERROR, Pass 2 "..."" announces a diagnostic of pass 2: its error
// file line carries the statement's listing line number, and the same line
// is appended to the listing.  A listed word or a diagnostic that no clause
// announces fails too.  Failures name the line.  The *_range sources are
// assembled with -Wrange (the range warnings).
//
// With PICMAC_UPDATE_EXPECTED set (make update-golden) each source is
// rewritten instead: a line whose announcements differ from what the run
// listed and reported gets the run's clauses (the further words of a DATA
// string from the object file, when there is one), on continuation lines
// where the line would pass 99 characters; every other line stays as it is.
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

struct TSource {
  const char* file;
  int16_t code;                // 5 = 16C54, 18 = 16C57, 30 = 16C71, 60 = 17C42, 1569 = 16F1823
  bool rangeWarnings = false;  // assembled with -Wrange
};

const TSource kSources[] = {
    {"pic16c5x.asm", 5},
    {"pic16c5x_errors.asm", 5},
    {"pic16c5x_pass2.asm", 5},
    {"pic16c7x.asm", 30},
    {"pic16c7x_errors.asm", 30},
    {"pic17c4x.asm", 60},
    {"pic17c4x_errors.asm", 60},
    {"pic16c5x_range.asm", 18, true},
    {"pic16c7x_range.asm", 30, true},
    {"pic17c4x_range.asm", 60, true},
    {"pic16f1x_range.asm", 1569, true},  // the PIC16F1823
};

void PrintTo(const TSource& source, std::ostream* os) { *os << source.file; }

struct TDiag {
  std::string severity;  // "ERROR", "WARNING", "ERROR, Pass 2" or "WARNING, Pass 2"
  std::string text;
  bool operator==(const TDiag&) const = default;
};
using TDiags = std::vector<TDiag>;

std::string Show(const TDiags& diags) {
  if (diags.empty()) return " (none)";
  std::string out;
  for (const TDiag& d : diags) out += "\n    " + d.severity + " \"" + d.text + "\"";
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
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

struct TExpectation {
  bool present = false;
  std::vector<uint16_t> words;
  bool forward = false;
  TDiags diags;
};

// The clauses of one line, from its first "; expect", "; ERROR" or
// "; WARNING" on.  A malformed clause is returned in `problem`.
TExpectation ParseClauses(const std::string& line, std::string& problem) {
  TExpectation e;
  static const std::regex start(R"(;\s*(expect|ERROR|WARNING)\b)");
  std::smatch m;
  if (!std::regex_search(line, m, start)) return e;
  e.present = true;
  std::istringstream in(line.substr(static_cast<size_t>(m.position(0)) + 1));
  for (std::string keyword; in >> keyword;) {
    if (keyword == "expect") {
      for (;;) {
        std::streampos mark = in.tellg();
        std::string word;
        if (!(in >> word)) break;
        if (word.size() == 4 && IsHex4(word, 0)) {
          e.words.push_back(Hex4(word, 0));
          continue;
        }
        if (word == "f") {
          e.forward = true;
        } else {
          in.seekg(mark);  // the next clause
        }
        break;
      }
      if (e.words.empty()) problem = "expect without a 4-digit word";
    } else if (keyword == "ERROR" || keyword == "WARNING" || keyword == "ERROR," ||
               keyword == "WARNING,") {
      std::string pass, two, text;
      if (keyword.back() == ',') {
        if (!(in >> pass >> two) || pass != "Pass" || two != "2") {
          problem = keyword + " not followed by Pass 2";
          return e;
        }
        keyword += " Pass 2";
      }
      if (!(in >> std::ws) || in.get() != '"' || !std::getline(in, text, '"')) {
        problem = keyword + " without a quoted message";
        return e;
      }
      e.diags.push_back({keyword, text});
    } else {
      problem = "unknown clause <" + keyword + ">";
      return e;
    }
  }
  return e;
}

// One numbered statement line of the listing.
struct TListed {
  bool hasWord = false, hasValue = false, forward = false;
  uint16_t address = 0, word = 0;
  TDiags diags;  // the "****" lines under it
};

struct TListing {
  std::map<int, TListed> bySource;    // by the 1-based source line shown
  std::map<int, int> sourceOfNumber;  // listing line number -> source line
  std::vector<std::string> pass2;     // the pass-2 error lines appended
};

const std::regex kErrorLine(R"(^\((.*)\) (-?\d+): (WARNING|ERROR)(, Pass 2)?: (.*)$)");

bool IsStatementLine(const std::string& l) {
  if (l.size() < 24 || l[17] != '.') return false;
  for (size_t i = 13; i < 17; ++i)
    if (!std::isdigit(static_cast<unsigned char>(l[i]))) return false;
  return true;
}

// The listing's statements by the source line they show (matched in order by
// their text, which starts after 24 columns).
TListing ReadListing(const std::string& lst, const std::vector<std::string>& src,
                     const std::string& name) {
  TListing listing;
  TListed* last = nullptr;
  size_t cursor = 0;
  for (const std::string& l : Lines(lst)) {
    if (IsStatementLine(l)) {
      size_t i = cursor;
      while (i < src.size() && src[i] != l.substr(24)) ++i;
      if (i == src.size()) {
        ADD_FAILURE() << name << ": listing line matches no later source line: " << l;
        last = nullptr;
        continue;
      }
      cursor = i + 1;
      listing.sourceOfNumber[std::stoi(l.substr(13, 4))] = static_cast<int>(i + 1);
      TListed& entry = listing.bySource[static_cast<int>(i + 1)];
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
      last = &entry;
    } else if (l.compare(0, 5, "**** ") == 0) {
      size_t colon = l.find(": ", 5);
      if (last == nullptr || colon == std::string::npos)
        ADD_FAILURE() << name << ": stray listing line: " << l;
      else
        last->diags.push_back({l.substr(5, colon - 5), l.substr(colon + 2)});
    } else if (std::smatch m; std::regex_match(l, m, kErrorLine) && m[4].matched) {
      listing.pass2.push_back(l);
    }
  }
  return listing;
}

// The error file's diagnostics by source line: pass-2 lines are found by
// their listing line number.  Every line must name the fixture.
std::map<int, TDiags> ReadErrorFile(const std::string& err, const TListing& listing,
                                    const std::string& name, std::vector<std::string>& pass2) {
  std::map<int, TDiags> byLine;
  for (const std::string& l : Lines(err)) {
    std::smatch m;
    if (!std::regex_match(l, m, kErrorLine)) {
      ADD_FAILURE() << name << ": malformed error file line: " << l;
      continue;
    }
    EXPECT_TRUE(m[1].str().ends_with("/" + name)) << name << ": error file names " << m[1];
    int line = std::stoi(m[2]);
    if (m[4].matched) {
      pass2.push_back(l);
      auto it = listing.sourceOfNumber.find(line);
      if (it == listing.sourceOfNumber.end()) {
        ADD_FAILURE() << name << ": pass-2 line names no listing line: " << l;
        continue;
      }
      line = it->second;
    }
    byLine[line].push_back({m[3].str() + m[4].str(), m[5]});
  }
  return byLine;
}

// The clause text of an expectation: "expect WORD... [f]" and the
// diagnostics, each "SEVERITY "TEXT"".
std::vector<std::string> ClauseTexts(const TExpectation& e) {
  std::vector<std::string> clauses;
  if (!e.words.empty()) {
    std::string expect = "expect";
    for (uint16_t word : e.words) expect += " " + Hex(word);
    if (e.forward) expect += " f";
    clauses.push_back(expect);
  }
  for (const TDiag& d : e.diags) clauses.push_back(d.severity + " \"" + d.text + "\"");
  return clauses;
}

bool SameExpectation(const TExpectation& a, const TExpectation& b) {
  return a.words == b.words && a.forward == b.forward && a.diags == b.diags;
}

// The source with the announcements of each line made what the run shows
// (see the update mode above).
std::string RewrittenSource(const std::vector<std::string>& src,
                            const std::vector<TExpectation>& expect, const TListing& listing,
                            const std::map<int, TDiags>& written,
                            const std::map<uint32_t, uint16_t>* object) {
  static const std::regex start(R"(;\s*(expect|ERROR|WARNING)\b)");
  constexpr size_t kClauseColumn = 32, kLineLimit = 99;
  std::string out;
  for (size_t i = 0; i < src.size(); ++i) {
    if (src[i].compare(0, 3, ";+ ") == 0) continue;  // written with its line
    size_t end = i + 1;                              // after the line's continuations
    while (end < src.size() && src[end].compare(0, 3, ";+ ") == 0) ++end;
    const int line = static_cast<int>(i + 1);
    TExpectation now;
    if (auto found = listing.bySource.find(line); found != listing.bySource.end()) {
      const TListed& entry = found->second;
      // A symbol's value is announced only where it was.
      if (entry.hasWord || (entry.hasValue && !expect[i].words.empty())) {
        now.words.push_back(entry.word);
        now.forward = entry.forward;
        // Further words as many as were announced: from the object file
        // where there is one, else as announced.
        for (size_t w = 1; w < expect[i].words.size(); ++w) {
          auto word = object ? object->find(static_cast<uint32_t>(entry.address + w))
                             : std::map<uint32_t, uint16_t>::const_iterator();
          now.words.push_back(object && word != object->end() ? word->second : expect[i].words[w]);
        }
      }
    }
    if (auto diags = written.find(line); diags != written.end()) now.diags = diags->second;
    if (SameExpectation(now, expect[i])) {
      for (size_t k = i; k < end; ++k) out += src[k] + "\n";
      continue;
    }
    std::string statement = src[i];
    size_t column = kClauseColumn;
    std::smatch m;
    if (std::regex_search(src[i], m, start)) {
      column = static_cast<size_t>(m.position(0));
      statement = src[i].substr(0, column);
    }
    while (!statement.empty() && (statement.back() == ' ' || statement.back() == '\t'))
      statement.pop_back();
    std::vector<std::string> clauses = ClauseTexts(now);
    if (clauses.empty()) {
      out += statement + "\n";
      continue;
    }
    std::string text = statement;
    text.append(text.size() < column ? column - text.size() : 1, ' ');
    text += "; " + clauses[0];
    size_t c = 1;
    for (; c < clauses.size() && text.size() + 1 + clauses[c].size() <= kLineLimit; ++c)
      text += " " + clauses[c];
    out += text + "\n";
    for (; c < clauses.size(); ++c) out += ";+ " + clauses[c] + "\n";
  }
  return out;
}

class InlineTest : public ::testing::TestWithParam<TSource> {};

TEST_P(InlineTest, EveryLineAsAnnounced) {
  const std::string name = GetParam().file;
  const std::string text = picmac_test::ReadFile(std::string(INLINE_DIR) + "/" + name);
  ASSERT_FALSE(text.empty()) << name << " is missing or empty";
  const std::vector<std::string> src = Lines(text);

  std::vector<TExpectation> expect(src.size());
  bool anyError = false, anyWarning = false;
  size_t owner = 0;  // the line that continuation lines add to
  for (size_t i = 0; i < src.size(); ++i) {
    const std::string at = name + ":" + std::to_string(i + 1) + ": ";
    EXPECT_LE(src[i].size(), 99u) << at << "too long to be read as one line";
    std::string problem;
    if (src[i].compare(0, 3, ";+ ") == 0) {
      TExpectation more = ParseClauses(";" + src[i].substr(2), problem);
      EXPECT_TRUE(more.words.empty()) << at << "expect clause on a continuation line";
      EXPECT_TRUE(expect[owner].present) << at << "continuation of no announced line";
      expect[owner].diags.insert(expect[owner].diags.end(), more.diags.begin(), more.diags.end());
    } else {
      expect[i] = ParseClauses(src[i], problem);
      owner = i;
    }
    EXPECT_TRUE(problem.empty()) << at << problem;
  }
  for (const TExpectation& e : expect)
    for (const TDiag& d : e.diags) (d.severity.starts_with("ERROR") ? anyError : anyWarning) = true;

  picmac_test::TRunOptions options;
  options.code = GetParam().code;
  options.name = name;
  // The error fixtures hold many bad lines: the error limit must not end the run.
  const bool rangeWarnings = GetParam().rangeWarnings;
  options.setup = [rangeWarnings](picmac_test::TRecordingHost& host) {
    host.Settings().SetMaxErrorsAllowed(32767);
    host.Settings().SetRangeWarnings(rangeWarnings ? 1 : 0);
  };
  picmac_test::TRunResult run = picmac_test::Assemble(text, options);

  TListing listing = ReadListing(run.lst, src, name);
  std::vector<std::string> pass2;
  std::map<int, TDiags> written = ReadErrorFile(run.err, listing, name, pass2);
  if (picmac_test::UpdatingExpectedFiles()) {
    std::map<uint32_t, uint16_t> object = picmac_test::ObjectWords(run.obj);
    picmac_test::WriteFile(
        std::string(INLINE_DIR) + "/" + name,
        RewrittenSource(src, expect, listing, written, run.objExists ? &object : nullptr));
    return;
  }
  EXPECT_EQ(run.rc, anyError ? 2 : anyWarning ? 3 : 0) << name << ": result code";
  EXPECT_EQ(listing.pass2, pass2) << name << ": pass-2 lines of the listing and the error file";
  const std::map<int, TListed>& listed = listing.bySource;
  struct TAnnounced {
    uint16_t word;
    int line;
  };
  std::map<uint32_t, TAnnounced> announced;  // by word address
  for (size_t i = 0; i < src.size(); ++i) {
    const int line = static_cast<int>(i + 1);
    const std::string at = name + ":" + std::to_string(line) + ": ";
    const TExpectation& e = expect[i];
    const TDiags diags = written.count(line) ? written[line] : TDiags();
    written.erase(line);
    auto found = listed.find(line);
    if (found == listed.end()) {
      EXPECT_FALSE(e.present) << at << "announced line is not in the listing";
      EXPECT_TRUE(diags.empty()) << at << "diagnostics for an unlisted line:" << Show(diags);
      continue;
    }
    const TListed& entry = found->second;
    if (e.words.empty()) {
      EXPECT_FALSE(entry.hasWord) << at << "listed word " << Hex(entry.word)
                                  << " that no expect clause announces";
    } else if (!entry.hasWord && !entry.hasValue) {
      ADD_FAILURE() << at << "listed without a word";
    } else {
      EXPECT_EQ(Hex(entry.word), Hex(e.words[0])) << at << "listed word";
      EXPECT_EQ(entry.forward, e.forward) << at << "forward mark f";
      if (entry.hasWord)
        for (size_t w = 0; w < e.words.size(); ++w)
          announced[entry.address + w] = {e.words[w], line};
    }
    TDiags pass1;  // what the listing shows under the statement
    for (const TDiag& d : e.diags)
      if (!d.severity.ends_with("Pass 2")) pass1.push_back(d);
    EXPECT_EQ(entry.diags, pass1) << at << "listing diagnostics\n  listed:" << Show(entry.diags)
                                  << "\n  announced:" << Show(pass1);
    EXPECT_EQ(diags, e.diags) << at << "error file\n  written:" << Show(diags)
                              << "\n  announced:" << Show(e.diags);
  }
  for (const auto& [line, diags] : written)
    ADD_FAILURE() << name << ":" << line << ": error file lines for no source line:" << Show(diags);

  if (anyError) {
    EXPECT_FALSE(run.objExists) << name << ": object file kept after errors";
    return;
  }
  // Pass 2 ran: the object file holds exactly the announced words.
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
    EXPECT_TRUE(announced.count(address))
        << name << ": object word " << Hex(word) << " at " << Hex(address) << ", by no line";
}

std::string TestName(const ::testing::TestParamInfo<TSource>& info) {
  std::string name = info.param.file;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Families, InlineTest, ::testing::ValuesIn(kSources), TestName);

// Without -Wrange the same sources assemble as they always did: no
// diagnostic, and the same words.
TEST(RangeWarnings, AreOffByDefault) {
  for (const TSource& source : kSources) {
    if (!source.rangeWarnings) continue;
    const std::string text = picmac_test::ReadFile(std::string(INLINE_DIR) + "/" + source.file);
    picmac_test::TRunOptions options;
    options.code = source.code;
    options.name = source.file;
    picmac_test::TRunResult quiet = picmac_test::Assemble(text, options);
    options.setup = [](picmac_test::TRecordingHost& host) { host.Settings().SetRangeWarnings(1); };
    picmac_test::TRunResult checked = picmac_test::Assemble(text, options);
    EXPECT_EQ(quiet.rc, 0) << source.file;
    EXPECT_EQ(quiet.err, "") << source.file;
    EXPECT_EQ(checked.rc, 3) << source.file;
    EXPECT_EQ(picmac_test::ObjectWords(quiet.obj), picmac_test::ObjectWords(checked.obj))
        << source.file;
  }
}

}  // namespace
