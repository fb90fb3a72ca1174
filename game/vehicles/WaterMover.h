#pragma once
#include "engine/core/Script.h"

namespace gc {

class Material;

// Scrolls the harbour water's texture: its offset moves 0.1 along x every second. The material
// is this object's renderer's own copy, so other objects sharing the water look stay still.
class WaterMover : public Script {
 public:
  float x = 0.0f;
  float y = 0.0f;
  Material* Mat = nullptr;

  void Awake() override;
  void Update() override;
};

}  // namespace gc
