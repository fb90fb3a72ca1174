#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class Renderer;

// A background whose picture drifts diagonally with the game clock: the main texture's offset is
// (t x scrollSpeed, t x scrollSpeed), so it stands still while the game is paused.
class ScrollTexture : public Script {
 public:
  float scrollSpeed = 0.7f;
  Ref<Renderer> rend;

  void Start() override;
  void Update() override;
};

}  // namespace gc
