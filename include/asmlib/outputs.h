// The outputs of a run as its host sees them: where each one goes, and the
// temporary files a run has created and not yet put in place.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

#include "asmlib/export.h"

namespace asmlib {

// Where a run of `source` leaves its output with `extension` (".LST",
// ".OBJ", ...): the source path with the extension of its file name
// replaced, or appended when the name has none.  None when the source
// already has that extension (in any case): a run refuses to write such an
// output over its source.
ASMLIB_API std::optional<std::string> OutputPath(const std::string& source,
                                                 const std::string& extension);

// The names of the files a run has created under temporary names and not yet
// renamed into place or removed.  The run records them here as it creates
// them; a host that ends the process on a signal removes them with
// RemoveAll from its signal handler.  The storage is fixed, so recording a
// name never allocates and RemoveAll needs no memory at all.
class ASMLIB_API TTemporaryFiles {
 public:
  static constexpr std::size_t kSlots = 8;
  static constexpr std::size_t kNameSize = 4096;  // PATH_MAX, terminator included

  TTemporaryFiles() = default;
  // The names belong to the run that recorded them: a copy (of a host, say)
  // starts with none.
  TTemporaryFiles(const TTemporaryFiles&) {}
  TTemporaryFiles& operator=(const TTemporaryFiles&) { return *this; }

  // Records `name`.  Returns its slot, or -1 when every slot is taken or the
  // name does not fit (the file then stays unknown to RemoveAll).
  int Register(const std::string& name);
  // Forgets the name in `slot` (-1 is ignored).
  void Release(int slot);
  // Removes every recorded file.  Async-signal-safe: it only reads the fixed
  // slots and calls unlink(2).
  void RemoveAll() const;
  // The number of names recorded now.
  std::size_t Count() const;

 private:
  struct Slot {
    std::atomic<bool> taken{false};  // held by a run, name being written or recorded
    std::atomic<bool> armed{false};  // the name is complete and the file exists
    // Written before the slot is armed, read only while it is: left
    // uninitialised, so that a run touches no more of it than its names.
    char name[kNameSize];
  };
  std::array<Slot, kSlots> slots;
};

}  // namespace asmlib
