#include "kits/city/CityMeshRenderer.h"

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/components/MeshFilter.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/TextureScroller.h"
#include "kits/city/CitySectors.h"
#include "kits/city/FacadeTexture.h"

namespace gc {
namespace {

std::shared_ptr<Material> GroupMaterial(const CityMeshGroup& group) {
  if (!group.material) return nullptr;
  try {
    return Assets::Load<Material>(group.material);
  } catch (const AssetError& e) {
    Debug::LogWarning(std::string("city part ") + group.name + ": " + e.what());
    return nullptr;
  }
}

GameObject* AddDrawn(GameObject* part, const std::string& name, const MeshBuilder& builder,
                     std::shared_ptr<Material> material) {
  GameObject* drawn = GameObject::Create(name, part->transform());
  drawn->SetLayer(part->layer());
  drawn->AddComponent<MeshFilter>()->SetSharedMesh(builder.Build(name));
  auto* renderer = drawn->AddComponent<MeshRenderer>();
  if (material) renderer->SetSharedMaterial(std::move(material));
  return drawn;
}

}  // namespace

void AttachCityMesh(GameObject* part, const CityMeshGroup& group, uint64_t seed) {
  std::shared_ptr<Material> material = GroupMaterial(group);
  // Drawn sector by sector: the camera culls, and the sun's shadow and the lights reach, only
  // the sectors they meet; one mesh for the whole city would be drawn, shadowed and lit
  // everywhere the moment any of it is. A district's blocks share one facade, so a sector is
  // mostly one mesh per group.
  for (const CitySector& sector : SplitIntoSectors(group.boxes, kCitySectorSize)) {
    std::string name = std::string(group.name) + " " + std::to_string(sector.x) + "," + std::to_string(sector.z);
    std::array<MeshBuilder, kFacadeStyleCount> byFacade;
    for (const CityBox& box : sector.boxes) {
      Matrix4x4 place = Matrix4x4::TRS(box.center, Quaternion::Euler(0, box.yaw, 0), box.size);
      if (box.facade == FacadeStyle::Plain)
        byFacade[0].AddBox(place, box.color);
      else  // its roof covers the top, and nobody sees the bottom
        byFacade[static_cast<size_t>(box.facade)].AddBox(place, box.color, FacadeRepeats(box.size.x, box.size.y),
                                                          false);
    }
    if (!byFacade[0].empty()) {
      GameObject* drawn = AddDrawn(part, name, byFacade[0], material);
      // The harbour's waves drift slowly towards the quay.
      if (material) drawn->AddComponent<TextureScroller>()->speed = {0.01f, 0.03f};
    }
    for (int style = 1; style < kFacadeStyleCount; ++style)
      if (!byFacade[static_cast<size_t>(style)].empty())
        AddDrawn(part, name + " facade " + std::to_string(style), byFacade[static_cast<size_t>(style)],
                 FacadeMaterial(static_cast<FacadeStyle>(style), seed));
  }
}

}  // namespace gc
