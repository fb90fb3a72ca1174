/*
 * Places the camera in LateUpdate, after the frame's Update calls, either easing along behind the
 * target or fixed to a point in its frame. The chase state, yaw_ and pullBack_, carries over
 * between frames; when the target changes during a chase, it jumps straight to the wanted values.
 */
#include "kits/driving/VehicleCamera.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "kits/driving/CameraObstacle.h"
#include "kits/driving/PlayerDriveInput.h"

namespace gc {

GC_REFLECT(VehicleCamera, Script) {
  type.Field("target", &VehicleCamera::target)
      .Field("distance", &VehicleCamera::distance)
      .Field("height", &VehicleCamera::height)
      .Field("lookHeight", &VehicleCamera::lookHeight)
      .Field("damping", &VehicleCamera::damping)
      .Field("rotationDamping", &VehicleCamera::rotationDamping)
      .Field("shiftPullBack", &VehicleCamera::shiftPullBack)
      .Field("switchViews", &VehicleCamera::switchViews)
      .Field("viewIndex", &VehicleCamera::viewIndex)
      .Method("NextView", &VehicleCamera::NextView);
}

void VehicleCamera::NextView() {
  ++viewIndex;
  if (viewIndex > int(switchViews.size())) viewIndex = 0;
}

void VehicleCamera::SetTarget(Transform* t) {
  target = t;
  // Forgetting the last target makes the next LateUpdate snap, even if t is the vehicle it
  // followed before.
  placedFor_ = nullptr;
}

void VehicleCamera::LateUpdate() {
  if (!target) return;
  float dt = Time::deltaTime();
  bool snap = placedFor_.get() != target.get();
  placedFor_ = target;
  // An index outside 1..n falls back to the chase view.
  if (viewIndex >= 1 && viewIndex <= int(switchViews.size()))
    FixedView(switchViews[size_t(viewIndex - 1)]);
  else
    Chase(dt, snap);
}

void VehicleCamera::Chase(float dt, bool snap) {
  Transform* car = target.get();
  float carYaw = car->eulerAngles().y;
  float wantedPull = PlayerDriveInput::Read().shift ? shiftPullBack : 0.0f;
  if (snap) {
    yaw_ = carYaw;
    pullBack_ = wantedPull;
  } else {
    yaw_ = Mathf::LerpAngle(yaw_, carYaw, dt * rotationDamping);
    // Moves at 2 m/s, so the default 1.5 m takes 0.75 seconds, whereas the yaw closes a share of
    // its gap each frame.
    pullBack_ = Mathf::MoveTowards(pullBack_, wantedPull, 2.0f * dt);
  }
  Vector3 pivot = car->position() + Vector3::up() * lookHeight;
  Vector3 wanted = car->position() +
                   Quaternion::Euler(0.0f, yaw_, 0.0f) * Vector3{0.0f, 0.0f, -(distance + pullBack_)} +
                   Vector3::up() * height;
  wanted = CameraObstacle::Clear(pivot, wanted, CameraObstacle::DefaultMask());
  Transform* t = transform();
  t->SetPosition(snap ? wanted : Vector3::Lerp(t->position(), wanted, dt * damping));
  t->LookAt(pivot);
}

void VehicleCamera::FixedView(const Vector3& local) {
  Transform* car = target.get();
  Transform* t = transform();
  t->SetPosition(car->TransformPoint(local));
  // A point level with the middle or ahead of it takes the vehicle's whole rotation, so the view
  // also pitches and rolls with it.
  if (local.z >= 0.0f)
    t->SetRotation(car->rotation());
  else
    t->LookAt(car->position() + Vector3::up() * lookHeight);
}

}  // namespace gc
