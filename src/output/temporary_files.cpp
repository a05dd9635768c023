/*
 * Holds the names of temporaries in slots, so that they can all be unlinked at once without a
 * lock. Register claims a slot, copies the name and then arms it; removal and counting look at
 * armed slots only.
 */
#include <unistd.h>

#include <cstring>

#include "asmlib/outputs.h"

namespace asmlib {

int TTemporaryFiles::Register(const std::string& name) {
  // The terminating zero must fit as well, so a name of exactly kNameSize characters is refused.
  if (name.size() >= kNameSize) return -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    bool expected = false;
    if (!slot.taken.compare_exchange_strong(expected, true)) continue;
    // Not armed yet: a signal now finds the slot skipped, never half a name.
    std::memcpy(slot.name, name.c_str(), name.size() + 1);
    slot.armed.store(true);
    return static_cast<int>(i);
  }
  return -1;
}

void TTemporaryFiles::Release(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return;
  // Disarmed before it is given up, or a new owner could be copying its name into a slot that
  // still counts as armed.
  slots[slot].armed.store(false);
  slots[slot].taken.store(false);
}

void TTemporaryFiles::RemoveAll() const {
  for (const Slot& slot : slots)
    if (slot.armed.load()) ::unlink(slot.name);
}

size_t TTemporaryFiles::Count() const {
  size_t count = 0;
  for (const Slot& slot : slots) count += slot.armed.load() ? 1 : 0;
  return count;
}

}  // namespace asmlib
