#pragma once
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavArea.h"

namespace gc {

// A solid box: everything inside blocks, and a walkable box's top is floor.
struct NavBox {
  Vector3 center;
  Vector3 size;
  Quaternion rotation;
  NavArea area = NavArea::NotWalkable;

  // Corner i has +x half size when bit 0 is set, +y for bit 1, +z for bit 2.
  Vector3 Corner(int i) const;
};

// The static level as navigation sees it: world-space triangles and solid boxes, each with
// its area. Walkable triangles become floor where they are flat enough; NotWalkable ones only
// block. Winding does not matter. Triangles are surfaces: a closed mesh is hollow, and its
// inside is floor like any other, so solid obstacles are better given as boxes.
class NavGeometry {
 public:
  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, NavArea area);
  // Two triangles a-b-c and a-c-d.
  void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, NavArea area);
  // A flat rectangle at height center.y spanning size.x by size.z.
  void AddFloor(Vector3 center, float sizeX, float sizeZ, NavArea area);
  // A solid box (a building, a crate, a curb), rotated about its centre.
  void AddBox(Vector3 center, Vector3 size, Quaternion rotation, NavArea area = NavArea::NotWalkable);
  // Indexed triangles, three indices each. Throws std::out_of_range naming a bad index.
  void AddMesh(std::span<const Vector3> vertices, std::span<const int> indices, NavArea area);
  void Append(const NavGeometry& other);
  void Clear();

  bool empty() const { return areas_.empty() && boxes_.empty(); }
  int triangleCount() const { return static_cast<int>(areas_.size()); }
  const std::vector<NavBox>& boxes() const { return boxes_; }
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<NavArea>& areas() const { return areas_; }
  // Corners of the box around every vertex; both zero when empty.
  Vector3 boundsMin() const { return boundsMin_; }
  Vector3 boundsMax() const { return boundsMax_; }

 private:
  int AddVertex(Vector3 v);
  void Grow(Vector3 v);

  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  std::vector<NavArea> areas_;
  std::vector<NavBox> boxes_;
  Vector3 boundsMin_, boundsMax_;
  bool hasBounds_ = false;
};

}  // namespace gc
