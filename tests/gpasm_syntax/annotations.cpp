#include "annotations.h"

#include <cstdio>
#include <regex>
#include <sstream>

namespace gpasm_oracle {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<TAnnotation> ReadAnnotations(const std::string& text,
                                         std::vector<std::string>& problems) {
  // The keyword or number must directly follow the semicolon, apart from spaces, so ordinary
  // comments are passed over.
  static const std::regex kStart(R"(;\s*(expect\b|[EWM]\d+\b))");
  // A word that reads as an error's number (E280) is written in lower case.
  static const std::regex kWord(R"([0-9A-F]{4}|e[0-9]{3})");
  static const std::regex kMessage(R"([EWM]\d+)");
  std::vector<TAnnotation> result;
  int number = 0;
  for (const std::string& line : SplitLines(text)) {
    ++number;
    TAnnotation a;
    std::smatch m;
    if (std::regex_search(line, m, kStart)) {
      a.present = true;
      std::istringstream clause(line.substr(static_cast<size_t>(m.position(0)) + 1));
      bool expect = false;
      for (std::string part; clause >> part;) {
        if (part == "expect") {
          if (expect) problems.push_back(std::to_string(number) + ": expect twice");
          expect = true;
        } else if (std::regex_match(part, kMessage)) {
          a.messages.push_back(part);
        } else if (expect && a.messages.empty() && std::regex_match(part, kWord)) {
          // Words count only after expect and before the first message. E280 has already been
          // taken as a message above, while e280 arrives here and becomes 0xE280.
          a.words.push_back(static_cast<uint16_t>(std::stoul(part, nullptr, 16)));
        } else {
          problems.push_back(std::to_string(number) + ": unexpected <" + part + ">");
          break;
        }
      }
      if (expect && a.words.empty())
        problems.push_back(std::to_string(number) + ": expect without words");
    }
    result.push_back(a);
  }
  return result;
}

std::string Describe(const std::vector<uint16_t>& words, const std::vector<std::string>& messages) {
  std::string out;
  for (uint16_t w : words) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", w);
    // Not to be read as an error's number.
    if (buffer[0] == 'E' && (w & 0xF00) < 0xA00 && (w & 0xF0) < 0xA0 && (w & 0xF) < 0xA)
      buffer[0] = 'e';
    // 0xE280 is now spelt e280, which ReadAnnotations takes as a word; 0xE2A0 keeps its capital,
    // since the A rules out a message number.
    out += (out.empty() ? "" : " ") + std::string(buffer);
  }
  for (const std::string& m : messages) out += (out.empty() ? "" : " ") + m;
  return out.empty() ? "(nothing)" : out;
}

}  // namespace gpasm_oracle
