#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace gc {

// Every front-end control clicks once on its screen's own sound source before it acts. A screen
// set up without a click clip stays silent.
inline void PlayClick(const Ref<AudioSource>& source, const ClipPtr& clip) {
  if (clip && source) source->PlayOneShot(clip);
}

}  // namespace gc
