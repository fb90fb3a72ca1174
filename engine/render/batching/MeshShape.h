#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/resources/Bounds.h"
#include "engine/render/resources/Mesh.h"

namespace gc {

// How a mesh of boxes (a city block) is made, for the culling that leaves out what a view
// cannot see: its groups of triangles that face one way, its flat faces, and the boxes those
// faces close. Only meshes whose triangles are in facing order (Mesh::facingOrdered) have one;
// for any other mesh it is empty.
struct MeshShape {
  // Triangles that all face one way (a city block's roofs, say), so a view that sees only their
  // backs can skip them whole.
  struct FacingGroup {
    Vector3 normal;  // in mesh space; zero for slanted triangles
    Bounds bounds;   // of the group's triangles
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  // One flat face: a quad of two triangles side by side in the index list, or a lone triangle.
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
    uint32_t firstFace = 0;  // into boxFaces
    uint8_t faceCount = 0;
    uint8_t sides = 0;  // a bit for each side with a face, in the order +x, -x, +y, -y, +z, -z
  };
  // A box's face: where its indices start, and the side of the box it lies on.
  struct BoxFace {
    uint32_t firstIndex = 0;
    uint8_t indexCount = 0;
    uint8_t side = 0;
  };

  std::vector<FacingGroup> facingGroups;  // covering every index, in order
  std::vector<Face> faces;                // in index order
  std::vector<Box> boxes;
  std::vector<BoxFace> boxFaces;
  std::vector<uint32_t> looseFaces;  // the faces in no box, into faces

  static MeshShape Of(const Mesh& mesh);
  bool empty() const { return facingGroups.empty(); }
};

}  // namespace gc
