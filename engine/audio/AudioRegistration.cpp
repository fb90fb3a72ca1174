// Audio: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/audio/AudioRegistration.h"

#include "engine/core/CoreRegistration.h"
#include "engine/core/Reflection.h"

namespace gc {

void RegisterAudioTypes() {
  RegisterCoreTypes();
  GC_REGISTER(AudioListener);
  GC_REGISTER(AudioSource);
  RegisterAudioClipAssets();
}

}  // namespace gc
