/*
 * Turns, every frame, the parts whose flags are set. The angle is scaled by the frame time, so the
 * speed does not depend on the frame rate. Spin passes over an empty reference, so a model needs
 * to fill in only the parts it has.
 */
#include "game/vehicles/HeliCopterRotator.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace gc {
namespace {

constexpr float kWheelTurns = 3.0f;  // per second
constexpr float kGunTurns = 0.2f;
constexpr float kRotorTurns = 5.0f;

void Spin(const Ref<GameObject>& part, Vector3 axis, float degrees) {
  if (part) part->transform()->Rotate(axis, degrees);
}

}  // namespace

GC_REFLECT(HeliCopterRotator, Script) {
  type.Field("FrontRotator", &HeliCopterRotator::FrontRotator)
      .Field("BackRotator", &HeliCopterRotator::BackRotator)
      .Field("windMillRotater", &HeliCopterRotator::windMillRotater)
      .Field("gunRotate", &HeliCopterRotator::gunRotate)
      .Field("Wheel", &HeliCopterRotator::Wheel)
      .Field("isWheel", &HeliCopterRotator::isWheel)
      .Field("isGun", &HeliCopterRotator::isGun)
      .Field("isFanRotater", &HeliCopterRotator::isFanRotater);
}

void HeliCopterRotator::Update() {
  // One full turn a second: a 0.02 s frame gives 7.2 degrees, which the rotor rate of 5 makes 36.
  float turn = Time::deltaTime() * 360.0f;
  if (isWheel) Spin(Wheel, Vector3::right(), turn * kWheelTurns);
  if (isGun) Spin(gunRotate, Vector3::up(), turn * kGunTurns);
  if (isFanRotater) {
    Spin(FrontRotator, Vector3::up(), turn * kRotorTurns);
    Spin(BackRotator, Vector3::right(), turn * kRotorTurns);
  }
}

}  // namespace gc
