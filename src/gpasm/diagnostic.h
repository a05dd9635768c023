// A diagnostic of the gpasm-syntax front end, as a value: the message
// number the syntax's users know it by (the one ERRORLEVEL names), its text
// and, where it has one, the column it points at.
#pragma once

#include <string>
#include <vector>

namespace asmlib::gpasm {

// Message numbers: 1xx and 1xxx are errors, 2xx warnings, 3xx messages.
enum TGpMessage : int {
  gmUserError = 101,
  gmIncludeNotFound = 105,
  gmSubstitutionTooDeep = 106,
  gmIllegalCharacter = 108,
  gmUndefinedSymbol = 113,
  gmDivideByZero = 114,
  gmRedefined = 115,
  gmDuplicateLabel = 116,
  gmOverwrite = 118,
  gmIllegalLabel = 121,
  gmIllegalArgument = 124,
  gmIllegalCondition = 125,
  gmAddressRange = 126,
  gmArgumentRange = 126,
  gmTooManyArguments = 127,
  gmMissingArgument = 128,
  gmProcessorRedefined = 130,
  gmNeedsInhx32 = 133,
  gmProcessorUndefined = 131,
  gmUnknownProcessor = 132,
  gmExpectedEndw = 129,
  gmWhileRunaway = 140,
  gmIllegalNesting = 143,
  gmMacroNameMissing = 135,
  gmUnmatchedEndm = 145,
  gmConfigMixed = 177,
  gmIdlocsOrder = 175,
  gmOddOrigin = 157,
  gmIdlocsPic18Only = 1501,
  gmOddFill = 159,
  gmOddByteCount = 180,
  gmUnknownOpcode = 181,
  gmConfigSetting = 181,       // the same number for a CONFIG setting the part lacks
  gmBadNumber = 181,           // the same number for a foreign character in a number
  gmBadMoveTarget = 181,       // the same number for a move into PCL or the stack's top
  gmDuplicateParameter = 181,  // for a macro parameter named twice
  gmPointerRange = 181,        // and for LFSR's file select register beyond its field
  gmExtendedUnavailable = 165,
  gmOffsetRequired = 168,
  gmOffsetNotConstant = 170,
  gmSyntaxError = 1102,
  gmNotDefined = 201,
  gmOutOfRange = 202,
  gmOpcodeInColumn1 = 203,
  gmDirectiveInColumn1 = 205,
  gmMacroInColumn1 = 206,
  gmLabelAfterColumn1 = 207,  // MPASM's number; gpasm refuses such a label
  gmMissingQuote = 209,
  gmExtraneousArguments = 211,
  gmExpectedEndif = 212,
  gmConfigDeprecated = 212,  // the same number for __CONFIG on a PIC18
  gmProcessorSuperseded = 215,
  gmRadixSuperseded = 216,
  gmFormatSuperseded = 217,
  gmUnknownRadix = 218,
  gmInvalidRam = 219,
  gmAddressBeyondMemory = 220,
  gmErrorsNotDisabled = 222,
  gmProcessorRedefinition = 223,
  gmNotRecommended = 224,
  gmWordAligned = 226,
  gmUnsupportedBadrom = 231,
  gmIdlocsTooMany = 231,     // and for an IDLOCS past the last ID byte
  gmIncludeLowerCase = 231,  // the same number for an include file found in lower case
  gmIncludeByLastComponent = 231,
  gmUnassignedLocal = 231,  // and for a LOCAL name without a value  // and for one found by the
                            // last component of its path
  gmUserMessage = 301,
  gmNotBankZero = 302,
  gmWordTruncated = 303,
  gmIdlocsTruncated = 304,
  gmDefaultDestination = 305,
  gmSelectionNotNeeded = 312,
  gmCblockFromZero = 313,
  gmWRegisterModified = 316,
  gmSpecialMnemonic = 318,
  gmDefaultAccess = 1301,
  gmSelectionAfterSkip = 1201,
};

enum class TGpSeverity { Error, Warning, Message };

inline TGpSeverity SeverityOf(int number) {
  if ((number >= 300 && number < 400) || (number >= 1300 && number < 1400))
    return TGpSeverity::Message;
  if ((number >= 200 && number < 300) || (number >= 1200 && number < 1300))
    return TGpSeverity::Warning;
  return TGpSeverity::Error;
}

struct TGpDiag {
  int number = 0;
  std::string text;
  int column = -1;  // 0-based, -1 when the message names none
  TGpSeverity Severity() const { return SeverityOf(number); }
  bool IsError() const { return Severity() == TGpSeverity::Error; }
};

using TGpDiags = std::vector<TGpDiag>;

}  // namespace asmlib::gpasm
