#pragma once
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"

namespace gc {

// Slides the main texture of its object's renderer by `speed` texture widths per second of
// game time: water, conveyor belts, tank tracks, menu backgrounds.
class TextureScroller : public Script {
 public:
  Vector2 speed{0.1f, 0.0f};
  void Update() override;
};

}  // namespace gc
