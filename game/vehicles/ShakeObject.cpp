/*
 * Jolts its object by a random x and y offset each frame until the timer set by ShakeCamera falls
 * below zero.
 */
#include "game/vehicles/ShakeObject.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace gc {

GC_REFLECT(ShakeObject, Script) {
  type.Field("shakeTimer", &ShakeObject::shakeTimer).Field("shakeAmount", &ShakeObject::shakeAmount);
}

void ShakeObject::ShakeCamera(float shakePower, float shakeDuration) {
  // A new call replaces a shake still under way instead of adding to it.
  shakeTimer = shakeDuration;
  shakeAmount = shakePower;
}

void ShakeObject::Update() {
  if (shakeTimer < 0.0f) return;
  Vector2 offset = Random::insideUnitCircle() * shakeAmount;
  Vector3 p = transform()->position();
  transform()->SetPosition({p.x + offset.x, p.y + offset.y, p.z});
  shakeTimer -= Time::deltaTime();
}

}  // namespace gc
