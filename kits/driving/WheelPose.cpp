/*
 * Copies a wheel collider's world pose onto its object's first child, and leaves an object without
 * children alone.
 */
#include "kits/driving/WheelPose.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace gc {

void PoseWheelModel(const WheelCollider& wheel) {
  Transform* t = wheel.transform();
  if (t->childCount() == 0) return;
  Vector3 position;
  Quaternion rotation;
  wheel.GetWorldPose(position, rotation);
  t->GetChild(0)->SetPositionAndRotation(position, rotation);
}

}  // namespace gc
