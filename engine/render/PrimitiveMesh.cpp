/*
 * Builds the built-in shapes on demand and translates between their types and names. Get makes a
 * mesh on its first request and hands out that same shared object afterwards, so a change made
 * through it shows wherever the shape is used. Name also labels the built mesh and is what Parse
 * compares against.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace gc {

namespace {

// Its length sizes the mesh table in Get, which is indexed by enum value, so the values must run
// from 0 to 5. A type left out here is also not found by Parse.
constexpr std::array<PrimitiveType, 6> kAll = {PrimitiveType::Cube,     PrimitiveType::Sphere,
                                               PrimitiveType::Capsule,  PrimitiveType::Cylinder,
                                               PrimitiveType::Plane,    PrimitiveType::Quad};

std::string Lower(std::string_view text) {
  std::string out;
  // The cast to unsigned char matters because std::tolower is undefined for negative values other
  // than EOF.
  for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::shared_ptr<Mesh> Make(PrimitiveType type) {
  MeshBuilder b;
  Matrix4x4 id = Matrix4x4::identity();
  switch (type) {
    case PrimitiveType::Cube: b.AddBox(id); break;
    case PrimitiveType::Sphere: b.AddSphere(id, Color::white(), 20, 12); break;
    case PrimitiveType::Capsule: b.AddCapsule(id, Color::white(), 16, 6); break;
    case PrimitiveType::Cylinder: b.AddCylinder(id, Color::white(), 20); break;
    case PrimitiveType::Plane: b.AddPlane(Matrix4x4::Scale({10, 1, 10}), Color::white(), 10); break;
    case PrimitiveType::Quad: b.AddQuad(id); break;
  }
  return b.Build(PrimitiveMesh::Name(type));
}

}  // namespace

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

// Matching ignores case: "SPHERE" becomes "sphere" and equals the lowered Name of Sphere. "box" is
// an extra alias for Cube, and an unknown or empty name gives nullopt.
std::optional<PrimitiveType> PrimitiveMesh::Parse(std::string_view name) {
  std::string lower = Lower(name);
  if (lower == "box") return PrimitiveType::Cube;
  for (PrimitiveType t : kAll)
    if (Lower(Name(t)) == lower) return t;
  return std::nullopt;
}

}  // namespace gc
