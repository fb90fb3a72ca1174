/*
 * Shortens a camera's line of sight to stop before the first obstacle, and builds the layer masks
 * that decide what counts as one.
 */
#include "kits/driving/CameraObstacle.h"

#include "engine/physics/Physics.h"
#include "kits/driving/DrivingLayers.h"

namespace gc {
namespace {
constexpr float kSkin = 0.25f;  // metres kept between the camera and a wall
}

Vector3 CameraObstacle::Clear(Vector3 pivot, Vector3 wanted, uint32_t layerMask) {
  RaycastHit hit;
  if (!Physics::Linecast(pivot, wanted, hit, layerMask, QueryTriggerInteraction::Ignore)) return wanted;
  Vector3 back = pivot - hit.point;
  float length = back.magnitude();
  // Stepping back by the full skin would overshoot the pivot, and a zero length would divide by
  // zero below.
  if (length <= kSkin) return pivot;
  return hit.point + back * (kSkin / length);
}

uint32_t CameraObstacle::DefaultMask() { return DrivingLayers::DefaultWithout({"Hero", "Vehicle", "StaticTank"}); }

uint32_t CameraObstacle::AroundHeroMask() {
  return DrivingLayers::DefaultWithout({"Hero", "Civilian", "Robot", "Runner", "HeroBullet", "EnemyBullet", "Pickup"});
}

}  // namespace gc
