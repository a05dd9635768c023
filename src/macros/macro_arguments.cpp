/*
 * Stores parameter and LOCAL names in one list per macro, and actual parameters and generated
 * labels in slots per expansion level. A name list has no count of its own: its first empty string
 * ends it, so it must be filled without gaps. RecordNames appends to such a list, and PositionOf
 * and CountOf walk it to the same end mark. A macro's formal parameters must be recorded before
 * its LOCAL names, which are checked against them.
 */
#include "macros/macro_arguments.h"

#include "common/format.h"
#include "parse/text_parser.h"

namespace asmlib {

namespace {

// Walks the &names of `source` into `names` (at most `capacity` of them),
// skipping those `known` already reports; FAILED when a further name follows
// a full list.
template <size_t N, typename Known>
tagPass RecordNames(const std::string& source, std::array<std::string, N>& names, Known known,
                    std::vector<std::string>& duplicates) {
  // Starts behind the names already there, so a second call for the same macro adds to the list.
  size_t recorded = 0;
  while (recorded < N && !names[recorded].empty()) ++recorded;
  size_t from = 0;
  std::string name;
  while (recorded < N) {
    size_t next = TMacParser::ExtractArg(source, from, name);
    if (next == TMacParser::npos) return PASSED;
    from = next;
    // `known` reads the very list being filled, so the second &A of one line is found as a
    // duplicate too. It takes up no slot.
    if (known(name)) {
      duplicates.push_back(name);
      continue;
    }
    names[recorded++] = name;
  }
  // The list is full: one more name, even a repeated one, gives FAILED, while the names recorded
  // so far stay.
  return TMacParser::ExtractArg(source, from, name) == TMacParser::npos ? PASSED : FAILED;
}

template <size_t N>
int16_t PositionOf(const std::array<std::string, N>& names, const std::string& arg) {
  for (size_t i = 0; i < N && !names[i].empty(); ++i)
    if (EqualNoCase(names[i], arg)) return static_cast<int16_t>(i);
  return -1;
}

template <size_t N>
int16_t CountOf(const std::array<std::string, N>& names) {
  size_t i = 0;
  while (i < N && !names[i].empty()) ++i;
  return static_cast<int16_t>(i);
}

}  // namespace

TMacArguments::TMacArguments() : labelPrefix("$L") { isOk = 1; }

tagPass TMacArguments::SetupMacroArgList(const std::string& argSource, int16_t falIndex,
                                         std::vector<std::string>& duplicates) {
  if (!ValidMacro(falIndex)) return FAILED;
  return RecordNames(
      argSource, formalParmList[falIndex],
      [&](const std::string& name) { return FormalArgNumber(name, falIndex) != -1; }, duplicates);
}

tagPass TMacArguments::SetupLocalArgList(const std::string& argSource, int16_t llaIndex,
                                         std::vector<std::string>& duplicates) {
  if (!ValidMacro(llaIndex)) return FAILED;
  return RecordNames(
      argSource, labelArgs[llaIndex],
      [&](const std::string& name) {
        return FormalArgNumber(name, llaIndex) != -1 || LocalLabelNumber(name, llaIndex) != -1;
      },
      duplicates);
}

int16_t TMacArguments::FormalArgNumber(const std::string& arg, int16_t falIndex) const {
  return ValidMacro(falIndex) ? PositionOf(formalParmList[falIndex], arg) : -1;
}

int16_t TMacArguments::LocalLabelNumber(const std::string& arg, int16_t llaIndex) const {
  return ValidMacro(llaIndex) ? PositionOf(labelArgs[llaIndex], arg) : -1;
}

int16_t TMacArguments::NumberOfArgsDefined(int16_t falIndex) const {
  return ValidMacro(falIndex) ? CountOf(formalParmList[falIndex]) : 0;
}

int16_t TMacArguments::NumberOfLocalsDefined(int16_t llaIndex) const {
  return ValidMacro(llaIndex) ? CountOf(labelArgs[llaIndex]) : 0;
}

std::string& TMacArguments::ActParm(int16_t level, int16_t position) {
  if (level < 0 || level >= kMaxCallDepth || position < 0 || position >= kMaxFormalParms) {
    // Clearing at each use keeps a text written to an earlier out-of-range slot from being read
    // back. Such references share this one string.
    scratch.clear();
    return scratch;
  }
  return actParmList[level][position];
}

std::string& TMacArguments::LabelParmAt(int16_t level, int16_t position) {
  if (level < 0 || level >= kMaxCallDepth || position < 0 || position >= kMaxLocals) {
    scratch.clear();
    return scratch;
  }
  return labelList[level][position];
}

int16_t TMacArguments::TakeLabelNumber() {
  // The number before the bump is handed out, so the first label gets 0.
  int16_t number = labelCount;
  BumpCounter(labelCount);
  return number;
}

int16_t TMacArguments::IsAddressLabelArg(const std::string& arg) {
  // Only the first two characters count: &0 and &0X qualify, & alone does not.
  return arg.size() >= 2 && arg[0] == '&' && arg[1] == '0' ? 1 : 0;
}

const std::string& TMacArguments::FormalParm(int16_t macroIndex, int16_t position) const {
  // The string is static because the caller gets a reference that must outlive this call.
  static const std::string kNone;
  if (!ValidMacro(macroIndex) || position < 0 || position >= kMaxFormalParms) return kNone;
  return formalParmList[macroIndex][position];
}

void TMacArguments::SetFormalParm(int16_t macroIndex, int16_t position, const std::string& name) {
  if (!ValidMacro(macroIndex) || position < 0 || position >= kMaxFormalParms) return;
  // An empty name stored here would end the list at this position and hide the names behind it
  // from the lookups.
  formalParmList[macroIndex][position] = name.substr(0, kArgNameLength + 1);
}

}  // namespace asmlib
