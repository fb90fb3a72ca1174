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
  if (owned_.get() != store) owned_.reset();
}

void PrefsSlot::Use(std::unique_ptr<PrefsStore> store) {
  owned_ = std::move(store);
  current_ = owned_.get();
}

PrefsStore& PrefsSlot::OpenDefault() {
  Use(PrefsStore::Open(DataFolder::File(fileName_)));
  return *current_;
}

}  // namespace gc
