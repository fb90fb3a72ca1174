#include "engine/render/batching/MeshShape.h"

#include <map>
#include <tuple>

#include "engine/render/resources/FacingAxis.h"

namespace gc {

namespace {
using Face = MeshShape::Face;

// The runs of triangles facing one way, as the mesh's facing order left them.
void GroupByFacing(const Mesh& mesh, std::vector<MeshShape::FacingGroup>& out) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t t = 0; t * 3 < idx.size(); ++t) {
    const uint32_t* i = &idx[t * 3];
    Vector3 a = v[i[0]].position, b = v[i[1]].position, c = v[i[2]].position;
    int facing = FacingAxisOf(a, b, c);
    Vector3 normal = facing < kSlantedFacing ? kFacingAxes[facing] : Vector3::zero();
    Vector3 lo = Vector3::Min(a, Vector3::Min(b, c)), hi = Vector3::Max(a, Vector3::Max(b, c));
    if (out.empty() || out.back().normal != normal) {
      out.push_back({normal, Bounds::FromMinMax(lo, hi), static_cast<uint32_t>(t * 3), 0});
    } else {
      Bounds& g = out.back().bounds;
      g = Bounds::FromMinMax(Vector3::Min(g.min(), lo), Vector3::Max(g.max(), hi));
    }
    out.back().indexCount += 3;
  }
}

void FindFaces(const Mesh& mesh, std::vector<Face>& faces) {
  const auto& idx = mesh.indices();
  size_t triangles = idx.size() / 3;
  auto position = [&](uint32_t index) { return mesh.vertices()[index].position; };
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* a = &idx[t * 3];
    Face f;
    f.firstIndex = static_cast<uint32_t>(t * 3);
    f.normal = Vector3::Cross(position(a[1]) - position(a[0]), position(a[2]) - position(a[0])).normalized();
    f.cornerCount = 3;
    for (int k = 0; k < 3; ++k) f.corners[k] = position(a[k]);
    if (t + 1 < triangles) {
      // The next triangle makes a quad with this one when they share an edge and face alike.
      const uint32_t* b = &idx[(t + 1) * 3];
      int shared = 0, alone = -1;
      for (int k = 0; k < 3; ++k) {
        bool inB = a[k] == b[0] || a[k] == b[1] || a[k] == b[2];
        shared += inB;
        if (!inB) alone = k;
      }
      Vector3 nb = Vector3::Cross(position(b[1]) - position(b[0]), position(b[2]) - position(b[0])).normalized();
      if (shared == 2 && Vector3::Dot(f.normal, nb) > 0.9999f) {
        uint32_t other = b[0];
        for (int k = 0; k < 3; ++k)
          if (b[k] != a[0] && b[k] != a[1] && b[k] != a[2]) other = b[k];
        // Round the quad: the lone corner of each triangle sits between the two shared ones.
        f.corners[0] = position(a[alone]);
        f.corners[1] = position(a[(alone + 1) % 3]);
        f.corners[2] = position(other);
        f.corners[3] = position(a[(alone + 2) % 3]);
        f.cornerCount = 4;
        ++t;
      }
    }
    faces.push_back(f);
  }
}

// The side of the bounds (in kFacingAxes' order) that the quad is whole and faces out of, or -1.
int WholeSideOf(const Face& face, Vector3 lo, Vector3 hi) {
  if (face.cornerCount != 4) return -1;
  int side = FacingAxisOf(face.corners[0], face.corners[1], face.corners[2]);
  if (side == kSlantedFacing) return -1;
  int axis = side / 2;
  float plane = (side % 2 == 0 ? hi : lo)[axis];
  // Its corners are the side's four: on its plane, at the bounds' ends along the other two axes.
  int ends[3][2] = {};
  for (int k = 0; k < 4; ++k) {
    Vector3 c = face.corners[k];
    if (c[axis] != plane) return -1;
    for (int other = 0; other < 3; ++other) {
      if (other == axis) continue;
      float v = c[other];
      if (v == lo[other])
        ++ends[other][0];
      else if (v == hi[other])
        ++ends[other][1];
      else
        return -1;
    }
  }
  for (int other = 0; other < 3; ++other)
    if (other != axis && (ends[other][0] != 2 || ends[other][1] != 2)) return -1;
  return side;
}

// Whether the faces (indices into shape.faces) close a box; if so it is added.
bool MakeBox(const std::vector<uint32_t>& members, MeshShape& shape) {
  const std::vector<Face>& faces = shape.faces;
  Vector3 lo = faces[members[0]].corners[0], hi = lo;
  for (uint32_t f : members)
    for (int k = 0; k < faces[f].cornerCount; ++k) {
      lo = Vector3::Min(lo, faces[f].corners[k]);
      hi = Vector3::Max(hi, faces[f].corners[k]);
    }
  if (members.size() > 6 || lo.x == hi.x || lo.y == hi.y || lo.z == hi.z) return false;
  // Every face a whole side of the bounds, and no side twice.
  MeshShape::Box box;
  int sides[6];
  for (size_t i = 0; i < members.size(); ++i) {
    sides[i] = WholeSideOf(faces[members[i]], lo, hi);
    if (sides[i] < 0 || (box.sides & (1u << sides[i]))) return false;
    box.sides = static_cast<uint8_t>(box.sides | (1u << sides[i]));
  }
  box.bounds = Bounds::FromMinMax(lo, hi);
  box.firstFace = static_cast<uint32_t>(shape.boxFaces.size());
  box.faceCount = static_cast<uint8_t>(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    const Face& face = faces[members[i]];
    shape.boxFaces.push_back(
        {face.firstIndex, static_cast<uint8_t>(face.indexCount()), static_cast<uint8_t>(sides[i])});
  }
  shape.boxes.push_back(box);
  return true;
}

void FindBoxes(MeshShape& shape) {
  const std::vector<Face>& faces = shape.faces;
  // Faces joined through the corners they share.
  std::vector<uint32_t> parent(faces.size());
  for (uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
  auto root = [&](uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::map<std::tuple<float, float, float>, uint32_t> firstAt;
  for (uint32_t f = 0; f < faces.size(); ++f)
    for (int k = 0; k < faces[f].cornerCount; ++k) {
      Vector3 c = faces[f].corners[k];
      auto [it, added] = firstAt.emplace(std::make_tuple(c.x, c.y, c.z), f);
      if (!added) parent[root(f)] = root(it->second);
    }
  std::map<uint32_t, std::vector<uint32_t>> groups;
  for (uint32_t f = 0; f < faces.size(); ++f) groups[root(f)].push_back(f);
  for (auto& [first, members] : groups)
    if (!MakeBox(members, shape)) shape.looseFaces.insert(shape.looseFaces.end(), members.begin(), members.end());
}
}  // namespace

MeshShape MeshShape::Of(const Mesh& mesh) {
  MeshShape shape;
  if (!mesh.facingOrdered()) return shape;
  GroupByFacing(mesh, shape.facingGroups);
  FindFaces(mesh, shape.faces);
  FindBoxes(shape);
  return shape;
}

}  // namespace gc
