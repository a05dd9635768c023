// How the files of a run are named: the outputs after the source, and the
// temporaries after the file each one stands in for.
//
// A temporary of the file `path` is `path.<pid>.<six letters or digits>.$$$`
// in the same directory (its file name cut short where the whole would pass
// the system's limits of a name or a path): the process id tells a later run whether the run
// that made it can still be alive, and the random part keeps two runs of one
// process apart.  A live run also holds a lock on each of its temporaries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace asmlib {

// The directory part of `path`, its last '/' included ("" when none).
std::string DirectoryOf(const std::string& path);
// The file name of `path`, after its last '/'.
std::string_view NameOf(std::string_view path);

// The part of the file name of `path` its temporaries begin with: the whole
// name, or as much of it as leaves room for the rest of a temporary's name.
std::string_view TemporaryStemOf(std::string_view path);

// A fresh temporary name for `path` (the random part changes each call).
std::string TemporaryNameFor(const std::string& path);

// True when the directory entry `entry` is a temporary of a file whose
// stem (TemporaryStemOf) is `name`; `pid` is then the process that made it.
bool IsTemporaryOf(std::string_view entry, std::string_view name, long& pid);

// Removes the temporaries of the files `paths` that ended runs left behind:
// those whose process is gone and that no run holds locked.  Each directory
// is read once.
void RemoveStaleTemporaries(const std::vector<std::string>& paths);

// Removes the regular file `path` unless a run holds it locked.
void RemoveUnlessLocked(const std::string& path);

}  // namespace asmlib
