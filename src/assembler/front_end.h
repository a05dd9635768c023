// A source syntax as the pass driver sees it: where pass 1's statements come
// from and how each is assembled, and how pass 2 completes the statements
// that pass 1 left in the pass file.  A front end brings its own statements
// (scanner, classifier and expression evaluator), its input reader and its
// directives; it builds on what every syntax shares: the symbol table, the
// instruction encoder and the rest of TAssemble, the pass file, the listing
// and the object writer.  The run option TMacOptions::SourceSyntax chooses
// one per run.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "asmlib/processors.h"
#include "common/run_context.h"

namespace asmlib {

class TPatchData;
struct TPassRecord;

// The names a first reading of a program defined and their values, which a
// front end that reads a program twice hands to its second reading.
using TFirstReadingValues = std::unordered_map<std::string, int32_t>;

class TFrontEnd : public TTableCounts {
 public:
  virtual ~TFrontEnd() = default;

  // The set-up of the front end's parts that come after the file set, the
  // object writer and the error state.  Empty, or the text of the fatal
  // message box when a part is unusable: the run is then abandoned.
  virtual std::string CompleteSetUp() { return {}; }
  // Empty when the syntax assembles for `processor`; else why not, the text
  // of the message box that ends the run before it starts.
  virtual std::string RefusedProcessor(const TProcessorInfo& /*processor*/) const { return {}; }

  // Pass 1.  True once the input has run out before the end of the program.
  virtual bool AtEndOfInput() const = 0;
  // Reads the next statement and assembles it: its label, its directive or
  // instruction, the macro expansion it starts.
  virtual void AssembleNextStatement() = 0;
  // After pass 1: whether the program is to be read again from its first
  // line, with the values this reading gave its names (a value needed
  // where it stood named what was defined only further down).  The driver
  // then starts the run again with a new front end, to which it hands them
  // before its first statement.
  virtual bool ReadsAgain() const { return false; }
  virtual TFirstReadingValues FirstReadingValues() const { return {}; }
  virtual void StartSecondReading(TFirstReadingValues /*values*/) {}

  // Pass 2.  Completes a statement that referred forward (its record as pass
  // 1 wrote it: its text, the place of its word among its statement's where
  // the front end wrote one, and where it came from and belongs in the
  // listing): its word goes to the object file and over its placeholder in
  // the listing.
  virtual void CompleteStatement(const TPassRecord& record) = 0;
  // Runs a statement whose work belongs to pass 2.
  virtual void RunPass2Statement(const std::string& text, const TPatchData& patch) = 0;

  // The listing's summary: a front end that keeps macros of its own gives
  // their counts, and the capacities of its syntax.
  void AddCounts(TRunCounts& /*counts*/) const override {}
  // The names of the macros the verbose listing's table shows.
  virtual std::vector<std::string> ListedMacroNames() const { return {}; }
  // What the listing shows after the statements, before the summary.
  virtual void ListTables() {}
};

}  // namespace asmlib
