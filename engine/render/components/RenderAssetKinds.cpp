// The render assets scene files name: "material:NAME" (content/materials/NAME.json) and
// "mesh:NAME" (a primitive such as "mesh:Cube", or a mesh some code added by that name).
#include "engine/core/Assets.h"
#include "engine/render/resources/MaterialFile.h"
#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/RenderRegistration.h"

namespace gc {
namespace {

std::shared_ptr<Mesh> LoadMesh(const std::string& name) {
  auto type = PrimitiveMesh::Parse(name);
  if (!type)
    throw AssetError("no mesh named \"" + name + "\" (primitives: Cube, Sphere, Capsule, Cylinder, Plane, Quad)");
  return PrimitiveMesh::Get(*type);
}

}  // namespace

void RegisterRenderAssetKinds() {
  Assets::RegisterLoader<Material>("material", [](const std::string& name) { return MaterialFile::Load(name); });
  Assets::RegisterLoader<Mesh>("mesh", LoadMesh);
}
}  // namespace gc
