#pragma once
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace gc {

class PhysicsScene;
class Rigidbody;

// A shape that collides or, as a trigger, reports what enters it. It joins the nearest body
// on its object or a parent; without one it is static.
class Collider : public Behaviour {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // World axis-aligned box around the collider (empty while it is not in the world).
  AxisBox bounds() const;
  Rigidbody* attachedRigidbody() const;
  // The closest point of the collider's bounds to `point`.
  Vector3 ClosestPointOnBounds(Vector3 point) const;

  uint64_t physicsId() const { return physicsId_; }

 protected:
  // Fills the shape in the collider's own frame: centre and sizes already scaled.
  // False when the collider has no primitive shape (meshes, wheels).
  virtual bool BuildShape(ShapeDesc& desc) const = 0;
  // Tells the physics scene that the shape changed.
  void ShapeChanged();
  template <class T>
  void Change(T& field, T value) {
    field = value;
    ShapeChanged();
  }
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  friend class PhysicsScene;
  bool isTrigger_ = false;
  uint64_t physicsId_ = 0;
  PhysicsScene* scene_ = nullptr;
};

}  // namespace gc
