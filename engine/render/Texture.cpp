/*
 * Pairs an image with a GPU resource id held for the texture's lifetime, and makes two simple
 * kinds of texture from code.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuResourceIds.h"

namespace gc {

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), image_(std::move(image)), id_(GpuResourceIds::Next()) {}

Texture::~Texture() { GpuResourceIds::Release(id_); }

std::shared_ptr<Texture> Texture::CreatePlaceholder(const std::string& name) {
  constexpr int kSize = 64, kCell = 8;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      image.SetPixel(x, y, ((x / kCell + y / kCell) % 2 == 0) ? Color{1, 0, 1, 1} : Color::black());
  auto texture = std::make_shared<Texture>(name, std::move(image));
  // Point filtering without mipmaps keeps the checks hard-edged.
  texture->filterMode = FilterMode::Point;
  texture->mipmaps = false;
  texture->placeholder_ = true;
  return texture;
}

std::shared_ptr<Texture> Texture::CreateSolid(const std::string& name, Color color) {
  auto texture = std::make_shared<Texture>(name, Image(1, 1, color));
  texture->mipmaps = false;
  return texture;
}

}  // namespace gc
