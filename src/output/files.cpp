#include "output/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "asmlib/dialogs.h"
#include "common/format.h"
#include "common/run_context.h"
#include "output/listing.h"

namespace asmlib {

namespace {

constexpr size_t kStreamBuffer = 1 << 16;

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash + 1);
}

}  // namespace

TMacFiles::TMacFiles(TRunContext& ctx, const std::string& filename, const char* lstExt,
                     const char* objExt, const char* tmpExt, const char* errExt, const char* codExt)
    : ctx(ctx) {
  struct Output {
    const char* extension;
    const char* mode;
    FREC* file;
    const char* failure;
  };
  const Output outputs[] = {
      {lstExt, "w+", &outFile, "Unable to Open Listing File"},
      {objExt, "w", &objFile, "Unable to create object file"},
      {tmpExt, "w+", &tmpFile, "Unable to create temporary file"},
      {errExt, "w", &errFile, "Unable to create error file"},
      {codExt, "w", &codFile, "Unable to create COD file"},
  };
  if (OpenNestedSourceFile(filename) != PASSED) {
    Fail("Unable to open source file");
    return;
  }
  for (const Output& output : outputs) {
    if (OpenFileWithNewExtension(filename, output.extension, output.mode, *output.file) != PASSED) {
      Fail(output.failure);
      return;
    }
  }
  passFile.Attach(tmpFile.handle);
  // A stream learns its file offset from its first seek; until then every
  // ftell asks the system, and the listing is asked for each placeholder.
  std::fseek(outFile.handle, 0, SEEK_CUR);
  initPassed = 1;
  if (ctx.gAsmDlg_pC) ctx.gAsmDlg_pC->Mainfile_pC->SetText(filename);
}

TMacFiles::~TMacFiles() { CloseAllFiles(); }

void TMacFiles::Fail(const char* message) {
  if (ctx.host) {
    ctx.host->RestoreCursor();
    ctx.host->MessageBox(message, "Error", TIcon::Stop);
    ctx.host->SetBusyCursor();
  }
}

tagPass TMacFiles::OpenFile(const std::string& filename, const char* mode, FREC& file) {
  file.handle = nullptr;
  if (mode[0] == 'r' && IsDirectory(filename)) return FAILED;
  file.handle = std::fopen(filename.c_str(), mode);
  if (file.handle == nullptr) return FAILED;
  if (mode[0] == 'r') {
    std::setvbuf(file.handle, nullptr, _IOFBF, kStreamBuffer);
  } else {
    // Without a buffer of its own, a stream writes in blocks of the file
    // system's size, whatever size is asked for.
    if (!file.output) file.output = std::make_unique_for_overwrite<char[]>(kStreamBuffer);
    std::setvbuf(file.handle, file.output.get(), _IOFBF, kStreamBuffer);
  }
  return PASSED;
}

tagPass TMacFiles::OpenFileWithNewExtension(const std::string& oldFilename, const char* extension,
                                            const char* mode, FREC& file) {
  // Only the file name's own extension is replaced, from its last dot.
  size_t nameStart = oldFilename.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = oldFilename.rfind('.');
  if (dot == std::string::npos || dot < nameStart) dot = oldFilename.size();
  if (EqualNoCase(oldFilename.substr(dot), extension)) {
    file.filename = oldFilename;
    return FAILED;
  }
  file.filename = oldFilename.substr(0, dot) + extension;
  file.lineNumber = 0;
  return OpenFile(file.filename, mode, file);
}

bool TMacFiles::FindIncludeFile(const std::string& name, std::string& found) const {
  if (FindIncludeFileNamed(name, found)) return true;
  if (!rules.retryInLowerCase) return false;
  // The file's own name in lower case; its directories stay as written.
  std::string lower = name;
  size_t slash = lower.rfind('/');
  for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < lower.size(); ++i)
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
  if (lower == name || !FindIncludeFileNamed(lower, found)) {
    found = name;
    return false;
  }
  return true;
}

bool TMacFiles::FindIncludeFileNamed(const std::string& name, std::string& found) const {
  auto usable = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
  };
  if (usable(name) || name.empty() || name[0] == '/') {
    found = name;
    return usable(name);
  }
  if (nestLevel > 0) {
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
  file.filename = path;
  file.ended = false;
  file.input.Start(nullptr);
  if (OpenFile(path, "r", file) != PASSED) {
    file.filename = filename;
    ctx.errors.QueueError(CRITICAL, NO_FILE, Format("File %s not found.", filename.c_str()));
    return FAILED;
  }
  file.input.Start(file.handle);
  ++nestLevel;
  file.lineNumber = 0;
  file.wCount = 0;
  file.eCount = 0;
  if (nestLevel == 1) {
    file.includeLetter = ' ';
  } else {
    file.includeLetter = inclLetter;
    if (inclLetter != '\x7f') ++inclLetter;
  }
  ctx.ShowAssembleFile(path);
  return PASSED;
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

void TMacFiles::CloseAllFiles() {
  while (nestLevel != 0) CloseCurrentSourceFile();
  if (outFile.handle) {
    std::fclose(outFile.handle);
    outFile.handle = nullptr;
  }
  if (tmpFile.handle) {
    passFile.Attach(nullptr);
    std::fclose(tmpFile.handle);
    tmpFile.handle = nullptr;
    std::remove(tmpFile.filename.c_str());
  }
  if (errFile.handle) {
    std::fclose(errFile.handle);
    errFile.handle = nullptr;
  }
  if (objFile.handle) {
    std::fclose(objFile.handle);
    objFile.handle = nullptr;
    if (ctx.errors.ErrorsFound() || discardObject) std::remove(objFile.filename.c_str());
  }
  if (codFile.handle) {
    std::fclose(codFile.handle);
    codFile.handle = nullptr;
  }
}

bool TMacFiles::fgets(std::string& text) {
  text.clear();
  lineCut = false;
  if (nestLevel == 0) return false;
  FREC& file = inFile[nestLevel - 1];
  if (file.handle == nullptr || file.ended) return false;
  const size_t limit = rules.lineLimit;
  bool gotAny = false, lineEnd = false;
  // Keeps a character of the line: the first 99 are the text, the rest is
  // only noted.
  auto keep = [&](const char* from, size_t count) {
    size_t room = limit - std::min(text.size(), limit);
    text.append(from, std::min(count, room));
    if (count > room) lineCut = true;
  };
  for (;;) {
    size_t available = file.input.Available();
    if (available == 0) break;
    const char* next = file.input.Data();
    // The plain characters up to a line end, a CR or a Ctrl-Z.
    size_t plain = available;
    for (char stop : {'\n', '\r', '\x1A'}) {
      const void* found = std::memchr(next, stop, plain);
      if (found != nullptr) plain = static_cast<size_t>(static_cast<const char*>(found) - next);
    }
    if (plain != 0) {
      keep(next, plain);
      file.input.Take(plain);
      gotAny = true;
      continue;
    }
    char c = *next;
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
  // A line is text up to its first NUL byte everywhere after this (the
  // scanner, the listing, the pass file), so nothing beyond the NUL is
  // handed on, except the line end.
  size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    text.erase(nul);
    lineCut = false;
  }
  if (lineEnd || lineCut) text.push_back('\n');
  return true;
}

std::string TMacFiles::CheckWrites() {
  for (FREC* file : {&outFile, &objFile, &tmpFile, &errFile, &codFile}) {
    if (file->handle == nullptr) continue;
    if (std::fflush(file->handle) != 0 || std::ferror(file->handle) ||
        (file == &outFile && listingPatchFailed))
      return file->filename;
  }
  return std::string();
}

void TMacFiles::WriteErrorMsg(const std::string& errMsg, const std::string& srcMsg) {
  if (errFile.handle) std::fputs(errMsg.c_str(), errFile.handle);
  if (!srcMsg.empty() && ctx.mPage) ctx.mPage->PrintRawText(srcMsg);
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
  std::FILE* list = outFile.handle;
  if (list == nullptr || position < 0) return;
  // Seeking the stream would flush it and read back a block for every
  // placeholder; a positioned write of the settled text needs neither.
  if (std::fflush(list) != 0) return;
  ssize_t written = ::pwrite(fileno(list), text, length, static_cast<off_t>(position));
  if (written < 0 || static_cast<size_t>(written) != length) listingPatchFailed = true;
}

int TMacFiles::AdvanceListingLine() {
  BumpCounter(outFile.lineNumber);
  return outFile.lineNumber;
}

}  // namespace asmlib
