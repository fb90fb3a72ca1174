/*
 * Holds a box's centre and size before the object's scale is applied; the size starts as a unit
 * cube.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace gc {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 protected:
  bool BuildShape(ShapeDesc& desc) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace gc
