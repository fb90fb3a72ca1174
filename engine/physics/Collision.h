#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace gc {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch; the normal points from the other collider towards this one.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a script's OnCollisionEnter/Stay/Exit is told about the other side.
class Collision {
 public:
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // its body, or none for a static collider
  GameObject* gameObject = nullptr;  // the body's object, else the collider's
  Transform* transform = nullptr;    // of gameObject
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity;  // this side's velocity minus the other's, before the impact

  int contactCount() const { return int(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts.at(size_t(i)); }
};

}  // namespace gc
