#include "kits/driving/HeroCamera.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "kits/driving/CameraObstacle.h"

namespace gc {
namespace {
constexpr float kMovingSpeed = 0.5f;  // m/s over which the target counts as moving
constexpr float kFollowGain = 2.0f;   // share of the heading's offset from the run turned per second
}  // namespace

GC_REFLECT(HeroCamera, Script) {
  type.Field("target", &HeroCamera::target)
      .Field("controller", &HeroCamera::controller)
      .Field("distance", &HeroCamera::distance)
      .Field("height", &HeroCamera::height)
      .Field("lookHeight", &HeroCamera::lookHeight)
      .Field("followDamping", &HeroCamera::followDamping)
      .Field("orbitSensitivity", &HeroCamera::orbitSensitivity)
      .Field("minPitch", &HeroCamera::minPitch)
      .Field("maxPitch", &HeroCamera::maxPitch)
      .Field("realignSpeed", &HeroCamera::realignSpeed)
      .Field("followCone", &HeroCamera::followCone)
      .Field("realignDelay", &HeroCamera::realignDelay)
      .Field("shoulderOffset", &HeroCamera::shoulderOffset)
      .Field("aimDistance", &HeroCamera::aimDistance)
      .Field("aimHeight", &HeroCamera::aimHeight)
      .Field("aimPitchOffset", &HeroCamera::aimPitchOffset)
      .Field("aimRange", &HeroCamera::aimRange)
      .Field("aimEaseTime", &HeroCamera::aimEaseTime)
      .Field("aiming", &HeroCamera::aiming)
      .Field("orbitXAxis", &HeroCamera::orbitXAxis)
      .Field("orbitYAxis", &HeroCamera::orbitYAxis)
      .Method("SnapBehind", &HeroCamera::SnapBehind);
}

void HeroCamera::Start() { SnapBehind(); }

void HeroCamera::SnapBehind() {
  if (!target) return;
  yaw_ = target->eulerAngles().y;
  snappedTo_ = nullptr;  // the next LateUpdate places the camera without easing
}

void HeroCamera::Orbit(float dt) {
  float x = Input::HasAxis(orbitXAxis) ? Input::GetAxis(orbitXAxis) : 0.0f;
  float y = Input::HasAxis(orbitYAxis) ? Input::GetAxis(orbitYAxis) : 0.0f;
  if (x != 0.0f || y != 0.0f)
    sinceSwipe_ = 0.0f;
  else
    sinceSwipe_ += dt;
  yaw_ += x * orbitSensitivity;
  pitch_ = Mathf::Clamp(pitch_ - y * orbitSensitivity, minPitch, maxPitch);

  Rigidbody* body = controller.get();
  if (!body || sinceSwipe_ < realignDelay) return;
  Vector3 v = body->velocity();
  v.y = 0.0f;
  if (v.magnitude() < kMovingSpeed) return;
  // The stick moves him relative to this camera, so swinging behind a hero who walks back or
  // sideways would turn his way with it and send him round in circles: only a run about the way
  // the camera looks pulls it round, and by a share of the offset, so a slight push steers.
  float offset = Mathf::DeltaAngle(yaw_, std::atan2(v.x, v.z) * Mathf::Rad2Deg);
  if (std::fabs(offset) > followCone) return;
  float most = realignSpeed * dt;
  yaw_ += Mathf::Clamp(offset * kFollowGain * dt, -most, most);
}

void HeroCamera::LateUpdate() {
  if (!target) return;
  float dt = Time::deltaTime();
  Orbit(dt);
  float step = aimEaseTime > 0.0f ? dt / aimEaseTime : 1.0f;
  aimBlend_ = Mathf::MoveTowards(aimBlend_, aiming ? 1.0f : 0.0f, step);
  float ease = Mathf::SmoothStep(0.0f, 1.0f, aimBlend_);
  Quaternion view = Quaternion::Euler(pitch_ + aimPitchOffset * ease, yaw_, 0.0f);
  Vector3 feet = target->position();
  Vector3 pivot = feet + Vector3::up() * lookHeight;
  float back = Mathf::Lerp(distance, aimDistance, ease);
  Vector3 shoulder = Quaternion::Euler(0.0f, yaw_, 0.0f) * Vector3::right() * (shoulderOffset * ease);
  float above = Mathf::Lerp(height, aimHeight, ease) - lookHeight;
  Vector3 wanted = pivot + view * Vector3{0.0f, 0.0f, -back} + Vector3::up() * above + shoulder;
  uint32_t mask = CameraObstacle::AroundHeroMask();
  wanted = CameraObstacle::Clear(pivot, wanted, mask);
  Transform* t = transform();
  bool snap = snappedTo_.get() != target.get();
  Vector3 placed = snap ? wanted : Vector3::Lerp(t->position(), wanted, dt * followDamping);
  // Easing in from where it was, the camera may still stand behind what the new line met.
  t->SetPosition(CameraObstacle::Clear(pivot, placed, mask));
  snappedTo_ = target;
  // Aiming, it looks past the hero at a point ahead, so the line from the shoulder crosses his
  // line of sight far off and the near ground in front of him stays in view.
  t->LookAt(Vector3::Lerp(pivot, pivot + view * Vector3::forward() * aimRange, ease));
}

}  // namespace gc
