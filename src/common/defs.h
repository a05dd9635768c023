// Types and limits shared by the whole assembler.
#pragma once

#include <cstdint>

namespace asmlib {

// Callers compare with PASSED, as in the chained directive attempts of pass 1.
enum tagPass : int16_t { FAILED = 0, PASSED = 1 };

enum tagTokenKind : int16_t {
  OnesTok = 0,
  TwosTok = 1,
  BinaryTok = 2,
  NumberTok = 3,
  SymbolTok = 4,
  LabelTok = 5,
  PushTok = 6,
  PopTok = 7,
  SeparatorTok = 8,
  LabelSymbolTok = 9,
  CommentTok = 10,
  EofTok = 11,
  LiteralTok = 12,
  AddressTok = 13,
  UnknownTok = 14,
};

// An open repeat block sets the status back to stOk for each line it collects.
enum tagExprEvalSts : int16_t {
  stOk = 0,
  stUnresolved = 1,
  stUnexpectedEofSource = 2,
  stIllegalMnemonic = 3,
  stSyntaxError = 4,
  stDivByZero = 5,
};

enum TExprError : int16_t {
  xErrOk = 0,
  xErrExtraOperator = 1,
  xErrMissingOperator = 2,
  xErrBadToken = 3,
  xErrMissingClosingParen = 4,
  xErrExtraClosingParen = 5,
  xErrOperandExpected = 6,
};

// Macro calls, directives and opcodes each have three kinds: plain, labelled and symboled, for
// example 5, 6 and 7 for directives. Pass 1 rejects a symbol before a macro call or an opcode, and
// kOther and kSymbol fall to its default error. An enum entry line may also carry kOther because
// it was delivered unclassified.
enum TSourceKind : int16_t {
  kComment = 0,
  kLabel = 1,
  kMacroCall = 2,
  kLabeledMacroCall = 3,
  kSymboledMacroCall = 4,
  kDirective = 5,
  kLabeledDirective = 6,
  kSymboledDirective = 7,
  kOpcode = 8,
  kLabeledOpcode = 9,
  kSymboledOpcode = 10,
  kOther = 11,
  kSymbol = 12,
};

enum tagSymbolType : int16_t {
  symLabel = 97,
  symConstant = 98,
  symVariable = 99,
  symRegister = 100,  // a constant that names a file register (a gpasm-syntax CBLOCK name)
};

enum tagSymbolClass : int16_t {
  directiveSymbol = 0,
  opcodeSymbol = 1,
  definedSymbol = 2,
};

// The range check uses a kind from 0 up as an index into the processor list, so the order here has
// to match that list. The negative procUNDEFINED fails its lower bound.
enum TProcKind : int16_t {
  procUNDEFINED = -1,
  P16C54 = 0,
  P16C55 = 1,
  P16C56 = 2,
  P16C57 = 3,
  P16C58 = 4,
  P16C71 = 5,
  P17C42 = 6,
};

enum tagMacroDefnSrc : int16_t { FROM_FILE = 0, FROM_MDT = 1 };

// Directive keys.
enum TDirectiveKey : int16_t {
  dORG = 0,
  dEQU = 1,
  dDATA = 2,
  dRES = 3,
  dPROC = 5,
  dENDP = 6,
  dZERO = 7,
  dSET = 8,
  dDEVICE = 20,
  dPARALLAX = 21,
  dVERBOSE = 22,
  dCOMMENT = 23,
  dPAGE = 40,
  dTITLE = 41,
  dSUBTTL = 42,
  dXLIST = 43,
  dXLISTI = 44,
  dXALL = 45,
  dSALL = 46,
  dLIST = 47,
  dLISTI = 48,
  dLALL = 49,
  dOUT = 50,
  dOUT1 = 51,
  dOUT2 = 52,
  dERR = 70,
  dERRB = 71,
  dERRDEF = 72,
  dERRDIF = 73,
  dERRE = 74,
  dERRIDN = 75,
  dERRNB = 76,
  dERRNDEF = 77,
  dERRNZ = 78,
  dINCLUDE = 90,
  dEND = 91,
  dREPT = 100,
  dIRP = 101,
  dIRPC = 102,
  dMACRO = 103,
  dLOCAL = 104,
  dEXITM = 105,
  // Also closes an open repeat block in the front end.
  dENDM = 106,
  dIF = 110,
  dIFB = 111,
  dIFDEF = 112,
  dIFDIF = 113,
  dIFE = 114,
  dIFIDN = 115,
  dIFNB = 116,
  dIFNDEF = 117,
  dELSE = 118,
  dENDIF = 119,
  dRECORD = 130,
  dENDR = 131,
  dENUM = 132,
  dENDE = 133,
  // Inside a record this key is handled by the record loop itself, which supplies the record's
  // name as the prefix.
  dFIELD = 134,
};

// Capacities and text limits.
inline constexpr int kNameLength = 21;  // significant characters of a name
inline constexpr int kMnemonicLength = 20;
inline constexpr int kLineLength = 99;  // characters kept of a source line
// Bytes read of one source line before its file is given up as endless (a
// device, say): far beyond any line a program holds, in either syntax.
inline constexpr size_t kMaxSourceLineBytes = size_t{1} << 24;
// Bytes read of an included file that is no regular file (a pipe, a
// device) before it is given up as endless: a regular file ends by itself.
inline constexpr size_t kMaxIncludedStreamBytes = size_t{1} << 26;
// Default symbol capacity in the run's counts, where 0 would mean that only memory limits it.
inline constexpr int kSymbolRows = 300;
inline constexpr int kDirectiveRows = 58;
inline constexpr int kPredefStart = 59;
inline constexpr int kMaxMnemonics = 100;
inline constexpr int kMaxSourceFiles = 8;
inline constexpr int kErrorQueueSize = 8;
inline constexpr int kMessageLength = 127;
inline constexpr int kMaxMacros = 75;
inline constexpr int kMaxMacroLines = 750;
inline constexpr int kMaxFormalParms = 12;
inline constexpr int kMaxLocals = 4;
inline constexpr int kMaxCallDepth = 8;
inline constexpr int kMaxIfLevels = 7;
inline constexpr int kMaxReptLines = 100;
inline constexpr int kMaxIrpItems = 21;
// Four records can be open at once; BuildRecord refuses a header when the depth is already 4.
inline constexpr int kMaxRecordNesting = 4;
inline constexpr int kActParmLength = 47;
inline constexpr int kArgNameLength = 20;

// Adds one to a 16-bit counter without ever wrapping into negative numbers.
inline void BumpCounter(int16_t& counter) {
  // Stays at the top: 32766 becomes 32767, and 32767 is left as it is.
  if (counter < INT16_MAX) ++counter;
}
inline void BumpCounter(int& counter) {
  // The test also avoids signed overflow, which is undefined for int.
  if (counter < INT32_MAX) ++counter;
}

}  // namespace asmlib
