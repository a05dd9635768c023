/*
 * Turns a word into a directive key and says what a label on that directive's line means. One
 * table, sorted by lower-case name, is the source of the rest: at compile time a range, a set of
 * lengths and a set of last characters are derived from it for each first character. A lookup
 * passes the cheap filters first and compares names only within the one range that is left. Adding
 * a directive therefore means adding a row in its sorted place, and the static assertions stop the
 * build when the order or the length limit is broken.
 */
#include "gpasm/directive_table.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace asmlib::gpasm {

namespace {

struct TEntry {
  std::string_view name;  // lower case
  TGpDirective key;
};

using D = TGpDirective;

// Sorted by name, for the binary search.
constexpr TEntry kDirectives[] = {
    {"#define", D::Define},
    {"#elif", D::Elif},
    {"#else", D::Else},
    {"#endif", D::Endif},
    {"#if", D::If},
    {"#ifdef", D::Ifdef},
    {"#ifndef", D::Ifndef},
    {"#include", D::Include},
    {"#undefine", D::Undefine},
    {".def", D::DebugInfo},
    {".dim", D::DebugInfo},
    {".direct", D::DebugInfo},
    {".eof", D::DebugInfo},
    {".file", D::DebugInfo},
    {".ident", D::DebugInfo},
    {".line", D::DebugInfo},
    {".type", D::DebugInfo},
    {"__badram", D::Badram},
    {"__badrom", D::Badrom},
    {"__config", D::Config},
    {"__fuses", D::Config},
    {"__idlocs", D::Idlocs},
    {"__maxram", D::Maxram},
    {"__maxrom", D::Maxrom},
    {"access_ovr", D::Relocatable},
    {"bankisel", D::Bankisel},
    {"banksel", D::Banksel},
    {"cblock", D::Cblock},
    {"code", D::Relocatable},
    {"code_pack", D::Relocatable},
    {"config", D::ConfigSettings},
    {"constant", D::Constant},
    {"da", D::Da},
    {"data", D::Data},
    {"db", D::Db},
    {"de", D::De},
    {"dt", D::Dt},
    {"dtm", D::Pic18Only},
    {"dw", D::Dw},
    {"elif", D::Elif},
    {"else", D::Else},
    {"end", D::End},
    {"endc", D::Endc},
    {"endif", D::Endif},
    {"endm", D::Endm},
    {"endw", D::Endw},
    {"equ", D::Equ},
    {"error", D::Error},
    {"errorlevel", D::Errorlevel},
    {"exitm", D::Exitm},
    {"expand", D::Expand},
    {"extern", D::Relocatable},
    {"fill", D::Fill},
    {"global", D::Relocatable},
    {"idata", D::Relocatable},
    {"idata_acs", D::Relocatable},
    {"if", D::If},
    {"ifdef", D::Ifdef},
    {"ifndef", D::Ifndef},
    {"include", D::Include},
    {"list", D::List},
    {"local", D::Local},
    {"macro", D::Macro},
    {"messg", D::Messg},
    {"noexpand", D::Noexpand},
    {"nolist", D::Nolist},
    {"org", D::Org},
    {"page", D::Page},
    {"pagesel", D::Pagesel},
    {"pageselw", D::Pageselw},
    {"processor", D::Processor},
    {"radix", D::Radix},
    {"res", D::Res},
    {"set", D::Set},
    {"space", D::Space},
    {"stitle", D::Subtitle},
    {"subtitl", D::Subtitle},
    {"subtitle", D::Subtitle},
    {"title", D::Title},
    {"udata", D::Relocatable},
    {"udata_acs", D::Relocatable},
    {"udata_ovr", D::Relocatable},
    {"udata_shr", D::Relocatable},
    {"variable", D::Variable},
    {"while", D::While},
};

// The comparison is strict, so a name entered twice fails the assertion just as a misplaced one
// does.
constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(kDirectives); ++i)
    if (!(kDirectives[i - 1].name < kDirectives[i].name)) return false;
  return true;
}
static_assert(Sorted(), "the directive table must stay sorted");

// Where the entries of each first character lie in the table.
struct TRange {
  // Half open, with last one past the final entry; a character that starts no directive keeps 0
  // and 0, an empty range. The indices are bytes, so the table must stay within 255 entries.
  uint8_t first = 0, last = 0;
};
constexpr auto kRanges = [] {
  std::array<TRange, 256> ranges{};
  for (size_t i = 0; i < std::size(kDirectives); ++i) {
    // The sort puts names with the same first character side by side, so one pair of bounds
    // describes them: '#' gets 0 to 9 and '.' gets 9 to 17.
    TRange& r = ranges[static_cast<unsigned char>(kDirectives[i].name[0])];
    // Equal bounds mean that the character has not been met yet, since last is already past first
    // once an entry is recorded.
    if (r.first == r.last) r.first = static_cast<uint8_t>(i);
    r.last = static_cast<uint8_t>(i + 1);
  }
  return ranges;
}();

// Sizes the lookup's buffer and must stay below 16, because kLengths keeps one bit per length in
// 16 bits.
constexpr size_t kLongest = 12;

// For each first character, the lengths of its entries, one bit each.
constexpr auto kLengths = [] {
  // For 'o' the only entry is "org", so just bit 3 is set and a word such as "option" is refused
  // by its length.
  std::array<uint16_t, 256> lengths{};
  for (const TEntry& e : kDirectives)
    lengths[static_cast<unsigned char>(e.name[0])] |= static_cast<uint16_t>(1u << e.name.size());
  return lengths;
}();

// For each first character, the last characters of its entries, one bit
// each (characters 64 apart share a bit).
constexpr uint64_t EndingBit(char c) { return uint64_t{1} << (static_cast<unsigned char>(c) & 63); }
constexpr auto kEndings = [] {
  std::array<uint64_t, 256> endings{};
  for (const TEntry& e : kDirectives)
    endings[static_cast<unsigned char>(e.name[0])] |= EndingBit(e.name.back());
  return endings;
}();

constexpr bool FitsTheBuffer() {
  for (const TEntry& e : kDirectives)
    if (e.name.size() > kLongest) return false;
  return true;
}
static_assert(FitsTheBuffer(), "a directive is longer than the lookup's buffer");

}  // namespace

// The filters can only refuse; a word that passes them is still compared in full, so a shared bit
// costs time but gives no wrong answer.
TGpDirective FindDirective(std::string_view name) {
  // Must come first: name[0] and back() need a character, and the shift and the buffer below rely
  // on the length limit.
  if (name.empty() || name.size() > kLongest) return TGpDirective::None;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Most words looked up are instructions and labels: the first character
  // and the length turn nearly all of them away.
  const unsigned char first = static_cast<unsigned char>(lower(name[0]));
  if ((kLengths[first] & (1u << name.size())) == 0) return TGpDirective::None;
  if ((kEndings[first] & EndingBit(lower(name.back()))) == 0) return TGpDirective::None;
  char buffer[kLongest];
  for (size_t i = 0; i < name.size(); ++i) buffer[i] = lower(name[i]);
  const std::string_view key(buffer, name.size());
  const TRange& range = kRanges[first];
  // A plain walk, since a range holds few entries.
  for (size_t i = range.first; i < range.last; ++i)
    if (kDirectives[i].name == key) return kDirectives[i].key;
  return TGpDirective::None;
}

TGpLabelUse LabelUseOf(TGpDirective d) {
  // A directive not listed here, None included, refuses a label, so a new one that accepts labels
  // needs its own case.
  switch (d) {
    case D::Equ:
    case D::Set:
    case D::Macro:
      return TGpLabelUse::Named;
    case D::Org:
      return TGpLabelUse::AfterOrigin;
    case D::Maxram:
      return TGpLabelUse::Value;
    case D::Cblock:
      return TGpLabelUse::Zero;
    case D::Config:
    case D::Variable:
    case D::Constant:
      return TGpLabelUse::Ignored;
    case D::Title:
    case D::Subtitle:
    case D::Dw:
    case D::Db:
    case D::Da:
    case D::Dt:
    case D::Data:
    case D::De:
    case D::Fill:
    case D::Res:
    case D::Idlocs:
    case D::Banksel:
    case D::Pagesel:
    case D::Pageselw:
    case D::Bankisel:
    case D::While:
      return TGpLabelUse::Address;
    default:
      return TGpLabelUse::Refused;
  }
}

}  // namespace asmlib::gpasm
