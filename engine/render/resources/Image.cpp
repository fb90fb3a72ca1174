#include "engine/render/resources/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace gc {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
}

Color Image::GetPixel(int x, int y) const {
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c) {
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Image Image::Load(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) throw std::runtime_error("image '" + path + "': " + stbi_failure_reason());
  Image image;
  image.width_ = w;
  image.height_ = h;
  image.pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return image;
}

void Image::SavePng(const std::string& path) const {
  if (empty()) throw std::runtime_error("screenshot '" + path + "': there is no image to write");
  if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4))
    throw std::runtime_error("screenshot '" + path + "': cannot write the PNG file there");
}

void Image::FlipVertically() {
  size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_ / 2; ++y)
    std::swap_ranges(pixels_.begin() + static_cast<long>(static_cast<size_t>(y) * row),
                     pixels_.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row),
                     pixels_.begin() + static_cast<long>(static_cast<size_t>(height_ - 1 - y) * row));
}

}  // namespace gc
