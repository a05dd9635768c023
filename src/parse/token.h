// One source line and its tokens, scanned on demand.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/defs.h"
#include "parse/statement.h"

namespace asmlib {

// The scanner of the source language: a statement whose tokens are scanned
// on demand from its line.
class TToken : public TStatement {
 public:
  explicit TToken(TRunContext* ctx = nullptr);
  TToken(TRunContext* ctx, const std::string& theLine);
  TToken(const TToken&) = default;
  TToken& operator=(const TToken&) = default;

  void Init() override;
  tagTokenKind ExtractToken() override;

  void SetCookMode(int16_t cook) { cookStringLiterals = cook; }
  // While quiet, reading the line shows and queues nothing.
  void SetQuiet(bool on) { quiet = on; }

  // Column 1 starts a label: a letter or digit, or '$' followed by a name
  // character (the generated local labels).
  bool LineStartsWithLabel() const;

  // A comment starts somewhere in the line (a ';' outside any literal).
  static bool HoldsComment(const std::string& theLine);

 protected:
  // To be called when `token` or the position is set other than by a scan.
  void ForgetScan() { scanFrom = -1; }

  int16_t cookStringLiterals = 1;
  bool quiet = false;

 private:
  // The last scan: begun anywhere from scanFrom to the token's start
  // scanStart, it ended at scanEnd with scanKind.  Every operand is looked
  // at once, backed up over and taken again; the second time is not scanned.
  int16_t scanFrom = -1;
  int16_t scanStart = 0;
  int16_t scanEnd = 0;
  tagTokenKind scanKind = EofTok;
  int16_t scanCook = 1;

  tagTokenKind Scan();
  // An operator or punctuation character at `pos`.
  tagTokenKind ScanSingle(int pos);
  // A name (or $) starting at `pos`.
  tagTokenKind ScanName(int pos);
  tagTokenKind ScanQuoted(int pos);
  tagTokenKind ScanNumber(int pos);
  tagTokenKind ScanString(int pos);
};

// The scanner's character classes, one table lookup each.
namespace charclass {
inline constexpr uint8_t kLetter = 1, kDigit = 2, kHex = 4, kName = 8;
inline constexpr std::array<uint8_t, 256> kTable = [] {
  std::array<uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool digit = c >= '0' && c <= '9';
    bool hex = digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    bool name = letter || digit || c == '_' || c == '$' || c == '.' || c == ':';
    table[static_cast<size_t>(c)] = static_cast<uint8_t>(
        (letter ? kLetter : 0) | (digit ? kDigit : 0) | (hex ? kHex : 0) | (name ? kName : 0));
  }
  return table;
}();
inline bool Is(char c, uint8_t kinds) {
  return (kTable[static_cast<unsigned char>(c)] & kinds) != 0;
}
}  // namespace charclass

inline bool IsLetter(char c) { return charclass::Is(c, charclass::kLetter); }
inline bool IsDigit(char c) { return charclass::Is(c, charclass::kDigit); }
inline bool IsHexDigit(char c) { return charclass::Is(c, charclass::kHex); }
inline bool IsNameChar(char c) { return charclass::Is(c, charclass::kName); }
// What separates the words of a statement: a space, a tab or a colon.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == ':'; }

}  // namespace asmlib
