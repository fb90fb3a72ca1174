#pragma once
#include "engine/platform/PrefsSlot.h"

namespace gc {

// The native plug-in's own saved keys, kept apart from the game's in native_prefs.db.
class NativePrefs {
 public:
  static PrefsStore& store() { return slot().store(); }
  static PrefsSlot& slot();
};

}  // namespace gc
