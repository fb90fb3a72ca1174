#pragma once
#include "engine/core/Script.h"

namespace gc {

// Follow-camera settings a scene keeps beside a camera; read by whoever places that camera.
class CamStats : public Script {
 public:
  float distance = 0.0f;
  float height = 0.0f;
  float rotationDamping = 0.0f;
  float heightDamping = 0.0f;
};

}  // namespace gc
