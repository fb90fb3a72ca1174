#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/resources/Mesh.h"

namespace gc {

// The mesh its object's MeshRenderer draws: a primitive ("mesh:Cube") or one made by code and
// added as an asset ("mesh:city block 12"), or set directly.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  const Mesh* mesh() const { return mesh_.get(); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace gc
