#include "kits/driving/FollowCamera.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "kits/driving/CameraObstacle.h"

namespace gc {

GC_REFLECT(FollowCamera, Script) {
  type.Field("target", &FollowCamera::target)
      .Field("distance", &FollowCamera::distance)
      .Field("height", &FollowCamera::height)
      .Field("damping", &FollowCamera::damping)
      .Field("smoothRotation", &FollowCamera::smoothRotation)
      .Field("followBehind", &FollowCamera::followBehind)
      .Field("rotationDamping", &FollowCamera::rotationDamping);
}
GC_REFLECT(CameraSmoothFollow, FollowCamera) {}
GC_REFLECT(TankCameraSmoothFollow, FollowCamera) {}

void FollowCamera::Snap() { Follow(0.0f, true); }

// The target is a moving body drawn once a frame, so the camera follows once a frame too:
// stepping it with the physics would make it judder against the rendered frames.
void FollowCamera::LateUpdate() { Follow(Time::deltaTime(), false); }

void FollowCamera::Follow(float dt, bool snap) {
  if (!target) return;
  Transform* cam = transform();
  Vector3 aim = target->position();
  Vector3 up = target->up();
  Vector3 wanted = target->TransformPoint({0.0f, height, followBehind ? -distance : distance});
  cam->SetPosition(snap ? wanted : Vector3::Lerp(cam->position(), wanted, dt * damping));
  Quaternion look = Quaternion::LookRotation(aim - cam->position(), up);
  cam->SetRotation(smoothRotation && !snap ? Quaternion::Slerp(cam->rotation(), look, dt * rotationDamping) : look);
  // The watched craft never blocks its own view.
  uint32_t mask = CameraObstacle::DefaultMask() & ~(1u << target->root()->gameObject()->layer());
  Vector3 clear = CameraObstacle::Clear(aim, wanted, mask);
  if (clear != wanted) cam->SetPosition(clear);
}

}  // namespace gc
