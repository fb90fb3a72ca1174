#include "engine/render/resources/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/render/resources/GpuResourceIds.h"

namespace gc {

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(GpuResourceIds::Next()) {}

Mesh::~Mesh() { GpuResourceIds::Release(id_); }

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  for (uint32_t i : indices)
    if (i >= vertices.size())
      throw std::invalid_argument("Mesh '" + name_ + "': index " + std::to_string(i) + " is past the " +
                                  std::to_string(vertices.size()) + " vertices");
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    Vector3 lo = vertices_[0].position, hi = lo;
    for (const Vertex& v : vertices_) {
      lo = Vector3::Min(lo, v.position);
      hi = Vector3::Max(hi, v.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  GroupByFacing();
  flatFaces_ = EveryFaceIsFlat();
  uvPerMetre_ = LeastUvPerMetre();
  ++version_;
}

float Mesh::LeastUvPerMetre() const {
  float least = 0.0f;
  bool any = false;
  for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
    const Vertex &a = vertices_[indices_[t]], &b = vertices_[indices_[t + 1]], &c = vertices_[indices_[t + 2]];
    float area = Vector3::Cross(b.position - a.position, c.position - a.position).magnitude();
    if (area < 1e-12f) continue;  // covers no pixel
    Vector2 u = b.uv - a.uv, v = c.uv - a.uv;
    float uvArea = std::fabs(u.x * v.y - u.y * v.x);
    float perMetre = std::sqrt(uvArea / area);
    least = any ? std::min(least, perMetre) : perMetre;
    any = true;
  }
  return least;
}

void Mesh::SetCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels) {
  if (coarser && !(belowPixels > 0.0f))
    throw std::invalid_argument("Mesh '" + name_ + "': its stand-in '" + coarser->name() +
                                "' needs a screen size above 0 pixels, not " + std::to_string(belowPixels));
  for (const Mesh* m = coarser.get(); m; m = m->coarser_.get())
    if (m == this) throw std::invalid_argument("Mesh '" + name_ + "' cannot stand in for itself");
  coarser_ = std::move(coarser);
  coarserBelowPixels_ = belowPixels;
}

const Mesh* Mesh::DetailFor(float pixels) const {
  const Mesh* level = this;
  while (level->coarser_ && pixels < level->coarserBelowPixels_) level = level->coarser_.get();
  return level;
}

bool Mesh::EveryFaceIsFlat() const {
  if (indices_.empty() || indices_.size() % 3 != 0) return false;
  auto same = [](const Vertex& a, const Vertex& b) {
    return a.color == b.color && a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.normal.z == b.normal.z;
  };
  for (size_t t = 0; t < indices_.size(); t += 3) {
    const Vertex& a = vertices_[indices_[t]];
    if (!same(a, vertices_[indices_[t + 1]]) || !same(a, vertices_[indices_[t + 2]])) return false;
  }
  return true;
}

namespace {
constexpr int kOtherFacing = 6;
const Vector3 kAxes[6] = {Vector3::right(), -Vector3::right(), Vector3::up(), -Vector3::up(), Vector3::forward(),
                          -Vector3::forward()};

// Which axis a triangle's front faces along, or kOtherFacing for a slanted one.
int FacingOf(Vector3 a, Vector3 b, Vector3 c) {
  Vector3 face = Vector3::Cross(b - a, c - a);
  float length = face.magnitude();
  if (length < 1e-12f) return kOtherFacing;
  for (int axis = 0; axis < 6; ++axis)
    if (Vector3::Dot(face, kAxes[axis]) > 0.9999f * length) return axis;
  return kOtherFacing;
}
}  // namespace

void Mesh::GroupByFacing() {
  facingGroups_.clear();
  faces_.clear();
  boxes_.clear();
  boxFaces_.clear();
  looseFaces_.clear();
  size_t triangles = indices_.size() / 3;
  std::vector<int> facing(triangles);
  size_t counts[7] = {};
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* i = &indices_[t * 3];
    facing[t] = FacingOf(vertices_[i[0]].position, vertices_[i[1]].position, vertices_[i[2]].position);
    ++counts[facing[t]];
  }
  // Worth it only for big meshes of boxes: a few dozen triangles cost less than the test.
  size_t axisFaces = triangles - counts[kOtherFacing];
  if (triangles < 64 || axisFaces * 4 < triangles * 3 || indices_.size() % 3 != 0) return;
  std::vector<uint32_t> sorted;
  sorted.reserve(indices_.size());
  for (int group = 0; group <= kOtherFacing; ++group) {
    if (counts[group] == 0) continue;
    FacingGroup g{group < kOtherFacing ? kAxes[group] : Vector3::zero(), {}, static_cast<uint32_t>(sorted.size()), 0};
    Vector3 lo = vertices_[indices_[0]].position, hi = lo;
    bool first = true;
    for (size_t t = 0; t < triangles; ++t) {
      if (facing[t] != group) continue;
      for (int k = 0; k < 3; ++k) {
        uint32_t index = indices_[t * 3 + static_cast<size_t>(k)];
        Vector3 p = vertices_[index].position;
        lo = first ? p : Vector3::Min(lo, p);
        hi = first ? p : Vector3::Max(hi, p);
        first = false;
        sorted.push_back(index);
      }
    }
    g.bounds = Bounds::FromMinMax(lo, hi);
    g.indexCount = static_cast<uint32_t>(sorted.size()) - g.firstIndex;
    facingGroups_.push_back(g);
  }
  indices_ = std::move(sorted);
  FindFaces();
  FindBoxes();
}

void Mesh::FindBoxes() {
  // Faces joined through the corners they share.
  std::vector<uint32_t> parent(faces_.size());
  for (uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
  auto root = [&](uint32_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::map<std::tuple<float, float, float>, uint32_t> firstAt;
  for (uint32_t f = 0; f < faces_.size(); ++f)
    for (int k = 0; k < faces_[f].cornerCount; ++k) {
      Vector3 c = faces_[f].corners[k];
      auto [it, added] = firstAt.emplace(std::make_tuple(c.x, c.y, c.z), f);
      if (!added) parent[root(f)] = root(it->second);
    }
  std::map<uint32_t, std::vector<uint32_t>> groups;
  for (uint32_t f = 0; f < faces_.size(); ++f) groups[root(f)].push_back(f);
  for (auto& [first, faces] : groups) {
    Box box;
    if (MakeBox(faces, box)) boxes_.push_back(std::move(box));
    else looseFaces_.insert(looseFaces_.end(), faces.begin(), faces.end());
  }
}

namespace {
// The side of the bounds (in kAxes' order) that the quad is whole and faces out of, or -1.
int WholeSideOf(const Mesh::Face& face, Vector3 lo, Vector3 hi) {
  if (face.cornerCount != 4) return -1;
  int side = FacingOf(face.corners[0], face.corners[1], face.corners[2]);
  if (side == kOtherFacing) return -1;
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
      if (v == lo[other]) ++ends[other][0];
      else if (v == hi[other]) ++ends[other][1];
      else return -1;
    }
  }
  for (int other = 0; other < 3; ++other)
    if (other != axis && (ends[other][0] != 2 || ends[other][1] != 2)) return -1;
  return side;
}
}  // namespace

bool Mesh::MakeBox(const std::vector<uint32_t>& faces, Box& box) {
  Vector3 lo = faces_[faces[0]].corners[0], hi = lo;
  for (uint32_t f : faces)
    for (int k = 0; k < faces_[f].cornerCount; ++k) {
      lo = Vector3::Min(lo, faces_[f].corners[k]);
      hi = Vector3::Max(hi, faces_[f].corners[k]);
    }
  if (faces.size() > 6 || lo.x == hi.x || lo.y == hi.y || lo.z == hi.z) return false;
  // Every face a whole side of the bounds, and no side twice.
  int sides[6];
  for (size_t i = 0; i < faces.size(); ++i) {
    sides[i] = WholeSideOf(faces_[faces[i]], lo, hi);
    if (sides[i] < 0 || (box.sides & (1u << sides[i]))) return false;
    box.sides = static_cast<uint8_t>(box.sides | (1u << sides[i]));
  }
  box.bounds = Bounds::FromMinMax(lo, hi);
  box.firstFace = static_cast<uint32_t>(boxFaces_.size());
  box.faceCount = static_cast<uint8_t>(faces.size());
  for (size_t i = 0; i < faces.size(); ++i) {
    const Face& face = faces_[faces[i]];
    boxFaces_.push_back({face.firstIndex, static_cast<uint8_t>(face.indexCount()), static_cast<uint8_t>(sides[i])});
  }
  return true;
}

void Mesh::FindFaces() {
  size_t triangles = indices_.size() / 3;
  auto position = [&](uint32_t index) { return vertices_[index].position; };
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* a = &indices_[t * 3];
    Face f;
    f.firstIndex = static_cast<uint32_t>(t * 3);
    f.normal = Vector3::Cross(position(a[1]) - position(a[0]), position(a[2]) - position(a[0])).normalized();
    f.cornerCount = 3;
    for (int k = 0; k < 3; ++k) f.corners[k] = position(a[k]);
    if (t + 1 < triangles) {
      // The next triangle makes a quad with this one when they share an edge and face alike.
      const uint32_t* b = &indices_[(t + 1) * 3];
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
    faces_.push_back(f);
  }
}

}  // namespace gc
