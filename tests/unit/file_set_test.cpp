// The file set: output names, opening failures, reading source lines,
// include nesting and letters, and what survives the end of a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/format.h"
#include "output/files.h"
#include "output/output_names.h"
#include "unit_support.h"

namespace {

using namespace asmlib;
using picmac_test::Entries;
using picmac_test::FileExists;
using picmac_test::ReadFile;
using picmac_test::TempDir;
using picmac_test::WriteFile;

const char* const kExtensions[] = {".LST", ".OBJ", ".$$$", ".ERR", ".COD"};

// The files are opened in the constructor, and a failure is reported through IsOk, not by a null
// pointer. The tests check IsOk first and declare `unit` before the set, so the context is
// destroyed after it.
std::unique_ptr<TMacFiles> OpenFileSet(unit::TUnitContext& unit, const std::string& source) {
  return std::make_unique<TMacFiles>(unit.ctx, source, ".LST", ".OBJ", ".$$$", ".ERR", ".COD");
}

struct TNameRow {
  const char* source;  // relative to a temporary directory
  const char* base;    // the outputs' name without the extension
};

// GoogleTest finds this by argument lookup and uses it to show the parameter. Without it the row
// would be printed as raw bytes.
void PrintTo(const TNameRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.source); }

// Just the last extension of the file name is replaced, so prog.tar.asm gives prog.tar. A dot in a
// directory does not count: v1.0/prog has no extension, and its outputs are called v1.0/prog with
// the new one added.
const TNameRow kNameRows[] = {
    {"prog.asm", "prog"},       {"prog", "prog"},
    {"PROG.ASM", "PROG"},       {"prog.tar.asm", "prog.tar"},
    {"./prog.asm", "./prog"},   {"v1.0/prog.asm", "v1.0/prog"},
    {"v1.0/prog", "v1.0/prog"}, {"my dir/my prog.src", "my dir/my prog"},
};

class OutputNames : public ::testing::TestWithParam<TNameRow> {};

TEST_P(OutputNames, ReplaceTheFileNamesOwnExtension) {
  TempDir dir;
  std::string source = dir.File(GetParam().source);
  // Some rows lie in a subdirectory that has to exist before the source can be written. For the
  // others the call finds the directory present and does nothing.
  std::filesystem::create_directories(std::filesystem::path(source).parent_path());
  WriteFile(source, "\tEND\n");
  unit::TUnitContext unit;
  auto files = OpenFileSet(unit, source);
  ASSERT_EQ(files->IsOk(), 1);
  std::string base = dir.File(GetParam().base);
  EXPECT_EQ(files->ListingName(), base + ".LST");
  EXPECT_EQ(files->ObjectName(), base + ".OBJ");
  // While the run writes, the outputs are temporaries beside their names
  // and the pass file is named after the base.
  long pid = 0;
  const std::string name = std::string(NameOf(base));
  // Temporaries in the directory of the outputs can be renamed to their final names at the end
  // without crossing a file system.
  for (const TOutputFile* output : {&files->Listing(), &files->Object(), &files->ErrorFile(),
                                    &files->CodFile(), &files->PassStorage()}) {
    const std::string& writing = output->WritingPath();
    EXPECT_EQ(DirectoryOf(writing), DirectoryOf(base));
    EXPECT_TRUE(FileExists(writing)) << writing;
    // The pass file does not outlive the run, so its temporary is named after the base, "prog",
    // while the listing's is named after "prog.LST".
    std::string owner =
        output == &files->PassStorage() ? name : std::string(NameOf(output->Path()));
    EXPECT_TRUE(IsTemporaryOf(NameOf(writing), owner, pid)) << writing;
    // IsTemporaryOf also gives back the process number found in the name, which must be that of
    // this process.
    EXPECT_EQ(pid, getpid());
  }
  // A final name appears when the set is closed and not before, so a run that breaks off does not
  // leave a half-written output under it.
  for (const char* ext : kExtensions) EXPECT_FALSE(FileExists(base + ext)) << base + ext;
  EXPECT_EQ(unit.host.status[TStatusField::MainFile], source);
  files->CloseAllFiles();
  // Closing brings out four of the five names. The one left out is ".$$$", the storage between the
  // passes.
  for (const char* ext : kExtensions)
    EXPECT_EQ(FileExists(base + ext), std::string(ext) != ".$$$") << base + ext;
  EXPECT_EQ(Entries(DirectoryOf(base)).size(), 5u) << "only the source and the four outputs";
  EXPECT_EQ(ReadFile(source), "\tEND\n");
}

INSTANTIATE_TEST_SUITE_P(Sources, OutputNames, ::testing::ValuesIn(kNameRows));

struct TClashRow {
  const char* source;
  const char* message;
};

void PrintTo(const TClashRow& row, std::ostream* os) {
  *os << ::testing::PrintToString(row.source);
}

// The comparison ignores case, so TEST.lst is refused as well as TEST.LST even where the file
// system would keep the two apart. The message tells which of the outputs the source collides
// with.
const TClashRow kClashRows[] = {
    {"TEST.lst", "Unable to Open Listing File"},  {"TEST.LST", "Unable to Open Listing File"},
    {"test.Obj", "Unable to create object file"}, {"test.$$$", "Unable to create temporary file"},
    {"test.err", "Unable to create error file"},  {"test.cod", "Unable to create COD file"},
};

class SourceNamedLikeAnOutput : public ::testing::TestWithParam<TClashRow> {};

TEST_P(SourceNamedLikeAnOutput, FailsThatOutputAndKeepsTheSource) {
  const TClashRow& row = GetParam();
  TempDir dir;
  std::string source = dir.File(row.source);
  WriteFile(source, "\tNOP\n\tEND\n");
  unit::TUnitContext unit;
  auto files = OpenFileSet(unit, source);
  EXPECT_EQ(files->IsOk(), 0);
  ASSERT_EQ(unit.host.boxes.size(), 1u);
  EXPECT_EQ(unit.host.boxes[0].text, row.message);
  EXPECT_EQ(unit.host.boxes[0].caption, "Error");
  EXPECT_EQ(unit.host.boxes[0].icon, TIcon::Stop);
  EXPECT_EQ(unit.host.restored, 1);
  EXPECT_EQ(unit.host.busy, 1);
  ASSERT_EQ(unit.host.fileErrors.size(), 1u);
  // The extension is shown in the output's spelling: for TEST.lst the text ends in (.LST).
  EXPECT_EQ(unit.host.fileErrors[0], source + ": has the extension of an output (" +
                                         ToUpper(source.substr(source.rfind('.'))) + ")");
  // Closing a set that failed to open must not remove or replace anything. The source is read back
  // afterwards to prove it.
  files->CloseAllFiles();
  EXPECT_EQ(ReadFile(source), "\tNOP\n\tEND\n");
  // Every name is settled before anything is made: nothing is.
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{row.source});
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceNamedLikeAnOutput, ::testing::ValuesIn(kClashRows));

// An output that names the source itself, through a link or as a second
// name of the same file, is refused like one with the source's name.
TEST(FileSet, OutputThatIsTheSourceUnderAnotherNameIsRefused) {
  // The two kinds need different detection. A symbolic link can be followed to the source, but a
  // hard link is an equal second name with no target to compare, so the files' identity has to be
  // checked.
  for (bool symbolic : {true, false}) {
    TempDir dir;
    const std::string source = dir.File("prog.asm");
    WriteFile(source, "\tNOP\n\tEND\n");
    // The target of the symbolic link is written without a directory because it is resolved from
    // the place of the link itself.
    if (symbolic)
      std::filesystem::create_symlink("prog.asm", dir.File("prog.OBJ"));
    else
      std::filesystem::create_hard_link(source, dir.File("prog.OBJ"));
    unit::TUnitContext unit;
    auto files = OpenFileSet(unit, source);
    EXPECT_EQ(files->IsOk(), 0);
    ASSERT_EQ(unit.host.boxes.size(), 1u);
    EXPECT_EQ(unit.host.boxes[0].text, "Unable to create object file");
    EXPECT_EQ(
        unit.host.fileErrors,
        std::vector<std::string>{dir.File("prog.OBJ") + ": is the source file under another name"});
    files->CloseAllFiles();
    EXPECT_EQ(ReadFile(source), "\tNOP\n\tEND\n") << "symbolic: " << symbolic;
    // The link is still there and nothing was added, neither an output nor a temporary.
    EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"prog.OBJ", "prog.asm"}));
  }
}

TEST(FileSet, MissingSourceCreatesNothing) {
  TempDir dir;
  std::string source = dir.File("absent.asm");
  unit::TUnitContext unit;
  auto files = OpenFileSet(unit, source);
  EXPECT_EQ(files->IsOk(), 0);
  ASSERT_EQ(unit.host.boxes.size(), 1u);
  EXPECT_EQ(unit.host.boxes[0].text, "Unable to open source file");
  // The missing file is reported twice over: by the box, and by a queued error that carries the
  // path. The queue has to be reported for the second to be seen.
  EXPECT_EQ(unit.TakeReports(), std::vector<std::string>{"File " + source + " not found."});
  files->CloseAllFiles();
  for (const char* ext : kExtensions) EXPECT_FALSE(FileExists(dir.File("absent") + ext)) << ext;
}

TEST(FileSet, DirectoryIsNoSource) {
  TempDir dir;
  // On POSIX systems a directory can often be opened for reading and fails just when it is read,
  // so it must be recognised when the set is opened.
  std::filesystem::create_directory(dir.File("src.asm"));
  unit::TUnitContext unit;
  auto files = OpenFileSet(unit, dir.File("src.asm"));
  EXPECT_EQ(files->IsOk(), 0);
  ASSERT_EQ(unit.host.boxes.size(), 1u);
  EXPECT_EQ(unit.host.boxes[0].text, "Unable to open source file");
}

// ---- reading lines ----

struct TReadRow {
  // The name becomes part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

void PrintTo(const TReadRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.name); }

// A literal is split after \x1A because a following B would be read as another hex digit. The last
// row passes its length of 9, since its NULs would otherwise end it early. A cut line gets a line
// end even when the file has none: 100 characters at the end come back as 99 and "\n", while 99
// come back unchanged.
const TReadRow kReadRows[] = {
    {"Plain", "A\nB\n", {"A\n", "B\n"}},
    {"Empty", "", {}},
    {"EmptyLines", "\n\n", {"\n", "\n"}},
    {"NoFinalLineEnd", "A\nB", {"A\n", "B"}},
    {"DosLineEnds", "A\r\nB\r\n", {"A\n", "B\n"}},
    {"LoneCarriageReturnIsKept", "A\rB\n", {"A\rB\n"}},
    {"CarriageReturnAtTheEnd", "A\r", {"A\r"}},
    {"CtrlZEndsTheText",
     "A\n\x1A"
     "B\n",
     {"A\n"}},
    {"CtrlZInsideALine",
     "A\nB\x1A"
     "C\n",
     {"A\n", "B"}},
    // A line is one line however long: its first 99 characters are kept.
    {"LongLineCut", std::string(150, 'x') + "\nX\n", {std::string(99, 'x') + "\n", "X\n"}},
    {"VeryLongLine", std::string(200000, 'y') + "\n", {std::string(99, 'y') + "\n"}},
    {"NinetySevenFit", std::string(97, 'z') + "\n", {std::string(97, 'z') + "\n"}},
    {"NinetySevenWithDosEnd", std::string(97, 'z') + "\r\n", {std::string(97, 'z') + "\n"}},
    {"NinetyEightAndItsLineEnd",
     std::string(98, 'w') + "\nX\n",
     {std::string(98, 'w') + "\n", "X\n"}},
    {"NinetyNineFit", std::string(99, 'u') + "\r\nX\n", {std::string(99, 'u') + "\n", "X\n"}},
    {"HundredCut", std::string(100, 't') + "\r\nX\n", {std::string(99, 't') + "\n", "X\n"}},
    {"LongLastLineWithoutEnd", std::string(100, 'v'), {std::string(99, 'v') + "\n"}},
    {"NinetyNineLastWithoutEnd", std::string(99, 'v'), {std::string(99, 'v')}},
    {"NulEndsTheLineText", std::string("A\0B\nC\0\nD\0", 9), {"A\n", "C\n", "D"}},
};

class ReadLines : public ::testing::TestWithParam<TReadRow> {};

TEST_P(ReadLines, AsDosText) {
  unit::TFileContext files(GetParam().text);
  ASSERT_EQ(files.ctx.mFiles->IsOk(), 1);
  std::vector<std::string> lines;
  std::string line;
  while (files.ctx.mFiles->fgets(line)) {
    lines.push_back(line);
    // The table's texts give far fewer lines than this. The bound stops a reader that fails to
    // notice the end of its file.
    ASSERT_LT(lines.size(), 20u);
  }
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(files.ctx.mFiles->CurrentLineNumber(), static_cast<int>(GetParam().lines.size()));
  // The end stays the end.
  EXPECT_FALSE(files.ctx.mFiles->fgets(line));
  // At the end the caller's string is emptied, so the last line cannot be mistaken for a new one.
  EXPECT_EQ(line, "");
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadLines, ::testing::ValuesIn(kReadRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The line rules read one character at a time: what the reader must give
// for any text, however it takes the file in.
std::vector<std::string> ReferenceLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  auto next = [&]() -> int {
    // Without the cast a byte of 0xFF could turn into -1 where char is signed and look like the
    // end of the text.
    return at < text.size() ? static_cast<unsigned char>(text[at++]) : EOF;
  };
  for (;;) {
    std::string line;
    bool gotAny = false, ended = false, lineEnd = false, cut = false;
    auto keep = [&](char c) {
      if (line.size() < 99)
        line.push_back(c);
      else
        cut = true;
    };
    for (;;) {
      int c = next();
      if (c == EOF) break;
      // The end mark is tested before `gotAny` is set. At the start of a line it therefore yields
      // no line at all, while "B" followed by the mark still yields "B".
      if (c == 0x1A) {
        ended = true;
        break;
      }
      gotAny = true;
      if (c == '\n') {
        lineEnd = true;
        break;
      }
      if (c == '\r') {
        // One character is read ahead to see whether the carriage return belongs to a line end. If
        // not, it is kept as text and the character after it is put back.
        int after = next();
        if (after == '\n') {
          lineEnd = true;
          break;
        }
        // At the end of the text `next` has not moved on, so stepping back there would read the
        // carriage return again without end.
        if (after != EOF) --at;
      }
      keep(static_cast<char>(c));
    }
    if (!gotAny) break;
    size_t nul = line.find('\0');
    // A NUL hides the rest of the line, including what the cut removed, so the cut no longer
    // counts. A line end that was really read is still added: "C\0\n" gives "C\n", but "D\0" at
    // the end gives "D".
    if (nul != std::string::npos) {
      line.erase(nul);
      cut = false;
    }
    if (lineEnd || cut) line.push_back('\n');
    lines.push_back(line);
    // The line before the end mark is delivered first; then reading stops, whatever follows.
    if (ended) break;
  }
  return lines;
}

std::vector<std::string> ReadAll(const std::string& text) {
  unit::TFileContext files(text);
  std::vector<std::string> lines;
  std::string line;
  while (files.ctx.mFiles->fgets(line)) lines.push_back(line);
  return lines;
}

TEST(FileSet, LinesAcrossTheReadingBlocksFollowTheCharacterRules) {
  // The source is read 64 KiB at a time: a pair or a piece may straddle.
  const size_t block = 1 << 16;
  // The tail starts at four positions around the block's end. With block - 1 the carriage return
  // is the last byte of one block and its line feed the first of the next.
  for (size_t before : {block - 2, block - 1, block, block + 1}) {
    for (const char* tail : {"\r\nB\n", "\rB\n",
                             "\r\x1A"
                             "B\n",
                             "\x1A"
                             "B\n",
                             "\r", "\n\r\n"}) {
      std::string text;
      while (text.size() + 40 < before) text += std::string(39, 'a') + "\n";
      // The loop leaves 1 to 40 characters to fill, so this last line stays below 99 and the tail
      // is not lost in a cut.
      text += std::string(before - text.size(), 'b');
      text += tail;
      ASSERT_EQ(ReadAll(text), ReferenceLines(text)) << before << " " << tail;
    }
  }
  // And a long text of the characters that matter, in no order.
  const char kAlphabet[] = {'a', 'a', 'a', ' ', '\t', '\n', '\n', '\r', '\0', ';'};
  std::string text;
  // A fixed start value gives the same text in each run, so a failure can be repeated.
  uint32_t seed = 12345;
  for (int i = 0; i < 300000; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The index is taken from the upper bits because the low bits of such a generator repeat after
    // a short period.
    text.push_back(kAlphabet[(seed >> 16) % sizeof kAlphabet]);
  }
  EXPECT_EQ(ReadAll(text), ReferenceLines(text));
  text[250000] = '\x1A';
  EXPECT_EQ(ReadAll(text), ReferenceLines(text));
  // Long lines, past the kept characters and across the blocks.
  for (char& c : text)
    if (c == '\n' && (seed = seed * 1103515245u + 12345u) % 64 != 0) c = 'a';
  // This takes out the end mark set above. Otherwise the last 50000 characters would not be read
  // and the long lines there would go untested.
  text[250000] = 'a';
  EXPECT_EQ(ReadAll(text), ReferenceLines(text));
}

TEST(FileSet, ALineCutAfterNinetyNineCharactersIsNoted) {
  struct TRow {
    std::string line;
    bool cut;
  };
  // The flag tells whether statement text was lost, not whether characters were. After 99 kept
  // characters, "   x ; note" loses the x and counts, while blanks followed by "; note ; x" lose
  // just a comment. The runs of 70000 blanks are longer than a 64 KiB block, so the decision has
  // to carry over from one block to the next.
  const TRow rows[] = {
      {std::string(99, 'a') + "\n", false},
      {std::string(100, 'b') + "\n", true},
      {"short\n", false},
      {std::string(5000, 'c') + "\r\n", true},
      // Blanks past the kept characters lose nothing, nor a comment after them.
      {std::string(99, 'e') + " \t  \n", false},
      {std::string(99, 'f') + std::string(70000, ' ') + "; note ; x\n", false},
      {std::string(99, 'g') + ";x\n", false},
      {std::string(99, 'h') + "   x ; note\n", true},
      // What follows a NUL is no part of the line.
      {"A" + std::string(1, '\0') + std::string(200, 'd') + "\n", false},
      // The last line, without its line end.
      {std::string(99, 'i') + std::string(70000, '\t') + "x", true},
  };
  std::string text;
  // All rows are read as one file, so a flag not reset with each line would show up in the row
  // after a cut one.
  for (const TRow& row : rows) text += row.line;
  unit::TFileContext files(text);
  std::string line;
  for (const TRow& row : rows) {
    ASSERT_TRUE(files.ctx.mFiles->fgets(line));
    EXPECT_EQ(files.ctx.mFiles->LastLineLostText(), row.cut) << row.line.substr(0, 8);
  }
  EXPECT_EQ(files.ctx.mFiles->CurrentLineNumber(), 10);
}

TEST(FileSet, LineCounterDoesNotWrap) {
  std::string text;
  // 40000 is beyond 32767, the largest value of a signed 16-bit counter.
  for (int i = 0; i < 40000; ++i) text += "\tNOP\n";
  unit::TFileContext files(text);
  std::string line;
  while (files.ctx.mFiles->fgets(line)) {
  }
  EXPECT_EQ(files.ctx.mFiles->CurrentLineNumber(), 40000);
}

// ---- include nesting ----

class Includes : public ::testing::Test {
 protected:
  // The file is written beside the main source, and the full path is returned, so opening it does
  // not depend on the working directory.
  std::string Make(const std::string& name, const std::string& text = "\tNOP\n\tEND\n") {
    std::string path = files.dir.File(name);
    WriteFile(path, text);
    return path;
  }
  TMacFiles& Files() { return *files.ctx.mFiles; }

  // Reading does not act on the INCLUDE line. The tests open the nested files themselves, as the
  // code that handles the directive would have to.
  unit::TFileContext files{"\tINCLUDE\t\"a.inc\"\n\tEND\n"};
};

TEST_F(Includes, IncludedFileIsReadUntilItsEndThenTheIncluder) {
  std::string line;
  ASSERT_TRUE(Files().fgets(line));
  ASSERT_EQ(Files().OpenNestedSourceFile(Make("a.inc", "X\nY\n")), PASSED);
  // The main source is level 1, so the first include is level 2. Each level has its own line
  // count, which is why it starts at 0 here and is back at 1 after closing.
  EXPECT_EQ(Files().CurrentNestLevel(), 2);
  EXPECT_EQ(Files().CurrentLineNumber(), 0);
  ASSERT_TRUE(Files().fgets(line));
  EXPECT_EQ(line, "X\n");
  ASSERT_TRUE(Files().fgets(line));
  EXPECT_FALSE(Files().fgets(line));  // the end of an included file is not passed over
  EXPECT_EQ(Files().CurrentLineNumber(), 2);
  EXPECT_EQ(Files().CloseCurrentSourceFile(), 0);
  EXPECT_EQ(Files().CurrentNestLevel(), 1);
  EXPECT_EQ(Files().CurrentSourceName(), files.source);
  EXPECT_EQ(Files().CurrentLineNumber(), 1);
  ASSERT_TRUE(Files().fgets(line));
  EXPECT_EQ(line, "\tEND\n");
}

TEST_F(Includes, LettersFollowTheOrderOfOpening) {
  EXPECT_EQ(Files().CurrentIncludeLetter(), ' ');
  std::string order;
  // The ASSERT inside leaves the lambda and not the test, so after a failed open the test goes on
  // with a shorter `order`.
  auto open = [&](const char* name) {
    ASSERT_EQ(Files().OpenNestedSourceFile(Make(name)), PASSED);
    order += Files().CurrentIncludeLetter();
  };
  open("first.inc");
  Files().CloseCurrentSourceFile();
  open("second.inc");
  open("inner.inc");  // included by the second
  Files().CloseCurrentSourceFile();
  // The letter belongs to the open file, while the supply of letters just goes forward. Closing
  // inner.inc, which had 'c', brings back the 'b' of second.inc, and third.inc then gets 'd' and
  // not a letter used before.
  EXPECT_EQ(Files().CurrentIncludeLetter(), 'b');
  Files().CloseCurrentSourceFile();
  open("third.inc");
  Files().CloseCurrentSourceFile();
  EXPECT_EQ(order, "abcd");
  EXPECT_EQ(Files().CurrentIncludeLetter(), ' ');
}

TEST_F(Includes, LettersGoOnPastZ) {
  std::string inc = Make("x.inc");
  std::string letters;
  for (int i = 0; i < 28; ++i) {
    ASSERT_EQ(Files().OpenNestedSourceFile(inc), PASSED);
    letters += Files().CurrentIncludeLetter();
    Files().CloseCurrentSourceFile();
  }
  // There is no wrap back to 'a': the 27th and 28th files get the characters that follow 'z' in
  // ASCII.
  EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz{|");
}

TEST_F(Includes, EightFilesAtMost) {
  std::vector<std::string> names;
  // Seven includes and the main source make eight open files. The ninth is refused before anything
  // changes: level, name and reading position remain those of level7.inc, and one critical error
  // is queued.
  for (int level = 1; level <= 7; ++level) {
    names.push_back(Make("level" + std::to_string(level) + ".inc"));
    ASSERT_EQ(Files().OpenNestedSourceFile(names.back()), PASSED) << level;
  }
  EXPECT_EQ(Files().CurrentNestLevel(), 8);
  std::string deeper = Make("deeper.inc");
  EXPECT_EQ(Files().OpenNestedSourceFile(deeper), FAILED);
  EXPECT_EQ(Files().CurrentNestLevel(), 8);
  EXPECT_EQ(Files().CurrentSourceName(), names.back());
  EXPECT_EQ(
      files.TakeReports(),
      std::vector<std::string>{"INCLUDE file nesting depth exceeded for file <" + deeper + ">."});
  EXPECT_EQ(files.ctx.errors.Count(CRITICAL), 1);
  std::string line;
  ASSERT_TRUE(Files().fgets(line));
  EXPECT_EQ(line, "\tNOP\n");
}

TEST_F(Includes, MissingIncludeIsReportedAndReadingGoesOn) {
  EXPECT_EQ(Files().OpenNestedSourceFile("nowhere.inc"), FAILED);
  EXPECT_EQ(Files().CurrentNestLevel(), 1);
  EXPECT_EQ(files.TakeReports(), std::vector<std::string>{"File nowhere.inc not found."});
  std::string line;
  ASSERT_TRUE(Files().fgets(line));
  EXPECT_EQ(line, "\tINCLUDE\t\"a.inc\"\n");
  // A failed open takes no letter.
  ASSERT_EQ(Files().OpenNestedSourceFile(Make("a.inc")), PASSED);
  EXPECT_EQ(Files().CurrentIncludeLetter(), 'a');
}

TEST_F(Includes, StatusShowsEachFileBeingRead) {
  std::string inc = Make("a.inc");
  ASSERT_EQ(Files().OpenNestedSourceFile(inc), PASSED);
  // The host is told of a file when it is opened. After a return to the including file the display
  // goes on showing the included one.
  EXPECT_EQ(files.host.assembling, (std::vector<std::string>{files.source, inc}));
  // Closing does not change the field.
  Files().CloseCurrentSourceFile();
  EXPECT_EQ(files.host.assembling.size(), 2u);
}

TEST_F(Includes, IncludeIsAlsoFoundBesideTheIncludingFile) {
  std::filesystem::create_directory(files.dir.File("sub"));
  std::string outer = Make("sub/outer.inc");
  Make("sub/inner.inc", "INNER\n");
  ASSERT_EQ(Files().OpenNestedSourceFile(outer), PASSED);
  // The bare name is looked up in the directory of the file being read, here sub.
  // CurrentSourceName then gives the path where it was found, not the name as written.
  ASSERT_EQ(Files().OpenNestedSourceFile("inner.inc"), PASSED);
  EXPECT_EQ(Files().CurrentSourceName(), files.dir.File("sub/inner.inc"));
  std::string line;
  ASSERT_TRUE(Files().fgets(line));
  EXPECT_EQ(line, "INNER\n");
}

TEST_F(Includes, AfterTheMainFileIsClosedReportsStillNameIt) {
  std::string line;
  Files().fgets(line);
  Files().fgets(line);
  // With the main file closed the level is 0, but its name and last line number are kept so that
  // late errors can still be placed. A further read gives no line and does not fail in another
  // way.
  Files().CloseCurrentSourceFile();
  EXPECT_EQ(Files().CurrentNestLevel(), 0);
  EXPECT_EQ(Files().CurrentSourceName(), files.source);
  EXPECT_EQ(Files().CurrentLineNumber(), 2);
  EXPECT_FALSE(Files().fgets(line));
}

// ---- closing ----

struct TSurvivalRow {
  const char* name;
  std::vector<tagErrType> counted;
  bool discard;
  bool objectKept;
};

void PrintTo(const TSurvivalRow& row, std::ostream* os) {
  *os << ::testing::PrintToString(row.name);
}

// The object file is kept unless an error was counted or it was discarded explicitly. Warnings do
// not cost it.
const TSurvivalRow kSurvivalRows[] = {
    {"Success", {}, false, true},           {"WarningsOnly", {WARNING, WARNING}, false, true},
    {"OneError", {CRITICAL}, false, false}, {"Fatal", {FATAL}, false, false},
    {"Discarded", {}, true, false},
};

class Survival : public ::testing::TestWithParam<TSurvivalRow> {};

TEST_P(Survival, OutputsAfterClosing) {
  unit::TFileContext files;
  ASSERT_EQ(files.ctx.mFiles->IsOk(), 1);
  // The items are queued but not reported. Closing goes by the counts, so an error that has not
  // been shown yet still removes the object file.
  for (tagErrType type : GetParam().counted) files.ctx.errors.QueueError(type, USER_DEFINED, "x");
  if (GetParam().discard) files.ctx.mFiles->DiscardObjectFile();
  // Some content in the pass file shows that it is removed even when it is not empty.
  std::fputs("#", files.ctx.mFiles->TmpFile());
  files.ctx.mFiles->CloseAllFiles();
  std::string base = files.Base();
  EXPECT_TRUE(FileExists(base + ".LST"));
  EXPECT_TRUE(FileExists(base + ".ERR"));
  EXPECT_TRUE(FileExists(base + ".COD"));
  EXPECT_EQ(FileExists(base + ".OBJ"), GetParam().objectKept);
  // Five entries are the source and four outputs; without the object file there are four. A
  // leftover temporary would raise the number.
  EXPECT_EQ(Entries(DirectoryOf(base)).size(), GetParam().objectKept ? 5u : 4u)
      << "no temporary remains";
  EXPECT_EQ(files.ctx.mFiles->CurrentNestLevel(), 0);
  // The stream pointers are null after closing, so code that writes late has to test them first.
  EXPECT_EQ(files.ctx.mFiles->ListFile(), nullptr);
  EXPECT_EQ(files.ctx.mFiles->ObjectFile(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Survival, ::testing::ValuesIn(kSurvivalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileSet, ClosingTwiceDoesNothingMore) {
  unit::TFileContext files;
  files.ctx.mFiles->CloseAllFiles();
  std::string base = files.Base();
  // A new object file under the same name is not touched by a second close,
  // even after an error.
  WriteFile(base + ".OBJ", "kept");
  files.ctx.errors.QueueError(CRITICAL, USER_DEFINED, "x");
  files.ctx.mFiles->CloseAllFiles();
  EXPECT_EQ(ReadFile(base + ".OBJ"), "kept");
}

TEST(FileSet, ExistingOutputsAreReplaced) {
  TempDir dir;
  std::string source = dir.File("prog.asm");
  WriteFile(source, "\tEND\n");
  for (const char* ext : {".LST", ".OBJ", ".ERR", ".COD"}) WriteFile(dir.File("prog") + ext, "old");
  unit::TUnitContext unit;
  auto files = OpenFileSet(unit, source);
  ASSERT_EQ(files->IsOk(), 1);
  // Nothing was written in this run, so an empty file proves that the old text was replaced and
  // not appended to or left in place.
  files->CloseAllFiles();
  for (const char* ext : {".LST", ".OBJ", ".ERR", ".COD"})
    EXPECT_EQ(ReadFile(dir.File("prog") + ext), "") << ext;
}

TEST(FileSet, ErrorMessagesGoToTheErrorFileAndTheListing) {
  unit::TFileContext files;
  files.OpenListing();
  files.ctx.mFiles->WriteErrorMsg("(x) 1: ERROR: one\n", "**** ERROR: one\n");
  // An empty second argument leaves the listing alone, while the error file still gets its line.
  files.ctx.mFiles->WriteErrorMsg("(x) 2: ERROR: two\n", "");
  EXPECT_EQ(files.ErrorFile(), "(x) 1: ERROR: one\n(x) 2: ERROR: two\n");
  EXPECT_EQ(picmac_test::ListingBody(files.Listing()), "**** ERROR: one\n");
}

}  // namespace
