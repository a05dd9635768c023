// The front end of the gpasm syntax: it reads the lines of the program and
// of its expansions (macros, WHILE loops), follows the conditionals and
// text macros, classifies each statement and assembles it onto the shared
// back end: the symbol table (with this syntax's rules), the instruction
// encoder, the pass file, the listing and the object file.
//
// Its parts, each owning its state: the reader (TReader: line sources,
// bodies collected, conditionals, #v()), the directives (TDirectives: a
// statement classified and run from its directive's row), and the encoder
// (TEncoder: instructions and data as words, the pass file's records and
// pass 2).  What they share of the run is TShared.
#pragma once

#include <cstdint>
#include <string>

#include "assembler/front_end.h"
#include "gpasm/directives.h"
#include "gpasm/encoder.h"
#include "gpasm/line_sources.h"
#include "gpasm/reader.h"
#include "gpasm/shared.h"

namespace asmlib {

struct TRunContext;
class TPatchData;

namespace gpasm {

class TGpasmFrontEnd : public TFrontEnd {
 public:
  explicit TGpasmFrontEnd(TRunContext& ctx);
  ~TGpasmFrontEnd() override;

  bool AtEndOfInput() const override { return false; }
  void AssembleNextStatement() override;
  bool ReadsAgain() const override;
  TFirstReadingValues FirstReadingValues() const override;
  void StartSecondReading(TFirstReadingValues values) override;
  void CompleteStatement(const TPassRecord& record) override;
  void RunPass2Statement(const std::string& text, const TPatchData& patch) override;
  void AddCounts(TRunCounts& counts) const override;
  void ListTables() override;

 private:
  void Start();

  TRunContext& ctx;
  bool started = false;
  TLineSources sources;
  TShared shared;
  TEncoder encoder;
  TReader reader;
  TDirectives directives;
};

}  // namespace gpasm
}  // namespace asmlib
