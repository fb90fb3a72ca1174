#include "kits/city/CityMeshRenderer.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/components/MeshFilter.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/TextureScroller.h"
#include "kits/city/CitySectors.h"

namespace gc {

void AttachCityMesh(GameObject* part, const CityMeshGroup& group) {
  std::shared_ptr<Material> material;
  if (group.material) {
    try {
      material = Assets::Load<Material>(group.material);
    } catch (const AssetError& e) {
      Debug::LogWarning(std::string("city part ") + group.name + ": " + e.what());
    }
  }
  // Drawn sector by sector: the camera culls, and the sun's shadow and the lights reach, only
  // the sectors they meet; one mesh for the whole city would be drawn, shadowed and lit
  // everywhere the moment any of it is.
  for (const CitySector& sector : SplitIntoSectors(group.boxes, kCitySectorSize)) {
    std::string name = std::string(group.name) + " " + std::to_string(sector.x) + "," + std::to_string(sector.z);
    GameObject* drawn = GameObject::Create(name, part->transform());
    drawn->SetLayer(part->layer());
    MeshBuilder builder;
    for (const CityBox& box : sector.boxes)
      builder.AddBox(Matrix4x4::TRS(box.center, Quaternion::Euler(0, box.yaw, 0), box.size), box.color);
    drawn->AddComponent<MeshFilter>()->SetSharedMesh(builder.Build(name));
    auto* renderer = drawn->AddComponent<MeshRenderer>();
    if (!material) continue;
    renderer->SetSharedMaterial(material);
    // The harbour's waves drift slowly towards the quay.
    drawn->AddComponent<TextureScroller>()->speed = {0.01f, 0.03f};
  }
}

}  // namespace gc
