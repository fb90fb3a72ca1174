#include "game/session/CameraShot.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace gc {

GC_REFLECT(CameraShot, Script) {
  type.Field("shotCamera", &CameraShot::shotCamera)
      .Field("to", &CameraShot::to)
      .Field("seconds", &CameraShot::seconds)
      .Range(0.1, 120, "s");
}

// The shot starts where this object stood when the scene was built, also when it films itself.
void CameraShot::Awake() {
  homePosition_ = transform()->position();
  homeRotation_ = transform()->rotation();
}

void CameraShot::OnEnable() {
  elapsed_ = 0.0f;
  Place(0.0f);
}

void CameraShot::Update() {
  if (!to || elapsed_ >= seconds) return;
  elapsed_ += Time::deltaTime();
  Place(elapsed_ / seconds);
}

// The move eases in and out.
void CameraShot::Place(float t) {
  Transform* camera = shotCamera ? shotCamera->transform() : transform();
  if (!to) {
    camera->SetPositionAndRotation(homePosition_, homeRotation_);
    return;
  }
  float eased = Mathf::SmoothStep(0.0f, 1.0f, t);
  camera->SetPositionAndRotation(Vector3::Lerp(homePosition_, to->position(), eased),
                                 Quaternion::Slerp(homeRotation_, to->rotation(), eased));
}

}  // namespace gc
