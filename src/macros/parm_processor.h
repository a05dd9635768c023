// Actual parameters of a macro call and their substitution into body lines.
#pragma once

#include <cstdint>
#include <string>

namespace asmlib {

struct TRunContext;
struct TMacroContext;
class TErrors;

// Cuts a text into pieces the way the C library's strtok does: leading
// separators are skipped, so adjacent separators make no empty piece, and
// each call may name its own separators.
class TPieceSplitter {
 public:
  explicit TPieceSplitter(std::string text) : text(std::move(text)) {}
  bool Next(const char* separators, std::string& piece);

 private:
  std::string text;
  size_t pos = 0;
};

class TMacroParmProcessor {
 public:
  explicit TMacroParmProcessor(TMacroContext& macros);

  // Fills the actual parameters, the call's label and the count check for
  // the macro in the name table's current index, at the current level.
  void SetupActualMacroParms(const std::string& from_source);
  void SetupLocalLabelArgs();

  // Rewrites one body line in place.  A reference that starts with `keep`
  // (the placeholder of a repeat block inside the body) is left as written.
  // A result longer than a source line is refused with a diagnostic naming
  // the macro; the line is then left unchanged and the result is false.
  bool SubstituteActualParameters(std::string& source, const std::string& keep = std::string());

  // Finds the next reference at or after `from`: `arg` gets the reference
  // (cut to 20 name characters), `arg_start` its position (npos when there
  // is none) and `arg_end` the position after it, past the rest of a longer
  // name.  The result is its value at the current level, or null.
  const std::string* GetFormalParmForExpansion(const std::string& source, size_t from,
                                               std::string& arg, size_t& arg_start,
                                               size_t& arg_end);
  static void ReplaceFormalParmWithActual(const std::string& interParmText, size_t textLen,
                                          std::string& expandedSrc, const std::string& actualParm);

  // One comma-separated operand turned into a parameter value.  An operand
  // in angle brackets that the splitting cut at its commas takes the rest of
  // its text, up to the '>', from `rest`.
  static std::string ExtractStringParm(const std::string& token, TPieceSplitter& rest,
                                       TErrors& errors);
  static std::string ExtractNormalParm(const std::string& token, TErrors& errors);

 private:
  TMacroContext& macros;
  TRunContext& ctx;
};

}  // namespace asmlib
