/*
 * Hands out one shared texture per path, compared as written, and keeps it in a map until Clear.
 */
#include "engine/render/resources/TextureLibrary.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace gc {

TextureLibrary& TextureLibrary::shared() {
  static TextureLibrary library;
  return library;
}

std::shared_ptr<Texture> TextureLibrary::Load(const std::string& path) {
  auto found = textures_.find(path);
  if (found != textures_.end()) return found->second;
  std::shared_ptr<Texture> texture;
  try {
    texture = std::make_shared<Texture>(path, Image::Load(path));
  } catch (const std::runtime_error& e) {
    Debug::LogWarning(std::string("Missing texture, showing a placeholder: ") + e.what());
    texture = Texture::CreatePlaceholder(path);
  }
  // Storing the placeholder too means a failed path is not tried again.
  textures_[path] = texture;
  return texture;
}

}  // namespace gc
