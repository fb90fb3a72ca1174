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
#include "kits/city/PavingTexture.h"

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

// The looks a sector's meshes take: the group's own (vertex colours or its content material),
// one per facade style (the facade's own number), the sidewalks' paving.
constexpr size_t kGroupLook = 0, kPavingLook = kFacadeStyleCount, kLooks = kFacadeStyleCount + 1;

size_t LookOf(const CityBox& box) {
  if (box.kind == CityPartKind::Sidewalk) return kPavingLook;
  return static_cast<size_t>(box.facade);  // Plain is the group's own
}

void AddToLook(MeshBuilder& builder, const CityBox& box) {
  Quaternion turn = Quaternion::Euler(0, box.yaw, 0);
  switch (box.kind) {
    case CityPartKind::Marking:  // paint: only its top shows
      builder.AddPlane(Matrix4x4::TRS(box.center + Vector3{0, box.size.y / 2, 0}, turn, {box.size.x, 1, box.size.z}),
                       box.color);
      return;
    case CityPartKind::Sidewalk:
      builder.AddBox(Matrix4x4::TRS(box.center, turn, box.size), box.color, PavingRepeats(box.size.x, box.size.z),
                     false);
      return;
    default: break;
  }
  Matrix4x4 place = Matrix4x4::TRS(box.center, turn, box.size);
  if (box.facade == FacadeStyle::Plain)
    builder.AddBox(place, box.color);
  else  // its roof covers the top, and nobody sees the bottom
    builder.AddBox(place, box.color, FacadeRepeats(box.size.x, box.size.y), false);
}

}  // namespace

void AttachCityMesh(GameObject* part, const CityMeshGroup& group, uint64_t seed) {
  std::shared_ptr<Material> material = GroupMaterial(group);
  // Drawn sector by sector: the camera culls, and the sun's shadow and the lights reach, only
  // the sectors they meet; one mesh for the whole city would be drawn, shadowed and lit
  // everywhere the moment any of it is. Within a sector, one mesh per look: the group's own,
  // each facade (a district's block shares one), the paving.
  for (const CitySector& sector : SplitIntoSectors(group.boxes, kCitySectorSize)) {
    std::string name = std::string(group.name) + " " + std::to_string(sector.x) + "," + std::to_string(sector.z);
    std::array<MeshBuilder, kLooks> byLook;
    for (const CityBox& box : sector.boxes) AddToLook(byLook[LookOf(box)], box);
    if (!byLook[kGroupLook].empty()) {
      GameObject* drawn = AddDrawn(part, name, byLook[kGroupLook], material);
      // The harbour's waves drift slowly towards the quay.
      if (material) drawn->AddComponent<TextureScroller>()->speed = {0.01f, 0.03f};
    }
    for (int style = 1; style < kFacadeStyleCount; ++style)
      if (!byLook[static_cast<size_t>(style)].empty())
        AddDrawn(part, name + " facade " + std::to_string(style), byLook[static_cast<size_t>(style)],
                 FacadeMaterial(static_cast<FacadeStyle>(style), seed));
    if (!byLook[kPavingLook].empty()) AddDrawn(part, name + " paving", byLook[kPavingLook], PavingMaterial(seed));
  }
}

}  // namespace gc
