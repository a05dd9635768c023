// Pass 2: the statements of the pass file assembled again, now that every
// name has its value; each record finishes one word.
#include <cstdlib>

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/gpasm_front_end.h"
#include "output/object_writer.h"
#include "output/pass_file.h"

namespace asmlib::gpasm {

namespace {

// Reads a hexadecimal number and the blank after it.
bool ReadHex(const std::string& text, size_t& pos, uint32_t& value) {
  char* end = nullptr;
  value = static_cast<uint32_t>(std::strtoul(text.c_str() + pos, &end, 16));
  size_t next = static_cast<size_t>(end - text.c_str());
  // With no digits strtoul leaves `end` where it began, so `next == pos`. The blank is required
  // after the last number too, which makes a record that stops at its numbers fail.
  if (next == pos || next >= text.size() || text[next] != ' ') return false;
  pos = next + 1;
  return true;
}

}  // namespace

// Takes a record as EmitWords writes it: start address, context index and word index in
// hexadecimal, then the statement's text. "10 2 1 DW X,Y" asks for word 1 of a DW that began at
// 0x10 under context 2.
void TGpasmFrontEnd::CompleteStatement(const std::string& record, const TPatchData& patch) {
  std::string text = record;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  size_t pos = 0;
  uint32_t start = 0, context = 0, index = 0;
  if (!ReadHex(text, pos, start) || !ReadHex(text, pos, context) || !ReadHex(text, pos, index) ||
      context >= contexts.size())
    ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 1);
  const std::string statement = text.substr(pos);
  // Report stays silent while this is set, so rebuilding the whole statement does not report on
  // its other words; the diagnostics kept in the one wanted word are reported below.
  completing = true;
  contextIndex = context;
  pc = static_cast<int32_t>(start);
  TGpDiags diags;
  // The radix is fixed at 16, so the text reads the same whatever radix the program had set.
  std::vector<TGpToken> tokens = TGpLexer::Scan(statement, 16, diags);
  std::vector<TWord> words;
  std::string unused;
  const std::string& op = tokens[0].text;
  // All words are built although one is kept: a statement with three unresolved words is assembled
  // three times, once for each record.
  StatementWords(op, FindDirective(op), tokens, 1, words, unused);
  completing = false;
  TWord w;
  if (index < words.size()) w = words[index];
  for (const TGpDiag& d : w.diags)
    if (Context().filter.Shows(d.number)) {
      completing = false;
      Report(d);
    }
  ctx.mObject->WriteData(w.word);
  ctx.mAss->FillInListing(patch, w.word);
  ctx.errors.ReportPass2Errors(patch.Filename(), patch.LineNum());
}

void TGpasmFrontEnd::RunPass2Statement(const std::string&, const TPatchData&) {
  ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 2);
}

void TGpasmFrontEnd::ScanLineForPass1(TStatement&) {
  ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 3);
}

void TGpasmFrontEnd::ListRefusedStatement(TStatement&) {
  ctx.errors.ReportInternalError(ieImpossibleLogic, "GPASM", 4);
}

}  // namespace asmlib::gpasm
