// The reader of the gpasm syntax: the lines of the files and of the
// expansions (macros, WHILE loops), the bodies of MACRO and WHILE
// collected, the conditionals followed, #v() put in; each line it does not
// take itself goes to the directives as a statement.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/source_position.h"
#include "gpasm/conditionals.h"
#include "gpasm/directive_table.h"
#include "gpasm/line_sources.h"
#include "gpasm/macros.h"
#include "gpasm/shared.h"

namespace asmlib::gpasm {

class TDirectives;

class TReader {
 public:
  TReader(TShared& shared, TLineSources& sources, TDirectives& directives);

  // The next line read and assembled; at the end of the input, the end of
  // pass 1.
  void AssembleNextLine();

  TGpConditionals& Conditionals() { return conditionals; }
  const TLineSources& Sources() const { return sources; }
  int MacroCalls() const { return macroCalls; }

  // MACRO: the lines up to its ENDM are its body; the macro is defined at
  // the ENDM unless refused (`define` false).
  void CollectMacro(TGpMacro macro, bool define = true);
  // WHILE: the lines up to its ENDW are its body, run while `condition`
  // holds (an empty condition: its WHILE could not be read).
  void CollectWhile(const std::string& file, int line, std::string condition);
  // A macro call: its body's lines, its arguments put in, are read next.
  void ExpandMacro(const TGpMacro& macro, const std::vector<std::string>& args);
  // EXITM: the innermost macro expansion ends here.
  void ExitMacro();
  // LOCAL names the statement of the innermost macro makes with #v(): known
  // from there on.
  void DeclareLocals(const std::vector<std::string>& names);
  // The values of the #v() of `text` put in; false after a diagnostic.
  bool PutHashVIn(std::string& text);
  // INCLUDE: the file's lines are read next, once the expansions being
  // read have ended.
  void Include(const std::string& path);

 private:
  // A line's first words: its label, its operation, and the directive it
  // is (a directive may stand in column 1 too).
  struct TLineHead {
    TGpLineWords words;
    const TDirectiveRow* directive = nullptr;
    bool inColumnOne = false;  // the directive is the word in column 1
    size_t rest = 0;           // where its operands start
  };
  static TLineHead HeadOf(const std::string& text);

  bool NextLine(TGpBodyLine& line, const std::string*& file);
  void EndOfExpansion();
  bool WhileGoesOn(TFrame& f);
  void ProcessLine(const std::string& text);
  void CollectBody(const std::string& text, const TLineHead& head);
  void StartWhile(const std::string& text);
  // A line inside a CBLOCK that a directive starts; false when it is read
  // as any other line.
  bool CblockDirective(const std::string& text, const TLineHead& head);
  void RunOnText(const std::string& text, const TLineHead& head);
  void CheckSkippedLine(const std::string& text);
  void CheckSkippedCalls(const std::string& text);
  size_t OperationIndex(const std::vector<TGpToken>& tokens) const;
  void AssembleHashV(const std::string& text);
  void EndOfInput();

  // The body being collected: of a MACRO or of a WHILE.
  struct TCollection {
    bool active = false;
    bool isWhile = false;
    bool define = true;  // a macro's, at its ENDM
    int depth = 0;
    size_t bytes = 0;         // of the body so far
    TStatementOrigin opened;  // its MACRO or WHILE line
    TGpMacro macro;
    std::string condition;
    int line = 0;
  };

  TShared& shared;
  TLineSources& sources;
  TDirectives& directives;
  TGpConditionals conditionals;
  TCollection collection;
  int localCounter = 0;
  int macroCalls = 0;
  int linesRead = 0;
  size_t expandedLines = 0;  // read from macro expansions and WHILE loops
  // What was wrong with the file line read last (TMacFiles says).
  size_t lineNulColumn = 0;
  std::string lineEndless;  // why its file is read no further, "" when it is not
  // The line being assembled (its origin is the run's, ctx.origin), its
  // storage kept from line to line.
  TGpBodyLine currentLine;
};

}  // namespace asmlib::gpasm
