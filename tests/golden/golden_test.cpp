// Golden runs: whole-run behaviour that inline comments cannot show.
//
// Each NAME.asm in this directory is assembled in a fresh directory (as
// NAME.asm, the working directory being that directory, so that names in the
// outputs are the names as written) and its outputs are compared with the
// files beside it:
//
//   NAME.lst     the listing without its first header (3 lines), or the whole
//                listing when the expected file itself starts with the header;
//                there the program and version of each page header are
//                spelt "picmac @VERSION@", and the runner checks them against
//                the version of the build
//   NAME.err     the error file (empty when the run reports nothing)
//   NAME.result  "rc N", "status TEXT" and one "box CAPTION | ICON | TEXT"
//                line per message box, in the order shown
//   NAME.files   optional: the files NAME.* that survive the run, one per
//                line, "(empty)" after a file of length 0
//   NAME.obj     optional: the object file
//
// With PICMAC_UPDATE_EXPECTED set (make update-golden) the files beside the
// source are written from the run instead: .lst, .err and .result always,
// .files and .obj where they exist.  The diff is the review.
//
// The files of a directory NAME.dir, if there is one, are copied beside the
// source first (included files).  The first line of NAME.asm is a comment
// that gives the processor code and the options: "; code 5" or
// "; options", followed by any of "suppress-include", "suppress-comments",
// "suppress-macros", "force-macro-expansion", "max-errors N" or
// "include-dir DIR", and "--" before a description of the fixture; without
// "code" the processor code is 0 and the source names its processor with
// DEVICE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using picmac_test::ReadFile;

std::vector<std::string> Fixtures() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(GOLDEN_DIR))
    if (entry.is_regular_file() && entry.path().extension() == ".asm")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct THeader {
  int16_t code = 0;
  std::function<void(picmac_test::TRecordingHost&)> setup;
  std::string problem;
};

THeader ReadHeader(const std::string& source) {
  using THost = picmac_test::TRecordingHost;
  THeader header;
  std::istringstream first(source.substr(0, source.find('\n')));
  std::string word;
  if (!(first >> word) || word != ";") return header;
  std::vector<std::function<void(THost&)>> steps;
  for (bool firstWord = true; first >> word && word != "--"; firstWord = false) {
    if (word == "code") {
      first >> header.code;
    } else if (word == "options") {
      // "; options ..." introduces the options alone, with processor code 0.
    } else if (word == "force-macro-expansion") {
      steps.push_back([](THost& h) { h.Settings().SetForceMacroExpansion(1); });
    } else if (word == "suppress-macros") {
      steps.push_back([](THost& h) { h.Settings().SetSuppressMacros(1); });
    } else if (word == "suppress-include") {
      steps.push_back([](THost& h) { h.Settings().SetSuppressInclude(1); });
    } else if (word == "suppress-comments") {
      steps.push_back([](THost& h) { h.Settings().SetSuppressComments(1); });
    } else if (word == "max-errors") {
      int16_t n = 0;
      first >> n;
      steps.push_back([n](THost& h) { h.Settings().SetMaxErrorsAllowed(n); });
    } else if (word == "include-dir") {
      std::string dir;
      first >> dir;
      steps.push_back([dir](THost& h) { h.IncludeDirectories().push_back(dir); });
    } else if (firstWord) {
      return header;  // an ordinary comment
    } else {
      header.problem = "unknown option <" + word + "> on the first line";
    }
  }
  header.setup = [steps](THost& h) {
    for (const auto& step : steps) step(h);
  };
  return header;
}

const char* IconName(asmlib::TIcon icon) {
  switch (icon) {
    case asmlib::TIcon::Stop:
      return "Stop";
    case asmlib::TIcon::Exclamation:
      return "Exclamation";
    case asmlib::TIcon::Information:
      return "Information";
  }
  return "?";
}

// The listing with the version of this build, at the start of each page
// header (after the form feed of a new page), replaced by the placeholder the expected files spell;
// a header with any other version stays as it is, and differs.  Expected files written from a run's
// output go through this too, so they keep the placeholder.
std::string WithVersionPlaceholder(const std::string& listing) {
  const std::string built = "picmac " PICMAC_PROJECT_VERSION "   ";
  const std::string placeholder = "picmac @VERSION@   ";
  std::string out;
  out.reserve(listing.size());
  for (size_t at = 0; at < listing.size();) {
    size_t end = listing.find('\n', at);
    end = end == std::string::npos ? listing.size() : end + 1;
    const size_t text = listing[at] == '\f' ? at + 1 : at;
    if (listing.compare(text, built.size(), built) == 0) {
      out.append(listing, at, text - at).append(placeholder);
      out.append(listing, text + built.size(), end - text - built.size());
    } else {
      out.append(listing, at, end - at);
    }
    at = end;
  }
  return out;
}

// Names the first line where two texts differ and shows the whole actual text.
::testing::AssertionResult SameText(const std::string& what, const std::string& expected,
                                    const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  std::istringstream e(expected), a(actual);
  std::string el, al;
  int line = 1;
  for (;; ++line) {
    bool more_e = static_cast<bool>(std::getline(e, el));
    bool more_a = static_cast<bool>(std::getline(a, al));
    if (!more_e && !more_a) break;
    if (!more_e) el = "(end)";
    if (!more_a) al = "(end)";
    if (el != al || !more_e || !more_a) break;
  }
  return ::testing::AssertionFailure()
         << what << " differs at line " << line << "\n  expected: " << el << "\n  actual:   " << al
         << "\n--- actual " << what << " ---\n"
         << actual << "--- end ---";
}

class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, MatchesExpectedOutputs) {
  const std::string name = GetParam();
  const fs::path golden(GOLDEN_DIR);
  const std::string source = ReadFile((golden / (name + ".asm")).string());
  THeader header = ReadHeader(source);
  ASSERT_TRUE(header.problem.empty()) << name << ".asm: " << header.problem;
  const bool updating = picmac_test::UpdatingExpectedFiles();
  for (const char* ext : {".lst", ".err", ".result"})
    ASSERT_TRUE(updating || fs::exists(golden / (name + ext))) << name << ext << " is missing";

  picmac_test::TempDir dir;
  fs::copy_file(golden / (name + ".asm"), fs::path(dir.Path()) / (name + ".asm"));
  if (fs::is_directory(golden / (name + ".dir")))
    fs::copy(golden / (name + ".dir"), dir.Path(), fs::copy_options::recursive);

  // The source is named as written, relative to its directory, which
  // therefore becomes the working directory of the run (of this process).
  picmac_test::TRunResult run = [&] {
    picmac_test::TWorkingDirectory inRunDirectory(dir.Path());
    return picmac_test::AssemblePath(name + ".asm", header.code, header.setup);
  }();
  std::vector<std::string> survivors;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
    std::string file = entry.path().filename().string();
    bool empty = entry.is_regular_file() && entry.file_size() == 0;
    if (file.starts_with(name + ".")) survivors.push_back(file + (empty ? " (empty)" : ""));
  }
  std::sort(survivors.begin(), survivors.end());

  const std::string lst = ReadFile((golden / (name + ".lst")).string());
  std::string result = "rc " + std::to_string(run.rc) + "\nstatus " +
                       run.Status(asmlib::TStatusField::Status) + "\n";
  for (const picmac_test::TMessageBoxCall& box : run.host.boxes)
    result += "box " + box.caption + " | " + IconName(box.icon) + " | " + box.text + "\n";
  std::string files;
  for (const std::string& f : survivors) files += f + "\n";
  struct TOutput {
    const char* ext;
    std::string actual;
    bool optional;  // compared, and written, only where the expected file exists
  };
  const TOutput outputs[] = {
      {".lst",
       lst.starts_with("picmac ") ? WithVersionPlaceholder(run.lst)
                                  : picmac_test::ListingBody(run.lst),
       false},
      {".err", run.err, false},
      {".result", result, false},
      {".files", files, true},
      {".obj", run.obj, true},
  };
  for (const TOutput& output : outputs) {
    const fs::path expected = golden / (name + output.ext);
    if (output.optional && !fs::exists(expected)) continue;
    if (updating)
      picmac_test::WriteFile(expected.string(), output.actual);
    else
      EXPECT_TRUE(SameText(name + output.ext, ReadFile(expected.string()), output.actual));
  }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenTest, ::testing::ValuesIn(Fixtures()), TestName);

}  // namespace
