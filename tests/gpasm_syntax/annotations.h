// The expectations a gpasm-syntax test source states in its comments:
//
//         movwf   0x8C            ; expect 008C M302
//         bz      $               ; expect 1903 2819
//         movlw   undefined       ; E113
//
// "expect" lists the words the line assembles to, in address order; E, W
// and M numbers are the errors, warnings and messages gpasm reports on the
// line (the numbers its ERRORLEVEL takes), in the order it reports them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gpasm_oracle {

struct TAnnotation {
  bool present = false;
  std::vector<uint16_t> words;
  std::vector<std::string> messages;  // "E113", "W202", "M302"
};

// One per line of `text`; a malformed clause is described in `problems`
// (as "LINE: what").
std::vector<TAnnotation> ReadAnnotations(const std::string& text,
                                         std::vector<std::string>& problems);

// The lines of a text, without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

// "0001 0002 E113", for messages.
std::string Describe(const std::vector<uint16_t>& words, const std::vector<std::string>& messages);

}  // namespace gpasm_oracle
