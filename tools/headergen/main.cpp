// picmac-headers PROCDEFS_DIR OUTPUT_DIR
//
// Writes the processor header of every processor of the table into
// OUTPUT_DIR: for the rows of processors.def from the predefined-symbol files
// and headers.txt of PROCDEFS_DIR, for the rows of the device table from
// their device files (PROCDEFS_DIR/devices/*.dev), with their
// predefined-symbol files too; and the family headers of
// PROCDEFS_DIR/devices/*.fam.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "asmlib/processors.h"
#include "header_facts.h"
#include "header_writer.h"
#include "table_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace headergen;

// The file is read whole and in binary mode, so its bytes arrive unchanged. When it cannot be
// opened, the result is false and `text` keeps what it held.
bool ReadText(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// An existing file is replaced. The stream is closed before its state is tested, because buffered
// text may reach the disk only then; testing earlier would miss a write that fails at the end,
// such as on a full disk. Directories are not created, so the output directory must already exist.
bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// Returns the exit status, so that main can report and leave in one statement. Files written
// before the failure stay where they are.
int Fail(const std::string& what) {
  std::fprintf(stderr, "picmac-headers: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: picmac-headers PROCDEFS_DIR OUTPUT_DIR");
  const fs::path procdefs = argv[1];
  const fs::path output = argv[2];

  // Both strings are reused for each input file. That is sound for `factsFile`, which keeps its
  // own copies of the words it parsed.
  std::string text, error;
  const fs::path factsPath = procdefs / "headers.txt";
  if (!ReadText(factsPath, text)) return Fail("cannot read " + factsPath.string());
  THeaderFactsFile factsFile;
  if (!factsFile.Parse(text, error)) return Fail(factsPath.string() + ", " + error);

  std::set<std::string> keys;               // what the table names, for the sections to match
  std::map<std::string, uint32_t> maxRams;  // by name, for the family headers
  for (const asmlib::TProcessorInfo& p : asmlib::Processors()) {
    // Recorded for both kinds of row, before the `continue` below, since a family may have members
    // of either kind. The family loop needs this map complete and so has to come after this one.
    maxRams[p.name] = static_cast<uint32_t>(p.maxRam);
    if (p.fromTable) {
      const fs::path devicePath = procdefs / "devices" / (std::string(p.gpasm) + ".dev");
      asmlib::TDeviceFacts facts;
      if (!ReadText(devicePath, text)) return Fail("cannot read " + devicePath.string());
      if (!asmlib::ReadDeviceFacts(text, true, facts, error))
        return Fail(devicePath.string() + ", " + error);
      const std::string header = asmlib::HeaderFileOf(p);
      const fs::path headerPath = output / header;
      if (!WriteText(headerPath, WriteTableHeader(facts, header)))
        return Fail("cannot write " + headerPath.string());
      const fs::path symbolPath = output / p.symbols;
      if (!WriteText(symbolPath, WriteTableSymbols(facts)))
        return Fail("cannot write " + symbolPath.string());
      // Rows of the device table add nothing to `keys`, as headers.txt plays no part in their
      // output. A section there that only such a row would match is refused at the end.
      continue;
    }
    keys.insert(p.name);
    keys.insert(p.symbols);
    const fs::path symbolPath = procdefs / p.symbols;
    std::vector<TPredefinedSymbol> symbols;
    if (!ReadText(symbolPath, text)) return Fail("cannot read " + symbolPath.string());
    if (!ReadPredefinedSymbols(text, symbols, error))
      return Fail(symbolPath.string() + ", " + error);
    const THeaderProcessor processor{p.name,
                                     p.gpasm,
                                     p.symbols,
                                     p.wordBits,
                                     static_cast<uint32_t>(p.configAddress),
                                     static_cast<uint32_t>(p.idAddress),
                                     static_cast<uint32_t>(p.maxRam)};
    std::string header;
    if (!WriteHeader(processor, symbols, factsFile.FactsFor(p.name, p.symbols), header, error))
      return Fail(error);
    const fs::path headerPath = output / (processor.header + ".inc");
    if (!WriteText(headerPath, header)) return Fail("cannot write " + headerPath.string());
  }
  // With `ec` given, a directory that cannot be opened yields an empty loop instead of an
  // exception, so the failure has to be picked up after the loop.
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(procdefs / "devices", ec)) {
    if (entry.path().extension() != ".fam") continue;
    // Both start empty for each family file: WriteFamilyHeader sets the name only on a family line
    // and takes an empty one to mean that the line was absent.
    std::string header, family;
    if (!ReadText(entry.path(), text)) return Fail("cannot read " + entry.path().string());
    auto maxRam = [&](const std::string& name) {
      auto it = maxRams.find(name);
      return it == maxRams.end() ? 0u : it->second;
    };
    if (!WriteFamilyHeader(text, maxRam, header, family, error))
      return Fail(entry.path().string() + ", " + error);
    // The header is named after the family file, so p16c5x.fam gives p16c5x.inc whatever name
    // stands inside it.
    const fs::path headerPath = output / (entry.path().stem().string() + ".inc");
    if (!WriteText(headerPath, header)) return Fail("cannot write " + headerPath.string());
  }
  if (ec) return Fail("cannot read " + (procdefs / "devices").string());
  // A misspelt section would match no processor and its facts would be dropped silently, so it
  // ends the run with an error. The check needs the keys of all rows, and by now the headers are
  // already written.
  for (const std::string& key : factsFile.SectionKeys())
    if (!keys.count(key))
      return Fail(factsPath.string() + ": [" + key + "] is neither a processor nor a symbol file");
  return 0;
}
