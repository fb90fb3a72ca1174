#include "kits/driving/CameraSmoothFollow.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "kits/driving/CameraObstacle.h"

namespace gc {

GC_REFLECT(CameraSmoothFollow, Script) {
  type.Field("target", &CameraSmoothFollow::target)
      .Field("distance", &CameraSmoothFollow::distance)
      .Field("height", &CameraSmoothFollow::height)
      .Field("damping", &CameraSmoothFollow::damping)
      .Field("smoothRotation", &CameraSmoothFollow::smoothRotation)
      .Field("followBehind", &CameraSmoothFollow::followBehind)
      .Field("rotationDamping", &CameraSmoothFollow::rotationDamping);
}

void CameraSmoothFollow::Snap() { Follow(0.0f, true); }

// The target is a moving body drawn once a frame, so the camera follows once a frame too:
// stepping it with the physics would make it judder against the rendered frames.
void CameraSmoothFollow::LateUpdate() { Follow(Time::deltaTime(), false); }

void CameraSmoothFollow::Follow(float dt, bool snap) {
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
