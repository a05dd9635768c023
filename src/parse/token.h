// One source line and its tokens, scanned on demand.
#pragma once

#include <cstdint>
#include <string>

#include "common/defs.h"

namespace asmlib {

struct TRunContext;

class TToken {
 public:
  explicit TToken(TRunContext* ctx = nullptr);
  TToken(TRunContext* ctx, const std::string& theLine);
  virtual ~TToken() = default;
  TToken(const TToken&) = default;
  TToken& operator=(const TToken&) = default;

  virtual void Init();
  virtual void SetSource(const std::string& theLine);
  virtual tagTokenKind ExtractToken();

  tagTokenKind GetToken() { return lastTokenKind = ExtractToken(); }
  tagTokenKind LastToken() const { return lastTokenKind; }
  tagExprEvalSts Status() const { return parseStatus; }
  const std::string& Token() const { return token; }
  const std::string& Source() const { return lineBuffer; }
  int16_t TokenStart() const { return tokenStart; }
  int16_t NextTokenStart() const { return tokenIndex; }
  void Backup() { tokenIndex = tokenStart; }
  void SetCookMode(int16_t cook) { cookStringLiterals = cook; }

  // Column 1 starts a label: a letter or digit, or '$' followed by a name
  // character (the generated local labels).
  bool LineStartsWithLabel() const;

 protected:
  char At(int index) const {
    return index >= 0 && index < static_cast<int>(lineBuffer.size()) ? lineBuffer[index] : '\0';
  }

  TRunContext* ctx;
  std::string lineBuffer;
  std::string token;
  int16_t tokenIndex = 0;
  int16_t tokenStart = 0;
  tagTokenKind lastTokenKind = EofTok;
  tagExprEvalSts parseStatus = stOk;
  int16_t cookStringLiterals = 1;

 private:
  void InitToken();
  tagTokenKind ScanQuoted(int pos);
  tagTokenKind ScanNumber(int pos);
  tagTokenKind ScanString(int pos);
};

bool IsLetter(char c);
bool IsDigit(char c);
bool IsHexDigit(char c);
bool IsNameChar(char c);

}  // namespace asmlib
