#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/resources/Mesh.h"

namespace gc {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// The shared meshes of the primitive shapes, in the usual sizes (cube 1 m, plane 10 m).
class PrimitiveMesh {
 public:
  static const std::shared_ptr<Mesh>& Get(PrimitiveType type);
  // "Cube" (or "Box"), "Sphere", "Capsule", "Cylinder", "Plane", "Quad"; any letter case.
  static std::optional<PrimitiveType> Parse(std::string_view name);
  static const char* Name(PrimitiveType type);
};

}  // namespace gc
