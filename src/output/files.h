// The files of one run: the stack of open source files and the five outputs
// beside the main source.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/defs.h"
#include "output/block_input.h"
#include "output/pass_file.h"

namespace asmlib {

struct TRunContext;

struct FREC {
  int lineNumber = 0;  // wide: a listing or a source may pass 32767 lines
  int16_t wCount = 0;
  int16_t eCount = 0;
  std::FILE* handle = nullptr;
  std::string filename;
  char includeLetter = ' ';
  bool ended = false;  // a Ctrl-Z ended the text before the physical end
  // A source is read in blocks.
  TBlockInput input;
  // The buffer of an output stream, which must outlive the stream.
  std::unique_ptr<char[]> output;
};

// How a source syntax reads its files: the characters of a line it keeps
// (picmac's syntax: 99), and where an include file is looked for beyond
// the file set's own places.  Set by the syntax's front end.
struct TSourceFileRules {
  size_t lineLimit = kLineLength;
  // Looked in after the host's include directories.
  std::vector<std::string> moreIncludeDirectories;
  // A name found nowhere is looked for again in lower case.
  bool retryInLowerCase = false;
};

class TMacFiles {
 public:
  TMacFiles(TRunContext& ctx, const std::string& filename, const char* lstExt, const char* objExt,
            const char* tmpExt, const char* errExt, const char* codExt);
  ~TMacFiles();
  TMacFiles(const TMacFiles&) = delete;
  TMacFiles& operator=(const TMacFiles&) = delete;

  int16_t IsOk() const { return initPassed; }

  void SetRules(const TSourceFileRules& newRules) { rules = newRules; }

  tagPass OpenNestedSourceFile(const std::string& filename);
  // Where an include file of that name is: as named, beside the including
  // file, in the host's include directories, then the rules' directories
  // (and all of these again with the name in lower case when the rules say
  // so).  False when it is nowhere.
  bool FindIncludeFile(const std::string& name, std::string& found) const;
  int CloseCurrentSourceFile();
  void CloseAllFiles();
  // Flushes the outputs and returns the name of the first one whose writes
  // failed, or an empty text.
  std::string CheckWrites();
  // The object file is removed at the end of the run whatever its outcome.
  void DiscardObjectFile() { discardObject = true; }

  // Reads the next line of the current source file, however long: its
  // first 99 characters (as the rules say) and its line end.  Returns false
  // at the end of the file.
  bool fgets(std::string& text);
  // The line read last was longer than the rules keep; the rest was dropped.
  bool LastLineCut() const { return lineCut; }

  void WriteErrorMsg(const std::string& errMsg, const std::string& srcMsg);

  std::FILE* ListFile() const { return outFile.handle; }
  std::FILE* ObjectFile() const { return objFile.handle; }
  std::FILE* TmpFile() const { return tmpFile.handle; }
  // The records of the pass file.
  TPassFile& PassFile() { return passFile; }
  std::FILE* ErrFile() const { return errFile.handle; }
  std::FILE* CODFile() const { return codFile.handle; }

  const std::string& CurrentSourceName() const;
  int CurrentLineNumber() const;
  char CurrentIncludeLetter() const;
  int16_t CurrentNestLevel() const { return nestLevel; }
  const std::string& MainSourceName() const { return inFile[0].filename; }

  // Writes `text` over the listing at `position`, where pass 1 left a
  // placeholder; the stream stays at the end, where everything else goes.
  void PatchListing(long position, const char* text, size_t length);

  int TotalLinesWritten() const { return outFile.lineNumber; }
  // Advances the listing's line counter and returns the new number.
  int AdvanceListingLine();

  const std::string& ListingName() const { return outFile.filename; }
  const std::string& ObjectName() const { return objFile.filename; }
  const std::string& CODName() const { return codFile.filename; }

 private:
  tagPass OpenFile(const std::string& filename, const char* mode, FREC& file);
  tagPass OpenFileWithNewExtension(const std::string& oldFilename, const char* extension,
                                   const char* mode, FREC& file);
  bool FindIncludeFileNamed(const std::string& name, std::string& found) const;
  void Fail(const char* message);

  TRunContext& ctx;
  int16_t initPassed = 0;
  int16_t nestLevel = 0;
  int totalLineCount = 0;
  char inclLetter = 'a';
  std::array<FREC, kMaxSourceFiles + 1> inFile;
  FREC outFile, objFile, tmpFile, errFile, codFile;
  TPassFile passFile;
  bool discardObject = false;
  bool listingPatchFailed = false;
  bool lineCut = false;
  TSourceFileRules rules;
  std::string lastSourceName;
  int lastSourceLine = 0;
};

}  // namespace asmlib
