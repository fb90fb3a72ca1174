/*
 * Looks up a material by name in a table that lives as long as the program, and fills the slot of
 * a new name.
 */
#include "kits/city/CityMaterials.h"

#include <unordered_map>

namespace gc {

std::shared_ptr<Material> CityTextureMaterial(const std::string& name, const std::function<Image()>& paint) {
  static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
  std::shared_ptr<Material>& slot = cache[name];
  if (!slot) {
    slot = std::make_shared<Material>(name);
    slot->mainTexture = std::make_shared<Texture>(name, paint());
  }
  return slot;
}

}  // namespace gc
