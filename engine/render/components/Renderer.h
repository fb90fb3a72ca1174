#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/frame/DrawItem.h"
#include "engine/render/resources/Material.h"

namespace gc {

// What makes an object visible. Materials are shared (sharedMaterial) until the renderer's own
// look is asked for: the first call to material() gives it a copy of its own, so blackening one
// car leaves the others as they were.
class Renderer : public Behaviour {
 public:
  bool castShadows = true;
  bool receiveShadows = true;

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own first material, copied from the shared one the first time.
  Material* material();
  // This renderer's own copies of all its materials.
  std::vector<Material*> materials();
  // Makes `material` this renderer's own first material, as it is (no copy).
  void SetMaterial(std::shared_ptr<Material> material);

  // Adds this frame's draw items; called only while the renderer is live.
  virtual void CollectDrawItems(std::vector<DrawItem>& out) = 0;
  // Once a frame after the animators; `drawing` is false when no frame will be drawn.
  virtual void Animate(float deltaTime, bool drawing) {}

 protected:
  void InternalEnable() override;
  void InternalDisable() override;
  // The material of a slot as it will draw: its own or the shared one, or the default look.
  const Material* DrawMaterial(size_t slot) const;
  DrawItem MakeItem(const Mesh* mesh, const Material* material, const Matrix4x4& localToWorld) const;

 private:
  Material* OwnCopy(size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
};

}  // namespace gc
