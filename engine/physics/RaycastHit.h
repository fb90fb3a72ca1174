#pragma once
#include "engine/math/Vector3.h"

namespace gc {

class Collider;
class Rigidbody;
class Transform;

// A ray or sphere cast's hit, as scripts read it.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
  Transform* transform = nullptr;  // the body's transform, else the collider's
};

}  // namespace gc
