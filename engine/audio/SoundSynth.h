#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace gc {

// Renders a recipe into a 16-bit clip. Deterministic: the same recipe gives the same samples.
class SoundSynth {
 public:
  static ClipPtr Render(const SoundRecipe& recipe);
};

}  // namespace gc
