/*
 * Keeps a report level and a set of hidden numbers, changed one operand word at a time, and
 * answers from both whether a diagnostic is reported; an error's severity is tested first, so
 * neither can silence it.
 */
#include "gpasm/messages.h"

#include <cstdlib>

#include "common/format.h"

namespace asmlib::gpasm {

bool TGpMessageFilter::Apply(const std::string& word) {
  if (word.empty()) return false;
  char sign = word[0];
  std::string digits = sign == '-' || sign == '+' ? word.substr(1) : word;
  // Five digits at most keep atoi within int, and a lone sign is refused.
  if (digits.empty() || digits.size() > 5 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  int number = std::atoi(digits.c_str());
  if (sign == '-') {
    hidden.insert(number);
  } else if (sign == '+') {
    hidden.erase(number);
  } else {
    // The set of hidden numbers survives a change of level.
    if (number > 2) return false;
    level = number;
  }
  return true;
}

bool TGpMessageFilter::HidesAnError(const std::string& word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const int number = std::atoi(word.c_str() + 1);
  return number >= 100 && number < 200;
}

bool TGpMessageFilter::Shows(int number) const {
  TGpSeverity severity = SeverityOf(number);
  if (severity == TGpSeverity::Error) return true;
  if (hidden.count(number) != 0) return false;
  if (severity == TGpSeverity::Message) return level < 1;
  return level < 2;
}

std::string MessageText(const TGpDiag& diag) {
  if (diag.number == 0) return diag.text;
  return Format("%s [%d]", diag.text.c_str(), diag.number);
}

}  // namespace asmlib::gpasm
