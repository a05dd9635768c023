// Every example of the language reference assembles as the reference says.
//
// A block fenced ```asm is assembled with a DEVICE P16C54 line before it
// (unless it names its processor) and an END line after it (unless it has
// one), and must assemble without any diagnostic.  A block fenced
// ```asm errors must report exactly the messages named by its "; error:" and
// "; warning:" comments, in order.  A block fenced ```asm file NAME is not
// assembled but written as the file NAME beside the next example.  A block
// fenced ```lst after an example holds lines that its listing must contain.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asmlib/processors.h"
#include "common/defs.h"
#include "run_fixture.h"

namespace {

struct DocExample {
  int line = 0;  // where the block starts in the reference
  bool errors = false;
  std::string source;
  std::map<std::string, std::string> files;
  std::vector<std::string> listing;
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::vector<DocExample> ReadExamples(const std::string& doc) {
  std::vector<DocExample> examples;
  std::map<std::string, std::string> pendingFiles;
  std::istringstream in(doc);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.starts_with("```") || line == "```") continue;
    std::vector<std::string> info = Words(line.substr(3));
    int start = number;
    std::string body;
    std::vector<std::string> lines;
    while (std::getline(in, line) && line != "```") {
      ++number;
      body += line + "\n";
      lines.push_back(line);
    }
    ++number;
    if (info.empty()) continue;
    if (info[0] == "lst") {
      if (!examples.empty())
        for (const std::string& l : lines)
          if (!l.empty()) examples.back().listing.push_back(l);
    } else if (info[0] == "asm" && info.size() == 3 && info[1] == "file") {
      pendingFiles[info[2]] = body;
    } else if (info[0] == "asm") {
      DocExample example;
      example.line = start;
      example.errors = info.size() > 1 && info[1] == "errors";
      example.source = body;
      example.files = pendingFiles;
      pendingFiles.clear();
      examples.push_back(example);
    }
  }
  return examples;
}

bool NamesProcessor(const std::string& source) {
  std::istringstream in(source);
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> w = Words(l);
    if ((!w.empty() && w[0] == "DEVICE") || (w.size() > 1 && w[1] == "DEVICE")) return true;
  }
  return false;
}

bool HasEnd(const std::string& source) {
  std::istringstream in(source);
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> w = Words(l);
    if (!w.empty() && w[0] == "END") return true;
  }
  return false;
}

// "ERROR: text" and "WARNING: text" for the annotations of a source.
std::vector<std::string> Annotations(const std::string& source) {
  std::vector<std::string> expected;
  std::istringstream in(source);
  for (std::string l; std::getline(in, l);) {
    for (const char* kind : {"error", "warning"}) {
      std::string mark = std::string("; ") + kind + ": ";
      size_t at = l.find(mark);
      if (at != std::string::npos)
        expected.push_back(std::string(kind[0] == 'e' ? "ERROR: " : "WARNING: ") +
                           l.substr(at + mark.size()));
    }
  }
  return expected;
}

// The severity and text of each line of an error file.
std::vector<std::string> Reported(const std::string& err) {
  std::vector<std::string> reported;
  std::istringstream in(err);
  for (std::string l; std::getline(in, l);) {
    size_t close = l.find(") ");
    size_t colon = close == std::string::npos ? close : l.find(": ", close);
    reported.push_back(colon == std::string::npos ? l : l.substr(colon + 2));
  }
  return reported;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(LanguageReference, EveryExampleAssemblesAsDescribed) {
  std::vector<DocExample> examples = ReadExamples(picmac_test::ReadFile(LANGUAGE_DOC));
  ASSERT_GT(examples.size(), 20u) << "the reference lost its examples";
  for (const DocExample& example : examples) {
    SCOPED_TRACE("docs/language.md, example at line " + std::to_string(example.line));
    std::string source = (NamesProcessor(example.source) ? "" : "        DEVICE  P16C54\n") +
                         example.source + (HasEnd(example.source) ? "" : "        END\n");
    picmac_test::TRunOptions options;
    options.code = 0;
    options.extraFiles = example.files;
    picmac_test::TRunResult run = picmac_test::Assemble(source, options);
    if (example.errors) {
      EXPECT_EQ(run.rc, 2) << run.err;
      EXPECT_EQ(Reported(run.err), Annotations(example.source)) << run.err;
    } else {
      EXPECT_EQ(run.rc, 0) << run.err;
      EXPECT_EQ(run.err, "");
    }
    std::vector<std::string> listed = Lines(picmac_test::ListingBody(run.lst));
    for (const std::string& expected : example.listing)
      EXPECT_NE(std::find(listed.begin(), listed.end(), expected), listed.end())
          << "not in the listing: " << expected << "\n"
          << run.lst;
  }
}

}  // namespace

namespace {

// One row of the reference's table of predefined names.
struct NamesRow {
  std::vector<std::string> processors;  // as the command line names them
  int userNames = 0;
  std::vector<std::string> names;
};

// The cells of a table row "| a | b | c |".
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  size_t at = 1;
  for (size_t bar; (bar = row.find('|', at)) != std::string::npos; at = bar + 1) {
    std::string cell = row.substr(at, bar - at);
    size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The cells of the rows of the table whose heading row is `heading`.
std::vector<std::vector<std::string>> TableRows(const std::string& doc,
                                                const std::string& heading) {
  std::vector<std::vector<std::string>> rows;
  bool inTable = false;
  for (const std::string& line : Lines(doc)) {
    if (line == heading) {
      inTable = true;
    } else if (inTable && !line.starts_with("|---")) {
      if (!line.starts_with("|")) break;
      rows.push_back(Cells(line));
    }
  }
  return rows;
}

// The words in backquotes of a text.
std::vector<std::string> Quoted(const std::string& text) {
  std::vector<std::string> words;
  for (size_t open = text.find('`'); open != std::string::npos;) {
    size_t close = text.find('`', open + 1);
    if (close == std::string::npos) break;
    words.push_back(text.substr(open + 1, close - open - 1));
    open = text.find('`', close + 1);
  }
  return words;
}

// The directives: the first column of the reference's directive table.
std::vector<std::string> ReadDirectives(const std::string& doc) {
  std::vector<std::string> directives;
  for (const auto& cells : TableRows(doc, "| Directive | Written | Effect |"))
    for (const std::string& d : Quoted(cells.empty() ? "" : cells[0])) directives.push_back(d);
  return directives;
}

std::vector<NamesRow> ReadNamesTable(const std::string& doc) {
  std::vector<NamesRow> rows;
  for (const auto& cells : TableRows(doc, "| Processors | User names | Predefined names |")) {
    if (cells.size() != 3) break;
    NamesRow row;
    std::string list = cells[0];
    std::replace(list.begin(), list.end(), ',', ' ');
    for (const std::string& p : Words(list)) row.processors.push_back(p.substr(3));  // "PIC"
    row.userNames = std::stoi(cells[1]);
    row.names = Quoted(cells[2]);
    rows.push_back(row);
  }
  return rows;
}

TEST(LanguageReference, PredefinedNamesAndRoomForUserNamesAreAsStated) {
  const std::string doc = picmac_test::ReadFile(LANGUAGE_DOC);
  std::vector<NamesRow> rows = ReadNamesTable(doc);
  ASSERT_FALSE(rows.empty()) << "the table of predefined names is missing";
  const std::vector<std::string> directives = ReadDirectives(doc);
  ASSERT_GT(directives.size(), 30u);
  auto isDirective = [&](const std::string& name) {
    return std::find(directives.begin(), directives.end(), name) != directives.end();
  };
  std::vector<std::string> listed;
  for (const NamesRow& row : rows) {
    for (const std::string& name : row.processors) {
      SCOPED_TRACE(name);
      listed.push_back(name);
      const asmlib::TProcessorInfo* processor = asmlib::FindProcessorByName(name);
      ASSERT_NE(processor, nullptr);
      picmac_test::TRunOptions options;
      options.code = asmlib::HostCodeOf(*processor);
      options.setup = [](picmac_test::TRecordingHost& host) {
        host.Settings().SetMaxErrorsAllowed(32767);
      };
      // Every name is defined, and defining it again is a duplicate.
      // A name that is also a directive is that directive at the start of a
      // line, and cannot be defined there.
      std::string uses, redefinitions;
      size_t definable = 0;
      for (const std::string& n : row.names) {
        uses += "        DATA    " + n + "\n";
        if (isDirective(n)) continue;
        redefinitions += n + "      EQU     1\n";
        ++definable;
      }
      picmac_test::TRunResult used = picmac_test::Assemble(uses + "        END\n", options);
      EXPECT_EQ(used.rc, 0) << used.err;
      picmac_test::TRunResult again =
          picmac_test::Assemble(redefinitions + "        END\n", options);
      EXPECT_EQ(Reported(again.err), std::vector<std::string>(definable, "ERROR: Duplicate Label"));
      // The room left for the source's own names: the table holds 300 rows.
      std::string fill;
      for (int i = 0; i <= row.userNames; ++i) fill += "U" + std::to_string(i) + " EQU 1\n";
      picmac_test::TRunResult full = picmac_test::Assemble(fill + "        END\n", options);
      EXPECT_EQ(Reported(full.err), std::vector<std::string>{"ERROR: Symbol table overflow"});
      EXPECT_EQ(row.userNames,
                asmlib::kSymbolRows - asmlib::kPredefStart - static_cast<int>(row.names.size()));
    }
  }
  // Every processor has its row, but those of the device table, whose names
  // come from their headers.
  std::vector<std::string> known;
  for (const asmlib::TProcessorInfo& p : asmlib::Processors())
    if (!p.fromTable) known.push_back(p.name);
  std::sort(listed.begin(), listed.end());
  std::sort(known.begin(), known.end());
  EXPECT_EQ(listed, known);
}

}  // namespace
