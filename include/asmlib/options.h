// Assembly options: the switches and limits that shape one assembly run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "asmlib/export.h"

namespace asmlib {

// The language a source is written in: picmac's own, or the one gpasm
// (gputils) reads.
enum class TSourceSyntax : int16_t { Picmac = 0, Gpasm = 1 };

// What a gpasm user gives gpasm on its command line, for the gpasm syntax
// (picmac's own syntax does not read them).
struct TGpasmCommandLine {
  // -D NAME[=VALUE]: as #define NAME VALUE before the first line.
  std::vector<std::pair<std::string, std::string>> defines;
  // -r: the radix (2, 8, 10 or 16) in place of hexadecimal; RADIX and
  // LIST R= are then refused with gpasm's warning 216.  0: none given.
  int radix = 0;
  // -w 0|1|2: the message level ERRORLEVEL starts from; -1: none given.
  int messageLevel = -1;
  // -L: NOLIST is ignored.
  bool forceList = false;
  // -i: names (symbols, #define names, macro names) in any case.
  bool ignoreCase = false;
  // -y: the PIC18's extended instruction set (ADDFSR, PUSHL, MOVSF, ...).
  bool extended = false;
  // -Wbank-tracking: message 302 knows the bank the last BANKSEL chose on a
  // straight path (no label, jump, call, ORG or write of the bank register
  // since), and keeps quiet where that is the register's bank.
  bool bankTracking = false;
};

class ASMLIB_API TMacOptions {
 public:
  TMacOptions();

  int16_t VerboseListing() const { return verboseListing; }
  int16_t SuppressMacros() const { return suppressMacros; }
  int16_t SuppressWarnings() const { return suppressWarnings; }
  int16_t MaxMacroCallListLevel() const { return maxMacroCallListLevel; }
  int16_t MaxErrorsAllowed() const { return maxErrorsAllowed; }
  int16_t SuppressAllComments() const { return suppressAllComments; }
  int16_t ForceMacroExpansion() const { return forceMacroExpansion; }
  int16_t SuppressListing() const { return suppressListing; }
  int16_t SuppressInclude() const { return suppressInclude; }
  TSourceSyntax SourceSyntax() const { return sourceSyntax; }
  // Whether an instruction operand that does not fit its field is a
  // warning: positive yes, negative no, 0 as the source syntax has it (no
  // in picmac's, yes in the gpasm syntax, whose range, bank and page
  // warnings are gpasm's).
  int16_t RangeWarnings() const { return rangeWarnings; }

  void SetSuppressMacros(int16_t v) { suppressMacros = v; }
  void SetSuppressWarnings(int16_t v) { suppressWarnings = v; }
  void SetSuppressComments(int16_t v) { suppressAllComments = v; }
  void SetForceMacroExpansion(int16_t v) { forceMacroExpansion = v; }
  void SetVerboseListing(int16_t v) { verboseListing = v; }
  void SetSuppressListing(int16_t v) { suppressListing = v; }
  void SetSuppressInclude(int16_t v) { suppressInclude = v; }
  void SetRangeWarnings(int16_t v) { rangeWarnings = v; }
  void SetMaxErrorsAllowed(int16_t v) { maxErrorsAllowed = v; }
  void SetSourceSyntax(TSourceSyntax v) { sourceSyntax = v; }

  // The maximum of errors that a number entered for it gives: below 1 is 25,
  // above 32767 is 32767.
  static int16_t MaxErrorsFrom(long value) {
    if (value < 1) return 25;
    return static_cast<int16_t>(value > 32767 ? 32767 : value);
  }

 private:
  int16_t verboseListing;
  int16_t suppressMacros;
  int16_t suppressWarnings;
  int16_t maxMacroCallListLevel;
  int16_t maxErrorsAllowed;
  int16_t suppressAllComments;
  int16_t forceMacroExpansion;
  int16_t suppressListing;
  int16_t suppressInclude;
  TSourceSyntax sourceSyntax = TSourceSyntax::Picmac;
  int16_t rangeWarnings;
};

}  // namespace asmlib
