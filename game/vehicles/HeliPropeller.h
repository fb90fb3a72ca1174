#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class HeliController;

// A set of rotor blades turning at a steady rate; a blow to them (`_hitForce`, `_hit`) spins the
// craft and bleeds the engine.
class HeliPropeller : public Script {
 public:
  int RotorType = 0;  // 0 turns the blades about their up axis, anything else about their right
  Ref<GameObject> HeliBlades;
  float bladeRoationSpeed = 600.0f;  // degrees per second at full share
  float _hitForce = 0.0f;
  float _heliEngineForceValue = 0.5f;
  bool _hit = false;
  Ref<GameObject> _heli;

  void Awake() override;
  void FixedUpdate() override;

 private:
  HeliController* controller() const;
};

}  // namespace gc
