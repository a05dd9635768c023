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
