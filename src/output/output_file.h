// One output of a run, written under a temporary name beside the file it
// will replace and renamed onto it when the run puts its outputs in place:
// nobody ever finds a partial file under the output's name, and a run that
// ends early leaves the previous file as it was.
//
// A symbolic link at the output's name is followed: the file it names is
// replaced and the link stays.  An output that exists and is no regular file
// (a FIFO, a device) is written directly, as it cannot be replaced.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace asmlib {

class TTemporaryFiles;

class TOutputFile {
 public:
  enum class TAccess { Write, ReadWrite };

  TOutputFile() = default;
  // Whatever was not put in place is removed.
  ~TOutputFile() { Discard(false); }
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  // Finds where the output `path` goes and whether it may be written there.
  // False, with the reason in Error(), when it may not.
  bool Prepare(const std::string& path);
  // Creates the temporary (or opens a file written directly) and its stream;
  // the temporary's name goes into `registry` when there is one.  False,
  // with the reason in Error(), when it cannot.
  bool Create(TAccess access, TTemporaryFiles* registry);
  // A scratch file named after `path` that is never put in place: Prepare
  // and Create in one, always under a temporary name, which Path() then
  // gives.
  bool CreateScratch(const std::string& path, TAccess access, TTemporaryFiles* registry);

  // The stream, with every byte Put so far handed to it first, so that
  // what its caller writes comes after them.
  std::FILE* Stream() {
    HandOver();
    return stream;
  }
  int Descriptor() const { return fd; }
  bool IsOpen() const { return stream != nullptr; }

  // Writes `size` bytes through the output's own buffer, ahead of the
  // stream: the hot paths' rows and records, without a call into the C
  // library for each.  Nothing happens when the output is not open.
  void Put(const char* data, size_t size) {
    if (size <= kPendingSize - pendingUsed && pending) {
      std::memcpy(pending.get() + pendingUsed, data, size);
      pendingUsed += size;
      return;
    }
    PutPast(data, size);
  }
  void Put(std::string_view text) { Put(text.data(), text.size()); }
  // Where in the file the next byte written goes; -1 when not open.
  long Position();
  // Writes `size` bytes over what was written at `position` (a placeholder
  // filled in), in the buffer while they are still there, else in the
  // file; the stream stays at the end.
  void Overwrite(long position, const char* data, size_t size);
  // The output's name as given.
  const std::string& Path() const { return path; }
  // The file the output replaces when put in place (Path with its links
  // followed).
  const std::string& Target() const { return target; }
  // True when the output, once prepared, would write over the existing file
  // `other` (through a link, or a second name of the same file).
  bool WouldReplace(const std::string& other) const;
  // The same for the file `device` and `inode` name.
  bool WouldReplace(dev_t device, ino_t inode) const;
  // Keeps the file the output would replace as it is, whatever happens:
  // Commit then drops what was written, and Discard leaves the target.  For
  // an output found to be one of the run's inputs.
  void Protect() { protectTarget = true; }
  // Where the bytes go while the run writes.
  const std::string& WritingPath() const { return direct ? target : temporary; }
  // Whether the output is written in place (a FIFO, a device): what it was
  // given cannot be taken back.
  bool WrittenDirectly() const { return direct; }

  // The operating system's error number of the first thing that failed, 0
  // while nothing has.
  int Error() const { return error; }
  // Records a failed write made past the stream.
  void SetError(int errorNumber) {
    if (error == 0) error = errorNumber;
  }
  // Flushes the stream; false when a write failed, now or before.
  bool Flush();
  // Flushes, closes and renames the file onto its target.  False, with the
  // reason in Error(), when the output could not be put in place; the
  // temporary is then removed.  Nothing to do when not open.
  bool Commit();
  // Closes and removes the temporary; with `removeTarget` the file it would
  // have replaced goes too, so that no earlier version stays behind.
  void Discard(bool removeTarget);

  // Whether a failure of this output has been reported to the user.
  bool FailureReported() const { return failureReported; }
  void SetFailureReported() { failureReported = true; }

 private:
  // The stream's operations over `fd`, recording the first failure.
  static ssize_t CookieRead(void* cookie, char* buffer, size_t size);
  static ssize_t CookieWrite(void* cookie, const char* buffer, size_t size);
  static int CookieSeek(void* cookie, off64_t* position, int whence);
  static int CookieClose(void* cookie);
  bool OpenStream(TAccess access);
  static constexpr size_t kPendingSize = 1 << 16;
  // Put's bytes when the buffer cannot take them, or has none yet.
  void PutPast(const char* data, size_t size);
  // Writes the buffer's bytes to the stream.
  void HandOver();
  bool Fail(int errorNumber);
  // Puts the closed temporary where the target is; false, with errno set,
  // when it cannot.
  bool PutInPlace();
  void Close();
  void RemoveTemporary();
  void Unregister();
  void CloseDirectory();
  // A fresh temporary name for the target, within the system's limits.
  bool NameTemporary();

  std::string path;
  std::string target;
  std::string temporary;
  bool scratch = false;        // never put in place; Path is its own name
  bool prepared = false;       // Prepare found where the output goes
  bool direct = false;         // written in place, never renamed
  bool targetExists = false;   // a regular file is at the target
  bool protectTarget = false;  // never renamed onto, never removed
  mode_t targetMode = 0;       // its permissions, which the new file keeps
  dev_t targetDevice = 0;      // and where it is, for WouldReplace
  ino_t targetInode = 0;
  int fd = -1;
  // The output's directory, when the temporary's path through it would be
  // too long: the temporary is then named through this descriptor.
  int directoryFd = -1;
  std::FILE* stream = nullptr;
  std::unique_ptr<char[]> buffer;
  // The bytes Put and not yet handed to the stream.
  std::unique_ptr<char[]> pending;
  size_t pendingUsed = 0;
  TTemporaryFiles* registry = nullptr;
  int slot = -1;
  int error = 0;
  bool failureReported = false;
};

}  // namespace asmlib
