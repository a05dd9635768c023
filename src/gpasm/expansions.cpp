#include "gpasm/expansions.h"

#include <sstream>
#include <stdexcept>

#include "gpasm/expansions_text.h"

namespace asmlib::gpasm {

namespace {

unsigned CoreBit(TGpCore core) {
  switch (core) {
    case TGpCore::Core12:
      return 1;
    case TGpCore::Core14:
      return 2;
    case TGpCore::Core16:
      return 4;
  }
  return 0;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r')) --e;
  return std::string(text.substr(b, e - b));
}

[[noreturn]] void Malformed(int line) {
  throw std::logic_error("gpasm-expansions.txt: malformed line " + std::to_string(line));
}

// "12,14": bit 0 for the 12-bit core, 1 for the 14-bit, 2 for the 16-bit.
unsigned CoreMask(const std::string& cores, int line) {
  unsigned mask = 0;
  std::istringstream list(cores);
  for (std::string core; std::getline(list, core, ',');) {
    if (core == "12")
      mask |= 1;
    else if (core == "14")
      mask |= 2;
    else if (core == "16")
      mask |= 4;
    else
      Malformed(line);
  }
  return mask;
}

}  // namespace

TGpExpansions::TGpExpansions(std::string_view text) {
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    if (line.rfind("warn", 0) == 0) {
      std::istringstream words(line);
      std::string verb, mnemonic, cores;
      int messageNumber = 0;
      if (!(words >> verb >> mnemonic >> cores >> messageNumber)) Malformed(number);
      warnings.push_back({Lower(mnemonic), CoreMask(cores, number), messageNumber});
      continue;
    }
    size_t equals = line.find('=');
    if (equals == std::string::npos) Malformed(number);
    std::istringstream head(line.substr(0, equals));
    TGpExpansion e;
    std::string cores, operands, flag;
    if (!(head >> e.name >> cores >> operands)) Malformed(number);
    if (head >> flag) {
      if (flag != "special") Malformed(number);
      e.special = true;
    }
    e.cores = CoreMask(cores, number);
    try {
      if (e.name[0] == '.' && operands == "-") operands = "-1";
      size_t dash = operands.find('-', 1);
      int low = std::stoi(operands.substr(0, dash));
      int high = dash == std::string::npos ? low : std::stoi(operands.substr(dash + 1));
      if (e.name[0] == '.') {
        e.firstAddressBit = low;
      } else {
        e.minOperands = low;
        e.maxOperands = high;
      }
    } catch (const std::exception&) {
      Malformed(number);
    }
    std::string body = line.substr(equals + 1);
    for (size_t start = 0;;) {
      size_t semi = body.find(';', start);
      std::string statement = Trim(body.substr(start, semi - start));
      if (statement.empty()) Malformed(number);
      e.statements.push_back(statement);
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
    e.name = Lower(e.name);
    byName[e.name].push_back(entries.size());
    entries.push_back(std::move(e));
  }
}

const TGpExpansions& TGpExpansions::Builtin() {
  static const TGpExpansions table(kGpasmExpansionsText);
  return table;
}

const TGpExpansion* TGpExpansions::Find(std::string_view lowerName, TGpCore core) const {
  auto it = byName.find(std::string(lowerName));
  if (it == byName.end()) return nullptr;
  for (size_t i : it->second)
    if ((entries[i].cores & CoreBit(core)) != 0) return &entries[i];
  return nullptr;
}

const TGpExpansion* TGpExpansions::FindPseudoOp(std::string_view name, TGpCore core) const {
  if (name.empty() || name[0] == '.') return nullptr;
  return Find(Lower(name), core);
}

int TGpExpansions::WarningFor(std::string_view mnemonic, TGpCore core) const {
  for (const TWarning& w : warnings) {
    if ((w.cores & CoreBit(core)) == 0 || w.mnemonic.size() != mnemonic.size()) continue;
    size_t i = 0;
    while (i < mnemonic.size() && (mnemonic[i] | 0x20) == w.mnemonic[i]) ++i;
    if (i == mnemonic.size()) return w.number;
  }
  return 0;
}

const TGpExpansion* TGpExpansions::FindSelection(std::string_view name, TGpCore core) const {
  return Find("." + Lower(name), core);
}

std::string FillStatement(std::string_view statement, const std::vector<std::string>& operands,
                          int n) {
  std::string out;
  for (size_t i = 0; i < statement.size(); ++i) {
    if (statement.substr(i, 3) == ",%2" && operands.size() < 2) {
      i += 2;
      continue;
    }
    if (statement[i] == '%' && i + 1 < statement.size()) {
      char what = statement[i + 1];
      if (what == '1' || what == '2') {
        size_t k = static_cast<size_t>(what - '1');
        if (k < operands.size()) out += operands[k];
        ++i;
        continue;
      }
      if (what == 'n') {
        out += std::to_string(n);
        ++i;
        continue;
      }
    }
    out.push_back(statement[i]);
  }
  return out;
}

}  // namespace asmlib::gpasm
