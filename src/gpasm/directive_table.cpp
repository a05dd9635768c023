#include "gpasm/directive_table.h"

#include <algorithm>
#include <iterator>

namespace asmlib::gpasm {

namespace {

struct TEntry {
  std::string_view name;  // lower case
  TGpDirective key;
  bool namesLabel;
};

using D = TGpDirective;

// Sorted by name, for the binary search.
constexpr TEntry kDirectives[] = {
    {"#define", D::Define, false},
    {"#elif", D::Elif, false},
    {"#else", D::Else, false},
    {"#endif", D::Endif, false},
    {"#if", D::If, false},
    {"#ifdef", D::Ifdef, false},
    {"#ifndef", D::Ifndef, false},
    {"#include", D::Include, false},
    {"#undefine", D::Undefine, false},
    {".def", D::DebugInfo, false},
    {".dim", D::DebugInfo, false},
    {".direct", D::DebugInfo, false},
    {".eof", D::DebugInfo, false},
    {".file", D::DebugInfo, false},
    {".ident", D::DebugInfo, false},
    {".line", D::DebugInfo, false},
    {".type", D::DebugInfo, false},
    {"__badram", D::Badram, false},
    {"__badrom", D::Badrom, false},
    {"__config", D::Config, false},
    {"__fuses", D::Config, false},
    {"__idlocs", D::Idlocs, false},
    {"__maxram", D::Maxram, false},
    {"__maxrom", D::Maxrom, false},
    {"access_ovr", D::Relocatable, false},
    {"bankisel", D::Bankisel, false},
    {"banksel", D::Banksel, false},
    {"cblock", D::Cblock, false},
    {"code", D::Relocatable, false},
    {"code_pack", D::Relocatable, false},
    {"config", D::ConfigSettings, false},
    {"constant", D::Constant, false},
    {"da", D::Da, false},
    {"data", D::Data, false},
    {"db", D::Db, false},
    {"de", D::De, false},
    {"dt", D::Dt, false},
    {"dtm", D::Pic18Only, false},
    {"dw", D::Dw, false},
    {"elif", D::Elif, false},
    {"else", D::Else, false},
    {"end", D::End, false},
    {"endc", D::Endc, false},
    {"endif", D::Endif, false},
    {"endm", D::Endm, false},
    {"endw", D::Endw, false},
    {"equ", D::Equ, true},
    {"error", D::Error, false},
    {"errorlevel", D::Errorlevel, false},
    {"exitm", D::Exitm, false},
    {"expand", D::Expand, false},
    {"extern", D::Relocatable, false},
    {"fill", D::Fill, false},
    {"global", D::Relocatable, false},
    {"idata", D::Relocatable, false},
    {"idata_acs", D::Relocatable, false},
    {"if", D::If, false},
    {"ifdef", D::Ifdef, false},
    {"ifndef", D::Ifndef, false},
    {"include", D::Include, false},
    {"list", D::List, false},
    {"local", D::Local, false},
    {"macro", D::Macro, true},
    {"messg", D::Messg, false},
    {"noexpand", D::Noexpand, false},
    {"nolist", D::Nolist, false},
    {"org", D::Org, false},
    {"page", D::Page, false},
    {"pagesel", D::Pagesel, false},
    {"pageselw", D::Pageselw, false},
    {"processor", D::Processor, false},
    {"radix", D::Radix, false},
    {"res", D::Res, false},
    {"set", D::Set, true},
    {"space", D::Space, false},
    {"stitle", D::Subtitle, false},
    {"subtitl", D::Subtitle, false},
    {"subtitle", D::Subtitle, false},
    {"title", D::Title, false},
    {"udata", D::Relocatable, false},
    {"udata_acs", D::Relocatable, false},
    {"udata_ovr", D::Relocatable, false},
    {"udata_shr", D::Relocatable, false},
    {"variable", D::Variable, false},
    {"while", D::While, false},
};

constexpr bool Sorted() {
  for (size_t i = 1; i < std::size(kDirectives); ++i)
    if (!(kDirectives[i - 1].name < kDirectives[i].name)) return false;
  return true;
}
static_assert(Sorted(), "the directive table must stay sorted");

}  // namespace

TGpDirectiveInfo FindDirective(std::string_view name) {
  if (name.empty() || name.size() > 12) return {};
  char lower[12];
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  std::string_view key(lower, name.size());
  auto it = std::lower_bound(std::begin(kDirectives), std::end(kDirectives), key,
                             [](const TEntry& e, std::string_view n) { return e.name < n; });
  if (it == std::end(kDirectives) || it->name != key) return {};
  return {it->key, it->namesLabel};
}

}  // namespace asmlib::gpasm
