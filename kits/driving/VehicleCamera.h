#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// The camera of the vehicle the hero drives. View 0 chases the vehicle from behind, easing
// round with it and pulling back while the driver shifts in sport; views 1..n are the points
// of `switchViews` in the vehicle's frame (a point ahead of the vehicle's middle looks down the
// road, one behind it looks at the vehicle). NextView runs 0, 1, ..., n, 0.
class VehicleCamera : public Script {
 public:
  Ref<Transform> target;
  float distance = 6.5f;
  float height = 2.4f;
  float lookHeight = 1.0f;
  float damping = 8.0f;          // position easing, per second
  float rotationDamping = 4.0f;  // how fast the chase view swings round with the vehicle
  float shiftPullBack = 1.5f;    // metres further back while the driver holds shift
  std::vector<Vector3> switchViews{{0.0f, 1.25f, 0.4f}, {0.0f, 4.5f, -12.0f}, {0.0f, 14.0f, -6.0f}};
  int viewIndex = 0;

  int viewCount() const { return int(switchViews.size()) + 1; }
  void NextView();
  void SetTarget(Transform* t);

  void LateUpdate() override;

 private:
  void Chase(float dt, bool snap);
  void FixedView(const Vector3& local);
  float yaw_ = 0.0f;
  float pullBack_ = 0.0f;
  Ref<Transform> placedFor_;
};

}  // namespace gc
