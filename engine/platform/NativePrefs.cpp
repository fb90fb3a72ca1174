/*
 * Creates the native slot on first use, bound to kNativeFile.
 */
#include "engine/platform/NativePrefs.h"

namespace gc {

PrefsSlot& NativePrefs::slot() {
  static PrefsSlot slot(PrefsStore::kNativeFile);
  return slot;
}

}  // namespace gc
