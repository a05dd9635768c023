// The files of one run: the stack of open source files and the five outputs
// beside the main source.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/defs.h"
#include "diag/errors.h"
#include "output/block_input.h"
#include "output/output_file.h"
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
  // Bytes read so far, and what an included stream may hold (0: no bound).
  size_t bytesRead = 0;
  size_t byteLimit = 0;
  // A source is read in blocks.
  TBlockInput input;
  // Where in the block the next CR, Ctrl-Z and NUL lie (the block's end
  // for none), found in the block of that number; each search goes on from
  // the last.
  std::array<size_t, 3> oddAt{};
  size_t firstOdd = 0;  // the least of them
  uint64_t oddBlock = 0;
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
  // A file named by an included file is looked for beside it, after the
  // current directory.
  bool besideIncludingFile = true;
};

class TMacFiles final : public TReportFiles {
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
  // so).  False when it is nowhere; `directory` (when given) then says
  // whether a directory of that name stood in one of those places.
  bool FindIncludeFile(const std::string& name, std::string& found,
                       bool* directory = nullptr) const;
  // The output of this run that would replace the existing file `path`
  // (by identity: a link or a second name is the same file), or none.  That
  // output is then kept from touching it (TOutputFile::Protect): an input is
  // never replaced.  OpenNestedSourceFile refuses such a file by itself.
  std::optional<std::string> OutputReplacing(const std::string& path);
  int CloseCurrentSourceFile();
  // Closes every file and puts the outputs in place: the listing, error and
  // symbol files, and the object file unless errors were found or it is
  // discarded (an object file of an earlier run then goes too).  The pass
  // file is removed.  When the file set did not open, every file made so far
  // is removed and nothing else changes.  False when an output could not be
  // put in place (reported to the user; the object file is not kept then).
  bool CloseAllFiles();
  // Flushes the outputs; when a write failed, reports the first such output
  // to the user and returns false.
  bool CheckWrites();
  // The object file is not kept at the end of the run whatever its outcome.
  void DiscardObjectFile() { discardObject = true; }
  // Closes every file and removes every output, for a run that starts
  // again from its first line.
  void DiscardAllFiles();
  // Whether the run can start again from its first line: no output is
  // written in place (what it was given would stay) and the main source
  // can be read again (the standard input only when it is a file).
  bool CanStartAgain() const;

  // Reads the next line of the current source file, however long: its
  // first 99 characters (as the rules say) and its line end.  Returns false
  // at the end of the file.
  bool fgets(std::string& text);
  // The line read last was longer than the rules keep, and what was dropped
  // is more than blanks and a comment after them.
  bool LastLineLostText() const { return lostText; }
  // The column (from 1) of the first NUL byte of the line read last, 0 when
  // it has none.  The text handed on ends before it.
  size_t LastLineNulColumn() const { return nulColumn; }
  // The line read last ran past kMaxSourceLineBytes without a line end, or
  // ended past the kMaxIncludedStreamBytes an included stream may hold: it
  // is handed on (cut), and nothing more is read of its file.
  bool LastLineEndless() const { return endlessLine || endlessStream; }
  // Why the file of that line is read no further, for its diagnostic.
  std::string EndlessReason() const;

  // Where the run's reports go (TReportFiles), while the file set exists.
  void WriteErrorMsg(const std::string& errMsg, const std::string& srcMsg) override;
  void WriteListingText(const std::string& text) override;
  void WriteListingTextUnder(uint64_t sequence, const std::string& text) override;
  void ListingToEnd() override;

  // The outputs' streams, with what was Put to them before handed over.
  std::FILE* ListFile() { return listing.Stream(); }
  std::FILE* ObjectFile() { return object.Stream(); }
  std::FILE* ObjectHighFile() { return objectHigh.Stream(); }
  std::FILE* TmpFile() { return passStorage.Stream(); }
  // The records of the pass file.
  TPassFile& PassFile() { return passFile; }
  std::FILE* ErrFile() { return errorFile.Stream(); }
  std::FILE* CODFile() { return codFile.Stream(); }
  // The listing, written through its own buffer (TOutputFile::Put).
  TOutputFile& ListingOutput() { return listing; }
  bool ListingOpen() const { return listing.IsOpen(); }
  // The object file and INHX8S's high bytes, for the object writer; null
  // when not open.
  TOutputFile* ObjectOutput() { return object.IsOpen() ? &object : nullptr; }
  TOutputFile* ObjectHighOutput() { return objectHigh.IsOpen() ? &objectHigh : nullptr; }

  const std::string& CurrentSourceName() const override;
  int CurrentLineNumber() const override;
  char CurrentIncludeLetter() const;
  int16_t CurrentNestLevel() const { return nestLevel; }
  const std::string& MainSourceName() const { return inFile[0].filename; }

  // Writes `text` over the listing at `position`, where pass 1 left a
  // placeholder; the stream stays at the end, where everything else goes.
  void PatchListing(long position, const char* text, size_t length);

  int TotalLinesWritten() const override { return listingLine; }
  std::vector<TSourcePosition> IncludedFrom(const std::string& file, int pass) const override;
  // Advances the listing's line counter and returns the new number.
  int AdvanceListingLine() override;

  // The outputs, by the names the user knows them by; while the run writes
  // them, their bytes go to WritingPath().
  const TOutputFile& Listing() const { return listing; }
  const TOutputFile& Object() const { return object; }
  const TOutputFile& PassStorage() const { return passStorage; }
  const TOutputFile& ErrorFile() const { return errorFile; }
  const TOutputFile& CodFile() const { return codFile; }
  const std::string& ListingName() const { return listing.Path(); }
  const std::string& ObjectName() const { return object.Path(); }
  const std::string& CODName() const { return codFile.Path(); }

  // Writes the make dependency file, when one was asked for: the object
  // files as targets, the main source and the included files as
  // prerequisites.
  void WriteDependencies();

 private:
  // Counts the bytes of a line of `file`, and gives up an included stream
  // past its bound.
  void CountBytes(FREC& file, size_t count);
  // Takes the next line of `file` when it is plain text within the rules'
  // limit, ended by a line end: most lines are.
  bool TakePlainLine(FREC& file, std::string& text);
  // The length of the line at the start of `file`'s bytes when it is plain
  // characters within the rules' limit up to a line end, whole in the block;
  // npos for any other line.
  size_t PlainLineLength(FREC& file) const;
  tagPass OpenFile(const std::string& filename, FREC& file);
  bool OpenOutputs(const std::string& filename, const char* lstExt, const char* objExt,
                   const char* tmpExt, const char* errExt, const char* codExt);
  bool FindIncludeFileNamed(const std::string& name, std::string& found, bool* directory) const;
  // The output that would replace the file of `device` and `inode`, now
  // protected, or null.
  TOutputFile* ProtectOutputReplacing(dev_t device, ino_t inode);
  // The box of a file that could not be opened, created or written.
  void Fail(const char* message);
  // The operating system's reason why `file` could not be used.
  void ReportFileError(const std::string& file, const std::string& reason);
  // Reports an output that could not be written or put in place, once.
  void ReportFailure(TOutputFile& output);

  TRunContext& ctx;
  int16_t initPassed = 0;
  int16_t nestLevel = 0;
  int totalLineCount = 0;
  char inclLetter = 'a';
  std::array<FREC, kMaxSourceFiles + 1> inFile;
  int listingLine = 0;  // the running number of numbered listing lines
  TOutputFile listing, object, passStorage, errorFile, codFile;
  // The high bytes of INHX8S, and the make dependency file, when asked for.
  TOutputFile objectHigh, dependencies;
  // Every file INCLUDE opened, once each, in the order first opened.
  std::vector<std::string> includedFiles;
  // Where each included file was included from, innermost first; none when
  // it was included from more than one place.
  std::map<std::string, std::optional<std::vector<TSourcePosition>>> inclusions;
  TPassFile passFile;  // its records, in passStorage
  bool discardObject = false;
  // The standard input is the main source and cannot be read from its start
  // again.
  bool standardInputOnce = false;
  bool lostText = false;
  size_t nulColumn = 0;
  bool endlessLine = false;
  bool endlessStream = false;
  TSourceFileRules rules;
  std::string lastSourceName;
  int lastSourceLine = 0;
};

}  // namespace asmlib
