#pragma once

namespace gc {

class WheelCollider;

// Places a wheel collider's visible wheel (its object's first child) on the collider's pose.
void PoseWheelModel(const WheelCollider& wheel);

}  // namespace gc
