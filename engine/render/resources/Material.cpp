/*
 * Copies materials and sets texture offset and scale by property name; an unknown name logs a
 * warning and changes nothing.
 */
#include "engine/render/resources/Material.h"

#include "engine/core/Log.h"

namespace gc {

namespace {
bool IsMainTexture(const std::string& property) {
  if (property == "_MainTex") return true;
  Debug::LogWarning("Material has no texture property '" + property + "' (only _MainTex)");
  return false;
}
}  // namespace

void Material::CopyPropertiesFromMaterial(const Material& other) {
  // Assigning the whole object also covers properties added later, so only the name needs saving.
  std::string keep = name;
  *this = other;
  name = std::move(keep);
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
  if (IsMainTexture(property)) mainTextureOffset = offset;
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) {
  if (IsMainTexture(property)) mainTextureScale = scale;
}

}  // namespace gc
