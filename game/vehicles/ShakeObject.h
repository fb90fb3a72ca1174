#pragma once
#include "engine/core/Script.h"

namespace gc {

// Shakes its object for a while (the camera when the tank fires): every frame of the shake it
// adds a random offset inside a circle of `shakeAmount` to the object's x and y.
class ShakeObject : public Script {
 public:
  float shakeTimer = -1.0f;  // seconds of shake left; below 0 the object is still
  float shakeAmount = 0.0f;

  void ShakeCamera(float shakePower, float shakeDuration);
  void Update() override;
};

}  // namespace gc
