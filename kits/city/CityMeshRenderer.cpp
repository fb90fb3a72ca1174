#include "kits/city/CityMeshRenderer.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureScroller.h"

namespace gc {

void AttachCityMesh(GameObject* part, const CityMeshGroup& group) {
  MeshBuilder builder;
  for (const CityBox& box : group.boxes)
    builder.AddBox(Matrix4x4::TRS(box.center, Quaternion::Euler(0, box.yaw, 0), box.size), box.color);
  part->AddComponent<MeshFilter>()->SetSharedMesh(builder.Build(group.name));
  auto* renderer = part->AddComponent<MeshRenderer>();
  if (!group.material) return;
  try {
    renderer->SetSharedMaterial(Assets::Load<Material>(group.material));
    // The harbour's waves drift slowly towards the quay.
    part->AddComponent<TextureScroller>()->speed = {0.01f, 0.03f};
  } catch (const AssetError& e) {
    Debug::LogWarning(std::string("city part ") + group.name + ": " + e.what());
  }
}

}  // namespace gc
