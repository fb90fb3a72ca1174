#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class Renderer;

// A picture that drifts upwards with the game clock, as if blown: the main texture's offset is
// (0, t x scrollSpeed).
class WindEffect : public Script {
 public:
  float scrollSpeed = 0.5f;
  Ref<Renderer> rend;

  void Start() override;
  void Update() override;
};

}  // namespace gc
