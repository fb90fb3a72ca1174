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
  // Triangles that all face one way (a city block's roofs, say), so a view that sees only their
  // backs can skip them whole. Only meshes made mostly of boxes are split into such groups.
  struct FacingGroup {
    Vector3 normal;  // in mesh space
    Bounds bounds;   // of the group's triangles
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // One flat face of a mesh split into facing groups: a quad of two triangles side by side in
  // the index list, or a lone triangle, for skipping the faces nearer ones hide.
  struct Face {
    Vector3 corners[4];  // in mesh space, in order round the face; three for a triangle
    Vector3 normal;      // in mesh space
    uint32_t firstIndex = 0;
    uint8_t cornerCount = 0;  // 3 or 4
    uint32_t indexCount() const { return cornerCount == 4 ? 6u : 3u; }
  };

  // Faces that share corners and lie on the sides of their bounds, lined up with the mesh's
  // axes: a box, such as one building of a city block (which may lack its floor).
  struct Box {
    Bounds bounds;
    uint32_t firstFace = 0;  // into boxFaces()
    uint8_t faceCount = 0;
    uint8_t sides = 0;  // a bit for each side with a face, in the order +x, -x, +y, -y, +z, -z
  };
  // A box's face: where its indices start, and the side of the box it lies on.
  struct BoxFace {
    uint32_t firstIndex = 0;
    uint8_t indexCount = 0;
    uint8_t side = 0;
  };

  explicit Mesh(std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Replaces the geometry; every index must name a vertex. Triangles may be reordered into facing groups.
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
  // Empty when the mesh is not split; else they cover every index, in order.
  const std::vector<FacingGroup>& facingGroups() const { return facingGroups_; }
  // The boxes of a mesh split into facing groups, and the faces that belong to none.
  const std::vector<Box>& boxes() const { return boxes_; }
  const std::vector<BoxFace>& boxFaces() const { return boxFaces_; }
  const std::vector<uint32_t>& looseFaces() const { return looseFaces_; }
  // The faces of a mesh split into facing groups, in index order; empty when it is not split.
  const std::vector<Face>& faces() const { return faces_; }

 private:
  void GroupByFacing();
  void FindFaces();
  void FindBoxes();
  bool MakeBox(const std::vector<uint32_t>& faces, Box& box);
  bool EveryFaceIsFlat() const;
  float LeastUvPerMetre() const;

  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  std::vector<FacingGroup> facingGroups_;
  std::vector<Face> faces_;
  std::vector<Box> boxes_;
  std::vector<BoxFace> boxFaces_;
  std::vector<uint32_t> looseFaces_;
  bool flatFaces_ = false;
  float uvPerMetre_ = 0.0f;
  std::shared_ptr<const Mesh> coarser_;
  float coarserBelowPixels_ = 0.0f;
  uint64_t id_;
  uint32_t version_ = 0;
};

}  // namespace gc
