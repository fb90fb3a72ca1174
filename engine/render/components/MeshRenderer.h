#pragma once
#include "engine/core/Ref.h"
#include "engine/render/components/MeshFilter.h"
#include "engine/render/components/Renderer.h"

namespace gc {

// Draws its object's MeshFilter mesh with its first material, where the transform puts it.
class MeshRenderer : public Renderer {
 public:
  void CollectDrawItems(std::vector<DrawItem>& out) override;

 private:
  Ref<MeshFilter> filter_;
};

}  // namespace gc
