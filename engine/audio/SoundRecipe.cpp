/*
 * Finds how many seconds a recipe's layers fill: each ends with its last repeat, and the latest
 * end counts.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

namespace gc {

float SoundRecipe::LayerSpan(const SoundLayer& layer) const {
  return layer.start + (layer.repeat.count - 1) * layer.repeat.interval + layer.length;
}

float SoundRecipe::LayersLength() const {
  float end = 0.0f;
  for (const SoundLayer& layer : layers) end = std::max(end, LayerSpan(layer));
  return end;
}

}  // namespace gc
