#pragma once
#include "engine/core/Script.h"

namespace gc {

// Turns its object about the world's up axis while the pointer drags over it (a model shown in
// a menu): `rotateSpeed` degrees per unit of "Mouse X", against the drag.
class TouchRotateObject : public Script {
 public:
  float rotateSpeed = 5.0f;

  void OnMouseDrag() override;
};

}  // namespace gc
