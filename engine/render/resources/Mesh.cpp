#include "engine/render/resources/Mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/resources/FacingAxis.h"
#include "engine/render/resources/GpuResourceIds.h"

namespace gc {

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(GpuResourceIds::Next()) {}

Mesh::~Mesh() { GpuResourceIds::Release(id_); }

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  // Checked before any member changes, so a bad index leaves the old geometry whole; the passes
  // below index vertices_ without further checks.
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
  facingOrdered_ = OrderByFacing();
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
    // Both areas are twice the triangle's, so the factor cancels, and the root turns an area ratio
    // into a length ratio: legs of 2 spanning 4 in uv give sqrt(16 / 4) = 2.
    float perMetre = std::sqrt(uvArea / area);
    least = any ? std::min(least, perMetre) : perMetre;
    any = true;
  }
  return least;
}

void Mesh::SetCoarser(std::shared_ptr<const Mesh> coarser, float belowPixels) {
  // Written as a negated test so that NaN is refused too.
  if (coarser && !(belowPixels > 0.0f))
    throw std::invalid_argument("Mesh '" + name_ + "': its stand-in '" + coarser->name() +
                                "' needs a screen size above 0 pixels, not " + std::to_string(belowPixels));
  // Follows the whole chain, since a loop through several meshes would trap DetailFor and keep
  // their shared pointers alive for good.
  for (const Mesh* m = coarser.get(); m; m = m->coarser_.get())
    if (m == this) throw std::invalid_argument("Mesh '" + name_ + "' cannot stand in for itself");
  coarser_ = std::move(coarser);
  coarserBelowPixels_ = belowPixels;
}

// With limits of 100 and then 30 pixels, 50 picks the second mesh and 20 the third; exactly 100
// stays with the first.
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

bool Mesh::OrderByFacing() {
  size_t triangles = indices_.size() / 3;
  std::vector<int> facing(triangles);
  size_t counts[kSlantedFacing + 1] = {};
  for (size_t t = 0; t < triangles; ++t) {
    const uint32_t* i = &indices_[t * 3];
    facing[t] = FacingAxisOf(vertices_[i[0]].position, vertices_[i[1]].position, vertices_[i[2]].position);
    ++counts[facing[t]];
  }
  // Worth it only for big meshes of boxes: a few dozen triangles cost less than the test.
  size_t axisFaces = triangles - counts[kSlantedFacing];
  // Whole-number form of "at least three quarters": of 64 triangles, 48 must face along an axis,
  // as 48 * 4 = 64 * 3.
  if (triangles < 64 || axisFaces * 4 < triangles * 3 || indices_.size() % 3 != 0) return false;
  std::vector<uint32_t> sorted;
  sorted.reserve(indices_.size());
  // One pass per facing keeps the original order within a group and each triangle's winding;
  // slanted triangles come last.
  for (int group = 0; group <= kSlantedFacing; ++group)
    for (size_t t = 0; t < triangles; ++t)
      if (facing[t] == group) sorted.insert(sorted.end(), &indices_[t * 3], &indices_[t * 3] + 3);
  indices_ = std::move(sorted);
  return true;
}

}  // namespace gc
