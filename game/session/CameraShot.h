#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

// A camera move of a level's scripted shots: each time this object comes on, the filming camera
// is put at this object's pose and eased to the pose of `to` over `seconds` of game time (with no
// `to` it holds still). The level's opening shot moves the cut-scene camera this way; a cut-away
// objective with a camera of its own films itself.
class CameraShot : public Script {
 public:
  Ref<GameObject> shotCamera;  // none: this object is the camera
  Ref<Transform> to;
  float seconds = 7.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Place(float t);
  float elapsed_ = 0.0f;
  Vector3 homePosition_;
  Quaternion homeRotation_;
};

}  // namespace gc
