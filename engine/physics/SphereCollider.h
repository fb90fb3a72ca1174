#pragma once
#include "engine/physics/Collider.h"

namespace gc {

// A sphere; its radius may change at run time and its overlaps are checked again.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  bool BuildShape(ShapeDesc& desc) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace gc
