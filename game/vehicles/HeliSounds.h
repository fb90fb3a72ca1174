#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// The helicopter's engine note: louder and higher with the engine force, silent at rest.
class HeliSounds : public Script {
 public:
  float _heliEngineForceValue = 0.0f;
  Ref<GameObject> _heli;

  void Awake() override;
  void Update() override;
};

}  // namespace gc
