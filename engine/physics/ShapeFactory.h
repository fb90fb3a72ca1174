#pragma once
#include <memory>
#include <string>

#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;

namespace gc {

// Builds Bullet shapes from shape descriptions and answers the few geometric questions
// the world asks of a primitive (volume, whether it holds a point).
class ShapeFactory {
 public:
  // Empty when the description is sound, else what is wrong with it.
  static std::string Problem(const ShapeDesc& desc);
  // Only for sound descriptions of primitives.
  static std::unique_ptr<btCollisionShape> Build(const ShapeDesc& desc);
  static float Volume(const ShapeDesc& desc);
  // Whether a point in the shape's own frame (centre and rotation undone) lies inside it.
  static bool ContainsLocalPoint(const ShapeDesc& desc, Vector3 local);
};

}  // namespace gc
