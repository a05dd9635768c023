/*
 * Turns what a statement produces into pass file records, listing rows and COD source notes. It
 * keeps no state of its own: the current statement's place and sequence number come from
 * `ctx.origin`, which must therefore be set before a statement's output is written. Words carry no
 * address and follow the last origin written.
 */
#include "assembler/emitter.h"

#include "common/run_context.h"
#include "output/cod_writer.h"
#include "output/files.h"
#include "output/listing.h"
#include "output/pass_file.h"

namespace asmlib {

// The cast keeps the low 16 bits. An int16_t counter at 0x8000 arrives here as -32768 and is
// written as 0x8000 again, not sign-extended to 0xFFFF8000.
void TEmitter::Origin(int32_t address) {
  ctx.mFiles->PassFile().WriteOrigin(static_cast<uint16_t>(address));
}

void TEmitter::WideOrigin(uint32_t address) { ctx.mFiles->PassFile().WriteOrigin(address); }

// Does nothing unless a COD file is being generated, so callers need not ask first.
void TEmitter::NoteWords(int32_t address, int count, int step) {
  if (ctx.mCod && ctx.mCod->Generating())
    ctx.mCod->NoteSource(static_cast<uint32_t>(address), count, ctx.origin.where.file,
                         ctx.origin.where.line, step);
}

void TEmitter::Byte(uint32_t address, uint8_t value) {
  ctx.mFiles->PassFile().WriteByte(address, value);
}

void TEmitter::Word(uint16_t word) { ctx.mFiles->PassFile().WriteWord(word); }

void TEmitter::FailedWord(uint16_t word) { ctx.mFiles->PassFile().WriteFailedWord(word); }

// The error state is told the statement's sequence number as well, because pass 2 will come back
// to this statement.
void TEmitter::PendingWord(const std::string& statement) {
  ctx.errors.NotePassTwoStatement(ctx.origin.sequence);
  ctx.mFiles->PassFile().WriteStatement(statement);
}

void TEmitter::PendingWord(const TWordPlace& place, const std::string& statement) {
  ctx.errors.NotePassTwoStatement(ctx.origin.sequence);
  ctx.mFiles->PassFile().WriteStatement(place, statement);
}

// An empty span writes nothing.
void TEmitter::Data(std::span<const uint16_t> words) {
  TPassFile& passFile = ctx.mFiles->PassFile();
  for (uint16_t word : words) passFile.WriteWord(word);
}

void TEmitter::Pass2Statement(const std::string& statement) {
  ctx.errors.NotePassTwoStatement(ctx.origin.sequence);
  ctx.mFiles->PassFile().WritePass2Statement(statement, ctx.origin);
}

void TEmitter::Variable(const std::string& name, int16_t value) {
  ctx.mFiles->PassFile().WriteVariable(name, value);
}

void TEmitter::LabelRow(const std::string& line, int32_t address) {
  ctx.mPage->PrintLabel(line, address);
}

void TEmitter::ValueRow(const std::string& line, int32_t value, tagExprEvalSts status) {
  ctx.mPage->PrintSymDef(line, value, status);
}

void TEmitter::WordRow(const std::string& line, int32_t address, uint16_t word,
                       tagExprEvalSts status) {
  ctx.mPage->PrintInstruction(line, address, word, status);
}

void TEmitter::CellsRow(const std::string& line, uint32_t address, std::span<const TListCell> cells,
                        bool pending, std::vector<int64_t>& places) {
  ctx.mPage->PrintGpasmCells(line, address, cells, pending, places);
}

// Takes the listing's source name and line count as they stand now, so it has to be called while
// they still match the row that `place` was taken from.
void TEmitter::ListedPatch(int64_t place, int64_t highPlace) {
  ctx.mFiles->PassFile().WritePatch(
      TPatchData(ctx.mFiles->CurrentSourceName(), ctx.mFiles->TotalLinesWritten(),
                 static_cast<int32_t>(place), static_cast<int32_t>(highPlace)),
      ctx.origin);
}

}  // namespace asmlib
