/*
 * Holds a picture with its renderer id and works out from which mip level on it is a single
 * colour. flatLevel keeps that answer and asks FindFlatLevel again only when the version or the
 * mipmap setting differs from the last time. The search averages the picture down level by level
 * with HalfSize until AllOneColour accepts one.
 */
#include "engine/render/resources/Texture.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/resources/GpuResourceIds.h"

namespace gc {

namespace {
using Texels = std::vector<std::array<float, 4>>;

// Within the rounding the GPU's own 8-bit mip chain may add on each level.
constexpr float kOneColourTolerance = 2.0f / 255.0f;

// n & (n - 1) clears the lowest set bit: 64 leaves 0, while 48 leaves 32.
bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Compares the spread of each channel with the tolerance; the list must hold at least one texel.
bool AllOneColour(const Texels& texels) {
  std::array<float, 4> lo = texels[0], hi = texels[0];
  for (const auto& t : texels)
    for (int c = 0; c < 4; ++c) {
      lo[c] = std::min(lo[c], t[c]);
      hi[c] = std::max(hi[c], t[c]);
    }
  for (int c = 0; c < 4; ++c)
    if (hi[c] - lo[c] > kOneColourTolerance) return false;
  return true;
}

// The next mip level: each texel the average of the two or four it covers.
Texels HalfSize(const Texels& texels, int& width, int& height) {
  int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  // A side already 1 long stays so and is not averaged along: 8 by 1 becomes 4 by 1, two texels to
  // each.
  int sx = width > 1 ? 2 : 1, sy = height > 1 ? 2 : 1;
  Texels half(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::array<float, 4> sum{};
      for (int dy = 0; dy < sy; ++dy)
        for (int dx = 0; dx < sx; ++dx) {
          const auto& t = texels[static_cast<size_t>((y * sy + dy) * width + x * sx + dx)];
          for (int c = 0; c < 4; ++c) sum[c] += t[c];
        }
      for (int c = 0; c < 4; ++c) half[static_cast<size_t>(y * w + x)][c] = sum[c] / static_cast<float>(sx * sy);
    }
  // The sizes change only now, since the loops index the old level by the old width.
  width = w;
  height = h;
  return half;
}

Texture::FlatLevel FindFlatLevel(const Image& image, bool mipmaps) {
  if (image.empty()) return {};
  int width = image.width(), height = image.height();
  Texels texels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color c = image.GetPixel(x, y);
      texels[static_cast<size_t>(y * width + x)] = {c.r, c.g, c.b, c.a};
    }
  // For other pictures only level 0 is tested. With a known chain the search always ends in a
  // level, at the latest at 1 by 1: a checker of 8-texel cells, 64 wide, is 8 by 8 at level 3 and
  // even at level 4.
  bool chainKnown = mipmaps && PowerOfTwo(width) && PowerOfTwo(height);
  for (int level = 0;; ++level) {
    if (AllOneColour(texels)) {
      // The texels may differ within the tolerance, so their average is reported.
      std::array<float, 4> sum{};
      for (const auto& t : texels)
        for (int c = 0; c < 4; ++c) sum[c] += t[c];
      float n = static_cast<float>(texels.size());
      return {level, {sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n}};
    }
    if (!chainKnown || (width == 1 && height == 1)) return {};
    texels = HalfSize(texels, width, height);
  }
}
}  // namespace

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), image_(std::move(image)), id_(GpuResourceIds::Next()) {}

// Copying is deleted, so each id is given back by one owner.
Texture::~Texture() { GpuResourceIds::Release(id_); }

const Texture::FlatLevel& Texture::flatLevel() const {
  // flatVersion_ starts at 0 and version_ at 1, so the first call always computes. `mipmaps` is a
  // public field that changes without a new version, hence its own check.
  if (flatVersion_ != version_ || flatMipmaps_ != mipmaps) {
    flat_ = FindFlatLevel(image_, mipmaps);
    flatVersion_ = version_;
    flatMipmaps_ = mipmaps;
  }
  return flat_;
}

std::shared_ptr<Texture> Texture::CreatePlaceholder(const std::string& name) {
  constexpr int kSize = 64, kCell = 8;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      image.SetPixel(x, y, ((x / kCell + y / kCell) % 2 == 0) ? Color{1, 0, 1, 1} : Color::black());
  auto texture = std::make_shared<Texture>(name, std::move(image));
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
