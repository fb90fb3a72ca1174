#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/resources/Bounds.h"
#include "engine/render/resources/Vertex.h"

namespace gc {

// Triangle-list geometry held on the CPU. The renderer uploads it on first use and again
// whenever the version changes.
class Mesh {
 public:
  explicit Mesh(std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Replaces the geometry; every index must name a vertex. Triangles may be put in facing order.
  void SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  const std::string& name() const { return name_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }
  // True when each triangle's corners share one normal and one colour (boxes, the city's blocks):
  // light worked out per vertex is then the same across the face and needs no blending per pixel.
  bool flatFaces() const { return flatFaces_; }
  // The least change of texture coordinates per metre of surface over the triangles (the square
  // root of a triangle's area in texture space over its area): however a triangle is seen, its
  // texture is spread at least this thinly; 0 when some triangle's coordinates do not change.
  float uvPerMetre() const { return uvPerMetre_; }
  // A simpler stand-in drawn (and casting the shadow) where this mesh's bounds would span fewer
  // than `belowPixels` pixels on screen; the stand-in may have a simpler one of its own.
  void SetCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels);
  // The level to draw where the bounds span `pixels` pixels: this mesh or one of its stand-ins.
  const Mesh* DetailFor(float pixels) const;
  bool hasCoarser() const { return coarser_ != nullptr; }
  // Big meshes made mostly of boxes (a city block) have their triangles in facing order: by the
  // axis their fronts face (+x, -x, +y, -y, +z, -z), the slanted ones last. A view that sees
  // only the backs of a run can then skip it whole (see MeshShape).
  bool facingOrdered() const { return facingOrdered_; }

 private:
  bool OrderByFacing();
  bool EveryFaceIsFlat() const;
  float LeastUvPerMetre() const;

  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  bool facingOrdered_ = false;
  bool flatFaces_ = false;
  float uvPerMetre_ = 0.0f;
  std::shared_ptr<const Mesh> coarser_;
  float coarserBelowPixels_ = 0.0f;
  uint64_t id_;
  uint32_t version_ = 0;
};

}  // namespace gc
