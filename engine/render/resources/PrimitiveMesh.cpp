/*
 * Makes the mesh of each primitive the first time Get asks for it and keeps it in a table indexed
 * by the enum's value. Make sends flat shapes straight through a MeshBuilder, while round ones
 * become a chain of three meshes of falling detail. Name supplies both the mesh names and the
 * words Parse matches, so the two cannot drift apart.
 */
#include "engine/render/resources/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/render/resources/MeshBuilder.h"

namespace gc {

namespace {

// Its length sizes the table in Get and its entries are what Parse tries, so a new enum value must
// be added here too.
constexpr std::array<PrimitiveType, 6> kAll = {PrimitiveType::Cube,     PrimitiveType::Sphere, PrimitiveType::Capsule,
                                               PrimitiveType::Cylinder, PrimitiveType::Plane,  PrimitiveType::Quad};

std::string Lower(std::string_view text) {
  // tolower is undefined for negative values, hence the cast to unsigned char.
  std::string out;
  for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Round shapes in as many segments as they need: fewer where they are small on screen.
std::shared_ptr<Mesh> Round(PrimitiveType type, int segments, int rings) {
  MeshBuilder b;
  Matrix4x4 id = Matrix4x4::identity();
  if (type == PrimitiveType::Sphere) b.AddSphere(id, Color::white(), segments, rings);
  if (type == PrimitiveType::Capsule) b.AddCapsule(id, Color::white(), segments, rings);
  if (type == PrimitiveType::Cylinder) b.AddCylinder(id, Color::white(), segments);
  return b.Build(PrimitiveMesh::Name(type));
}

// The full shape, a half-segment stand-in below 48 pixels across and a six-sided one below 12.
std::shared_ptr<Mesh> RoundWithStandIns(PrimitiveType type, int segments, int rings) {
  auto full = Round(type, segments, rings);
  auto half = Round(type, segments / 2, std::max(rings / 2, 2));
  // The smallest mesh is attached first, because the next line moves `half` away.
  half->SetCoarser(Round(type, 6, std::max(rings / 3, 2)), 12.0f);
  full->SetCoarser(std::move(half), 48.0f);
  return full;
}

std::shared_ptr<Mesh> Make(PrimitiveType type) {
  MeshBuilder b;
  Matrix4x4 id = Matrix4x4::identity();
  switch (type) {
    case PrimitiveType::Cube: b.AddBox(id); break;
    case PrimitiveType::Sphere: return RoundWithStandIns(type, 20, 12);
    case PrimitiveType::Capsule: return RoundWithStandIns(type, 16, 6);
    // Cylinders have no rings; Round ignores the number for them.
    case PrimitiveType::Cylinder: return RoundWithStandIns(type, 20, 0);
    // Ten subdivisions over 10 m give cells of 1 m.
    case PrimitiveType::Plane: b.AddPlane(Matrix4x4::Scale({10, 1, 10}), Color::white(), 10); break;
    case PrimitiveType::Quad: b.AddQuad(id); break;
  }
  return b.Build(PrimitiveMesh::Name(type));
}

}  // namespace

// Every caller shares the one mesh, so changing its geometry changes it for all of them. The
// reference stays good because the table is static.
const std::shared_ptr<Mesh>& PrimitiveMesh::Get(PrimitiveType type) {
  static std::array<std::shared_ptr<Mesh>, kAll.size()> meshes;
  auto& slot = meshes[static_cast<size_t>(type)];
  if (!slot) slot = Make(type);
  return slot;
}

const char* PrimitiveMesh::Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Cube";
}

std::optional<PrimitiveType> PrimitiveMesh::Parse(std::string_view name) {
  std::string lower = Lower(name);
  // "box" is no primitive's Name, so the loop below would not find it. Unknown or empty text ends
  // in nullopt.
  if (lower == "box") return PrimitiveType::Cube;
  for (PrimitiveType t : kAll)
    if (Lower(Name(t)) == lower) return t;
  return std::nullopt;
}

}  // namespace gc
