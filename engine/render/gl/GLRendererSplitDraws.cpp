// The split draws of a lit batch, each on only where the renderer's RasterProfile says so (for a
// software rasteriser): a draw is cut where fewer of its pixels need the sun's shadow map.
#include "engine/render/gl/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/render/batching/FacingCull.h"

namespace gc {

int GLRenderer::DrawLitBatch(const ViewBatches& view, const RenderBatch& b, const CameraPass& pass,
                             const Viewpoint& from, const GLSceneProgram*& current) {
  if (b.shadowed() && profile_.splitByShadowRows()) {
    ScreenRows rows = RowsOf(b.bounds, pass.viewProjection, pass.pixels);
    const ScreenRows& band = pass.shadowRows;
    if (std::max(band.bottom - rows.bottom, 0.0f) + std::max(rows.top - band.top, 0.0f) >= kShadowSplitRows)
      return DrawByShadowRows(view, b, rows, pass, from, current);
  }
  if (b.shadowed() && b.awayFromSunIndexCount > 0 && profile_.sunwardFacesApart())
    return DrawSunwardFacesFirst(b, pass, current);
  // Blended faces keep the mesh's own order.
  if (b.shadowed() && profile_.facingGroupsLeftOut() && b.mode() == RenderMode::Opaque && b.instanceCount == 1 &&
      b.firstVisibleIndex < 0 && !batcher_.shapes().Get(*b.mesh).empty())
    return DrawFacingGroupsBySun(view, b, pass, from, current);
  UseSceneProgram(b, b.shadowed(), pass, current);
  DrawBatchGeometry(view, b, from);
  return 1;
}

int GLRenderer::DrawByShadowRows(const ViewBatches& view, const RenderBatch& b, const ScreenRows& rows,
                                 const CameraPass& pass, const Viewpoint& from, const GLSceneProgram*& current) {
  // A wide surface (the ground) samples the shadow map only in the rows where shadows fall.
  const ScreenRows& band = pass.shadowRows;
  const ScreenRows parts[] = {{rows.bottom, std::min(band.bottom, rows.top)},
                              {std::max(band.bottom, rows.bottom), std::min(band.top, rows.top)},
                              {std::max(band.top, rows.bottom), rows.top}};
  int draws = 0;
  glEnable(GL_SCISSOR_TEST);
  for (int k = 0; k < 3; ++k) {
    if (parts[k].empty()) continue;
    ScissorRows(pass.pixels, parts[k]);
    UseSceneProgram(b, k == 1, pass, current);
    DrawBatchGeometry(view, b, from);
    ++draws;
  }
  glDisable(GL_SCISSOR_TEST);
  return draws;
}

int GLRenderer::DrawSunwardFacesFirst(const RenderBatch& b, const CameraPass& pass, const GLSceneProgram*& current) {
  // The faces sent last turn from the sun: its light adds nothing to them.
  uint32_t first = static_cast<uint32_t>(b.firstVisibleIndex);
  uint32_t sunward = b.visibleIndexCount - b.awayFromSunIndexCount;
  int draws = 0;
  if (sunward > 0) {
    UseSceneProgram(b, true, pass, current);
    DrawVisibleFaces(*b.mesh, first, sunward);
    ++draws;
  }
  UseSceneProgram(b, false, pass, current);
  DrawVisibleFaces(*b.mesh, first + sunward, b.awayFromSunIndexCount);
  return draws + 1;
}

int GLRenderer::DrawFacingGroupsBySun(const ViewBatches& view, const RenderBatch& b, const CameraPass& pass,
                                      const Viewpoint& from, const GLSceneProgram*& current) {
  // Faces turned away from the sun get none of its light, so they need not sample its shadow.
  Viewpoint sun{pass.eye, -pass.toSun, true};
  int draws = 0;
  for (bool sunward : {true, false}) {
    UseSceneProgram(b, sunward, pass, current);
    draws += DrawFacing(*b.mesh, view.instances[b.firstInstance], from, &sun, sunward) ? 1 : 0;
  }
  return draws;
}

void GLRenderer::ScissorRows(const Rect& viewport, const ScreenRows& rows) {
  glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(rows.bottom), static_cast<GLsizei>(viewport.width),
            static_cast<GLsizei>(rows.top - rows.bottom));
}

bool GLRenderer::DrawFacing(const Mesh& mesh, const InstanceData& instance, const Viewpoint& from, const Viewpoint* sun,
                            bool sunward) {
  const auto& groups = batcher_.shapes().Get(mesh).facingGroups;
  if (groups.empty()) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices().size()), GL_UNSIGNED_INT, nullptr);
    return true;
  }
  Matrix4x4 model;
  std::memcpy(model.m, instance.model, sizeof model.m);
  Matrix4x4 inverse = model.inverse();
  // One call for the groups the view can see, neighbours merged into one range.
  GLsizei counts[8];
  const void* offsets[8];
  GLsizei ranges = 0;
  uint32_t end = ~0u;
  for (const MeshShape::FacingGroup& g : groups) {
    if (!CanFace(g, model, inverse, from)) continue;
    if (sun && CanFace(g, model, inverse, *sun) != sunward) continue;
    if (g.firstIndex == end) {
      counts[ranges - 1] += static_cast<GLsizei>(g.indexCount);
    } else {
      counts[ranges] = static_cast<GLsizei>(g.indexCount);
      offsets[ranges++] = reinterpret_cast<const void*>(static_cast<size_t>(g.firstIndex) * sizeof(uint32_t));
    }
    end = g.firstIndex + g.indexCount;
  }
  if (ranges) glMultiDrawElements(GL_TRIANGLES, counts, GL_UNSIGNED_INT, offsets, ranges);
  return ranges > 0;
}

}  // namespace gc
