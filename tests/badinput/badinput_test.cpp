// Bad input, one row each: the built picmac must end every run with an exit
// status and a message that says what was wrong (2 when the run cannot go
// on), never with a signal or a sanitizer report.  The rows that break the
// processor definition files run picmac against a copy of the library in a
// scratch directory, so the build's own files stay as they are.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Where one row runs: `work` is the current directory of picmac, `lib` the
// copied library when the row asks for one.
struct TScene {
  fs::path root, work, lib;
  std::vector<std::string> args;
  bool ownLibrary = false;    // run against the copy in `lib`
  bool unprivileged = false;  // file permissions must bind: not as root

  void Write(const std::string& name, const std::string& bytes) const {
    WriteFile(work / name, bytes);
  }
};

// A source file, assembled for the 16C54.
std::function<void(TScene&)> Source(const std::string& name, const std::string& bytes) {
  return [=](TScene& scene) {
    scene.Write(name, bytes);
    scene.args = {"-p", "16C54", name};
  };
}

// A source in the gpasm syntax.
// A pipe named `name` in the scene that a writer of its own fills with
// comment lines of 100,000 bytes for as long as it is read (for a minute at
// most, so that no writer outlives a failed test).
void EndlessPipe(TScene& scene, const std::string& name) {
  const fs::path pipe = scene.work / name;
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string command =
      "timeout 60 sh -c 'line=$(printf \"%100000s\" \"\" | tr \" \" \";\"); "
      "yes \"$line\" >\"" +
      pipe.string() + "\"' 2>/dev/null &";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

std::function<void(TScene&)> GpasmSource(const std::string& name, const std::string& bytes) {
  return [=](TScene& scene) {
    scene.Write(name, bytes);
    scene.args = {"--syntax=gpasm", name};
  };
}

// A clean source, assembled against a copy of the library beside which the
// definition file `file` holds `text` (or is missing, without a text).
std::function<void(TScene&)> Definitions(const std::string& file, std::optional<std::string> text,
                                         const std::string& processor = "16C54",
                                         const std::string& source = "\tNOP\n\tEND\n") {
  return [=](TScene& scene) {
    scene.ownLibrary = true;
    fs::create_directory(scene.lib);
    fs::copy_file(PICMAC_LIBRARY, scene.lib / PICMAC_LIBRARY_SONAME);
    for (const auto& entry : fs::directory_iterator(PICMAC_PROCDEFS_DIR))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), scene.lib / entry.path().filename());
    if (text)
      WriteFile(scene.lib / file, *text);
    else
      fs::remove(scene.lib / file);
    scene.Write("ok.asm", source);
    scene.args = processor.empty() ? std::vector<std::string>{"ok.asm"}
                                   : std::vector<std::string>{"-p", processor, "ok.asm"};
  };
}

// `count` well-formed mnemonic records after the word size.
std::string Mnemonics(int count) {
  std::string text = "12\n";
  for (int i = 0; i < count; ++i) text += "OP" + std::to_string(i) + " 000000000000 1\n";
  return text;
}

// `count` well-formed predefined-symbol records.
std::string Symbols(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "98 SYM" + std::to_string(i) + " " + std::to_string(i) + "\n";
  return text;
}

struct BadInput {
  std::string name;
  std::function<void(TScene&)> prepare;
  int exitStatus;
  // Texts that stderr must hold; {lib} stands for the copied library's
  // directory.  A run that succeeds with none says nothing at all.
  std::vector<std::string> stderrHas;
  // A text the error file beside the source must hold (none: not checked).
  std::string errFileHas = "";
  // A text the listing beside the source must hold (none: not checked).
  std::string lstHas = "";
};

std::ostream& operator<<(std::ostream& os, const BadInput& row) { return os << row.name; }

const std::string kMn = "Invalid mnemonics file {lib}/pic16c5x.mn, line ";
// The operand patterns the cores define (procdefs/cores.def): a record may
// name 1 to the highest.
const std::string kHighestPattern = "26";
const std::string kPds = "Invalid pre-defined symbols file {lib}/pic16c5x.pds, line ";

const BadInput kRows[] = {
    {"EmptySource",
     Source("empty.asm", ""),
     2,
     {"empty.asm:0: error: Unexpected end of source: no END encountered"},
     "(empty.asm) 0: ERROR: Unexpected end of source: no END encountered"},
    {"BinaryJunkAndNulBytes",
     Source("junk.asm", std::string("\0\x01\x02garbage\0\n\xff\xfe\x7f\n\x1b[0m\0\0\n", 23)),
     2,
     {"junk.asm:1: error: NUL character at column 1", "junk.asm:2: error: Syntax error",
      "junk.asm:3: error: NUL character at column 5",
      "Unexpected end of source: no END encountered"}},
    // A NUL byte is refused where it stands, and the text after it is no
    // part of its line, but the line end is: the statement keeps its listing
    // line.  In a comment it is harmless.
    {"NulByteInAStatementThatRefersForward",
     Source("nulfwd.asm",
            std::string("\tGOTO\tLATER\0junk\n\tGOTO\tLATER\nLATER\tNOP\n\tEND\n", 44)),
     1,
     {"nulfwd.asm:1: error: NUL character at column 12"},
     "(nulfwd.asm) 1: ERROR: NUL character at column 12",
     "0001.  -   \tGOTO\tLATER\n**** ERROR: NUL character at column 12\n"},
    {"NulByteEndsNoStatementInSilence",
     Source("nul.asm", std::string("\tMOVLW 1\0 GOTO 5\n\tEND\n", 23)),
     1,
     {"nul.asm:1: error: NUL character at column 9"}},
    {"NulByteInAComment", Source("nulrem.asm", std::string("\tNOP ; a\0b\n\tEND\n", 17)), 0, {}},
    // An endless file (a device) holds no statement: its reading ends with
    // its first line, and so does the run.
    {"IncludeOfAnEndlessDevice",
     Source("zero.asm", "\tNOP\n\tINCLUDE \"/dev/zero\"\n\tEND\n"),
     2,
     {"/dev/zero:1: error: Line 1 of /dev/zero runs past 16777216 bytes without a line end: the "
      "file is read no further",
      "Terminated due to error"}},
    // The same in the gpasm syntax, with gpasm's number of the refusal.
    {"GpasmNulByte",
     GpasmSource("gnul.asm", std::string("\tlist\tp=16f84a\n\tmovlw 1\0 goto 5\n\tend\n", 37)),
     1,
     {"gnul.asm:2:9: error: NUL character at column 9 [1102]"}},
    {"GpasmNulByteInAComment",
     GpasmSource("gnulrem.asm", std::string("\tlist\tp=16f84a\n\tnop ; a\0b\n\tend\n", 32)),
     0,
     {}},
    {"GpasmIncludeOfAnEndlessDevice",
     GpasmSource("gzero.asm", "\tlist\tp=16f84a\n\tinclude \"/dev/zero\"\n\tnop\n\tend\n"),
     1,
     {"/dev/zero:1: error: Line 1 of /dev/zero runs past 16777216 bytes without a line end: the "
      "file is read no further [105]"}},
    // A pipe of short lines never ends either: an included file that is no
    // regular file is read up to a bound, in both syntaxes.
    {"IncludeOfAnEndlessPipe",
     [](TScene& scene) {
       EndlessPipe(scene, "lines");
       Source("pipe.asm", "\tNOP\n\tINCLUDE \"lines\"\n\tEND\n")(scene);
     },
     2,
     {"lines:672: error: lines is no regular file and holds more than 67108864 bytes by line 672: "
      "the file is read no further",
      "Terminated due to error"}},
    {"GpasmIncludeOfAnEndlessPipe",
     [](TScene& scene) {
       EndlessPipe(scene, "lines");
       GpasmSource("gpipe.asm", "\tlist\tp=16f84a\n\tinclude \"lines\"\n\tnop\n\tend\n")(scene);
     },
     1,
     {"lines:672: error: lines is no regular file and holds more than 67108864 bytes by line 672: "
      "the file is read no further [105]"}},
    {"GpasmIncludeOfADirectory",
     [](TScene& scene) {
       fs::create_directory(scene.work / "defs");
       GpasmSource("gdir.asm", "\tlist\tp=16f84a\n\tinclude \"defs\"\n\tend\n")(scene);
     },
     1,
     {"gdir.asm:2: error: Include file \"defs\" cannot be read: Is a directory [105]"}},
    // A message is never cut in the gpasm syntax: its end and its number
    // stay.
    {"GpasmLongIncludeName",
     GpasmSource("glong.asm",
                 "\tlist\tp=16f84a\n\tinclude \"" + std::string(200, 'n') + ".inc\"\n\tend\n"),
     1,
     {"glong.asm:2: error: Include file \"" + std::string(200, 'n') + ".inc\" not found [105]\n"}},
    // Each loop is bounded, their product is not: a WHILE opened in a macro
    // that calls itself and closed outside it multiplies its lines at every
    // ENDW, and loops in loops multiply their rounds.  The run ends on the
    // line that began it, before it grows without end.
    {"GpasmWhileInASelfCallingMacro",
     GpasmSource("selfwhile.asm",
                 "\tlist\tp=16f84a\nm\tmacro\n\twhile 1\n\tm\n\tendm\n\tm\n\tnop\n\tendw\n"
                 "\tendw\n\tendw\n\tend\n"),
     2,
     {"selfwhile.asm:3: error: The body of this WHILE holds more than 1000000 lines or 67108864 "
      "bytes [143]",
      "Terminated due to error"}},
    {"GpasmLoopsInLoopsPastTheRunsBound",
     GpasmSource("loops.asm",
                 "\tlist\tp=16f84a, r=dec\ni = 0\n\twhile i < 256\nj = 0\n\twhile j < 256\n"
                 "k = 0\n\twhile k < 256\nk = k + 1\n\tendw\nj = j + 1\n\tendw\ni = i + 1\n"
                 "\tendw\n\tend\n"),
     2,
     {"loops.asm:3: error: Macro calls and WHILE loops read more than 4000000 lines in this run, "
      "the last begun here [143]",
      "Terminated due to error"}},
    {"BytesAbove0x7F",
     Source("high.asm",
            "; caf\xc3\xa9 \xff\n\tMOVLW\t\xe4\xf6\n\xc3\xa4"
            "bc\tNOP\n\tEND\n"),
     1,
     {"high.asm:2: error: Bad operand", "high.asm:3: error: Syntax error"}},
    // A long line is one line: past the 99th character a comment's text is
    // dropped, any other text makes the line an error.
    {"LineOfOneMegabyte", Source("big.asm", "; " + std::string(1 << 20, 'x') + "\n\tEND\n"), 0, {}},
    {"StatementOfOneMegabyte",
     Source("bigstmt.asm", "\tDATA\t" + std::string(1 << 20, '1') + "\n\tMOVLW\n\tEND\n"),
     1,
     {"bigstmt.asm:1: error: Source line longer than 99 characters",
      "bigstmt.asm:2: error: Unexpected end of line (operand(s) required)"}},
    {"LineOfOneMegabyteWithoutLineEnd",
     Source("tail.asm", "\tNOP\n\tEND ; " + std::string(1 << 20, 'y')),
     0,
     {}},
    {"TenThousandNestedParentheses",
     Source("paren.asm",
            "\tMOVLW\t" + std::string(10000, '(') + "1" + std::string(10000, ')') + "\n\tEND\n"),
     1,
     {"paren.asm:1: error: Source line longer than 99 characters"}},
    // Pass 2 finds its statements' file names in line records of its own.
    {"SourcePathWithALineEnd",
     Source("new\nline.asm", "\tGOTO\tNOWHERE\n\tEND\n"),
     1,
     {"new\nline.asm:1:7: error: Expression Error - Bad Label/Symbol"},
     "(new\nline.asm) 1: ERROR, Pass 2: Expression Error - Bad Label/Symbol"},
    {"SourceIsADirectory",
     [](TScene& scene) {
       fs::create_directory(scene.work / "dir.asm");
       scene.args = {"dir.asm"};
     },
     2,
     {"picmac: dir.asm: Is a directory\n"}},
    {"UnreadableSource",
     [](TScene& scene) {
       scene.Write("secret.asm", "\tEND\n");
       fs::permissions(scene.work / "secret.asm", fs::perms::none);
       scene.unprivileged = true;
       scene.args = {"secret.asm"};
     },
     2,
     {"picmac: secret.asm: Permission denied\n"}},
    {"OutputDirectoryWithoutWritePermission",
     [](TScene& scene) {
       fs::create_directory(scene.work / "ro");
       WriteFile(scene.work / "ro" / "prog.asm", "\tNOP\n\tEND\n");
       fs::permissions(scene.work / "ro", fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
       scene.unprivileged = true;
       scene.args = {"-p", "16C54", "ro/prog.asm"};
     },
     2,
     {"picmac: ro/prog.LST: Permission denied\nError: Unable to Open Listing File",
      "Terminated due to error"}},
    {"IncludeOfItself",
     Source("self.asm", "\tINCLUDE \"self.asm\"\n\tNOP\n\tEND\n"),
     1,
     {"self.asm:1: error: INCLUDE file nesting depth exceeded for file <self.asm>."},
     "(self.asm) 1: ERROR: INCLUDE file nesting depth exceeded for file <self.asm>."},

    {"MnemonicRecordIncomplete",
     Definitions("pic16c5x.mn", "12\nNOP 000000000000\n"),
     2,
     {kMn + "2: incomplete record", "Terminated due to error"}},
    {"MnemonicTemplateShorterThanTheWordSize",
     Definitions("pic16c5x.mn", "12\nNOP 0000 1\n"),
     2,
     {kMn + "2: template length differs from the word size"}},
    {"MnemonicTemplateLongerThanTheWordSize",
     Definitions("pic16c5x.mn", "12\nNOP 0000000000000 1\n"),
     2,
     {kMn + "2: template length differs from the word size"}},
    {"MnemonicTemplateWithOtherCharacters",
     Definitions("pic16c5x.mn", "12\nNOP 000000000000 1\nCLRW 0000010000#0 1\n"),
     2,
     {kMn + "3: template holds a character other than 0, 1 or a letter"}},
    {"MnemonicPatternZero",
     Definitions("pic16c5x.mn", "12\nNOP 000000000000 0\n"),
     2,
     {kMn + "2: operand pattern outside 1 to " + kHighestPattern}},
    {"MnemonicPatternPastTheHighest",
     Definitions("pic16c5x.mn",
                 "12\nNOP 000000000000 " + std::to_string(std::stoi(kHighestPattern) + 1) + "\n"),
     2,
     {kMn + "2: operand pattern outside 1 to " + kHighestPattern}},
    {"MnemonicTextAfterTheLastRecord",
     Definitions("pic16c5x.mn", "12\nNOP 000000000000 1\n(end of table)\n"),
     2,
     {kMn + "3: "}},
    {"MnemonicTextAfterARecord",
     Definitions("pic16c5x.mn", "12\nNOP 000000000000 1 extra\n"),
     2,
     {kMn + "2: text after the record"}},
    {"MnemonicWordSizeOutside1To16",
     Definitions("pic16c5x.mn", "17\n"),
     2,
     {kMn + "1: word size must be 1 to 16"}},
    {"MoreThan100Mnemonics",
     Definitions("pic16c5x.mn", Mnemonics(101)),
     2,
     {kMn + "102: more than 100 mnemonics"}},
    {"SymbolRecordIncomplete",
     Definitions("pic16c5x.pds", "98 INDF 0\n98 TMR0\n"),
     2,
     {kPds + "2: incomplete record"}},
    {"SymbolTypeOutside97To99",
     Definitions("pic16c5x.pds", "96 INDF 0\n"),
     2,
     {kPds + "1: symbol type must be 97, 98 or 99"}},
    {"SymbolValueOutside16Bits",
     Definitions("pic16c5x.pds", "98 INDF 65536\n"),
     2,
     {kPds + "1: value outside 16 bits"}},
    {"SymbolTextAfterTheLastRecord",
     Definitions("pic16c5x.pds", Symbols(3) + "\x1a\n"),
     2,
     {kPds + "4: incomplete record"}},
    {"MoreThan241Symbols",
     Definitions("pic16c5x.pds", Symbols(242)),
     2,
     {kPds + "242: more than 241 symbols"}},
    {"MalformedFileNamedByDevice",
     Definitions("pic16c5x.mn", "12\nNOP\n", "", "\tDEVICE P16C54\n\tNOP\n\tEND\n"),
     2,
     {"ok.asm:1: error: DEVICE directive must appear prior to this point",
      kMn + "2: incomplete record"}},
    {"MnemonicFileMissing",
     Definitions("pic16c5x.mn", std::nullopt),
     2,
     {"picmac: {lib}/pic16c5x.mn: No such file or directory",
      "Can't find mnemonics file {lib}/pic16c5x.mn", "Terminated due to error"}},
    {"SymbolFileMissing",
     Definitions("pic16c7x.pds", std::nullopt, "16C71"),
     2,
     {"picmac: {lib}/pic16c7x.pds: No such file or directory",
      "Can't find pre-defined symbols file {lib}/pic16c7x.pds", "Terminated due to error"}},
};

struct TOutcome {
  bool exited = false;
  int status = -1;  // the exit status, or the signal
  std::string out, err;
};

constexpr int kCannotDropPrivileges = 125;

class BadInputTest : public testing::TestWithParam<BadInput> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(testing::TempDir()) / "picmac_badinput_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scene.root = pattern;
    scene.work = scene.root / "work";
    scene.lib = scene.root / "lib";
    fs::create_directory(scene.work);
  }

  void TearDown() override {
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(scene.root, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(scene.root, ignored);
  }

  // Runs picmac with the scene's arguments in `work`.  As root, a row whose
  // file permissions must bind runs as the user nobody.
  TOutcome Run() {
    std::optional<std::pair<uid_t, gid_t>> user;
    if (scene.unprivileged && geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr) return Skip("there is no user nobody to drop root's privileges to");
      user = {nobody->pw_uid, nobody->pw_gid};
      // The scratch directories must be open to that user.
      for (const fs::path& dir : {scene.root, scene.work})
        fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    std::vector<std::string> words{PICMAC_BINARY};
    words.insert(words.end(), scene.args.begin(), scene.args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "LD_LIBRARY_PATH=", 16) != 0) env.emplace_back(*e);
    if (scene.ownLibrary) env.push_back("LD_LIBRARY_PATH=" + scene.lib.string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string outPath = (scene.root / "stdout").string();
    const std::string errPath = (scene.root / "stderr").string();
    const std::string workDir = scene.work.string();

    pid_t pid = fork();
    if (pid == 0) {
      // The child alone drops its privileges and changes its directory.
      int in = open("/dev/null", O_RDONLY);
      int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0) _exit(126);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      if (user &&
          (setgroups(0, nullptr) != 0 || setgid(user->second) != 0 || setuid(user->first) != 0 ||
           access(PICMAC_BINARY, X_OK) != 0 || access(PICMAC_LIBRARY, R_OK) != 0))
        _exit(kCannotDropPrivileges);
      if (chdir(workDir.c_str()) != 0) _exit(126);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    TOutcome outcome;
    int wstatus = 0;
    EXPECT_EQ(waitpid(pid, &wstatus, 0), pid);
    outcome.exited = WIFEXITED(wstatus);
    outcome.status = outcome.exited ? WEXITSTATUS(wstatus) : WTERMSIG(wstatus);
    outcome.out = ReadFile(outPath);
    outcome.err = ReadFile(errPath);
    if (user && outcome.exited && outcome.status == kCannotDropPrivileges)
      return Skip("the user nobody cannot run " PICMAC_BINARY " (its directories are closed)");
    return outcome;
  }

  TOutcome Skip(const std::string& why) {
    skipped = why;
    return {};
  }

  TScene scene;
  std::string skipped;
};

TEST_P(BadInputTest, EndsWithItsStatusAndMessage) {
  const BadInput& row = GetParam();
  row.prepare(scene);
  TOutcome run = Run();
  if (!skipped.empty()) GTEST_SKIP() << skipped;

  ASSERT_TRUE(run.exited) << "picmac was killed by signal " << run.status << "\nstderr:\n"
                          << run.err;
  EXPECT_EQ(run.status, row.exitStatus) << "stderr:\n" << run.err;
  for (std::string expected : row.stderrHas) {
    for (size_t at; (at = expected.find("{lib}")) != std::string::npos;)
      expected.replace(at, 5, scene.lib.string());
    EXPECT_NE(run.err.find(expected), std::string::npos)
        << "stderr lacks: " << expected << "\nstderr:\n"
        << run.err;
  }
  for (const char* report : {"Sanitizer", "runtime error:"})
    EXPECT_EQ(run.err.find(report), std::string::npos) << run.err;
  if (row.exitStatus == 0 && row.stderrHas.empty()) {
    EXPECT_EQ(run.err, "");
  }

  // The source's base name: its outputs lie beside it.
  const fs::path source = scene.work / scene.args.back();
  const fs::path base = source.parent_path() / source.stem();
  if (!row.errFileHas.empty()) {
    const std::string err = ReadFile(base.string() + ".ERR");
    EXPECT_NE(err.find(row.errFileHas), std::string::npos) << "error file:\n" << err;
  }
  if (!row.lstHas.empty()) {
    const std::string lst = ReadFile(base.string() + ".LST");
    EXPECT_NE(lst.find(row.lstHas), std::string::npos) << "listing:\n" << lst;
  }
  for (const auto& entry : fs::directory_iterator(source.parent_path()))
    EXPECT_FALSE(entry.path().string().ends_with(".$$$"))
        << "a temporary remains: " << entry.path();
  // No failed run leaves an object file.
  if (row.exitStatus != 0) {
    EXPECT_FALSE(fs::exists(base.string() + ".OBJ")) << "an object file remains after errors";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInputTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<BadInput>& info) {
                           return info.param.name;
                         });

}  // namespace
