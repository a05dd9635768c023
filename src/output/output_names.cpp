#include "output/output_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <map>
#include <set>

#include "asmlib/outputs.h"
#include "common/format.h"

namespace asmlib {

namespace {

constexpr std::string_view kTemporarySuffix = ".$$$";
constexpr int kRandomLetters = 6;
// What a temporary's name adds to the stem, at its longest: '.', the process
// id (pid_max is at most 2^22, but leave room), '.', the letters, the suffix.
constexpr size_t kPidDigits = 10;
constexpr size_t kLongestAddition = 1 + kPidDigits + 1 + kRandomLetters + kTemporarySuffix.size();
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsAlphabetLetter(char c) { return kAlphabet.find(c) != std::string_view::npos; }

// True while the process `pid` may still be running its run.
bool MayBeAlive(long pid) {
  // To kill, 0 or a negative pid means a process group, so such a value counts as alive and its
  // file is kept.
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return true;
  // Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as a lack
  // of permission, still means that it may exist.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Removes `entry` of the open directory `dirFd` when no run holds it.
void RemoveIfUnlocked(int dirFd, const char* entry) {
  // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a FIFO of
  // that name.
  int fd = ::openat(dirFd, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlinkat(dirFd, entry, 0);
  ::close(fd);
}

}  // namespace

std::optional<std::string> OutputPath(const std::string& source, const std::string& extension) {
  // Only the file name's own extension is replaced, from its last dot.
  size_t nameStart = source.rfind('/');
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = source.rfind('.');
  // With "a.b/prog" the last dot belongs to the directory, so the extension is appended at the end
  // instead.
  if (dot == std::string::npos || dot < nameStart) dot = source.size();
  if (EqualNoCase(source.substr(dot), extension)) return std::nullopt;
  return source.substr(0, dot) + extension;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash + 1);
}

std::string_view NameOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view TemporaryStemOf(std::string_view path) {
  // A file name may have NAME_MAX bytes and a path PATH_MAX less its
  // terminator: when the output's own name is that long, the stem is cut so
  // that its temporary stays within both.  A directory too long to leave a
  // character of the stem is reached through a descriptor of its own
  // (TOutputFile), where only the name's limit counts.
  std::string_view name = NameOf(path);
  const size_t directory = path.size() - name.size();
  size_t room = NAME_MAX - kLongestAddition;
  if (directory + kLongestAddition + 1 <= PATH_MAX - 1)
    room = std::min(room, PATH_MAX - 1 - directory - kLongestAddition);
  return name.substr(0, std::max<size_t>(std::min(room, name.size()), 1));
}

std::string TemporaryNameFor(const std::string& path) {
  unsigned char bytes[kRandomLetters] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the system's randomness the clock will do: a name that is
    // taken is tried again.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(now.tv_sec) << 20) ^
                        reinterpret_cast<unsigned long>(&now);
    for (unsigned char& b : bytes) {
      b = static_cast<unsigned char>(mix);
      mix = mix * 6364136223846793005ul + 1442695040888963407ul;
      mix ^= mix >> 29;
    }
  }
  std::string name = DirectoryOf(path);
  name += TemporaryStemOf(path);
  name += '.';
  name += std::to_string(::getpid());
  name += '.';
  for (unsigned char b : bytes) name += kAlphabet[b % kAlphabet.size()];
  name += kTemporarySuffix;
  return name;
}

bool IsTemporaryOf(std::string_view entry, std::string_view name, long& pid) {
  // name.<pid>.<letters>.$$$
  if (entry.size() <= name.size() + 1 + kTemporarySuffix.size() || !entry.starts_with(name) ||
      entry[name.size()] != '.' || !entry.ends_with(kTemporarySuffix))
    return false;
  // For the entry "a.lst.123.AbC9xZ.$$$" and the name "a.lst" this leaves "123.AbC9xZ". The size
  // test above guarantees at least one character here.
  std::string_view middle = entry.substr(name.size() + 1);
  middle.remove_suffix(kTemporarySuffix.size());
  size_t dot = middle.find('.');
  // At most ten digits are taken, which a 64-bit long holds without overflow.
  if (dot == 0 || dot == std::string_view::npos || dot > 10) return false;
  std::string_view letters = middle.substr(dot + 1);
  if (letters.size() != kRandomLetters) return false;
  for (char c : letters)
    if (!IsAlphabetLetter(c)) return false;
  long value = 0;
  for (char c : middle.substr(0, dot)) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // The caller's pid is set only once the whole entry has matched.
  pid = value;
  return true;
}

void RemoveUnlessLocked(const std::string& path) {
  std::string directory = DirectoryOf(path);
  int dirFd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  RemoveIfUnlocked(dirFd, std::string(NameOf(path)).c_str());
  ::close(dirFd);
}

void RemoveStaleTemporaries(const std::vector<std::string>& paths) {
  std::map<std::string, std::set<std::string, std::less<>>> namesByDirectory;
  for (const std::string& path : paths)
    namesByDirectory[DirectoryOf(path)].emplace(TemporaryStemOf(path));
  for (const auto& [directory, names] : namesByDirectory) {
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) continue;
    while (const dirent* entry = ::readdir(dir)) {
      std::string_view entryName = entry->d_name;
      if (!entryName.ends_with(kTemporarySuffix)) continue;
      for (const std::string& name : names) {
        long pid = 0;
        if (!IsTemporaryOf(entryName, name, pid)) continue;
        if (!MayBeAlive(pid)) RemoveIfUnlocked(::dirfd(dir), entry->d_name);
        break;
      }
    }
    ::closedir(dir);
  }
}

}  // namespace asmlib
