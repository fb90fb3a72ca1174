#pragma once
#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace gc {

// One mesh to draw this frame with a material at a place. Pointers need only live until
// the frame is rendered.
struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4x4 localToWorld;
  int layer = 0;
  bool castShadows = true;
  bool receiveShadows = true;
};

}  // namespace gc
