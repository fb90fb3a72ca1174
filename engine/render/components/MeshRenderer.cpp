/*
 * Adds one draw item for the mesh of its object's MeshFilter.
 */
#include "engine/render/components/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace gc {

GC_REFLECT(MeshRenderer, Renderer) {}

void MeshRenderer::CollectDrawItems(std::vector<DrawItem>& out) {
  // Looked up again on each call until found, so a filter added later still gets drawn.
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  const MeshFilter* filter = filter_.get();
  if (!filter || !filter->mesh()) return;
  out.push_back(MakeItem(filter->mesh(), DrawMaterial(0), transform()->localToWorldMatrix()));
}

}  // namespace gc
