// Instructions: operands laid over the mnemonic's bit template with the
// syntax's checks of every field (its warnings and messages), and the
// statements that stand for several instructions: pseudo-instructions,
// bank and page selection, and the long jumps.
#include <span>

#include "assembler/assemble.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "gpasm/directive_table.h"
#include "gpasm/encoder.h"
#include "gpasm/expansions.h"
#include "symbols/symbol_table.h"

namespace asmlib::gpasm {

namespace {

int32_t Mask(int32_t value, int width) {
  if (width >= 32) return value;
  return static_cast<int32_t>(static_cast<uint32_t>(value) & ((1u << width) - 1));
}

// Lays an operand's value over its field, over every run of a long one.  A
// port number of a core that takes more of it than the field holds reaches
// over the template's fixed bits: those bits, to OR into the word.
uint32_t FillField(TWordTemplate& word, const TOperandField& field, int32_t v, int width, bool runs,
                   int portBits) {
  if (runs)
    word.FillRuns(field.letter, static_cast<uint32_t>(Mask(v, width)),
                  field.kind == TOperandKind::LongAddress);
  else
    word.Fill(field.letter, Mask(v, width));
  if (field.kind == TOperandKind::Port && portBits > width)
    return static_cast<uint32_t>(Mask(v, portBits));
  return 0;
}

bool IsDestinationName(const TGpExpr& e, int32_t& value) {
  if (!e.IsName()) return false;
  const std::string& n = e.Root().text;
  if (n == "w" || n == "W") {
    value = 0;
    return true;
  }
  if (n == "f" || n == "F") {
    value = 1;
    return true;
  }
  return false;
}

bool IsOptional(TOperandKind kind) {
  return kind == TOperandKind::Destination || kind == TOperandKind::Access ||
         kind == TOperandKind::Fast;
}

// Inserts `from` at `at` in `to`; an empty list costs no insert.
void Join(TGpDiags& to, TGpDiags::const_iterator at, const TGpDiags& from) {
  if (!from.empty()) to.insert(at, from.begin(), from.end());
}

std::string Hex(int32_t v) { return Format("0x%X", static_cast<unsigned>(v)); }

// Whether an operand of `kind` may be written [k]: a register (the indexed
// literal offset mode), an offset, and the fields that take any value.
bool TakesOffset(TOperandKind kind) {
  return kind == TOperandKind::Register || kind == TOperandKind::Offset ||
         kind == TOperandKind::Destination || kind == TOperandKind::Access ||
         kind == TOperandKind::Bit;
}

}  // namespace

namespace {

// The registers the bank selection bits lie in: STATUS (RP0, RP1) on the
// 14-bit core, FSR on the 12-bit core.
constexpr int32_t kStatusRegister = 3;
constexpr int32_t kFsrRegister = 4;

}  // namespace

bool TEncoder::Instruction(int16_t row, const std::string& mnemonic,
                           const std::vector<TGpToken>& tokens, size_t from,
                           std::vector<TWord>& words) {
  const tagMnemonic& m = shared.ctx.mSymbols->OpcodeAt(row);
  if (ExtendedRefused(row, mnemonic)) return false;
  // No instruction is assembled inside another: their operands' storage is one.
  const std::vector<TGpExpr>& operands = instructionOperands;
  const TOperandPattern* pattern = m.pattern;
  const std::span<const TOperandField> fields =
      pattern == nullptr ? std::span<const TOperandField>() : pattern->Fields();
  if (IsIndirectMove(pattern)) return IndirectMove(row, tokens, from, words);
  const size_t want = fields.size();
  size_t count = 0;
  if (want == 0 && !tokens[from].Is(TGpTok::End)) {
    // An instruction without operands is given some: they must read as
    // operands (empty ones too), and are left with gpasm's warning.
    if (!OperandsReadable(tokens, from)) return false;
    shared.Report(gmExtraneousArguments, "Extraneous arguments on the line");
  } else if (!shared.ParseOperands(tokens, from, instructionOperands, count, want)) {
    return false;
  }
  // The PIC18's operands are read before too many of them are told of.
  const bool tooMany = count > want && shared.processor.ByteAddressed();
  if (!tooMany && !OperandCountFits(fields, count)) return false;
  TWord w;
  w.address = shared.pc;
  // Told of with the word, as gpasm tells of it, before what its operands raise.
  if (int number = shared.InstructionFacts(row).warning)
    w.diags.push_back({number, "Use of this instruction is not recommended"});
  const int wordBits = shared.processor.Info().wordBits;
  TWordTemplate word(m, wordBits);
  int32_t registerValue = 0;
  if (!tooMany) OffsetsInPlace(fields, count);
  uint32_t ored = 0;
  TGpDiags registerDiags;
  // A jump or call, or a write of the registers the bank bits are in, ends
  // what -Wbank-tracking knows of the bank.
  bool bankUnknownAfter = false;
  for (size_t i = 0; i < want; ++i) {
    const TOperandField& field = fields[i];
    const bool runs =
        field.kind == TOperandKind::LongAddress || field.kind == TOperandKind::LongLiteral;
    const int width = runs ? word.AllWidth(field.letter) : word.Width(field.letter);
    if (field.kind == TOperandKind::Address) bankUnknownAfter = true;
    int32_t v = 0;
    if (i >= count) {
      // On the word-addressed cores gpasm says what it supplies before what
      // it found in the operands; on the PIC18 after.
      TGpDiags supplied;
      v = DefaultOperand(field.kind, i > 0 ? fields[i - 1].kind : field.kind, registerValue,
                         supplied);
      Join(w.diags, shared.processor.ByteAddressed() ? w.diags.end() : w.diags.begin(), supplied);
    } else if (field.kind == TOperandKind::Destination && IsDestinationName(operands[i], v)) {
      // W or F, whatever symbols the program has.
    } else if (operands[i].IsString() && field.kind != TOperandKind::Literal) {
      w.diags.push_back({gmIllegalArgument,
                         Format("Illegal argument: \"%s\"", operands[i].Root().text.c_str()),
                         operands[i].Root().column});
    } else {
      pointerRefused = false;
      const size_t before = w.diags.size();
      v = OperandValue(field.kind, width, operands[i], w);
      if (pointerRefused) return false;
      // gpasm tells of a register's place in the RAM map after the fields
      // after it (a word-addressed core's destination, any core's bit).
      if (field.kind == TOperandKind::Register && w.diags.size() > before &&
          RegisterToldLast(fields)) {
        registerDiags.insert(registerDiags.end(),
                             w.diags.begin() + static_cast<std::ptrdiff_t>(before), w.diags.end());
        w.diags.resize(before);
      }
      const int32_t low = v & ((1 << shared.processor.RegisterBits()) - 1);
      if (field.kind == TOperandKind::Register && (low == kStatusRegister || low == kFsrRegister))
        bankUnknownAfter = true;
      if (field.kind == TOperandKind::Register) registerValue = v;
    }
    ored |= FillField(word, field, v, width, runs, shared.ctx.mSymbols->Core().gpasmPortBits);
  }
  Join(w.diags, w.diags.end(), registerDiags);
  // An offset out of place is an error, but its words take their place, as
  // gpasm's do.
  if (tooMany && !TooManyOperands(w, fields)) return false;
  if (m.field.size() == 2 * static_cast<size_t>(wordBits)) {
    // An instruction of two words: the second follows at the next address.
    TWord second = w;
    second.address = shared.pc + shared.processor.AddressUnit();
    second.diags.clear();
    w.word = static_cast<uint16_t>(word.Words() >> 16);
    second.word = static_cast<uint16_t>(word.Words() & 0xFFFF);
    words.push_back(std::move(w));
    words.push_back(std::move(second));
  } else {
    w.word = static_cast<uint16_t>(word.Word() | ored);
    words.push_back(std::move(w));
  }
  if (bankUnknownAfter) shared.SetKnownBank(-1);
  return true;
}

// Whether gpasm tells of a register operand's place in the RAM map after
// the operands that follow it: on the word-addressed cores, and where a bit
// number follows.
bool TEncoder::RegisterToldLast(std::span<const TOperandField> fields) const {
  if (!shared.processor.ByteAddressed()) return true;
  for (const TOperandField& field : fields)
    if (field.kind == TOperandKind::Bit) return true;
  return false;
}

// Too many operands on the PIC18, told as gpasm tells it: the register's
// place in the RAM map first, then the error.  An instruction of several
// operands, the last one optional (a byte instruction, CALL), keeps its word
// as gpasm lists it; a bit instruction, whose register gpasm reads last, and
// the others have none.
bool TEncoder::TooManyOperands(TWord& w, std::span<const TOperandField> fields) {
  const bool keepsWord =
      fields.size() >= 2 && IsOptional(fields.back().kind) && !RegisterToldLast(fields);
  if (keepsWord)
    for (const TGpDiag& d : w.diags)
      if (d.number == gmInvalidRam || d.number == gmNotBankZero) shared.Report(d);
  shared.Report(gmTooManyArguments, "Too many arguments");
  w.diags.clear();
  return keepsWord;
}

// Whether `count` operands are what the fields take; reports it when not.
// Operands of these kinds may be left out at the end: a destination, an
// access bit, a FAST.
bool TEncoder::OperandCountFits(std::span<const TOperandField> fields, size_t count) {
  size_t required = fields.size();
  while (required > 0 && IsOptional(fields[required - 1].kind)) --required;
  if (count > fields.size()) {
    shared.Report(gmTooManyArguments, "Too many arguments");
    return false;
  }
  if (count < required) {
    shared.Report(gmMissingArgument, "Missing argument(s)");
    return false;
  }
  return true;
}

// An instruction of the PIC18's extended set without -y: unknown, as gpasm
// has it.
bool TEncoder::ExtendedRefused(int16_t row, const std::string& mnemonic) {
  if (shared.commandLine.extended || !shared.InstructionFacts(row).extendedOnly) return false;
  shared.Report(gmUnknownOpcode, Format("Unknown opcode: \"%s\" (the PIC18's extended "
                                        "instruction set needs -y)",
                                        mnemonic.c_str()));
  return true;
}

// The extended set's offsets, [k], where they may stand: an offset operand
// must be one, and only a register (or a field that takes any value) may
// be one.  Each misplaced operand is an error; the words still take their
// place, as gpasm's do.
void TEncoder::OffsetsInPlace(std::span<const TOperandField> fields, size_t count) {
  for (size_t i = 0; i < count && i < fields.size(); ++i) {
    const TGpExpr& e = instructionOperands[i];
    if (fields[i].kind == TOperandKind::Offset && !e.IsOffset())
      shared.Report(gmOffsetRequired, "An offset operand is written in square brackets: [k]",
                    e.Root().column);
    else if (e.IsOffset() && !TakesOffset(fields[i].kind))
      shared.Report(gmIllegalCharacter,
                    "Illegal character: '[' (only a register operand may be an offset [k])",
                    e.Root().column);
  }
}

// A register operand written [k] on the extended set: an offset from FSR2
// within the access bank's low part, known when the statement is read.
void TEncoder::CheckIndexedOffset(const TGpExpr& e, int32_t v, TGpDiags& diags) {
  const int limit = shared.ctx.mSymbols->Core().indexedOffsets;
  if (e.HoldsDollar(e.Root().left))
    diags.push_back(
        {gmOffsetNotConstant, "An offset in brackets must be a constant, not $", e.Root().column});
  else if (v < 0 || v >= limit)
    diags.push_back({gmArgumentRange,
                     Format("Argument out of range: offset %d (%s) is not within 0 to %d",
                            static_cast<int>(v), Hex(v).c_str(), limit - 1),
                     e.Root().column});
}

// An operand's value as its field takes it, checked; 0 when it has none
// yet (the word is then finished in pass 2) or none at all.
int32_t TEncoder::OperandValue(TOperandKind kind, int width, const TGpExpr& e, TWord& w) {
  TGpValue value = shared.Value(e, shared.pc);
  if (value.status == TGpEvalStatus::Undefined && !shared.completing) {
    w.resolved = false;
    w.undefinedName = value.undefinedName;
    return 0;
  }
  if (value.status == TGpEvalStatus::Undefined) {
    w.diags.push_back({gmUndefinedSymbol,
                       Format("Symbol not defined: \"%s\"", value.undefinedName.c_str()),
                       e.Root().column});
    return 0;
  }
  if (value.status == TGpEvalStatus::Error) {
    w.diags.push_back(value.error);
    return 0;
  }
  int32_t v = value.value;
  if (kind == TOperandKind::Relative) {
    if (shared.processor.ByteAddressed() && ((v - shared.pc) & 1) != 0)
      w.diags.push_back(
          {gmWordAligned,
           Format("Destination address must be word aligned: 0x%X", static_cast<unsigned>(v)),
           e.Root().column});
    v = RelativeOffset(v);
  }
  // The enhanced 14-bit core's pointer is named by its register, FSR0 or FSR1.
  if (kind == TOperandKind::Pointer && shared.processor.EnhancedMidRange()) {
    const int number = PointerNumber(v, false, width);
    if (number < 0) {
      // No word: the statement is refused, as gpasm refuses it.
      shared.Report(gmArgumentRange,
                    Format("Argument out of range: %s is no file select register", Hex(v).c_str()),
                    e.Root().column);
      pointerRefused = true;
      return 0;
    }
    v = number;
  }
  // A byte-addressed part's jump holds the word address.
  // A negative address stays negative (its range checked as gpasm does).
  if (kind == TOperandKind::LongAddress && shared.processor.ByteAddressed()) v >>= 1;
  // An offset written where any value goes is held to an offset's range too.
  if (kind != TOperandKind::Offset && e.IsOffset()) CheckIndexedOffset(e, v, w.diags);
  CheckField(kind, width, v, w.diags, e.Root().column);
  return v;
}

// A branch target as the word count from the word after the branch.
int32_t TEncoder::RelativeOffset(int32_t target) const {
  const int unit =
      shared.ctx.mSymbols->Core().addressUnit > 0 ? shared.ctx.mSymbols->Core().addressUnit : 1;
  // Rounded down, as gpasm shifts an odd distance.
  const int32_t distance = target - shared.pc;
  const int32_t words = distance >= 0 ? distance / unit : -((unit - 1 - distance) / unit);
  return words - 1;
}

// An operand left out at the end of an instruction: the destination (the
// register, with gpasm's message), the access bit (from the register's
// address; with gpasm's message when it follows the register), FAST off.
// The message follows those of the operands before it, as gpasm orders them.
int32_t TEncoder::DefaultOperand(TOperandKind kind, TOperandKind before, int32_t registerValue,
                                 TGpDiags& diags) {
  switch (kind) {
    case TOperandKind::Destination:
      // The messages' texts are made only where they would be told (gpasm
      // counts no message an ERRORLEVEL hides).
      if (shared.Context().filter.Shows(gmDefaultDestination))
        diags.push_back({gmDefaultDestination, "Using default destination of 1 (file)"});
      return 1;
    case TOperandKind::Access:
      // With the extended set, the access bank whatever the address, as
      // gpasm has it.
      if (before == TOperandKind::Register && shared.Context().filter.Shows(gmDefaultAccess))
        diags.push_back(
            {gmDefaultAccess, shared.commandLine.extended
                                  ? "Using default access of 0 (the access bank, "
                                    "with the extended instruction set)"
                                  : "Using default access of 0 (the access bank) or 1 "
                                    "(the bank BSR selects) by the register's address"});
      return shared.commandLine.extended || shared.processor.InAccessBank(registerValue) ? 0 : 1;
    default:
      return 0;
  }
}

// Whether the tokens from `from` are a list of expressions, any of them
// empty; reports the syntax error when not.
bool TEncoder::OperandsReadable(const std::vector<TGpToken>& tokens, size_t from) {
  size_t i = from;
  for (;;) {
    if (!tokens[i].Is(TGpTok::Comma) && !tokens[i].Is(TGpTok::End)) {
      TGpParser parser(tokens, i);
      parser.AllowOffsets(shared.commandLine.extended);
      TGpDiags diags;
      TGpExpr e;
      if (!parser.ParseInto(e, diags)) {
        shared.ReportAll(diags);
        return false;
      }
      i = parser.Position();
    }
    if (tokens[i].Is(TGpTok::End)) return true;
    if (!tokens[i].Is(TGpTok::Comma)) {
      shared.Report(gmSyntaxError, "Syntax error", tokens[i].column);
      return false;
    }
    ++i;
  }
}

// A register's place in the RAM map: beyond MAXRAM, in BADRAM, outside the
// bank selected.
void TEncoder::CheckRegister(int32_t v, TGpDiags& diags, int column) {
  if (int problem = shared.processor.RamProblem(v))
    diags.push_back({gmInvalidRam,
                     problem == 1 ? Format("Invalid RAM location: %s is beyond MAXRAM %s",
                                           Hex(v).c_str(), Hex(shared.processor.MaxRam()).c_str())
                                  : Format("Invalid RAM location: %s is in BADRAM", Hex(v).c_str()),
                     column});
  if (shared.processor.OutsideBankZero(v)) {
    const int known = shared.Context().bank;
    if (known >= 0 && known == shared.BankOf(v)) return;  // -Wbank-tracking: right
    if (known >= 0)
      diags.push_back({gmNotBankZero,
                       Format("Register %s is in bank %d, but BANKSEL chose bank %d",
                              Hex(v).c_str(), shared.BankOf(v), known),
                       column});
    else
      diags.push_back({gmNotBankZero,
                       Format("Register %s is not in bank 0; make sure the bank bits are right",
                              Hex(v).c_str()),
                       column});
  }
}

// The syntax's checks of a field's value, before its low bits are kept.
void TEncoder::CheckField(TOperandKind kind, int width, int32_t v, TGpDiags& diags, int column) {
  const int32_t limit = width >= 31 ? INT32_MAX : (1 << width) - 1;
  auto outOfRange = [&](const std::string& what) {
    diags.push_back(
        {gmOutOfRange, "Argument out of range; its low bits are used: " + what, column});
  };
  switch (kind) {
    case TOperandKind::Port:
      // TRIS: a port number, kept to its bits.  gpasm checks it as a
      // register of the RAM map (beyond MAXRAM, in BADRAM, outside bank 0).
      CheckRegister(v, diags, column);
      return;
    case TOperandKind::Address:
      // Kept to its page in silence; but the 17C4x's one-byte address field
      // (LCALL's low byte of a 16-bit address) is held to 16 bits.
      if (shared.processor.Core() == TGpCore::Core16 && width <= 8 &&
          static_cast<uint32_t>(v) > 0xFFFF)
        diags.push_back(
            {gmAddressRange,
             Format("Argument out of range: address %s is above 0xFFFF", Hex(v).c_str()), column});
      return;
    case TOperandKind::MoveTarget: {
      // A move cannot write the program counter's low byte or the top of
      // the return stack: their addresses as written (0x1FF9 and -7 are
      // only out of range, as gpasm has them).
      const uint32_t a = static_cast<uint32_t>(v);
      const char* name = a == 0xFF9   ? "PCL"
                         : a == 0xFFD ? "TOSL"
                         : a == 0xFFE ? "TOSH"
                         : a == 0xFFF ? "TOSU"
                                      : nullptr;
      if (name != nullptr)
        diags.push_back({gmBadMoveTarget, Format("A move cannot write %s", name), column});
      CheckField(TOperandKind::WideRegister, width, v, diags, column);
      return;
    }
    case TOperandKind::Register: {
      if (width < shared.processor.RegisterBits()) {
        // The 17C4x's 5-bit register field: its registers 0..0x1F of any bank.
        if ((static_cast<uint32_t>(v) & ~(static_cast<uint32_t>(limit) | 0xF00u)) != 0)
          outOfRange(Hex(v) + " is not a register of this field");
        return;
      }
      CheckRegister(v, diags, column);
      return;
    }
    case TOperandKind::Bit:
      if (v < 0 || v > 7) outOfRange(Format("bit %d is not 0 to 7", static_cast<int>(v)));
      return;
    case TOperandKind::Destination:
    case TOperandKind::Access:
    case TOperandKind::Fast: {
      const char* what = kind == TOperandKind::Destination ? "destination"
                         : kind == TOperandKind::Access    ? "access bit"
                                                           : "FAST";
      if (v != 0 && v != 1) outOfRange(Format("%s %d is not 0 or 1", what, static_cast<int>(v)));
      return;
    }
    case TOperandKind::Pointer:
      // LFSR's file select register: a negative number keeps its low bits.
      if (v > limit)
        diags.push_back({gmPointerRange,
                         Format("File select register %d is out of range (0 to %d)",
                                static_cast<int>(v), static_cast<int>(limit)),
                         column});
      return;
    case TOperandKind::ShortPointer:
    case TOperandKind::UnsignedLiteral: {
      // Refused beyond, not only warned of (ADDFSR's FSR 3 is ADDULNK's code).
      const int32_t top = kind == TOperandKind::ShortPointer ? limit - 1 : limit;
      if (v < 0 || v > top)
        diags.push_back({gmArgumentRange,
                         Format("Argument out of range: %d (%s) is not within 0 to %s",
                                static_cast<int>(v), Hex(v).c_str(), Hex(top).c_str()),
                         column});
      return;
    }
    case TOperandKind::Relative:
    case TOperandKind::SignedLiteral: {
      // Two's complement: an error, though the word keeps its low bits.
      const int32_t lowest = -(1 << (width - 1));
      const int32_t highest = (1 << (width - 1)) - 1;
      if (v >= lowest && v <= highest) return;
      diags.push_back(
          {gmArgumentRange,
           Format(kind == TOperandKind::Relative
                      ? "Argument out of range: a branch of %d words is not within %d to %d"
                      : "Argument out of range: %d is not within %d to %d",
                  static_cast<int>(v), static_cast<int>(lowest), static_cast<int>(highest)),
           column});
      return;
    }
    default:
      if (v > limit || v < -limit)
        outOfRange(
            Format("%d (%s) does not fit %d bits", static_cast<int>(v), Hex(v).c_str(), width));
      return;
  }
}

// One statement of an expansion, in this syntax, assembled at the location
// counter onto `words`.
bool TEncoder::AssembleText(const std::string& statement, std::vector<TWord>& words) {
  TGpDiags diags;
  std::vector<TGpToken> tokens = TGpLexer::Scan(statement, shared.radix, diags);
  shared.ReportAll(diags);
  if (!tokens[0].Is(TGpTok::Name)) {
    shared.Report(gmSyntaxError, "Syntax error");
    return false;
  }
  const std::string& op = tokens[0].text;
  if (const TDirectiveRow* d = FindDirective(op); d != nullptr && d->words == TWordDirective::Dw)
    return Data(TWordDirective::Dw, tokens, 1, words);
  int16_t row = shared.ctx.mSymbols->IsIdentInTable(op, opcodeSymbol);
  if (row != -1) return Instruction(row, op, tokens, 1, words);
  // A pseudo-instruction (FILL (bz 5), 2): its instructions.
  if (const TGpExpansion* p = TGpExpansions::Builtin().FindPseudoOp(op, shared.processor.Core()))
    return PseudoOp(*p, tokens, 1, words);
  shared.Report(gmUnknownOpcode, Format("Unknown opcode: \"%s\"", op.c_str()));
  return false;
}

// Several statements at consecutive addresses, each one's $ its own.
bool TEncoder::AssembleTexts(const std::vector<std::string>& statements,
                             std::vector<TWord>& words) {
  const int32_t start = shared.pc;
  size_t before = words.size();  // of the statements around these (FILL (bz x), n)
  bool ok = true;
  // Each statement follows the addresses the words before it take (a byte
  // takes one).
  int32_t at = start;
  for (const std::string& s : statements) {
    for (size_t i = before; i < words.size(); ++i)
      at += words[i].byte ? 1 : shared.processor.AddressUnit();
    before = words.size();
    shared.pc = at;
    ok = AssembleText(s, words) && ok;
  }
  shared.pc = start;
  return ok;
}

bool TEncoder::PseudoOp(const TGpExpansion& pseudo, const std::vector<TGpToken>& tokens,
                        size_t from, std::vector<TWord>& words) {
  std::vector<TGpExpr> operands;
  if (pseudo.instruction && pseudo.maxOperands == 0 && !tokens[from].Is(TGpTok::End)) {
    // As an instruction without operands: they are read, and left.
    if (!OperandsReadable(tokens, from)) return false;
    shared.Report(gmExtraneousArguments, "Extraneous arguments on the line");
  } else if (!shared.ParseOperands(tokens, from, operands,
                                   static_cast<size_t>(pseudo.maxOperands))) {
    return false;
  }
  const bool longJump = pseudo.name == "lcall" || pseudo.name == "lgoto";
  if (longJump) WarnAfterSkip("pagesel", from > 0 ? tokens[from - 1].column : -1);
  const int count = static_cast<int>(operands.size());
  if (count > pseudo.maxOperands || count < pseudo.minOperands) {
    // A long jump says first that its page needs no selection here.
    if (longJump && !SelectionNeeded("pagesel"))
      shared.Report(gmSelectionNotNeeded,
                    "Page or bank selection not needed for this device; no code generated");
    if (count > pseudo.maxOperands)
      shared.Report(gmTooManyArguments, "Too many arguments");
    else
      shared.Report(gmMissingArgument, "Missing argument(s)");
    return false;
  }
  if (pseudo.special) shared.Report(gmSpecialMnemonic, "Special instruction mnemonic used");
  // The operands as the statements take them: every known name's value put in.
  std::vector<std::string> texts;
  for (const TGpExpr& e : operands) texts.push_back(shared.CanonicalText("", {e}).substr(1));
  std::vector<std::string> statements;
  if (longJump) {
    if (!SelectionStatements("pagesel", operands[0], statements)) return false;
    if (statements.empty())
      shared.Report(gmSelectionNotNeeded,
                    "Page or bank selection not needed for this device; no code "
                    "generated");
  }
  const size_t selections = statements.size();
  for (const std::string& s : pseudo.statements) statements.push_back(FillStatement(s, texts));
  size_t first = words.size();
  bool ok = AssembleTexts(statements, words);
  for (size_t i = first; i < first + selections && i < words.size(); ++i)
    words[i].beyondMemoryTold = false;
  // The page bits of a jump to where is not known yet come in pass 2.
  if (longJump) MarkUnknown(shared.Value(operands[0], shared.pc), first, words);
  return ok;
}

// Whether a selection (banksel, pagesel, bankisel, pageselw) writes any
// code on this processor, whatever its address.
bool TEncoder::SelectionNeeded(const std::string& name) const {
  const TGpExpansions& table = TGpExpansions::Builtin();
  const TGpCore core = shared.processor.Core();
  if (core == TGpCore::Core16) {
    if (name == "banksel" || name == "bankisel")
      return table.FindSelection("sfrbank", core) != nullptr ||
             table.FindSelection("gprbank", core) != nullptr;
    return table.FindSelection(name, core) != nullptr;
  }
  return SelectionBits(name) != 0 && table.FindSelection(name, core) != nullptr;
}

// The address bits a selection of the 12-bit or 14-bit core sets.
int TEncoder::SelectionBits(const std::string& name) const {
  if (name == "banksel") return shared.processor.BankBits();
  if (name == "pagesel" || name == "pageselw") return shared.processor.PageBits();
  // IRP selects the upper half of the RAM, which a part of one bank lacks.
  // The enhanced 14-bit core's four low bits of FSR0H, whatever its banks.
  if (name == "bankisel" && shared.processor.EnhancedMidRange()) return 4;
  if (name == "bankisel")
    return shared.processor.Core() == TGpCore::Core14 && shared.processor.BankBits() > 0 ? 1 : 0;
  return 0;
}

// The statements a selection (BANKSEL, PAGESEL, BANKISEL, PAGESELW) of the
// address `e` stands for; none when the processor needs none.
bool TEncoder::SelectionStatements(const std::string& name, const TGpExpr& e,
                                   std::vector<std::string>& statements) {
  const TGpExpansions& table = TGpExpansions::Builtin();
  const std::string text = shared.CanonicalText("", {e}).substr(1);
  TGpValue v = shared.Value(e, shared.pc);
  const bool known = v.Ok();
  if (shared.processor.Core() == TGpCore::Core16) {
    std::string entry = name;
    if (name == "banksel" || name == "bankisel")
      entry = known && (static_cast<uint32_t>(v.value) & 0xFF) < 0x20 ? "sfrbank" : "gprbank";
    const TGpExpansion* x = table.FindSelection(entry, shared.processor.Core());
    if (x == nullptr) return true;
    if (name == "pagesel" || name == "pageselw")
      shared.Report(gmWRegisterModified, "W register modified");
    for (const std::string& s : x->statements) statements.push_back(FillStatement(s, {text}));
    return true;
  }
  const int bits = SelectionBits(name);
  const bool enhanced = shared.processor.Known() && shared.processor.Info().enhanced;
  const TGpExpansion* x =
      bits == 0 ? nullptr : table.FindSelection(name, shared.processor.Core(), enhanced);
  if (x == nullptr) return true;
  if (x->firstAddressBit < 0) {
    for (const std::string& s : x->statements) statements.push_back(FillStatement(s, {text}));
    return true;
  }
  // IRP, as gpasm sets it: for any address past the first 0x100 of its
  // 0x1000 (0x200 and 0x300 too, which no part has).
  const bool irp = name == "bankisel" && !enhanced && bits == 1;
  for (int n = 0; n < bits; ++n) {
    bool set = known && ((static_cast<uint32_t>(v.value) >> (x->firstAddressBit + n)) & 1u) != 0;
    if (irp) set = known && ((static_cast<uint32_t>(v.value) >> 8) & 0xFu) != 0;
    statements.push_back(FillStatement(x->statements[set ? 0 : 1], {}, n));
  }
  return true;
}

bool TEncoder::Selection(TWordDirective d, const std::vector<TGpToken>& tokens, size_t from,
                         std::vector<TWord>& words) {
  const char* name = d == TWordDirective::Banksel    ? "banksel"
                     : d == TWordDirective::Bankisel ? "bankisel"
                     : d == TWordDirective::Pageselw ? "pageselw"
                                                     : "pagesel";
  const std::string selection = name;
  // A page selection after a skip is warned of even where it writes
  // nothing, a bank selection only where it writes something.
  const bool page = selection.starts_with("pagesel");
  const int column = from > 0 ? tokens[from - 1].column : -1;
  if (page) WarnAfterSkip(selection, column);
  // What the processor needs none of is read, not evaluated.
  if (!SelectionNeeded(selection)) {
    if (!OperandsReadable(tokens, from)) return false;
    shared.Report(gmSelectionNotNeeded,
                  "Page or bank selection not needed for this device; no code generated");
    return true;
  }
  if (!page) WarnAfterSkip(selection, column);
  std::vector<TGpExpr> operands;
  if (!shared.ParseOperands(tokens, from, operands, 1)) return false;
  if (operands.size() != 1) {
    if (operands.empty() && shared.processor.Core() == TGpCore::Core16 && selection != "banksel" &&
        selection != "bankisel")
      shared.Report(gmWRegisterModified, "W register modified");
    shared.Report(operands.empty() ? gmMissingArgument : gmTooManyArguments,
                  operands.empty() ? "Missing argument(s)" : "Too many arguments");
    return false;
  }
  if (shared.RefusedString(operands[0], column)) return false;
  std::vector<std::string> statements;
  if (!SelectionStatements(name, operands[0], statements)) return false;
  if (statements.empty()) {
    shared.Report(gmSelectionNotNeeded,
                  "Page or bank selection not needed for this device; no code generated");
    return true;
  }
  // A selection of an address not known yet takes its words in pass 2.
  TGpValue v = shared.Value(operands[0], shared.pc);
  size_t first = words.size();
  bool ok = AssembleTexts(statements, words);
  for (size_t i = first; i < words.size(); ++i) words[i].beyondMemoryTold = false;
  MarkUnknown(v, first, words);
  if (selection == "banksel" && shared.processor.Core() != TGpCore::Core16)
    shared.SetKnownBank(v.Ok() ? shared.BankOf(v.value) : -1);
  return ok;
}

// A selection right after a skip instruction: the skip passes over its
// first instruction only.
void TEncoder::WarnAfterSkip(const std::string& selection, int column) {
  if (!shared.afterSkip) return;
  std::string name = selection;
  name[0] = UpperCase(name[0]);
  shared.Report(gmSelectionAfterSkip,
                name + " after a skip instruction: the skip passes over its first instruction only",
                column);
}

// The words from `first` on depend on `v`: finished in pass 2 when it is not
// known yet, and an error when it still is not then.
void TEncoder::MarkUnknown(const TGpValue& v, size_t first, std::vector<TWord>& words) {
  if (v.status != TGpEvalStatus::Undefined || first >= words.size()) return;
  if (shared.completing) {
    words[first].diags.push_back(
        {gmUndefinedSymbol, Format("Symbol not defined: \"%s\"", v.undefinedName.c_str())});
    return;
  }
  for (size_t i = first; i < words.size(); ++i) {
    words[i].resolved = false;
    words[i].undefinedName = v.undefinedName;
  }
}

}  // namespace asmlib::gpasm
