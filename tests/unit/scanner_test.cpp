// The token scanner and the stateless text routines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "parse/opcode_token.h"
#include "parse/text_parser.h"
#include "unit_support.h"

namespace {

using namespace asmlib;

// Runs source lines through the token scanner and compares the kinds and texts it returns, then
// tests the static TMacParser routines on plain strings. SetSource loads a line, GetToken skips
// blanks and returns the next token, and Token gives its text. The end of a line and a comment are
// returned again on each further call, which is where the helper loop stops. Tables hold the many
// short cases; single tests cover positions, backing up, length limits, string modes and the dot
// directive.
struct TScanned {
  tagTokenKind kind;
  std::string text;
  bool operator==(const TScanned& o) const { return kind == o.kind && text == o.text; }
};

// GoogleTest uses this to show the tokens of a row that differs; the kind is printed as its
// number.
std::ostream& operator<<(std::ostream& os, const TScanned& t) {
  return os << "{" << static_cast<int>(t.kind) << ", \"" << t.text << "\"}";
}

// Every token of the line up to and including the first end of line or
// comment (both repeat for ever).
std::vector<TScanned> ScanAll(TToken& tok, const std::string& line) {
  tok.SetSource(line);
  std::vector<TScanned> out;
  // The bound keeps a scanner that never reaches the end from hanging the test: after 40 tokens
  // the list is returned and fails the comparison.
  for (int guard = 0; guard < 40; ++guard) {
    tagTokenKind kind = tok.GetToken();
    out.push_back({kind, tok.Token()});
    // The ending token is already in the list, so each table row has to name it as its last entry.
    if (kind == EofTok || kind == CommentTok) break;
  }
  return out;
}

struct TScanRow {
  const char* line;
  std::vector<TScanned> tokens;
};

void PrintTo(const TScanRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.line); }

// The end token carries the line end as its text when the line has one, and is empty otherwise. An
// unclosed quote takes the rest of the line but leaves the line end to be read next. A quoted
// character needs something between its quotes: '' and ''' are unknown, while '''' is the quote
// itself. A number stops at G in 0x1G, giving two tokens, but goes on through the $ in 5$3.
const TScanRow kScanRows[] = {
    {"", {{EofTok, ""}}},
    {"\n", {{EofTok, "\n"}}},
    {"   \t: ", {{EofTok, ""}}},
    {" a << 2", {{SymbolTok, "a"}, {BinaryTok, "<<"}, {NumberTok, "2"}, {EofTok, ""}}},
    {" a >> 2", {{SymbolTok, "a"}, {BinaryTok, ">>"}, {NumberTok, "2"}, {EofTok, ""}}},
    {" a < 2", {{SymbolTok, "a"}, {UnknownTok, "<"}, {NumberTok, "2"}, {EofTok, ""}}},
    {" a > 2", {{SymbolTok, "a"}, {UnknownTok, ">"}, {NumberTok, "2"}, {EofTok, ""}}},
    {" + ^ | & * % /",
     {{BinaryTok, "+"},
      {BinaryTok, "^"},
      {BinaryTok, "|"},
      {BinaryTok, "&"},
      {BinaryTok, "*"},
      {BinaryTok, "%"},
      {BinaryTok, "/"},
      {EofTok, ""}}},
    {" ~-(),",
     {{OnesTok, "~"},
      {TwosTok, "-"},
      {PushTok, "("},
      {PopTok, ")"},
      {SeparatorTok, ","},
      {EofTok, ""}}},
    // Names: a column-1 letter or digit makes every name of the line a label
    // symbol; the colon is a blank between tokens but part of a name.
    {"LOOP: MOVLW 5\n",
     {{LabelSymbolTok, "LOOP:"}, {LabelSymbolTok, "MOVLW"}, {NumberTok, "5"}, {EofTok, "\n"}}},
    {"LOOP : NOP", {{LabelSymbolTok, "LOOP"}, {LabelSymbolTok, "NOP"}, {EofTok, ""}}},
    {"  MOVLW LOOP", {{SymbolTok, "MOVLW"}, {SymbolTok, "LOOP"}, {EofTok, ""}}},
    {"1 X", {{NumberTok, "1"}, {LabelSymbolTok, "X"}, {EofTok, ""}}},
    {"\t:A", {{SymbolTok, "A"}, {EofTok, ""}}},
    {" REC.FIELD", {{SymbolTok, "REC.FIELD"}, {EofTok, ""}}},
    {" A_B$C:D", {{SymbolTok, "A_B$C:D"}, {EofTok, ""}}},
    // The location counter and names that start with '$'.
    {" $", {{AddressTok, "$"}, {EofTok, ""}}},
    {" $+1", {{AddressTok, "$"}, {BinaryTok, "+"}, {NumberTok, "1"}, {EofTok, ""}}},
    {" $ABC", {{SymbolTok, "$ABC"}, {EofTok, ""}}},
    // A generated local label in column 1 starts a labelled line too.
    {"$L00001 NOP", {{LabelSymbolTok, "$L00001"}, {LabelSymbolTok, "NOP"}, {EofTok, ""}}},
    {"$+1", {{AddressTok, "$"}, {BinaryTok, "+"}, {NumberTok, "1"}, {EofTok, ""}}},
    {"$ X", {{AddressTok, "$"}, {SymbolTok, "X"}, {EofTok, ""}}},
    // Numbers are cut at the first character outside the number set and
    // judged later by the converter.
    {" 0x1F 1Fh 101b 17q 17O",
     {{NumberTok, "0x1F"},
      {NumberTok, "1Fh"},
      {NumberTok, "101b"},
      {NumberTok, "17q"},
      {NumberTok, "17O"},
      {EofTok, ""}}},
    {" 0x1G", {{NumberTok, "0x1"}, {SymbolTok, "G"}, {EofTok, ""}}},
    {" 5$3", {{NumberTok, "5$3"}, {EofTok, ""}}},
    {" 1'5'", {{NumberTok, "1'5'"}, {EofTok, ""}}},
    {" \\17", {{NumberTok, "\\17"}, {EofTok, ""}}},
    {" \\x", {{UnknownTok, ""}, {SymbolTok, "x"}, {EofTok, ""}}},
    // Quoted literals, with and without a radix letter.
    {" 'A' h'1F' b'0101' D'9' Q'7'",
     {{NumberTok, "'A'"},
      {NumberTok, "h'1F'"},
      {NumberTok, "b'0101'"},
      {NumberTok, "D'9'"},
      {NumberTok, "Q'7'"},
      {EofTok, ""}}},
    {" '''' X", {{NumberTok, "''''"}, {SymbolTok, "X"}, {EofTok, ""}}},
    {" 'AB'", {{NumberTok, "'AB'"}, {EofTok, ""}}},
    {" ' '", {{NumberTok, "' '"}, {EofTok, ""}}},
    {" ';'", {{NumberTok, "';'"}, {EofTok, ""}}},
    {" 'A", {{UnknownTok, "'A"}, {EofTok, ""}}},
    {" 'A\n", {{UnknownTok, "'A"}, {EofTok, "\n"}}},
    {" '", {{UnknownTok, "'"}, {EofTok, ""}}},
    {" ''", {{UnknownTok, "''"}, {EofTok, ""}}},
    {" '''", {{UnknownTok, "'''"}, {EofTok, ""}}},
    {" h'", {{UnknownTok, "h'"}, {EofTok, ""}}},
    // The immediate mark belongs to the number that follows it.
    {" #5", {{NumberTok, "#5"}, {EofTok, ""}}},
    {" #'A' #h'1F' #\\17",
     {{NumberTok, "#'A'"}, {NumberTok, "#h'1F'"}, {NumberTok, "#\\17"}, {EofTok, ""}}},
    {" #X", {{UnknownTok, "#"}, {SymbolTok, "X"}, {EofTok, ""}}},
    {" #", {{UnknownTok, "#"}, {EofTok, ""}}},
    // Strings (cooked: without their quotes).
    {" \"AB\" X", {{LiteralTok, "AB"}, {SymbolTok, "X"}, {EofTok, ""}}},
    {" \"\"", {{LiteralTok, ""}, {EofTok, ""}}},
    {" \"a;b\"", {{LiteralTok, "a;b"}, {EofTok, ""}}},
    {" \"abc", {{UnknownTok, "abc"}, {EofTok, ""}}},
    {" \"abc\n", {{UnknownTok, "abc"}, {EofTok, "\n"}}},
    {" \"", {{UnknownTok, ""}, {EofTok, ""}}},
    // Comments end the scan for good.
    {" X ; note", {{SymbolTok, "X"}, {CommentTok, ";"}}},
    {";", {{CommentTok, ";"}}},
    // Anything else is an empty unknown token that is stepped over.
    {" @ X", {{UnknownTok, ""}, {SymbolTok, "X"}, {EofTok, ""}}},
    {" = ?", {{UnknownTok, ""}, {UnknownTok, ""}, {EofTok, ""}}},
    {" \xE9X", {{UnknownTok, ""}, {SymbolTok, "X"}, {EofTok, ""}}},
};

class ScanLine : public ::testing::TestWithParam<TScanRow> {};

TEST_P(ScanLine, GivesTheTokensInOrder) {
  // Built without a context: scanning these lines needs no error queue or host.
  TOpcodeToken tok;
  // Whole lists are compared, so a missing or an extra token fails as well as a wrong one.
  EXPECT_EQ(ScanAll(tok, GetParam().line), GetParam().tokens) << "line: " << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Lines, ScanLine, ::testing::ValuesIn(kScanRows));

// The third column of a row, skip, counts the tokens ahead of the end, and at is where the end
// token starts. In " X ; more" the X is at column 1 and the semicolon at 3; both positions stay at
// 3 over three reads, so a caller may ask again without losing its place.
TEST(Scanner, EndOfLineAndCommentRepeatWithoutMoving) {
  struct Row {
    const char* line;
    int skip;  // tokens before the end
    tagTokenKind end;
    int16_t at;
  };
  for (const Row& row : {Row{"", 0, EofTok, 0}, Row{" X", 1, EofTok, 2}, Row{" X\n", 1, EofTok, 2},
                         Row{" X ; more", 1, CommentTok, 3}, Row{";", 0, CommentTok, 0}}) {
    TOpcodeToken tok(nullptr, row.line);
    for (int i = 0; i < row.skip; ++i) tok.GetToken();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tok.GetToken(), row.end) << row.line;
      EXPECT_EQ(tok.TokenStart(), row.at) << row.line;
      EXPECT_EQ(tok.NextTokenStart(), row.at) << row.line;
    }
  }
}

// Columns count from 0. AB starts at 2 and ends before 4; the blank, tab and blank at 4 to 6 are
// skipped, so CD starts at 7 and the comma at 9. The next start is the column just after the
// token, before any blanks are skipped.
TEST(Scanner, TokenStartIsTheColumnAfterTheBlanks) {
  TOpcodeToken tok(nullptr, "  AB \t CD,5");
  tok.GetToken();
  EXPECT_EQ(tok.TokenStart(), 2);
  EXPECT_EQ(tok.NextTokenStart(), 4);
  tok.GetToken();
  EXPECT_EQ(tok.TokenStart(), 7);
  tok.GetToken();
  EXPECT_EQ(tok.TokenStart(), 9);
  EXPECT_EQ(tok.NextTokenStart(), 10);
}

TEST(Scanner, BackupReadsTheLastTokenAgain) {
  TOpcodeToken tok(nullptr, " A , B");
  EXPECT_EQ(tok.GetToken(), SymbolTok);
  EXPECT_EQ(tok.GetToken(), SeparatorTok);
  // Goes back by the one token just read, the comma, so the scan then continues with B and does
  // not return to A.
  tok.Backup();
  EXPECT_EQ(tok.GetToken(), SeparatorTok);
  EXPECT_EQ(tok.GetToken(), SymbolTok);
  EXPECT_EQ(tok.Token(), "B");
}

// ExtractToken reads on like GetToken but does not record the kind, so a caller that looks at
// LastToken still sees the token from its own last GetToken.
TEST(Scanner, ExtractTokenLeavesTheLastKindAlone) {
  TOpcodeToken tok(nullptr, " A 5");
  EXPECT_EQ(tok.GetToken(), SymbolTok);
  EXPECT_EQ(tok.ExtractToken(), NumberTok);
  EXPECT_EQ(tok.LastToken(), SymbolTok);
  // A new line keeps the kind of the token read last.
  tok.SetSource(" 5");
  EXPECT_EQ(tok.LastToken(), SymbolTok);
}

// The name has 25 letters in columns 1 to 25. The first 21, A to U, are kept and the other four
// are dropped, but the scan still moves to column 26. If it stopped at the cut, VWXY would come
// back as a second name.
TEST(Scanner, NameIsCutAt21CharactersAndFullyConsumed) {
  TOpcodeToken tok(nullptr, " ABCDEFGHIJKLMNOPQRSTUVWXY+1");
  EXPECT_EQ(tok.GetToken(), SymbolTok);
  EXPECT_EQ(tok.Token(), "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(tok.NextTokenStart(), 26);
  EXPECT_EQ(tok.GetToken(), BinaryTok);
  EXPECT_EQ(tok.Token(), "+");
}

// The blank and 98 ones fill the 99 places, so the final 9 is lost. The number token then has all
// 98 ones, which shows that the 21-character limit of names does not apply to numbers.
TEST(Scanner, LineIsCutAt99Characters) {
  std::string line(150, 'A');
  TOpcodeToken tok(nullptr, line);
  EXPECT_EQ(tok.Source(), std::string(99, 'A'));
  tok.SetSource(" " + std::string(98, '1') + "9");
  EXPECT_EQ(tok.Source().size(), 99u);
  tok.GetToken();
  EXPECT_EQ(tok.Token(), std::string(98, '1'));
}

TEST(Scanner, NewlineIsKeptInTheLine) {
  TOpcodeToken tok(nullptr, " NOP\n");
  EXPECT_EQ(tok.Source(), " NOP\n");
}

// In cook mode 1 the outer quotes are removed and a doubled quote becomes one; mode 0 returns the
// literal as written. The next field is the token after it, which shows that the scan resumed
// behind the closing quote.
struct TStringRow {
  const char* line;
  int16_t cook;
  const char* literal;
  const char* next;
};

void PrintTo(const TStringRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.line); }

// Four quotes in a row are an opening quote, a doubled pair and a closing quote: a string of one
// quote when cooked, all four characters when raw.
const TStringRow kStringRows[] = {
    {" \"say \"\"hi\"\"\" X", 1, "say \"hi\"", "X"},
    {" \"say \"\"hi\"\"\" X", 0, "\"say \"\"hi\"\"\"", "X"},
    {" \"\"\"\" X", 1, "\"", "X"},
    {" \"\"\"\" X", 0, "\"\"\"\"", "X"},
    {" \"a,b\" ,X", 0, "\"a,b\"", ","},
};

class StringLiteral : public ::testing::TestWithParam<TStringRow> {};

TEST_P(StringLiteral, CookedOrRaw) {
  const TStringRow& row = GetParam();
  TOpcodeToken tok;
  tok.SetSource(row.line);
  // Must come after SetSource, which puts the mode back to cooked.
  tok.SetCookMode(row.cook);
  EXPECT_EQ(tok.GetToken(), LiteralTok);
  EXPECT_EQ(tok.Token(), row.literal);
  tok.GetToken();
  EXPECT_EQ(tok.Token(), row.next);
}

INSTANTIATE_TEST_SUITE_P(Modes, StringLiteral, ::testing::ValuesIn(kStringRows));

// The same literal is read twice. Only the first line is raw, because loading the second one
// switches cooking on again, so a caller that wants raw strings has to ask for them on each line.
TEST(Scanner, RawModeLastsUntilTheNextLine) {
  TOpcodeToken tok;
  tok.SetSource(" \"A\"");
  tok.SetCookMode(0);
  tok.GetToken();
  EXPECT_EQ(tok.Token(), "\"A\"");
  tok.SetSource(" \"A\"");
  tok.GetToken();
  EXPECT_EQ(tok.Token(), "A");
}

// The dot is consumed as a token of its own with a message box, and the word behind it is then
// read as an ordinary symbol.
TEST(Scanner, DotDirectiveShowsAWarningBoxAndIsUnknown) {
  unit::TUnitContext unit;
  TOpcodeToken tok(&unit.ctx, " .LIST");
  EXPECT_EQ(tok.GetToken(), UnknownTok);
  // Fatal on purpose, since the lines below index the first box.
  ASSERT_EQ(unit.host.boxes.size(), 1u);
  EXPECT_EQ(unit.host.boxes[0].text, "Dot directive not supported... aborting");
  EXPECT_EQ(unit.host.boxes[0].caption, "ERROR");
  EXPECT_EQ(unit.host.boxes[0].icon, TIcon::Exclamation);
  EXPECT_EQ(tok.GetToken(), SymbolTok);
  EXPECT_EQ(tok.Token(), "LIST");
  // Nothing is queued: the caller reports the statement.
  EXPECT_EQ(unit.ctx.errors.QueuedItems(), 0);
}

// With no context there is no host to show a box, yet the tokens must be the same as with one.
TEST(Scanner, DotDirectiveWithoutAContextIsStillUnknown) {
  TOpcodeToken tok(nullptr, " .XALL");
  EXPECT_EQ(tok.GetToken(), UnknownTok);
  EXPECT_EQ(tok.GetToken(), SymbolTok);
  EXPECT_EQ(tok.Token(), "XALL");
}

// ---- TMacParser ----

TEST(TextParser, SkipWhiteStopsAtTheFirstNonBlank) {
  // Space, tab and colon count as blanks; a line end and a semicolon do not. When nothing else is
  // found the result is the length of the text, such as 3 for " : ".
  const std::pair<const char*, size_t> rows[] = {{"  \t:x", 4}, {"x", 0},   {"", 0},
                                                 {" : ", 3},    {" \n", 1}, {" ;", 1}};
  for (const auto& [text, expected] : rows)
    EXPECT_EQ(TMacParser::SkipWhite(text), expected) << '"' << text << '"';
  // The second argument is where to start, but the result still counts from the beginning of the
  // text.
  EXPECT_EQ(TMacParser::SkipWhite("ab  cd", 2), 4u);
}

TEST(TextParser, SkipRevWhiteFindsTheLastNonBlank) {
  // The result is an index, with -1 for an empty or wholly blank text, so it must be kept in a
  // signed type.
  const std::pair<const char*, long> rows[] = {{"ab  ", 1}, {"ab\t:", 1}, {"   ", -1},
                                               {"", -1},    {"ab\n", 2},  {"x", 0}};
  for (const auto& [text, expected] : rows)
    EXPECT_EQ(TMacParser::SkipRevWhite(text), expected) << '"' << text << '"';
}

// Leading blanks stay. The colon is trimmed like a space, and a line end stops the trimming
// because it is no blank here.
TEST(TextParser, TrimRightRemovesTrailingBlanksOnly) {
  EXPECT_EQ(TMacParser::TrimRight("  ab : \t"), "  ab");
  EXPECT_EQ(TMacParser::TrimRight(" \t"), "");
  EXPECT_EQ(TMacParser::TrimRight("ab\n"), "ab\n");
}

struct TArgRow {
  const char* source;
  const char* arg;  // null: no reference
  // The position just behind the reference, from which the next search can start; not looked at
  // when arg is null.
  size_t next;
};

void PrintTo(const TArgRow& row, std::ostream* os) { *os << ::testing::PrintToString(row.source); }

// In the first row the & is at 6 and VAL ends at 9, so the next position is 10. Dot, underscore
// and asterisk belong to a name, and a lone & counts as a reference. A long name is cut to 21
// characters with its &, and unlike in the scanner the position stops at the cut: 1 + 21 = 22.
const TArgRow kArgRows[] = {
    {"MOVLW &VAL ; uses &X", "&VAL", 10},
    {"; &X", nullptr, 0},
    {"A ; &X", nullptr, 0},
    {"no reference", nullptr, 0},
    {"&", "&", 1},
    {"&A,B", "&A", 2},
    {"&A B", "&A", 2},
    {"&A\tB", "&A", 2},
    {"&A\n", "&A", 2},
    {"&A;B", "&A", 2},
    {"&A&B", "&A", 2},
    {"&A-B", "&A", 2},
    {"&A+B", "&A", 2},
    {"&A<B", "&A", 2},
    {"&A>B", "&A", 2},
    {"&A=B", "&A", 2},
    {"&A(B", "&A", 2},
    {"&A)B", "&A", 2},
    {"&A%B", "&A", 2},
    {"&A#B", "&A", 2},
    {"&A:B", "&A", 2},
    {"&A.B_C*D", "&A.B_C*D", 8},
    {"x&ABCDEFGHIJKLMNOPQRSTUVWXYZ", "&ABCDEFGHIJKLMNOPQRST", 22},
};

class ExtractArg : public ::testing::TestWithParam<TArgRow> {};

TEST_P(ExtractArg, FindsTheNextReference) {
  const TArgRow& row = GetParam();
  // A value that no row expects, so a search that finds nothing can be seen to leave the argument
  // alone.
  std::string arg = "untouched";
  size_t next = TMacParser::ExtractArg(row.source, 0, arg);
  if (row.arg == nullptr) {
    EXPECT_EQ(next, TMacParser::npos);
    EXPECT_EQ(arg, "untouched");
  } else {
    EXPECT_EQ(arg, row.arg);
    EXPECT_EQ(next, row.next);
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, ExtractArg, ::testing::ValuesIn(kArgRows));

// Each result is the start of the next search, until npos. The second search begins at the plus
// sign that ended &A and finds &B; the third meets the semicolon first, so &C in the comment is
// not reported.
TEST(TextParser, ExtractArgWalksThroughAllReferences) {
  std::string source = " MOVLW &A+&B ; &C";
  std::vector<std::string> found;
  std::string arg;
  for (size_t pos = 0; (pos = TMacParser::ExtractArg(source, pos, arg)) != TMacParser::npos;)
    found.push_back(arg);
  EXPECT_EQ(found, (std::vector<std::string>{"&A", "&B"}));
}

// A text that is only the beginning of the keyword fails, and so does one that goes on after it.
TEST(TextParser, IsTheKeywordComparesWholeTextsIgnoringCase) {
  EXPECT_TRUE(TMacParser::IsTheKeyword("endm", "ENDM"));
  EXPECT_TRUE(TMacParser::IsTheKeyword("EnDm", "endM"));
  EXPECT_FALSE(TMacParser::IsTheKeyword("END", "ENDM"));
  EXPECT_FALSE(TMacParser::IsTheKeyword("ENDMX", "ENDM"));
  EXPECT_FALSE(TMacParser::IsTheKeyword("", "ENDM"));
}

// An empty or wholly blank text has no such character and is not a comment, so a caller must not
// take false to mean that the line holds code.
TEST(TextParser, IsACommentLooksAtTheFirstNonBlank) {
  EXPECT_TRUE(TMacParser::IsAComment("; x"));
  EXPECT_TRUE(TMacParser::IsAComment(" \t:; x"));
  EXPECT_FALSE(TMacParser::IsAComment("x ; y"));
  EXPECT_FALSE(TMacParser::IsAComment(""));
  EXPECT_FALSE(TMacParser::IsAComment("   "));
}

}  // namespace
