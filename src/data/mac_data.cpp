/*
 * Expands RECORD, FIELD and ENUM declarations into EQU lines and feeds each one to pass 1 as if it
 * had stood in the source. The record and enumeration builders pull their body lines from the
 * macro processor's reader, turn each entry into a symbol and a value, and send the text through
 * one common path that classifies it before the sink sees it. Lines that are no entries go to the
 * same sink. The stack of record names, with its depth, is the state shared between calls: a
 * record pushes its name for the length of its body, and a FIELD without a label borrows the
 * innermost one.
 */
#include "data/mac_data.h"

#include <cstdlib>
#include <cstring>

#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_context.h"
#include "macros/macro_processor.h"
#include "macros/macro_tables.h"
#include "output/listing.h"
#include "parse/opcode_token.h"
#include "parse/text_parser.h"

namespace asmlib {

TMacData::TMacData(TMacroContext& macros, TStatementSink& pass1)
    : macros(macros), ctx(macros.ctx), pass1(pass1) {}

namespace {

// BuildBitFields stops reading after this many name and width pairs.
constexpr int kMaxFieldPairs = 32;

// Returns text.size() when only blanks remain, which substr still accepts as a start. A line end
// is not a blank here.
size_t SkipBlanks(const std::string& text, size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  return pos;
}

// Line ends are removed at the back only. A text of nothing but blanks leaves first equal to last
// and gives an empty string.
std::string TrimBlanks(const std::string& text) {
  size_t first = SkipBlanks(text, 0);
  size_t last = text.size();
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' ||
                          text[last - 1] == '\n' || text[last - 1] == '\r'))
    --last;
  return text.substr(first, last - first);
}

// A header's comment without its trailing blanks, with a line end.
std::string CommentFrom(const std::string& line, size_t semicolon) {
  return TrimBlanks(line.substr(semicolon)) + "\n";
}

// An entry's comment: the text from the ';' to the end of the line, its
// trailing blanks kept, with its line end.
std::string EntryCommentFrom(const std::string& line, size_t semicolon) {
  std::string comment = line.substr(semicolon);
  // back() always has a character to look at, since the comment starts with its semicolon.
  if (comment.back() != '\n') comment.push_back('\n');
  return comment;
}

// An entry line split into its statement part and its comment.
void SplitEntry(const std::string& source, std::string& statement, std::string& comment) {
  // The cut comes before the search, so a semicolon past the line length does not start a comment.
  std::string line = source.substr(0, kLineLength);
  size_t semicolon = line.find(';');
  comment.clear();
  if (semicolon != std::string::npos) {
    statement = TMacParser::TrimRight(line.substr(0, semicolon));
    comment = EntryCommentFrom(line, semicolon);
  } else {
    statement = line;
    if (!statement.empty() && statement.back() == '\n') statement.pop_back();
  }
}

// A generated definition with its comment, shortening the comment when the
// line would not fit a source line; empty when it cannot fit at all.
std::string Definition(const std::string& withoutComment, const std::string& commentPrefix,
                       const std::string& comment) {
  // A line is 99 characters and its line end.
  if (!comment.empty()) {
    std::string line = commentPrefix + comment;
    if (TMacParser::FitsALine(line)) return line;
    size_t room = static_cast<size_t>(kLineLength);
    // The shortened form is used only when the prefix leaves room for at least the semicolon;
    // otherwise the definition is tried without its comment.
    if (commentPrefix.size() < room) return line.substr(0, room) + "\n";
  }
  return TMacParser::FitsALine(withoutComment) ? withoutComment : std::string();
}

// Signs and blanks fail the test, and so does an empty text.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// The leading decimal digits of `text` at `pos`; false when it has none.
bool LeadingNumber(const std::string& text, size_t pos, int16_t& value) {
  if (pos >= text.size() || !IsDigit(text[pos])) return false;
  int number = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    // Masking at each step keeps the int from overflowing and leaves the number modulo 65536:
    // 65537 becomes 1, and 40000 comes out as -25536 in the signed result.
    number = (number * 10 + (text[pos] - '0')) & 0xFFFF;
    ++pos;
  }
  value = static_cast<int16_t>(number);
  return true;
}

}  // namespace

// A generated line has never been through the reader, so it gets a token of its own, looked up in
// the mnemonic table, before the sink receives it.
void TMacData::HandOn(const std::string& line) {
  TOpcodeToken statement(&ctx, line, macros.mMNT.get());
  statement.ParseToOpcode();
  pass1.ScanLineForPass1(statement);
}

void TMacData::HandOnCurrent() {
  TOpcodeToken& current = macros.mProc->Source();
  if (current.KindOfSource() == kOther) {
    // Possibly delivered unclassified as an entry line: classify it now.
    HandOn(current.Source());
    return;
  }
  pass1.ScanLineForPass1(current);
}

// Only the first character after the name and its blanks decides: "RED = 3" and "RED=3" pass,
// while "RED EQU 3" stops at the E and "= 3" has no name.
bool TMacData::IsEnumEntryLine(const std::string& line) {
  size_t pos = SkipBlanks(line, 0);
  size_t start = pos;
  while (pos < line.size() && IsNameChar(line[pos])) ++pos;
  if (pos == start) return false;
  pos = SkipBlanks(line, pos);
  return pos < line.size() && line[pos] == '=';
}

void TMacData::BuildRecord(const std::string& source) {
  const std::string header = source;
  // Tested before the prefix is stored, because recordPrefix has exactly kMaxRecordNesting places.
  if (recNestDepth >= kMaxRecordNesting) {
    ctx.errors.QueueError(CRITICAL, REC_NESTING_EXCEEDED, "Record nesting depth exceeded");
    ctx.mPage->PrintPlainSource(header);
    return;
  }
  std::string prefix;
  ProcessRecordHeader(prefix, header);
  recordPrefix[recNestDepth] = prefix;
  // The level is entered even after a bad header, so the body is still read up to its ENDR.
  ++recNestDepth;
  // Local to this call, so each record counts its offsets from 0.
  int16_t offset = 0;
  TMacroProcessor& proc = *macros.mProc;
  for (;;) {
    proc.ReadInput();
    // Checked before the token is looked at; a body without ENDR ends with the input.
    if (proc.AtEndOfInput()) break;
    TOpcodeToken& statement = proc.Source();
    if (statement.KindOfSource() == kDirective && statement.OpcodeKey() == dENDR) break;
    // Entry and FIELD texts are passed on as copies, because handling them hands new statements to
    // pass 1 while the token belongs to the reader.
    if (statement.NoOpcodeAvailable())
      HandOnCurrent();
    else if (statement.KindOfSource() == kDirective && statement.OpcodeKey() == dFIELD)
      BuildBitFields(std::string(statement.Source()));
    else
      ProcessRecordEntry(recordPrefix[recNestDepth - 1], offset, std::string(statement.Source()));
  }
  --recNestDepth;
}

void TMacData::ProcessRecordHeader(std::string& prefix, const std::string& source) {
  std::string line = source.substr(0, kLineLength);
  size_t semicolon = line.find(';');
  std::string comment;
  if (semicolon != std::string::npos) {
    comment = CommentFrom(line, semicolon);
    // AT and NAMED belong to the statement, never to its comment.
    line.resize(semicolon);
  }
  size_t pos = 0;
  std::string name;
  if (TMacParser::NextWord(line, pos, name)) prefix = name.substr(0, kNameLength);

  // The blanks are part of the search, so AT or NAMED inside a longer word does not match. With
  // neither keyword the header only supplies the prefix.
  size_t at = line.find(" AT ");
  size_t named = line.find(" NAMED ");
  if (at == std::string::npos && named == std::string::npos) return;
  // Both keywords are needed, AT first. "BUF RECORD AT 0x20 NAMED CUR" defines BUF$CUR as 0x20;
  // the 7 and the 4 below are the lengths of the keywords with their blanks.
  if (at != std::string::npos && named != std::string::npos && at < named) {
    size_t labelPos = named + 7;
    std::string label;
    TMacParser::NextWord(line, labelPos, label, " \t\n;");
    size_t first = SkipBlanks(line, at + 4);
    size_t last = named;
    while (last > first && line[last - 1] == ' ') --last;
    // In "AT NAMED CUR" the two keywords share a blank, so first lies one past last; the test
    // keeps the length from wrapping around.
    std::string address = last > first ? line.substr(first, last - first) : std::string();
    std::string symbol = prefix + "$" + label.substr(0, kNameLength);
    std::string definition =
        Definition(Format("%-12s %s  %s\n", symbol.c_str(), "EQU", address.c_str()),
                   Format("%-12s %s  %-13s ", symbol.c_str(), "EQU", address.c_str()), comment);
    // An empty definition, one too long for a line even without its comment, falls through to the
    // error below.
    if (!definition.empty()) {
      HandOn(definition);
      return;
    }
  }
  ctx.errors.QueueError(CRITICAL, BAD_RECORD_HDR, Format("Bad %s statement", "RECORD"));
  ctx.mPage->PrintPlainSource(source);
}

// With prefix REC and the counter at 4, "SPEED DATA $+2" defines REC.SPEED as 0x6 and leaves the
// counter at 4, while "BUF DATA (DUP 3)" defines REC.BUF as 0x4 and moves it to 7.
void TMacData::ProcessRecordEntry(const std::string& prefix, int16_t& offset,
                                  const std::string& source) {
  std::string statement, comment;
  SplitEntry(source, statement, comment);
  size_t pos = 0;
  std::string name, keyword;
  bool valid =
      TMacParser::NextWord(statement, pos, name) && TMacParser::NextWord(statement, pos, keyword);
  if (!valid) {
    // The error is queued before the line goes on to pass 1, here and in the other rejections of
    // an entry.
    ctx.errors.QueueError(CRITICAL, BAD_RECORD_ELEM, "Statement not valid in a record definition");
    HandOnCurrent();
    return;
  }
  std::string expr = TrimBlanks(statement.substr(pos));
  if (!expr.empty() && expr[0] == '(') {
    // The last ')' closes the expression and what follows it is dropped; without one, everything
    // after the '(' counts.
    size_t close = expr.rfind(')');
    expr = TrimBlanks(
        expr.substr(1, close == std::string::npos || close == 0 ? std::string::npos : close - 1));
  }
  if (!TMacParser::IsTheKeyword(keyword, "DATA")) {
    ctx.errors.QueueError(CRITICAL, BAD_RECORD_ELEM, "Statement not valid in a record definition");
    HandOnCurrent();
    return;
  }
  int16_t element = 0;
  if (EvalRecOffsetExpr(offset, element, 1, expr) != PASSED) {
    HandOnCurrent();
    return;
  }
  std::string symbol = prefix + "." + name.substr(0, kNameLength);
  // Made unsigned so that a negative offset prints as four digits: $-1 at counter 0 gives 0xFFFF.
  uint16_t shown = static_cast<uint16_t>(element);
  // The number and its blanks fill 14 columns, as "%-13s " does for the other definitions, so that
  // comments line up.
  HandOn(Definition(Format("%-12s %s  0x%-4X\n", symbol.c_str(), "EQU", shown),
                    Format("%-12s %s  0x%-4X        ", symbol.c_str(), "EQU", shown), comment));
}

// With the counter at 3 and size 1, an empty expression gives 3 and moves the counter to 4, "$-1"
// gives 2 and leaves it at 3, and "DUP 4" gives 3 and moves it to 7. On FAILED neither offset has
// been changed.
tagPass TMacData::EvalRecOffsetExpr(int16_t& current_offset, int16_t& element_offset,
                                    int16_t element_size, const std::string& expr) {
  std::string text = TrimBlanks(expr);
  if (text.empty()) {
    element_offset = current_offset;
    current_offset = static_cast<int16_t>(current_offset + element_size);
    return PASSED;
  }
  if (text[0] == '$') {
    size_t pos = SkipBlanks(text, 1);
    if (pos >= text.size()) {
      element_offset = current_offset;
      return PASSED;
    }
    char op = text[pos];
    int16_t n = 0;
    if ((op == '+' || op == '-') && LeadingNumber(text, SkipBlanks(text, pos + 1), n)) {
      element_offset = static_cast<int16_t>(op == '+' ? current_offset + n : current_offset - n);
      return PASSED;
    }
  } else if (text.compare(0, 4, "DUP ") == 0) {
    int16_t n = 0;
    if (LeadingNumber(text, SkipBlanks(text, 4), n)) {
      element_offset = current_offset;
      current_offset = static_cast<int16_t>(current_offset + element_size * n);
      return PASSED;
    }
  }
  ctx.errors.QueueError(CRITICAL, BAD_RECORD_ELEM, "Bad record element offset expression");
  return FAILED;
}

// Works from the last field up, starting at bit 0. Widths 1, 3, 4 give 0x80, 0x70, 0x0F.
std::vector<uint16_t> TMacData::LayOutFields(const std::vector<int>& widths) {
  std::vector<uint16_t> masks(widths.size());
  int position = 0;
  for (size_t i = widths.size(); i-- > 0;) {
    int width = widths[i];
    // A width of 0 gets a one-bit mask but takes no room, so it shares that bit with the field
    // written before it. Widths from 16 up are caught before the shift, which is undefined from 32
    // on.
    uint32_t mask = width <= 0 ? 1u : width >= 16 ? 0xFFFFu : (1u << width) - 1u;
    // Bits above 15 are cut off: widths 8, 12 give 0xF000 and 0x0FFF. A field that starts at bit
    // 16 gets 0.
    masks[i] = position >= 16 ? 0 : static_cast<uint16_t>((mask << position) & 0xFFFFu);
    if (width > 0) position = position + width > 16 ? 16 : position + width;
  }
  return masks;
}

void TMacData::BuildBitFields(const std::string& source) {
  std::string line = source.substr(0, kLineLength);
  size_t semicolon = line.find(';');
  if (semicolon != std::string::npos) line.resize(semicolon);
  // All separators are equal, so "A:1,B:3" reads like "A 1 B 3".
  const char* kSeparators = " \t\n,:";
  size_t pos = 0;
  std::string word, name;
  TMacParser::NextWord(line, pos, word, kSeparators);
  // A first word other than FIELD is the label, and the word after it is read only to step over
  // the keyword.
  if (TMacParser::IsTheKeyword(word, "FIELD")) {
    if (recNestDepth > 0)
      name = recordPrefix[recNestDepth - 1];
    else
      ctx.errors.QueueError(CRITICAL, BAD_FIELD_STMT,
                            Format("%s statements require a label when not in a record", "FIELD"));
  } else {
    name = word.substr(0, kNameLength);
    TMacParser::NextWord(line, pos, word, kSeparators);
  }
  std::vector<std::string> fields;
  std::vector<int> widths;
  std::string field, width;
  while (fields.size() < static_cast<size_t>(kMaxFieldPairs) &&
         TMacParser::NextWord(line, pos, field, kSeparators)) {
    if (!TMacParser::NextWord(line, pos, width, kSeparators) || !AllDigits(width)) {
      ctx.errors.QueueError(CRITICAL, BAD_FIELD_ITEM, Format("Bad %s item", "FIELD"));
      break;
    }
    fields.push_back(field.substr(0, kNameLength));
    // Longer digit strings are not converted, which keeps atoi in range; LayOutFields treats 16
    // and more alike anyway.
    widths.push_back(width.size() > 5 ? 32767 : std::atoi(width.c_str()));
  }
  // Only when nothing else was reported, so that one bad statement does not get two messages.
  if (fields.empty() && ctx.errors.ErrorIsQueued() == 0)
    ctx.errors.QueueError(CRITICAL, BAD_FIELD_ITEM, Format("Bad %s item", "FIELD"));
  // One bad item discards the whole statement: no definition has been handed on yet at this point.
  if (ctx.errors.ErrorIsQueued() == 1) {
    ctx.mPage->PrintPlainSource(source);
    return;
  }
  std::vector<uint16_t> masks = LayOutFields(widths);
  // Lowest bits first: "FLAGS FIELD A:1,B:3" hands on FLAGS:B as 0x7, then FLAGS:A as 0x8.
  for (size_t i = fields.size(); i-- > 0;)
    HandOn(Format("%-12s %s  0x%X\n", (name + ":" + fields[i]).c_str(), "EQU", masks[i]));
}

void TMacData::BuildEnum(const std::string& source) {
  std::string prefix;
  size_t pos = 0;
  if (TMacParser::NextWord(source, pos, prefix)) prefix = prefix.substr(0, kNameLength);
  TMacroProcessor& proc = *macros.mProc;
  for (;;) {
    // Asked for around this one read only. It is withdrawn before the line is processed, so that
    // reads made elsewhere classify their lines as usual.
    proc.DeliverUnclassified(&TMacData::IsEnumEntryLine);
    proc.ReadInput();
    proc.DeliverUnclassified(nullptr);
    if (proc.AtEndOfInput()) break;
    TOpcodeToken& statement = proc.Source();
    if (statement.KindOfSource() == kDirective && statement.OpcodeKey() == dENDE) break;
    // The entry test comes first, so a line of the form name = value counts as an entry whatever
    // NoOpcodeAvailable says.
    if (!IsEnumEntryLine(statement.Source()) && statement.NoOpcodeAvailable())
      HandOnCurrent();
    else
      ProcessEnumEntry(prefix, std::string(statement.Source()));
  }
}

// With prefix COLOR, "RED = 3" becomes COLOR_RED EQU 3. The value is carried over as text, and
// there is no automatic numbering: an entry without a value is an error.
void TMacData::ProcessEnumEntry(const std::string& prefix, const std::string& source) {
  std::string statement, comment;
  SplitEntry(source, statement, comment);
  size_t pos = SkipBlanks(statement, 0);
  size_t start = pos;
  while (pos < statement.size() && statement[pos] != ' ' && statement[pos] != '\t' &&
         statement[pos] != '=')
    ++pos;
  std::string name = statement.substr(start, pos - start);
  pos = SkipBlanks(statement, pos);
  std::string value;
  if (pos < statement.size() && statement[pos] == '=')
    value = statement.substr(SkipBlanks(statement, pos + 1));
  std::string definition;
  if (!name.empty() && !value.empty()) {
    std::string symbol = prefix + "_" + name.substr(0, kNameLength);
    definition =
        Definition(Format("%-12s %s  %s\n", symbol.c_str(), "EQU", value.c_str()),
                   Format("%-12s %s  %-13s ", symbol.c_str(), "EQU", value.c_str()), comment);
  }
  // Reached with a missing name, a missing value, or a definition that does not fit a line.
  if (definition.empty()) {
    ctx.errors.QueueError(CRITICAL, BAD_ENUM_ITEM, Format("Bad %s item", "ENUM"));
    HandOnCurrent();
    return;
  }
  HandOn(definition);
}

}  // namespace asmlib
