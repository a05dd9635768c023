#include "gpasm/directive_table.h"

#include <algorithm>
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

constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(kDirectives); ++i)
    if (!(kDirectives[i - 1].name < kDirectives[i].name)) return false;
  return true;
}
static_assert(Sorted(), "the directive table must stay sorted");

// Where the entries of each first character lie in the table.
struct TRange {
  uint8_t first = 0, last = 0;
};
constexpr auto kRanges = [] {
  std::array<TRange, 256> ranges{};
  for (size_t i = 0; i < std::size(kDirectives); ++i) {
    TRange& r = ranges[static_cast<unsigned char>(kDirectives[i].name[0])];
    if (r.first == r.last) r.first = static_cast<uint8_t>(i);
    r.last = static_cast<uint8_t>(i + 1);
  }
  return ranges;
}();

}  // namespace

TGpDirective FindDirective(std::string_view name) {
  if (name.empty() || name.size() > 12) return TGpDirective::None;
  char lower[12];
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  std::string_view key(lower, name.size());
  // The entries of the name's first character, then a search among them.
  const TRange& range = kRanges[static_cast<unsigned char>(key[0])];
  const TEntry* first = kDirectives + range.first;
  const TEntry* last = kDirectives + range.last;
  auto it = std::lower_bound(first, last, key,
                             [](const TEntry& e, std::string_view n) { return e.name < n; });
  if (it == last || it->name != key) return TGpDirective::None;
  return it->key;
}

TGpLabelUse LabelUseOf(TGpDirective d) {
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
