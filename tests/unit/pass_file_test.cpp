// The pass file: every record pass 1 writes is read back by pass 2 as the
// same typed value, whatever the text of a statement or a file name holds.
#include "output/pass_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using asmlib::TExpansionLevel;
using asmlib::TExpansionStack;
using asmlib::TPassFile;
using asmlib::TPassRecord;
using asmlib::TPatchData;
using asmlib::TStatementOrigin;
using TKind = asmlib::TPassRecord::TKind;

// Origin of a line that came from no expansion: the stack pointer is null and the text is empty,
// so a record read back from it must have a null expansion too.
TStatementOrigin At(const std::string& file, int line) { return {{file, line}, nullptr, ""}; }

// Gives each test a fresh temporary file with the pass file attached to it. The fixture owns the
// stream and closes it; the pass file only works on it between the two Attach calls.
class PassFile : public ::testing::Test {
 protected:
  void SetUp() override {
    file = std::tmpfile();
    // A fatal failure here leaves SetUp before Attach and makes the framework skip the test body,
    // so no test runs on a null stream.
    ASSERT_NE(file, nullptr);
    pass.Attach(file);
  }
  void TearDown() override {
    // Detaching comes before fclose because the pass member outlives TearDown and would otherwise
    // still hold a closed stream.
    pass.Attach(nullptr);
    if (file) std::fclose(file);
  }

  // The file's text as pass 1 left it.
  std::string Text() {
    // Short runs of records stay in memory, so without this flush the stream could still be empty
    // when its text is compared.
    pass.Flush();
    return picmac_test::StreamText(file);
  }

  // Reads from the first record until Read returns false. The source name is what pass-2
  // statements get when no statement precedes them.
  std::vector<TPassRecord> ReadAll(const std::string& mainSource = "main.asm") {
    pass.StartReading(mainSource);
    std::vector<TPassRecord> records;
    // One record object serves every call, so Read has to reset the fields a record does not use.
    // A value left over from the record before would show up in the copies.
    for (TPassRecord record; pass.Read(record);) records.push_back(record);
    return records;
  }

  std::FILE* file = nullptr;
  TPassFile pass;
};

TEST_F(PassFile, RecordsReadBackAsWritten) {
  pass.WriteOrigin(0x1FF);
  pass.WriteWord(0xA05);
  pass.WriteFailedWord(0);
  // The text has no line end here, while the one written at the end of this sequence has. Both
  // come out as a single line, so a line end is added only where it is missing.
  pass.WritePass2Statement("\t.OUT2\t\"early\"", At("main.asm", 2));
  pass.WriteStatement("LOOP\tGOTO\tNEXT\n");
  pass.WritePatch(TPatchData("dir/my prog.asm", 12, 345), At("dir/my prog.asm", 9));
  pass.WriteVariable("COUNT", -1);
  pass.WritePass2Statement("\t.OUT2\t\"late\"\n", At("main.asm", 14));
  // Numbers are in hex for words and variables and in decimal for patch and origin lines. An
  // origin line holds the line number, the count of expansion levels and then the file name, while
  // a patch line starts with the name. The variable's -1 is written as its 16 bits, FFFF.
  EXPECT_EQ(Text(),
            "@ 1FF\n# A05\n? 0\n! \t.OUT2\t\"early\"\n< 2 0 main.asm\n$ LOOP\tGOTO\tNEXT\n"
            "dir/my prog.asm 12 345\n< 9 0 dir/my prog.asm\n= COUNT FFFF\n"
            "! \t.OUT2\t\"late\"\n< 14 0 main.asm\n");

  std::vector<TPassRecord> records = ReadAll();
  // Eight calls give seven records, because a statement and the patch written after it are read as
  // one.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0].kind, TKind::Origin);
  EXPECT_EQ(records[0].number, 0x1FF);
  EXPECT_EQ(records[1].kind, TKind::Word);
  EXPECT_EQ(records[1].number, 0xA05);
  EXPECT_EQ(records[2].kind, TKind::FailedWord);
  // A pass-2 statement before any statement to complete names the main
  // source; one after it, that statement's origin.
  EXPECT_EQ(records[3].kind, TKind::Pass2Statement);
  EXPECT_EQ(records[3].text, "\t.OUT2\t\"early\"\n");
  EXPECT_EQ(records[3].patch.Filename(), "main.asm");
  EXPECT_EQ(records[3].patch.LineNum(), 0);
  EXPECT_EQ(records[3].patch.Index(), -1);
  EXPECT_EQ(records[3].origin.where.line, 2);
  EXPECT_EQ(records[4].kind, TKind::Statement);
  EXPECT_EQ(records[4].text, "LOOP\tGOTO\tNEXT\n");
  EXPECT_EQ(records[4].patch.Filename(), "dir/my prog.asm");
  EXPECT_EQ(records[4].patch.LineNum(), 12);
  EXPECT_EQ(records[4].patch.Index(), 345);
  EXPECT_EQ(records[4].origin.where.file, "dir/my prog.asm");
  EXPECT_EQ(records[4].origin.where.line, 9);
  EXPECT_EQ(records[4].origin.expansion, nullptr);
  EXPECT_EQ(records[5].kind, TKind::Variable);
  EXPECT_EQ(records[5].text, "COUNT");
  // The sign is not restored: -1 went out as FFFF and comes back as 65535.
  EXPECT_EQ(records[5].number, 0xFFFF);
  EXPECT_EQ(records[6].kind, TKind::Pass2Statement);
  EXPECT_EQ(records[6].patch.Filename(), "dir/my prog.asm");
  EXPECT_EQ(records[6].origin.where.line, 14);
}

TEST_F(PassFile, AStatementKeepsTheExpansionsItCameThrough) {
  auto stack = std::make_shared<TExpansionStack>(TExpansionStack{
      {{"lib/my macros.inc", 40}, TExpansionLevel::kRept, ""},
      {{"main.asm", 7}, TExpansionLevel::kMacro, "BUMP"},
  });
  pass.WriteStatement("\tGOTO\tLATER");
  // The origin's own text is not stored, so "ignored" has to come back as an empty string.
  pass.WritePatch(TPatchData("main.asm", 20, 99), {{"lib/my macros.inc", 42}, stack, "ignored"});
  pass.WritePass2Statement("\t.OUT2\t5", {{"a\\b.inc", 3}, stack, ""});
  std::vector<TPassRecord> records = ReadAll();
  ASSERT_EQ(records.size(), 2u);
  for (const TPassRecord& record : records) {
    // A fatal check, since the lines after it dereference the pointer and index two levels.
    ASSERT_NE(record.origin.expansion, nullptr);
    ASSERT_EQ(record.origin.expansion->size(), 2u);
    const TExpansionLevel& rept = (*record.origin.expansion)[0];
    const TExpansionLevel& macro = (*record.origin.expansion)[1];
    EXPECT_EQ(rept.kind, TExpansionLevel::kRept);
    EXPECT_EQ(rept.name, "");
    EXPECT_EQ(rept.call.file, "lib/my macros.inc");
    EXPECT_EQ(rept.call.line, 40);
    EXPECT_EQ(macro.kind, TExpansionLevel::kMacro);
    EXPECT_EQ(macro.name, "BUMP");
    EXPECT_EQ(macro.call.file, "main.asm");
    EXPECT_EQ(macro.call.line, 7);
    EXPECT_EQ(record.origin.text, "");
  }
  EXPECT_EQ(records[0].kind, TKind::Statement);
  EXPECT_EQ(records[0].origin.where.file, "lib/my macros.inc");
  EXPECT_EQ(records[0].origin.where.line, 42);
  EXPECT_EQ(records[1].kind, TKind::Pass2Statement);
  EXPECT_EQ(records[1].origin.where.file, "a\\b.inc");
}

TEST_F(PassFile, AWordOfAStatementKeepsItsPlace) {
  // The braces hold the start, context and index of the statement's place. They are written in hex
  // ahead of the text on a line that starts with % instead of $.
  pass.WriteStatement({0x1FF, 0, 0}, "goto later");
  pass.WritePatch(TPatchData("main.asm", 4, 120), At("main.asm", 3));
  pass.WriteStatement({0x1FF, 0xABC, 1}, "dw 1, later\n");
  pass.WritePatch(TPatchData("main.asm", 4, -1), At("main.asm", 3));
  pass.WriteStatement("\tGOTO\tLATER");
  pass.WritePatch(TPatchData("main.asm", 5, 200), At("main.asm", 5));
  // A word listed as two bytes on two rows: both places.
  pass.WriteStatement({0x2100, 0, 2}, "de 1, 2, later");
  // The patch line now ends in three numbers instead of two, and the name before them has blanks
  // and a digit of its own. The reader must still find where the name stops.
  pass.WritePatch(TPatchData("my ee 7.asm", 6, 4001, 4096), At("my ee 7.asm", 6));
  EXPECT_EQ(Text().substr(0, 20), "% 1FF 0 0 goto later");
  std::vector<TPassRecord> records = ReadAll();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].kind, TKind::Statement);
  EXPECT_TRUE(records[0].placed);
  EXPECT_EQ(records[0].place.start, 0x1FFu);
  EXPECT_EQ(records[0].place.index, 0u);
  EXPECT_EQ(records[0].text, "goto later\n");
  EXPECT_EQ(records[0].patch.Index(), 120);
  EXPECT_EQ(records[1].place.context, 0xABCu);
  EXPECT_EQ(records[1].place.index, 1u);
  EXPECT_EQ(records[1].text, "dw 1, later\n");
  EXPECT_EQ(records[1].patch.Index(), -1);
  // A statement written without a place has none, after one that had.
  EXPECT_FALSE(records[2].placed);
  // The second record had index 1 and the same object is reused for reading, so a 0 here shows
  // that the place was cleared.
  EXPECT_EQ(records[2].place.index, 0u);
  EXPECT_EQ(records[2].text, "\tGOTO\tLATER\n");
  // A patch built without a high index reads back as -1, which sets a one-row word apart from one
  // listed on two rows.
  EXPECT_EQ(records[2].patch.HighIndex(), -1);
  EXPECT_EQ(records[3].patch.Filename(), "my ee 7.asm");
  EXPECT_EQ(records[3].patch.LineNum(), 6);
  EXPECT_EQ(records[3].patch.Index(), 4001);
  EXPECT_EQ(records[3].patch.HighIndex(), 4096);
}

TEST_F(PassFile, AFileNameKeepsItsLineEndsAndBackslashes) {
  // Records are split at line ends, so a raw line feed in a name would break one in two. The first
  // two names differ only in holding a real line feed or a backslash and an n; they stay distinct
  // only if backslashes are encoded as well. The last two are edge cases: a trailing backslash and
  // a name that is nothing but a line feed.
  const std::vector<std::string> names = {"a\nb.asm", "a\\nb.asm", "c:\\src\\x.asm", "end\\", "\n"};
  for (const std::string& name : names) {
    pass.WriteStatement("\tNOP");
    pass.WritePatch(TPatchData(name, 1, -1), At(name, 2));
  }
  std::vector<TPassRecord> records = ReadAll();
  ASSERT_EQ(records.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(records[i].kind, TKind::Statement) << names[i];
    EXPECT_EQ(records[i].text, "\tNOP\n") << names[i];
    EXPECT_EQ(records[i].patch.Filename(), names[i]);
    EXPECT_EQ(records[i].origin.where.file, names[i]);
  }
}

TEST_F(PassFile, ALongStatementIsOneRecord) {
  // Far longer than a usual line buffer. The word written after it must be the second record,
  // which shows that reading goes on exactly behind the long text.
  std::string text(70000, 'x');
  pass.WriteStatement(text);
  pass.WritePatch(TPatchData("p.asm", 3, 7), At("p.asm", 3));
  pass.WriteWord(1);
  std::vector<TPassRecord> records = ReadAll();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text, text + "\n");
  EXPECT_EQ(records[1].number, 1);
}

// The records stay in memory up to a limit and go to the file past it:
// whatever the limit, pass 2 reads the same records in the same order, and
// the file holds them all once they are read.
TEST(PassFileMemory, RecordsReadBackTheSameWhereverTheyWereKept) {
  auto write = [](TPassFile& pass) {
    auto stack = std::make_shared<TExpansionStack>(
        TExpansionStack{{{"m.inc", 4}, TExpansionLevel::kMacro, "BUMP"}});
    // These 40 words and the six records after them (origin, byte, statement with its patch,
    // variable, pass-2 statement, failed word) make the 46 records expected below.
    for (uint16_t word = 0; word < 40; ++word) pass.WriteWord(word);
    pass.WriteOrigin(0x2100);
    pass.WriteByte(0x300000, 0xAB);
    pass.WriteStatement(std::string(300, 'x'));  // longer than a small limit
    pass.WritePatch(TPatchData("main.asm", 7, 123), {{"m.inc", 5}, stack, ""});
    pass.WriteVariable("COUNT", 3);
    pass.WritePass2Statement("	.OUT2	5", At("main.asm", 9));
    pass.WriteFailedWord(0x3FFF);
  };
  // Flattens a record to one string, so whole runs can be compared as vectors and a mismatch
  // prints in readable form.
  auto describe = [](const TPassRecord& r) {
    std::string text = std::to_string(static_cast<int>(r.kind)) + " " + std::to_string(r.number) +
                       " " + std::to_string(r.byte) + " " + r.text + " " + r.patch.Filename() +
                       " " + std::to_string(r.patch.LineNum()) + " " +
                       std::to_string(r.patch.Index()) + " " + r.origin.where.file + " " +
                       std::to_string(r.origin.where.line);
    // A null stack stands for no expansion and adds nothing; it must be tested before the loop
    // dereferences it.
    if (r.origin.expansion)
      for (const TExpansionLevel& level : *r.origin.expansion)
        text += " ^" + level.name + " " + level.call.file + std::to_string(level.call.line);
    return text;
  };
  // Flushes only the C stream, not the records the pass file still keeps, so it measures what has
  // really been handed to the file. It leaves the position at the end of the file.
  auto fileSize = [](std::FILE* file) {
    std::fflush(file);
    std::fseek(file, 0, SEEK_END);
    return std::ftell(file);
  };
  std::vector<std::string> expected;
  std::string expectedText;
  // The first limit sets the expected records and text, and the other two are compared with them.
  // With 64 the 300-character statement alone is past the limit, and with 0 nothing may be kept.
  for (size_t limit : {TPassFile::kKeptInMemory, size_t{64}, size_t{0}}) {
    SCOPED_TRACE(limit);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    TPassFile pass(limit);
    pass.Attach(file);
    write(pass);
    if (limit == TPassFile::kKeptInMemory)
      EXPECT_EQ(fileSize(file), 0) << "a short run's records stay in memory";
    else
      EXPECT_GT(fileSize(file), 0);
    std::vector<std::string> records;
    // Reading must be repeatable. The list is cleared each round, so the records compared are
    // those of the second reading.
    for (int round = 0; round < 2; ++round) {  // a check, then pass 2
      pass.StartReading("main.asm");
      records.clear();
      for (TPassRecord record; pass.Read(record);) records.push_back(describe(record));
    }
    pass.Flush();
    const std::string text = picmac_test::StreamText(file);
    if (expected.empty()) {
      expected = records;
      expectedText = text;
      EXPECT_EQ(records.size(), 46u);
    } else {
      EXPECT_EQ(records, expected);
      EXPECT_EQ(text, expectedText);
    }
    // The pass file is destroyed only at the end of the loop body, after the stream is closed, so
    // it has to let go of it first.
    pass.Attach(nullptr);
    std::fclose(file);
  }
}

// Raw file text and the kind its first record must be read as. A level line holds a line number, a
// kind letter, a name and a file, so "^ 4 M" is too short and "^ 4 M MAC y" is complete.
struct TMalformedRow {
  const char* text;
  TKind kind;
};

TEST_F(PassFile, MalformedRecordsAreToldApart) {
  const TMalformedRow rows[] = {
      {"$ NOP\n", TKind::Malformed},             // no patch line
      {"$ NOP\nname-only\n", TKind::Malformed},  // a patch line without numbers
      {"$ NOP\nx 1 y\n", TKind::Malformed},
      {"$ NOP\nx 1 2\n", TKind::Malformed},                  // no origin line
      {"$ NOP\nx 1 2\n< 5 1 x\n", TKind::Malformed},         // a level short
      {"$ NOP\nx 1 2\n< 5 1 x\n^ 4 M\n", TKind::Malformed},  // a level without a name
      {"$ NOP\nx 1 2\n< 5 0 x\n", TKind::Statement},
      {"$ NOP\nx 1 2\n< 5 1 x\n^ 4 M MAC y\n", TKind::Statement},
      {"! NOP\n", TKind::Malformed},  // no origin line
      {"= NAMEONLY\n", TKind::Malformed},
      {"% 5\n", TKind::Malformed},
      {"% 1 2 NOP\nx 1 2\n< 5 0 x\n", TKind::Malformed},  // a number short
      {"% 1 2 3 NOP\nx 1 2\n", TKind::Malformed},         // no origin line
      {"% 1 2 3 NOP\nx 1 2\n< 5 0 x\n", TKind::Statement},
      {"* 5\n", TKind::Malformed},
      {"# 12x\n", TKind::Word},  // read as strtoul reads it
  };
  for (const TMalformedRow& row : rows) {
    std::FILE* text = std::tmpfile();
    ASSERT_NE(text, nullptr);
    // Written past the pass file, which leaves the stream at its end; StartReading has to go back
    // to the beginning to find the text.
    std::fputs(row.text, text);
    TPassFile reader;
    reader.Attach(text);
    reader.StartReading("main.asm");
    TPassRecord record;
    // A malformed record still counts as read. False is kept for the end of the records, so a
    // caller can tell damage from a normal end.
    ASSERT_TRUE(reader.Read(record)) << row.text;
    EXPECT_EQ(record.kind, row.kind) << row.text;
    if (row.kind == TKind::Word) {
      // Parsing is in base 16 and stops at the x, giving 0x12 and not decimal 12.
      EXPECT_EQ(record.number, 0x12);
    }
    std::fclose(text);
  }
}

// With no stream attached, writes are dropped instead of being kept for later, and the first Read
// already reports the end.
TEST(PassFileWithoutAFile, WritesAndReadsNothing) {
  TPassFile pass;
  pass.WriteWord(1);
  pass.WriteStatement("x");
  pass.StartReading("m.asm");
  TPassRecord record;
  EXPECT_FALSE(pass.Read(record));
}

}  // namespace
