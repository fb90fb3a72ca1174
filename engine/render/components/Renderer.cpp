/*
 * Keeps a renderer's material slots and fills the parts of a draw item that come from the renderer
 * and its object. materials_ and owned_ run in step, one flag per slot, telling whether the slot
 * already holds this renderer's own material. Setters replace slots, material() and materials()
 * copy on first request through OwnCopy, and drawing reads through DrawMaterial, which makes no
 * copy.
 */
#include "engine/render/components/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/components/RenderService.h"

namespace gc {

GC_REFLECT(Renderer, Behaviour) {
  type.Property<std::shared_ptr<Material>>("material", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
      .Property<std::vector<std::shared_ptr<Material>>>("materials", &Renderer::sharedMaterials,
                                                        &Renderer::SetSharedMaterials)
      .Field("castShadows", &Renderer::castShadows)
      .Field("receiveShadows", &Renderer::receiveShadows);
}

namespace {
const Material& DefaultMaterial() {
  static const Material material("Default-Material");
  return material;
}
}  // namespace

void Renderer::InternalEnable() { RenderService::current().Add(this); }
void Renderer::InternalDisable() { RenderService::current().Remove(this); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // Forgets earlier ownership, so every slot is copied again on the next request, even if the list
  // holds this renderer's former copies.
  owned_.assign(materials_.size(), false);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Runs first because it creates slot 0 when there is none and clears its flag, which the next
  // line then sets.
  SetSharedMaterial(std::move(material));
  owned_[0] = true;
}

Material* Renderer::OwnCopy(size_t slot) {
  if (!owned_[slot]) {
    const Material& from = materials_[slot] ? *materials_[slot] : DefaultMaterial();
    auto copy = std::make_shared<Material>(from);
    copy->name = from.name + " (Instance)";
    // Replaces the pointer last: `from` may refer to the material this slot holds, which could be
    // freed here.
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
  }
  return materials_[slot].get();
}

Material* Renderer::material() {
  // A null slot gives OwnCopy an index to fill, and it then copies the default material.
  if (materials_.empty()) SetSharedMaterial(nullptr);
  return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnCopy(i));
  return out;
}

const Material* Renderer::DrawMaterial(size_t slot) const {
  if (slot < materials_.size() && materials_[slot]) return materials_[slot].get();
  return &DefaultMaterial();
}

DrawItem Renderer::MakeItem(const Mesh* mesh, const Material* material, const Matrix4x4& localToWorld) const {
  DrawItem item;
  item.mesh = mesh;
  item.material = material;
  item.localToWorld = localToWorld;
  item.layer = gameObject()->layer();
  item.castShadows = castShadows;
  item.receiveShadows = receiveShadows;
  return item;
}

}  // namespace gc
