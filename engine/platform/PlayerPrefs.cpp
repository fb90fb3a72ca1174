/*
 * Creates the game's slot on first use, bound to kGameFile.
 */
#include "engine/platform/PlayerPrefs.h"

namespace gc {

PrefsSlot& PlayerPrefs::slot() {
  static PrefsSlot slot(PrefsStore::kGameFile);
  return slot;
}

}  // namespace gc
