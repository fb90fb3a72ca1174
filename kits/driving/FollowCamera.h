#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// A camera that trails `target` at `height` above and `distance` behind it (or ahead, without
// `followBehind`), easing in with `damping` and turning to look at it with `rotationDamping`.
// Something solid on the line from the target to the wanted place pulls the camera in onto it.
// While it has no target it stays where it is. The helicopter's and the tank's follow cameras
// are both this; the game enables the one of the vehicle the hero is in.
class FollowCamera : public Script {
 public:
  Ref<Transform> target;
  float distance = 3.0f;
  float height = 3.0f;
  float damping = 5.0f;
  bool smoothRotation = true;
  bool followBehind = true;
  float rotationDamping = 10.0f;

  // Puts the camera at the wanted place at once (the game calls it when it switches targets).
  void Snap();
  void LateUpdate() override;

 protected:
  FollowCamera() = default;
  void Follow(float dt, bool snap);
};

// Follows the helicopter the hero flies.
class CameraSmoothFollow : public FollowCamera {};

// Follows the tank the hero drives.
class TankCameraSmoothFollow : public FollowCamera {};

}  // namespace gc
