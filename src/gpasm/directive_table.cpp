// The rows of the directives, and their lookup by name.
#include "gpasm/directive_table.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "common/format.h"
#include "gpasm/directives.h"

namespace asmlib::gpasm {

namespace {

using L = TGpLabelUse;
using W = TWordDirective;
using D = TDirectives;

constexpr uint8_t kQuiet = kQuietInColumnOne;
// The value is 7. A conditional has to be run even while its branch is skipped: If opens a level
// in that case too, so that the matching ENDIF closes the right one. kReadsText comes with
// kInFalseBlock because RowsAgree refuses the second without the first.
constexpr uint8_t kCondition = kInFalseBlock | kQuiet | kReadsText;

// One row per directive, sorted by name for the lookup: name, what a label
// does, flags, the words it makes, and its handler.
constexpr TDirectiveRow kDirectives[] = {
    {"#define", L::Refused, kQuiet | kReadsText | kEndsCblock, W::None, &D::Define},
    {"#elif", L::Refused, kCondition, W::None, &D::Elif},
    {"#else", L::Refused, kCondition, W::None, &D::Else},
    {"#endif", L::Refused, kCondition, W::None, &D::Endif},
    {"#if", L::Refused, kCondition, W::None, &D::If},
    {"#ifdef", L::Refused, kCondition, W::None, &D::Ifdef},
    {"#ifndef", L::Refused, kCondition, W::None, &D::Ifndef},
    {"#include", L::Refused, kQuiet | kReadsText, W::None, &D::Include},
    {"#undefine", L::Refused, kQuiet | kReadsText, W::None, &D::Undefine},
    {".def", L::Refused, 0, W::None, &D::DebugInfo},
    {".dim", L::Refused, 0, W::None, &D::DebugInfo},
    {".direct", L::Refused, 0, W::None, &D::DebugInfo},
    {".eof", L::Refused, 0, W::None, &D::DebugInfo},
    {".file", L::Refused, 0, W::None, &D::DebugInfo},
    {".ident", L::Refused, 0, W::None, &D::DebugInfo},
    {".line", L::Refused, 0, W::None, &D::DebugInfo},
    {".set", L::Named, 0, W::None, &D::Set},
    {".type", L::Refused, 0, W::None, &D::DebugInfo},
    {"__badram", L::Refused, 0, W::None, &D::Badram},
    {"__badrom", L::Refused, 0, W::None, &D::Badrom},
    {"__config", L::Ignored, 0, W::None, &D::Config},
    {"__fuses", L::Ignored, 0, W::None, &D::Config},
    {"__idlocs", L::Address, 0, W::None, &D::Idlocs},
    {"__maxram", L::Value, 0, W::None, &D::Maxram},
    {"__maxrom", L::Refused, 0, W::None, &D::Maxrom},
    {"access_ovr", L::Refused, 0, W::None, &D::Relocatable},
    {"bankisel", L::Address, 0, W::Bankisel, &D::Words},
    {"banksel", L::Address, 0, W::Banksel, &D::Words},
    {"cblock", L::Zero, kQuiet | kEndsCblock | kSkipThrough, W::None, &D::Cblock},
    {"code", L::Refused, 0, W::None, &D::Relocatable},
    {"code_pack", L::Refused, 0, W::None, &D::Relocatable},
    {"config", L::Refused, kQuiet, W::None, &D::ConfigSettings},
    {"constant", L::Ignored, 0, W::None, &D::Constant},
    {"da", L::Address, 0, W::Da, &D::Words},
    {"data", L::Address, 0, W::Data, &D::Words},
    {"db", L::Address, 0, W::Db, &D::Words},
    {"de", L::Address, 0, W::De, &D::Words},
    {"dt", L::Address, 0, W::Dt, &D::Words},
    {"dtm", L::Refused, 0, W::None, &D::Pic18Only},
    {"dw", L::Address, 0, W::Dw, &D::Words},
    {"elif", L::Refused, kCondition, W::None, &D::Elif},
    {"else", L::Refused, kCondition, W::None, &D::Else},
    {"end", L::Refused, kCblockLine, W::None, &D::End},
    {"endc", L::Refused, kQuiet | kCblockLine | kSkipThrough, W::None, &D::Endc},
    {"endif", L::Refused, kCondition, W::None, &D::Endif},
    {"endm", L::Refused, 0, W::None, &D::Endm},
    {"endw", L::Refused, 0, W::None, &D::Endw},
    {"equ", L::Named, 0, W::None, &D::Equ},
    {"error", L::Refused, 0, W::None, &D::Error},
    {"errorlevel", L::Refused, kQuiet | kEndsCblock, W::None, &D::Errorlevel},
    {"exitm", L::Refused, 0, W::None, &D::Exitm},
    {"expand", L::Refused, 0, W::None, &D::NoOperands},
    {"extern", L::Refused, 0, W::None, &D::Relocatable},
    {"fill", L::Address, 0, W::Fill, &D::Words},
    {"global", L::Refused, 0, W::None, &D::Relocatable},
    {"idata", L::Refused, 0, W::None, &D::Relocatable},
    {"idata_acs", L::Refused, 0, W::None, &D::Relocatable},
    {"idlocs", L::Address, 0, W::None, &D::IdlocsList},
    {"if", L::Refused, kCondition, W::None, &D::If},
    {"ifdef", L::Refused, kCondition, W::None, &D::Ifdef},
    {"ifndef", L::Refused, kCondition, W::None, &D::Ifndef},
    {"include", L::Refused, kQuiet | kReadsText, W::None, &D::Include},
    {"list", L::Refused, kQuiet | kEndsCblock, W::None, &D::List},
    {"local", L::Refused, 0, W::None, &D::Local},
    {"macro", L::Named, 0, W::None, &D::Macro},
    {"messg", L::Refused, 0, W::None, &D::Messg},
    {"noexpand", L::Refused, 0, W::None, &D::NoOperands},
    {"nolist", L::Refused, 0, W::None, &D::Nolist},
    {"org", L::AfterOrigin, 0, W::None, &D::Org},
    {"page", L::Refused, 0, W::None, &D::NoOperands},
    {"pagesel", L::Address, 0, W::Pagesel, &D::Words},
    {"pageselw", L::Address, 0, W::Pageselw, &D::Words},
    {"processor", L::Refused, kQuiet | kEndsCblock, W::None, &D::Processor},
    {"radix", L::Refused, 0, W::None, &D::Radix},
    {"res", L::Address, 0, W::None, &D::Res},
    {"set", L::Named, 0, W::None, &D::Set},
    {"space", L::Refused, 0, W::None, &D::Space},
    {"stitle", L::Address, kQuiet, W::None, &D::Subtitle},
    {"subtitl", L::Address, kQuiet, W::None, &D::Subtitle},
    {"subtitle", L::Address, kQuiet, W::None, &D::Subtitle},
    {"title", L::Address, kQuiet, W::None, &D::Title},
    {"udata", L::Refused, 0, W::None, &D::Relocatable},
    {"udata_acs", L::Refused, 0, W::None, &D::Relocatable},
    {"udata_ovr", L::Refused, 0, W::None, &D::Relocatable},
    {"udata_shr", L::Refused, 0, W::None, &D::Relocatable},
    {"variable", L::Ignored, 0, W::None, &D::Variable},
    {"while", L::Address, 0, W::None, &D::While},
};

// The comparison is strict, so a name entered twice fails as well as one out of place. Order is by
// character code: '#' comes first, then '.', then '_', then the letters, and a name comes before a
// longer one that starts with it (code, code_pack). kRanges relies on this, since it describes the
// rows of one first character as a single unbroken run.
constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(kDirectives); ++i)
    if (!(kDirectives[i - 1].name < kDirectives[i].name)) return false;
  return true;
}
static_assert(Sorted(), "the directive table must stay sorted");

// What the reader takes for granted of the rows: a row it runs in a false
// block, or on the line's text, has no tokens to read and takes no label.
// (Handlers are not compared here: not every build takes the comparison of
// member pointers as a constant.)
constexpr bool RowsAgree() {
  for (const TDirectiveRow& row : kDirectives) {
    // RunOnText hands its handler a null token pointer, so a handler run that way must work from
    // the line's text alone.
    if (row.Has(kInFalseBlock) && !row.Has(kReadsText)) return false;
    // RunOnText is told only that a label was there, not its name, and passes on parts with an
    // empty label. A row with another label use would lose its label there.
    if (row.Has(kReadsText) && row.label != L::Refused) return false;
  }
  return true;
}
static_assert(RowsAgree(), "a directive's row contradicts its flags");

// Where the entries of each first character lie in the table.
struct TRange {
  // A half-open range of row indexes; first equal to last means no rows. The bounds are bytes, so
  // the table must stay at 255 rows or fewer, as the casts below would wrap silently.
  uint8_t first = 0, last = 0;
};
constexpr auto kRanges = [] {
  std::array<TRange, 256> ranges{};
  for (size_t i = 0; i < std::size(kDirectives); ++i) {
    TRange& r = ranges[static_cast<unsigned char>(kDirectives[i].name[0])];
    // The bounds are equal only before the character's first row, because last is then set to i +
    // 1, which is above first. The nine '#' rows give 0 to 9, and .def at index 9 starts the next
    // range, which ends at 18.
    if (r.first == r.last) r.first = static_cast<uint8_t>(i);
    r.last = static_cast<uint8_t>(i + 1);
  }
  return ranges;
}();

// Bounds the lookup's buffer and also the shift in its length test. It must stay below 16 while
// kLengths holds 16-bit masks.
constexpr size_t kLongest = 12;

// For each first character, the lengths of its entries, one bit each.
constexpr auto kLengths = [] {
  // For 'r', radix and res set bits 5 and 3, which makes 40. A character that starts no directive
  // keeps 0, so every length is refused for it.
  std::array<uint16_t, 256> lengths{};
  for (const TDirectiveRow& e : kDirectives)
    lengths[static_cast<unsigned char>(e.name[0])] |= static_cast<uint16_t>(1u << e.name.size());
  return lengths;
}();

// For each first character, the last characters of its entries, one bit
// each (characters 64 apart share a bit).
constexpr uint64_t EndingBit(char c) { return uint64_t{1} << (static_cast<unsigned char>(c) & 63); }
// Two characters sharing a bit can only let a wrong word through to the full comparison; they
// never turn a directive away. For 'o', the one entry org ends in 'g', code 103, which sets bit
// 39.
constexpr auto kEndings = [] {
  std::array<uint64_t, 256> endings{};
  for (const TDirectiveRow& e : kDirectives)
    endings[static_cast<unsigned char>(e.name[0])] |= EndingBit(e.name.back());
  return endings;
}();

// Without this check a longer name would compile and yet never be found, since FindDirective
// returns early for any word above kLongest.
constexpr bool FitsTheBuffer() {
  for (const TDirectiveRow& e : kDirectives)
    if (e.name.size() > kLongest) return false;
  return true;
}
static_assert(FitsTheBuffer(), "a directive is longer than the lookup's buffer");

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody frees
// it. Cheap tests come first, and only a word that passes them is copied and compared.
const TDirectiveRow* FindDirective(std::string_view name) {
  // The empty name must go first, as name[0] and name.back() are read below.
  if (name.empty() || name.size() > kLongest) return nullptr;
  // Most words looked up are instructions and labels: the first character
  // and the length turn nearly all of them away.
  const unsigned char first = static_cast<unsigned char>(LowerCase(name[0]));
  // With macro and messg as the only entries in 'm', movf is refused here for its length of 4,
  // while movlw has length 5 and passes.
  if ((kLengths[first] & (1u << name.size())) == 0) return nullptr;
  // This is where movlw stops: the entries in 'm' end in 'o' and 'g', and 'w' shares a bit with
  // neither.
  if ((kEndings[first] & EndingBit(LowerCase(name.back()))) == 0) return nullptr;
  char buffer[kLongest];
  for (size_t i = 0; i < name.size(); ++i) buffer[i] = LowerCase(name[i]);
  // The buffer has no terminating zero, so the view carries the length. It refers to a local array
  // and must not outlive this call.
  const std::string_view key(buffer, name.size());
  const TRange& range = kRanges[first];
  // The scan is linear but covers only the rows of one first character, at most the 13 of 'e'.
  for (size_t i = range.first; i < range.last; ++i)
    if (kDirectives[i].name == key) return &kDirectives[i];
  // Reached when a word passes both filters by chance: enter has the length and the last letter of
  // error, but equals no row.
  return nullptr;
}

}  // namespace asmlib::gpasm
