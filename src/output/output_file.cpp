#include "output/output_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <string>

#include "asmlib/outputs.h"
#include "output/output_names.h"

namespace asmlib {

namespace {

constexpr size_t kStreamBuffer = 1 << 16;
// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;
// Fresh random names tried before giving up on a directory.
constexpr int kNameAttempts = 100;

}  // namespace

bool TOutputFile::Fail(int errorNumber) {
  SetError(errorNumber != 0 ? errorNumber : EIO);
  return false;
}

bool TOutputFile::Prepare(const std::string& outputPath) {
  path = outputPath;
  target = outputPath;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno != ENOENT) return Fail(errno);
      break;  // created by the run (a missing directory shows when it is)
    }
    if (S_ISLNK(st.st_mode)) {
      if (links == kMaxLinks) return Fail(ELOOP);
      std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
      ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
      if (length < 0) return Fail(errno);
      link.resize(static_cast<size_t>(length));
      target = link.starts_with('/') ? link : DirectoryOf(target) + link;
      continue;
    }
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR);
    if (S_ISREG(st.st_mode)) {
      // A file the user may not write is not replaced either.
      if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return Fail(errno);
      targetExists = true;
      targetMode = st.st_mode & 07777;
      targetDevice = st.st_dev;
      targetInode = st.st_ino;
    } else {
      direct = true;
    }
    break;
  }
  prepared = true;
  return true;
}

bool TOutputFile::WouldReplace(const std::string& other) const {
  struct stat st {};
  return prepared && targetExists && ::stat(other.c_str(), &st) == 0 && st.st_dev == targetDevice &&
         st.st_ino == targetInode;
}

bool TOutputFile::WouldReplace(dev_t device, ino_t inode) const {
  return prepared && targetExists && device == targetDevice && inode == targetInode;
}

bool TOutputFile::CreateScratch(const std::string& scratchPath, TAccess access,
                                TTemporaryFiles* temporaries) {
  path = scratchPath;
  target = scratchPath;
  scratch = true;
  prepared = true;
  return Create(access, temporaries);
}

bool TOutputFile::Create(TAccess access, TTemporaryFiles* temporaries) {
  const int accessFlags = access == TAccess::ReadWrite ? O_RDWR : O_WRONLY;
  if (direct) {
    fd = ::open(target.c_str(), accessFlags | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return Fail(errno);
  } else {
    for (int attempt = 0; fd < 0; ++attempt) {
      if (attempt == kNameAttempts) return Fail(EEXIST);
      if (!NameTemporary()) return false;
      fd = ::open(temporary.c_str(), accessFlags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) {
        int reason = errno;
        temporary.clear();
        CloseDirectory();
        return Fail(reason);
      }
    }
    registry = temporaries;
    if (registry) slot = registry->Register(temporary);
    if (scratch) path = temporary;
    if (targetExists) ::fchmod(fd, targetMode);
    // Held while the run lives: a later run removes only unlocked leftovers.
    ::flock(fd, LOCK_EX | LOCK_NB);
  }
  if (!OpenStream(access)) {
    Discard(false);
    return false;
  }
  return true;
}

bool TOutputFile::NameTemporary() {
  temporary = TemporaryNameFor(target);
  if (temporary.size() < PATH_MAX) return true;
  // The directory alone nearly fills a path: the temporary is named through
  // a descriptor of the directory, which stays open until the temporary is
  // renamed or removed (a signal handler removes it by that name too).
  if (directoryFd < 0) {
    const std::string directory = DirectoryOf(target);
    directoryFd =
        ::open(directory.empty() ? "." : directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd < 0) {
      temporary.clear();
      return Fail(errno);
    }
  }
  temporary = "/proc/self/fd/" + std::to_string(directoryFd) + "/" + std::string(NameOf(temporary));
  return true;
}

void TOutputFile::CloseDirectory() {
  if (directoryFd < 0) return;
  ::close(directoryFd);
  directoryFd = -1;
}

bool TOutputFile::OpenStream(TAccess access) {
  // Without a buffer of its own, a stream writes in blocks of the file
  // system's size, whatever size is asked for.
  buffer = std::make_unique_for_overwrite<char[]>(kStreamBuffer);
  cookie_io_functions_t io{CookieRead, CookieWrite, CookieSeek, CookieClose};
  stream = ::fopencookie(this, access == TAccess::ReadWrite ? "w+" : "w", io);
  // Out of memory is the run's failure, not this file's.
  if (stream == nullptr && errno == ENOMEM) throw std::bad_alloc();
  if (stream == nullptr) return Fail(errno);
  std::setvbuf(stream, buffer.get(), _IOFBF, kStreamBuffer);
  return true;
}

ssize_t TOutputFile::CookieRead(void* cookie, char* data, size_t size) {
  auto* self = static_cast<TOutputFile*>(cookie);
  for (;;) {
    ssize_t got = ::read(self->fd, data, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

ssize_t TOutputFile::CookieWrite(void* cookie, const char* data, size_t size) {
  auto* self = static_cast<TOutputFile*>(cookie);
  size_t done = 0;
  while (done < size) {
    ssize_t put = ::write(self->fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      self->Fail(put < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<size_t>(put);
  }
  // Fewer bytes than asked marks the stream as failed.
  return static_cast<ssize_t>(done);
}

int TOutputFile::CookieSeek(void* cookie, off64_t* position, int whence) {
  auto* self = static_cast<TOutputFile*>(cookie);
  off_t at = ::lseek(self->fd, *position, whence);
  if (at < 0) return -1;
  *position = at;
  return 0;
}

int TOutputFile::CookieClose(void* cookie) {
  auto* self = static_cast<TOutputFile*>(cookie);
  int result = ::close(self->fd);
  if (result != 0) self->Fail(errno);
  self->fd = -1;
  return result;
}

void TOutputFile::PutPast(const char* data, size_t size) {
  if (stream == nullptr) return;
  HandOver();
  if (size >= kPendingSize) {
    std::fwrite(data, 1, size, stream);
    return;
  }
  if (!pending) pending = std::make_unique_for_overwrite<char[]>(kPendingSize);
  std::memcpy(pending.get(), data, size);
  pendingUsed = size;
}

void TOutputFile::HandOver() {
  if (pendingUsed == 0) return;
  if (stream != nullptr) std::fwrite(pending.get(), 1, pendingUsed, stream);
  pendingUsed = 0;
}

long TOutputFile::Position() {
  if (stream == nullptr) return -1;
  const long at = std::ftell(stream);
  return at < 0 ? at : at + static_cast<long>(pendingUsed);
}

void TOutputFile::Overwrite(long position, const char* data, size_t size) {
  if (stream == nullptr || position < 0) return;
  const long start = pendingUsed != 0 ? std::ftell(stream) : -1;
  if (start >= 0 && position >= start &&
      static_cast<size_t>(position - start) + size <= pendingUsed) {
    std::memcpy(pending.get() + (position - start), data, size);
    return;
  }
  // Seeking the stream would flush it and read back a block for every
  // placeholder; a positioned write of the settled text needs neither.
  HandOver();
  if (std::fflush(stream) != 0) return;
  ssize_t written = ::pwrite(fd, data, size, static_cast<off_t>(position));
  if (written < 0)
    SetError(errno);
  else if (static_cast<size_t>(written) != size)
    SetError(ENOSPC);
}

bool TOutputFile::Flush() {
  HandOver();
  if (stream != nullptr && (std::fflush(stream) != 0 || std::ferror(stream))) Fail(error);
  return error == 0;
}

void TOutputFile::Close() {
  pendingUsed = 0;
  pending.reset();
  if (stream != nullptr) {
    if (std::fclose(stream) != 0) Fail(error);
    stream = nullptr;
  }
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

void TOutputFile::Unregister() {
  if (registry) registry->Release(slot);
  slot = -1;
}

void TOutputFile::RemoveTemporary() {
  if (temporary.empty()) return;
  ::unlink(temporary.c_str());
  temporary.clear();
  Unregister();
  CloseDirectory();
}

bool TOutputFile::PutInPlace() {
  // Renamed over the earlier file, not exchanged with it and that removed:
  // a rename over a file is what makes ext4 write the new file's blocks out
  // before the name moves, so that a machine that goes down just after a
  // run finds the earlier output or the new one, never an empty file.  That
  // costs a short run a fraction of a millisecond; it is worth the file.
  return ::rename(temporary.c_str(), target.c_str()) == 0;
}

bool TOutputFile::Commit() {
  if (stream == nullptr) return error == 0;
  if (protectTarget) {
    // Why it is not put in place was said when it was found.
    Discard(false);
    return true;
  }
  Flush();
  Close();
  if (error == 0 && !direct && !PutInPlace()) Fail(errno);
  if (error != 0) {
    // The target stays as it was, for Discard to remove or not.
    RemoveTemporary();
    return false;
  }
  // Forgotten only once renamed: an interrupt until here removes it.
  temporary.clear();
  Unregister();
  CloseDirectory();
  prepared = false;
  return true;
}

void TOutputFile::Discard(bool removeTarget) {
  Close();
  RemoveTemporary();
  CloseDirectory();
  if (removeTarget && prepared && !direct && !protectTarget) ::unlink(target.c_str());
  prepared = false;
}

}  // namespace asmlib
