#include "output/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "asmlib/dialogs.h"
#include "asmlib/outputs.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "output/dependency_file.h"
#include "output/listing.h"
#include "output/output_names.h"

namespace asmlib {

namespace {

// The bytes a source line's plain run stops at: a line end, a CR, a Ctrl-Z
// and a NUL, each looked at on its own.
constexpr std::array<bool, 256> kLineStops = [] {
  std::array<bool, 256> stops{};
  for (unsigned char c : {'\n', '\r', '\x1A', '\0'}) stops[c] = true;
  return stops;
}();

// The bytes that end a source line's plain run besides its line end.
constexpr std::array<char, 3> kOddBytes = {'\r', '\x1A', '\0'};

constexpr size_t kStreamBuffer = 1 << 16;

constexpr char kStandardInput[] = "-";
constexpr char kStandardInputName[] = "<stdin>";

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TMacFiles::TMacFiles(TRunContext& ctx, const std::string& filename, const char* lstExt,
                     const char* objExt, const char* tmpExt, const char* errExt, const char* codExt)
    : ctx(ctx) {
  ctx.errors.SetReportFiles(this);
  if (OpenNestedSourceFile(filename) != PASSED) {
    Fail("Unable to open source file");
    return;
  }
  if (!OpenOutputs(filename, lstExt, objExt, tmpExt, errExt, codExt)) return;
  // A stream learns its file offset from its first seek; until then every
  // ftell asks the system, and the listing is asked for each placeholder.
  std::fseek(listing.Stream(), 0, SEEK_CUR);
  initPassed = 1;
  if (ctx.gAsmDlg_pC) ctx.gAsmDlg_pC->Mainfile_pC->SetText(filename);
}

TMacFiles::~TMacFiles() {
  CloseAllFiles();
  if (ctx.errors.ReportFiles() == this) ctx.errors.SetReportFiles(nullptr);
}

bool TMacFiles::OpenOutputs(const std::string& filename, const char* lstExt, const char* objExt,
                            const char* tmpExt, const char* errExt, const char* codExt) {
  using TAccess = TOutputFile::TAccess;
  struct Output {
    const char* extension;
    TOutputFile* file;
    TAccess access;
    const char* failure;
  };
  const TFileOptions& options = ctx.fileOptions;
  const bool split = options.objectFormat == TObjectFormat::INHX8S;
  // The listing is read back by nothing but written over in place (pass 2
  // fills in values); the pass file is read back.
  std::vector<Output> outputs = {
      {lstExt, &listing, TAccess::ReadWrite, "Unable to Open Listing File"},
      {split ? ".hxl" : objExt, &object, TAccess::Write, "Unable to create object file"},
      {tmpExt, &passStorage, TAccess::ReadWrite, "Unable to create temporary file"},
      {errExt, &errorFile, TAccess::Write, "Unable to create error file"},
      {codExt, &codFile, TAccess::Write, "Unable to create COD file"},
  };
  if (split)
    outputs.push_back({".hxh", &objectHigh, TAccess::Write, "Unable to create object file"});
  if (options.writeDependencies)
    outputs.push_back({".d", &dependencies, TAccess::Write, "Unable to create dependency file"});
  // The outputs are named after the object file when it is given one, else
  // after the source.
  // The outputs of the standard input are named after "stdin", here.
  const std::string& base = !options.objectFile.empty()  ? options.objectFile
                            : filename == kStandardInput ? std::string("stdin")
                                                         : filename;
  auto pathOf = [&](const Output& output) -> std::optional<std::string> {
    if (output.file == &object && !options.objectFile.empty() && !split) return options.objectFile;
    if (output.file == &dependencies) {
      if (!options.dependencyFile.empty()) return options.dependencyFile;
      std::optional<std::string> objectPath = split ? OutputPath(base, ".hxl")
                                              : options.objectFile.empty()
                                                  ? OutputPath(base, objExt)
                                                  : std::optional<std::string>(options.objectFile);
      return objectPath ? OutputPath(*objectPath, ".d") : std::nullopt;
    }
    return OutputPath(base, output.extension);
  };
  // Where each output goes, before anything is made: a run that cannot make
  // all of them changes no file.
  std::vector<std::string> names;
  std::string passBase;
  for (const Output& output : outputs) {
    std::optional<std::string> path = pathOf(output);
    if (!path) {
      ReportFileError(base, Format("has the extension of an output (%s)", output.extension));
      Fail(output.failure);
      return false;
    }
    if (output.file == &passStorage) {
      // The pass file is named after the outputs' base: prog.<pid>.<...>.$$$
      passBase = path->substr(0, path->size() - std::strlen(output.extension));
      names.push_back(passBase);
      continue;
    }
    if (!output.file->Prepare(*path)) {
      ReportFileError(*path, std::strerror(output.file->Error()));
      Fail(output.failure);
      return false;
    }
    if (output.file->WouldReplace(filename)) {
      ReportFileError(*path, "is the source file under another name");
      Fail(output.failure);
      return false;
    }
    names.push_back(output.file->Target());
  }
  // What killed runs of this source left behind goes first, the pass file
  // under the one fixed name that earlier versions gave it too, and the
  // temporaries of outputs that other options write (the object file in
  // another format, a dependency file).
  for (const char* extension : {objExt, ".hxl", ".hxh", ".d"}) {
    std::optional<std::string> other = extension == objExt && !options.objectFile.empty()
                                           ? std::optional<std::string>(options.objectFile)
                                           : OutputPath(base, extension);
    if (other) names.push_back(*other);
  }
  RemoveStaleTemporaries(names);
  RemoveUnlessLocked(passBase + tmpExt);
  TTemporaryFiles* temporaries = ctx.host ? &ctx.host->Temporaries() : nullptr;
  for (const Output& output : outputs) {
    bool created = output.file == &passStorage
                       ? passStorage.CreateScratch(passBase, output.access, temporaries)
                       : output.file->Create(output.access, temporaries);
    if (!created) {
      ReportFileError(
          output.file == &passStorage ? passBase + output.extension : output.file->Path(),
          std::strerror(output.file->Error()));
      Fail(output.failure);
      return false;
    }
  }
  passFile.Attach(passStorage.Stream());
  return true;
}

void TMacFiles::Fail(const char* message) { ctx.ShowMessageBox(message, "Error", TIcon::Stop); }

void TMacFiles::ReportFileError(const std::string& file, const std::string& reason) {
  if (ctx.host) ctx.host->OnFileError(file, reason);
}

void TMacFiles::ReportFailure(TOutputFile& output) {
  if (output.FailureReported()) return;
  output.SetFailureReported();
  ReportFileError(output.Path(), std::strerror(output.Error()));
  Fail(Format("Unable to write file %s", output.Path().c_str()).c_str());
}

tagPass TMacFiles::OpenFile(const std::string& filename, FREC& file) {
  file.handle = nullptr;
  if (IsDirectory(filename)) {
    errno = EISDIR;
    return FAILED;
  }
  file.handle = std::fopen(filename.c_str(), "r");
  // Out of memory is the run's failure, not this file's.
  if (file.handle == nullptr && errno == ENOMEM) throw std::bad_alloc();
  if (file.handle == nullptr) return FAILED;
  std::setvbuf(file.handle, nullptr, _IOFBF, kStreamBuffer);
  return PASSED;
}

bool TMacFiles::FindIncludeFile(const std::string& name, std::string& found,
                                bool* directory) const {
  if (directory) *directory = false;
  if (FindIncludeFileNamed(name, found, directory)) return true;
  if (!rules.retryInLowerCase) return false;
  // The file's own name in lower case; its directories stay as written.
  std::string lower = name;
  size_t slash = lower.rfind('/');
  for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < lower.size(); ++i)
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
  if (lower == name || !FindIncludeFileNamed(lower, found, directory)) {
    found = name;
    return false;
  }
  return true;
}

bool TMacFiles::FindIncludeFileNamed(const std::string& name, std::string& found,
                                     bool* directory) const {
  auto usable = [directory](const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return true;
    if (directory) *directory = true;
    return false;
  };
  if (usable(name) || name.empty() || name[0] == '/') {
    found = name;
    return usable(name);
  }
  if (nestLevel > 0 && rules.besideIncludingFile) {
    std::string dir = DirectoryOf(inFile[nestLevel - 1].filename);
    if (!dir.empty() && usable(dir + name)) {
      found = dir + name;
      return true;
    }
  }
  auto inDirectory = [&](const std::string& dir) {
    if (dir.empty()) return false;
    std::string candidate = dir.back() == '/' ? dir + name : dir + "/" + name;
    if (!usable(candidate)) return false;
    found = candidate;
    return true;
  };
  if (ctx.host)
    for (const std::string& dir : ctx.host->IncludeDirectories())
      if (inDirectory(dir)) return true;
  for (const std::string& dir : rules.moreIncludeDirectories)
    if (inDirectory(dir)) return true;
  found = name;
  return false;
}

tagPass TMacFiles::OpenNestedSourceFile(const std::string& filename) {
  if (nestLevel == kMaxSourceFiles) {
    ctx.errors.QueueError(
        CRITICAL, FILE_NESTING_EXCEEDED,
        Format("INCLUDE file nesting depth exceeded for file <%s>.", filename.c_str()));
    return FAILED;
  }
  FREC& file = inFile[nestLevel];
  std::string path = filename;
  if (nestLevel > 0) FindIncludeFile(filename, path);
  if (nestLevel > 0) {
    std::vector<TSourcePosition> chain;
    for (int k = nestLevel - 1; k >= 0; --k)
      chain.push_back({inFile[k].filename, inFile[k].lineNumber});
    auto [known, fresh] = inclusions.try_emplace(path, chain);
    if (!fresh && known->second && *known->second != chain) known->second.reset();
  }
  file.filename = path;
  file.ended = false;
  file.input.Start(nullptr);
  // "-" as the main source is the standard input, named as compilers name it.
  if (nestLevel == 0 && path == kStandardInput) {
    const int fd = ::dup(STDIN_FILENO);
    // Read from its start, so that a run that starts again reads it all.
    standardInputOnce = fd < 0 || ::lseek(fd, 0, SEEK_SET) != 0;
    file.handle = fd < 0 ? nullptr : ::fdopen(fd, "r");
    if (file.handle == nullptr) {
      ReportFileError(kStandardInputName, std::strerror(errno));
      ctx.errors.QueueError(CRITICAL, NO_FILE, "The standard input cannot be read.");
      return FAILED;
    }
    file.filename = kStandardInputName;
  } else if (OpenFile(path, file) != PASSED) {
    ReportFileError(path, std::strerror(errno));
    file.filename = filename;
    ctx.errors.QueueError(CRITICAL, NO_FILE, Format("File %s not found.", filename.c_str()));
    return FAILED;
  }
  // An included file that an output would replace is refused, by identity,
  // as the main source is: its outputs leave it as it is.
  struct stat st {};
  if (nestLevel > 0 && ::fstat(::fileno(file.handle), &st) == 0)
    if (const TOutputFile* output = ProtectOutputReplacing(st.st_dev, st.st_ino)) {
      std::fclose(file.handle);
      file.handle = nullptr;
      file.filename = filename;
      ReportFileError(path, Format("is also an output of this run (%s)", output->Path().c_str()));
      ctx.errors.QueueError(CRITICAL, NO_FILE,
                            Format("File %s is an output of this run.", filename.c_str()));
      return FAILED;
    }
  file.input.Start(file.handle);
  ++nestLevel;
  file.lineNumber = 0;
  file.bytesRead = 0;
  // An included pipe or device may never end: it is bounded, a regular
  // file (and the main source, standard input too) is not.
  file.byteLimit = nestLevel > 1 && !S_ISREG(st.st_mode) ? kMaxIncludedStreamBytes : 0;
  file.wCount = 0;
  file.eCount = 0;
  if (nestLevel == 1) {
    file.includeLetter = ' ';
  } else {
    file.includeLetter = inclLetter;
    if (inclLetter != '\x7f') ++inclLetter;
    if (ctx.fileOptions.writeDependencies &&
        std::find(includedFiles.begin(), includedFiles.end(), path) == includedFiles.end())
      includedFiles.push_back(path);
  }
  ctx.ShowAssembleFile(path);
  return PASSED;
}

TOutputFile* TMacFiles::ProtectOutputReplacing(dev_t device, ino_t inode) {
  for (TOutputFile* output : {&listing, &object, &objectHigh, &errorFile, &codFile, &dependencies})
    if (output->WouldReplace(device, inode)) {
      output->Protect();
      return output;
    }
  return nullptr;
}

std::optional<std::string> TMacFiles::OutputReplacing(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  const TOutputFile* output = ProtectOutputReplacing(st.st_dev, st.st_ino);
  if (output == nullptr) return std::nullopt;
  return output->Path();
}

int TMacFiles::CloseCurrentSourceFile() {
  if (nestLevel == 0) return 0;
  FREC& file = inFile[nestLevel - 1];
  totalLineCount =
      totalLineCount > INT32_MAX - file.lineNumber ? INT32_MAX : totalLineCount + file.lineNumber;
  lastSourceName = file.filename;
  lastSourceLine = file.lineNumber;
  file.lineNumber = 0;
  --nestLevel;
  int result = 0;
  if (file.handle) {
    result = std::fclose(file.handle);
    file.handle = nullptr;
  }
  return result;
}

void TMacFiles::DiscardAllFiles() {
  initPassed = 0;
  CloseAllFiles();
}

bool TMacFiles::CanStartAgain() const {
  if (standardInputOnce) return false;
  for (const TOutputFile* output :
       {&listing, &object, &objectHigh, &errorFile, &codFile, &dependencies})
    if (output->IsOpen() && output->WrittenDirectly()) return false;
  return true;
}

bool TMacFiles::CloseAllFiles() {
  while (nestLevel != 0) CloseCurrentSourceFile();
  passFile.Attach(nullptr);
  passStorage.Discard(false);
  if (initPassed == 0) {
    for (TOutputFile* output :
         {&listing, &object, &objectHigh, &errorFile, &codFile, &dependencies})
      output->Discard(false);
    return true;
  }
  bool inPlace = true;
  for (TOutputFile* output : {&codFile, &errorFile, &listing}) {
    if (output->IsOpen() && !output->Commit()) {
      ReportFailure(*output);
      inPlace = false;
    }
  }
  // Last, so that an object file in place has the rest beside it; the
  // dependency file goes with it.
  bool keep = inPlace && !discardObject && !ctx.errors.ErrorsFound();
  for (TOutputFile* output : {&dependencies, &objectHigh, &object}) {
    if (!output->IsOpen()) continue;
    if (keep && !output->Commit()) {
      ReportFailure(*output);
      keep = inPlace = false;
    }
    if (!keep) output->Discard(true);
  }
  return inPlace;
}

bool TMacFiles::fgets(std::string& text) {
  text.clear();
  lostText = false;
  nulColumn = 0;
  endlessLine = false;
  endlessStream = false;
  if (nestLevel == 0) return false;
  FREC& file = inFile[nestLevel - 1];
  if (file.handle == nullptr || file.ended) return false;
  const size_t limit = rules.lineLimit;
  if (TakePlainLine(file, text)) return true;
  bool gotAny = false, lineEnd = false;
  size_t read = 0;  // bytes of the line so far
  // What lies past the kept characters: blanks and tabs lose nothing, nor
  // does a comment after them; the first other character is text lost.
  enum class TDropped { Nothing, Blanks, Comment, Text } dropped = TDropped::Nothing;
  // Keeps a character of the line: the first 99 are the text, the rest is
  // only noted.
  auto keep = [&](const char* from, size_t count) {
    read += count;
    size_t room = limit - std::min(text.size(), limit);
    size_t kept = std::min(count, room);
    text.append(from, kept);
    for (size_t i = kept; i < count; ++i) {
      if (dropped == TDropped::Comment || dropped == TDropped::Text) break;
      char c = from[i];
      dropped = c == ' ' || c == '\t' ? TDropped::Blanks
                : c == ';'            ? TDropped::Comment
                                      : TDropped::Text;
    }
  };
  for (;;) {
    if (read >= kMaxSourceLineBytes) {
      // Endless, or as good as: nothing more of this file.
      endlessLine = true;
      file.ended = true;
      break;
    }
    size_t available = file.input.Available();
    if (available == 0) break;
    const char* next = file.input.Data();
    // The plain characters up to a line end, a CR, a Ctrl-Z or a NUL, in
    // one pass over them.
    const size_t most = std::min(available, kMaxSourceLineBytes - read);
    size_t plain = 0;
    while (plain < most && !kLineStops[static_cast<unsigned char>(next[plain])]) ++plain;
    if (plain != 0) {
      keep(next, plain);
      file.input.Take(plain);
      gotAny = true;
      continue;
    }
    char c = *next;
    if (c == '\0') {  // kept, and its column noted
      if (nulColumn == 0) nulColumn = read + 1;
      keep(next, 1);
      file.input.Take(1);
      gotAny = true;
      continue;
    }
    file.input.Take(1);
    if (c == 0x1A) {  // Ctrl-Z ends a DOS text file
      file.ended = true;
      break;
    }
    gotAny = true;
    if (c == '\n') {
      lineEnd = true;
      break;
    }
    // A CR before a line end is dropped; any other CR stays in the text.
    if (file.input.Available() != 0 && *file.input.Data() == '\n') {
      file.input.Take(1);
      lineEnd = true;
      break;
    }
    keep("\r", 1);
  }
  if (!gotAny) return false;
  BumpCounter(file.lineNumber);
  CountBytes(file, read + (lineEnd ? 1 : 0));
  // A line is text up to its first NUL byte everywhere after this (the
  // scanner, the listing, the pass file), so nothing beyond the NUL is
  // handed on, except the line end; the reader says whether the NUL may
  // stand where it is.
  size_t nul = nulColumn == 0 ? std::string::npos : text.find('\0');
  if (nul != std::string::npos) {
    text.erase(nul);
    dropped = TDropped::Nothing;
  }
  lostText = dropped == TDropped::Text;
  if (lineEnd || dropped != TDropped::Nothing) text.push_back('\n');
  return true;
}

size_t TMacFiles::PlainLineLength(FREC& file) const {
  TBlockInput& input = file.input;
  const size_t available = input.Available();
  const char* next = input.Data();
  // A line end within the limit (a line of the limit's length and its end).
  const size_t most = rules.lineLimit < available ? rules.lineLimit + 1 : available;
  const void* end = std::memchr(next, '\n', most);
  if (end == nullptr) return std::string::npos;
  const size_t plain = static_cast<size_t>(static_cast<const char*>(end) - next);
  // The block is searched for each odd byte once, not each line for all;
  // a line that ends before the first of them needs no look at them.
  const size_t at = input.Offset();
  if (file.oddBlock != input.BlockNumber()) {
    file.oddBlock = input.BlockNumber();
    file.oddAt.fill(0);
    file.firstOdd = 0;
  }
  if (file.firstOdd < at + plain) {
    for (size_t k = 0; k < kOddBytes.size(); ++k) {
      if (file.oddAt[k] < at || (file.oddAt[k] == 0 && at == 0)) {
        const void* odd = std::memchr(next, kOddBytes[k], available);
        file.oddAt[k] =
            at + (odd ? static_cast<size_t>(static_cast<const char*>(odd) - next) : available);
      }
    }
    file.firstOdd = *std::min_element(file.oddAt.begin(), file.oddAt.end());
    if (file.firstOdd < at + plain) return std::string::npos;
  }
  return plain;
}

bool TMacFiles::TakePlainLine(FREC& file, std::string& text) {
  // Most lines are taken at once.
  size_t plain = PlainLineLength(file);
  if (plain == std::string::npos) return false;
  text.assign(file.input.Data(), plain + 1);  // with its line end
  file.input.Take(plain + 1);
  BumpCounter(file.lineNumber);
  CountBytes(file, plain + 1);
  return true;
}

void TMacFiles::CountBytes(FREC& file, size_t count) {
  file.bytesRead += count;
  if (file.byteLimit != 0 && file.bytesRead > file.byteLimit) {
    endlessStream = true;
    file.ended = true;
  }
}

std::string TMacFiles::EndlessReason() const {
  if (endlessLine)
    return Format(
        "Line %d of %s runs past %zu bytes without a line end: the file is read no "
        "further",
        CurrentLineNumber(), CurrentSourceName().c_str(), kMaxSourceLineBytes);
  return Format(
      "%s is no regular file and holds more than %zu bytes by line %d: the file is read "
      "no further",
      CurrentSourceName().c_str(), kMaxIncludedStreamBytes, CurrentLineNumber());
}

bool TMacFiles::CheckWrites() {
  for (TOutputFile* output :
       {&listing, &object, &objectHigh, &passStorage, &errorFile, &codFile, &dependencies}) {
    if (output->IsOpen() && !output->Flush()) {
      ReportFailure(*output);
      return false;
    }
  }
  return true;
}

std::vector<TSourcePosition> TMacFiles::IncludedFrom(const std::string& file, int pass) const {
  std::vector<TSourcePosition> chain;
  if (pass == 1)
    for (int k = nestLevel - 1; k >= 0; --k)
      if (inFile[k].filename == file) {
        for (int j = k - 1; j >= 0; --j)
          chain.push_back({inFile[j].filename, inFile[j].lineNumber});
        return chain;
      }
  auto known = inclusions.find(file);
  if (known != inclusions.end() && known->second) chain = *known->second;
  return chain;
}

void TMacFiles::WriteDependencies() {
  if (!dependencies.IsOpen()) return;
  const TFileOptions& options = ctx.fileOptions;
  std::vector<std::string> targets = options.dependencyTargets;
  if (targets.empty()) {
    targets.push_back(MakeQuoted(object.Path()));
    if (objectHigh.IsOpen()) targets.push_back(MakeQuoted(objectHigh.Path()));
  }
  std::vector<std::string> prerequisites;
  if (inFile[0].filename != kStandardInputName) prerequisites.push_back(inFile[0].filename);
  for (const std::string& file : includedFiles) {
    const bool systemHeader =
        std::any_of(rules.moreIncludeDirectories.begin(), rules.moreIncludeDirectories.end(),
                    [&](const std::string& dir) {
                      return DirectoryOf(file) == (dir.ends_with('/') ? dir : dir + "/");
                    });
    if (!options.userHeadersOnly || !systemHeader) prerequisites.push_back(file);
  }
  // The standard input has no name to list: the included files come first.
  const size_t firstIncluded = inFile[0].filename == kStandardInputName ? 0 : 1;
  std::fputs(
      DependencyRules(targets, prerequisites, ctx.fileOptions.phonyTargets, firstIncluded).c_str(),
      dependencies.Stream());
}

void TMacFiles::WriteErrorMsg(const std::string& errMsg, const std::string& srcMsg) {
  // Up to a NUL, as it always was.
  errorFile.Put(errMsg.c_str(), std::strlen(errMsg.c_str()));
  if (!srcMsg.empty() && ctx.mPage) ctx.mPage->PrintRawText(srcMsg);
}

void TMacFiles::WriteListingText(const std::string& text) {
  if (ctx.mPage) ctx.mPage->PrintRawText(text);
}

void TMacFiles::WriteListingTextUnder(uint64_t sequence, const std::string& text) {
  if (ctx.mPage) ctx.mPage->HoldUnder(sequence, text);
}

void TMacFiles::ListingToEnd() {
  if (ListFile()) std::fseek(ListFile(), 0, SEEK_END);
}

const std::string& TMacFiles::CurrentSourceName() const {
  if (nestLevel == 0) return lastSourceName.empty() ? inFile[0].filename : lastSourceName;
  return inFile[nestLevel - 1].filename;
}

int TMacFiles::CurrentLineNumber() const {
  if (nestLevel == 0) return lastSourceLine;
  return inFile[nestLevel - 1].lineNumber;
}

char TMacFiles::CurrentIncludeLetter() const {
  if (nestLevel == 0) return ' ';
  return inFile[nestLevel - 1].includeLetter;
}

void TMacFiles::PatchListing(long position, const char* text, size_t length) {
  listing.Overwrite(position, text, length);
}

int TMacFiles::AdvanceListingLine() {
  BumpCounter(listingLine);
  return listingLine;
}

}  // namespace asmlib
