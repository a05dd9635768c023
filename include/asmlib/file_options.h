// The file options: which of a run's outputs are written, where, and how.
// The defaults keep a run's outputs as they always were.
#pragma once

#include <string>
#include <vector>

namespace asmlib {

// The object file's format (Intel HEX variants).
enum class TObjectFormat {
  INHX8M,  // low byte first at twice the word address
  INHX8S,  // low and high bytes in two files, BASE.hxl and BASE.hxh
  INHX16,  // high byte first at the word address
  INHX32,  // INHX8M after an extended linear address record
  // The source syntax's own: INHX8M in picmac's, INHX32 (gpasm's) in the
  // gpasm syntax.
  SyntaxDefault,
};

struct TFileOptions {
  // "Generate COD": the .COD file describes the program for a debugger
  // (its words, the source line of each, its symbols); otherwise it is
  // created empty.  The gpasm syntax always fills it, as gpasm does.
  bool generateCod = false;

  TObjectFormat objectFormat = TObjectFormat::SyntaxDefault;
  // The object file's lines end in CR LF rather than LF.
  bool dosLineEnds = false;

  // Where the object file goes; the listing, error, symbol and pass files
  // take its name with their own extensions (INHX8S: the two object files
  // too).  Empty: beside the source, named after it.
  std::string objectFile;

  // A make dependency file, written with the object file: the object file
  // as the target, the main source and every file INCLUDE opened as its
  // prerequisites.  In `dependencyFile`, or when that is empty BASE.d beside
  // the object file.
  bool writeDependencies = false;
  std::string dependencyFile;
  // A phony target for every included file, so that make does not stop at
  // one that has been removed.
  bool phonyTargets = false;
  // The rule's targets as make reads them (C compilers' -MT); empty: the
  // object file.
  std::vector<std::string> dependencyTargets;
  // Leave picmac's own processor headers out of the prerequisites (-MMD).
  bool userHeadersOnly = false;
};

}  // namespace asmlib
