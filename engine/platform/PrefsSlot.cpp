/*
 * Chooses the store that static saved-key calls reach: current_ points at it, and owned_ holds it
 * only when the slot must delete it.
 */
#include "engine/platform/PrefsSlot.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace gc {

PrefsStore& PrefsSlot::store() {
  if (current_ == nullptr) {
    Debug::LogWarning("Saved keys: no " + fileName_ + " was opened; keys are kept in memory for this run only");
    Use(PrefsStore::InMemory());
  }
  return *current_;
}

void PrefsSlot::Use(PrefsStore* store) {
  current_ = store;
  writeFailed_ = false;
  if (owned_.get() != store) owned_.reset();
}

void PrefsSlot::Use(std::unique_ptr<PrefsStore> store) {
  owned_ = std::move(store);
  current_ = owned_.get();
  writeFailed_ = false;
}

bool PrefsSlot::Check(bool written) {
  if (written || writeFailed_) return written;
  // Set before notifying, so a listener whose own write fails does not start a second round.
  writeFailed_ = true;
  const std::string& reason = store().writeError();
  Debug::LogError("Saved keys: progress cannot be saved: " + reason + "; this run keeps its values in memory");
  writeFailures_.Notify("Saved keys: write failure", reason);
  return false;
}

PrefsStore& PrefsSlot::OpenDefault() {
  // A throw from Open comes before Use, so the previous store stays in place.
  Use(PrefsStore::Open(DataFolder::File(fileName_)));
  return *current_;
}

}  // namespace gc
