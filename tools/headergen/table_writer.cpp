/*
 * Turns parsed device facts, or the text of a family file, into assembler source and
 * predefined-symbol records. Each writer returns or fills in a string and leaves file access to
 * its caller. The two writers for a single part go over the same list of names several times, once
 * for each kind or priority, and a set of names already written keeps a name from being defined
 * twice. The family writer instead reads its input line by line, collecting a body that is wrapped
 * in the header's opening and closing lines at the end.
 */
#include "table_writer.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace headergen {

namespace {

using asmlib::TDeviceFacts;
using asmlib::TDeviceName;

// A predefined-symbol file may hold 241 names, but the symbol table's 300
// rows hold the directives (59) and the source's own names too: the file
// written for a part of the table keeps 100 rows for the source.
constexpr size_t kSymbolRows = 300 - 59 - 100;
// A longer name is left out of the symbol file, not cut short; the header still carries it.
constexpr size_t kNameLength = 21;

// `digits` is a minimum width: 0x1F with 3 digits gives H'01F', while a larger value takes the
// digits it needs. The buffer has room for the 8 digits of a full 32-bit value.
std::string Hex(uint32_t value, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "H'%0*X'", digits, static_cast<unsigned>(value));
  return buf;
}

// The name is padded to 24 columns, and a name of 24 characters or more still gets one space,
// without which it would run into EQU.
std::string Equ(const std::string& name, uint32_t value) {
  std::string line = name;
  line.resize(std::max<size_t>(line.size() + 1, 24), ' ');
  return line + "EQU     " + Hex(value, 4) + "\n";
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string WriteTableHeader(const TDeviceFacts& facts, const std::string& header) {
  std::string text = "; " + header + ": the names of the PIC" + facts.name +
                     " for programs in gpasm syntax.\n"
                     "; Written by picmac's build from its device table; edit the table's "
                     "import instead.\n"
                     "        NOLIST\n"
                     "        IFNDEF  __" +
                     facts.name + "\n        MESSG   \"" + header + " is for the PIC" + facts.name +
                     ", another processor is selected\"\n        ENDIF\n";
  // Shared by all the sections, so a name listed under two kinds appears only in the section
  // written first. The order of the `section` calls below therefore decides which value it gets.
  std::set<std::string> written;
  auto section = [&](TDeviceName::TKind kind, const char* heading) {
    const bool withOwner = kind == TDeviceName::TKind::Bit;
    // A start value meant to differ from any real owner, so that the first bit also gets its
    // heading.
    std::string owner = "\x01";
    bool any = false;
    for (const TDeviceName& n : facts.names) {
      // The kind is tested first on purpose: inserting a name of another kind here would mark it
      // as written and drop it from its own section.
      if (n.kind != kind || !written.insert(n.name).second) continue;
      // A heading is written whenever the owner changes from that of the last bit written, so the
      // bits keep the order of the device file.
      if (withOwner && n.owner != owner) {
        owner = n.owner;
        text += "\n; Bits of " + owner + "\n";
      } else if (!withOwner && !any) {
        text += heading;
      }
      any = true;
      text += Equ(n.name, n.value);
    }
  };
  section(TDeviceName::TKind::Name,
          "\n; Working register and file register destinations, "
          "ID locations, device ID\n");
  section(TDeviceName::TKind::Register, "\n; Registers\n");
  section(TDeviceName::TKind::Bit, "");
  section(TDeviceName::TKind::Config, "\n; Configuration words and settings\n");
  text += "\n; RAM\n        __MAXRAM " + Hex(facts.maxRam, 3) + "\n";
  // A range of one address is written as a single number, H'007', and a longer one as
  // H'007'-H'00B'.
  for (const auto& [first, last] : facts.badRam) {
    text += "        __BADRAM " + Hex(first, 3);
    if (last != first) text += "-" + Hex(last, 3);
    text += "\n";
  }
  return text + "\n        LIST\n";
}

std::string WriteTableSymbols(const TDeviceFacts& facts) {
  // The registers first, then one name of each bit, then the bits' other
  // names, as long as rows remain.
  std::string text;
  std::set<std::string> written;
  // Holds owner and bit value, to tell the first name of a bit from its further names.
  std::set<std::pair<std::string, uint32_t>> bitsNamed;
  size_t rows = 0;
  auto add = [&](const TDeviceName& n) {
    // Names that are too long, values above 16 bits, repeats and anything past the last row are
    // passed over without an error, and only names really written use up a row.
    if (n.name.size() > kNameLength || n.value > 0xFFFF || rows == kSymbolRows ||
        !written.insert(n.name).second)
      return;
    text += "98 " + n.name + " " + std::to_string(n.value) + "\n";
    ++rows;
  };
  for (const TDeviceName& n : facts.names)
    if (n.kind == TDeviceName::TKind::Register) add(n);
  // If one register's bit 2 is listed as A and then as B, this pass offers A, and B waits for the
  // next pass. A bit thus gets a first name before any bit gets a second.
  for (const TDeviceName& n : facts.names)
    if (n.kind == TDeviceName::TKind::Bit && bitsNamed.emplace(n.owner, n.value).second) add(n);
  // Offers all bits again; `written` drops those already in the file.
  for (const TDeviceName& n : facts.names)
    if (n.kind == TDeviceName::TKind::Bit) add(n);
  return text;
}

bool WriteFamilyHeader(const std::string& text,
                       const std::function<uint32_t(const std::string&)>& maxRam,
                       std::string& header, std::string& name, std::string& error) {
  std::istringstream in(text);
  std::string line, body;
  std::string member;
  // Closes the open IFDEF block, and does nothing while no member has begun. It runs at each new
  // member and once after the last line, so that every IFDEF gets its ENDIF. A RAM limit of 0
  // means unknown and writes no __MAXRAM.
  auto endMember = [&] {
    if (member.empty()) return;
    if (uint32_t m = maxRam(member); m != 0) body += "        __MAXRAM " + Hex(m, 3) + "\n";
    body += "        ENDIF\n";
  };
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string key, first, second, extra;
    if (!(words >> key) || key[0] == '#') continue;
    words >> first >> second;
    uint32_t value = 0;
    if (key == "family" && !first.empty()) {
      name = first;
    } else if (key == "member" && !first.empty()) {
      endMember();
      member = first;
      // Names read before the first member stand outside any IFDEF and are shared; those that
      // follow belong to this member until the next one.
      body += "\n        IFDEF   __" + member + "\n";
    } else if (key == "name" && !second.empty() && std::sscanf(second.c_str(), "%x", &value) == 1) {
      body += Equ(first, value);
    } else {
      error = "line " + std::to_string(number) + ": not a fact of a family file";
      return false;
    }
  }
  endMember();
  if (name.empty()) {
    error = "no family";
    return false;
  }
  // Put together last because the family line may stand anywhere in the file. `header` is left
  // untouched on failure.
  header = "; " + Lower(name) +
           ".inc: the names of the processors of a family, for programs in gpasm syntax.\n"
           "; Written by picmac's build from its device table; edit the table's import "
           "instead.\n        NOLIST\n" +
           body + "\n        LIST\n";
  return true;
}

}  // namespace headergen
