#include "kits/city/FacadeTexture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "kits/city/CityMaterials.h"

namespace gc {
namespace {

constexpr int kCellWidth = kFacadeTexels / kFacadeBays, kCellHeight = kFacadeTexels / kFacadeFloors;

// Where the window sits in its cell, in texels from the cell's top left corner.
struct WindowShape {
  int left, top, right, bottom;  // glass, right and bottom exclusive
  int sill;                      // rows of sill under the glass
  bool mullion;                  // a vertical bar down the middle
};

WindowShape ShapeOf(FacadeStyle style) {
  switch (style) {
    case FacadeStyle::Offices: return {3, 5, 29, 27, 0, true};   // ribbon glazing
    case FacadeStyle::Brick: return {10, 7, 22, 25, 2, false};   // tall narrow warehouse windows
    case FacadeStyle::Tenement: return {7, 8, 25, 24, 2, true};  // sash windows with sills
    case FacadeStyle::Plain: break;
  }
  return {0, 0, 0, 0, 0, false};
}

Color WallOf(FacadeStyle style, int x, int y, std::mt19937_64& rng) {
  float grain = std::uniform_real_distribution<float>(-0.025f, 0.025f)(rng);
  float base = 0.92f + grain;
  if (style == FacadeStyle::Brick) {
    // Courses of brick: a mortar line every fourth row, joints staggered course by course.
    bool mortar = y % 4 == 3 || (x + (y / 4 % 2) * 4) % 8 == 0;
    base = mortar ? 0.98f : 0.84f + grain;
  }
  if (style == FacadeStyle::Offices && y % kCellHeight >= kCellHeight - 3) base = 0.78f;  // floor slab band
  return {base, base, base * 0.98f, 1.0f};
}

Color GlassOf(bool lit, float shade) {
  // Unlit glass reflects a blue-grey sky; a lit room glows warm.
  return lit ? Color{0.98f * shade, 0.86f * shade, 0.52f * shade, 1.0f}
             : Color{0.26f * shade, 0.33f * shade, 0.42f * shade, 1.0f};
}

void PaintWindow(Image& image, FacadeStyle style, int cellX, int cellY, bool lit) {
  WindowShape w = ShapeOf(style);
  int x0 = cellX * kCellWidth, y0 = cellY * kCellHeight;
  for (int y = w.top; y < w.bottom; ++y)
    for (int x = w.left; x < w.right; ++x) {
      // Glass is darker towards its top, as a pane under a lintel is.
      float shade = 0.85f + 0.15f * static_cast<float>(y - w.top) / static_cast<float>(w.bottom - w.top);
      bool bar = w.mullion && std::abs(x - (w.left + w.right) / 2) < 1;
      image.SetPixel(x0 + x, y0 + y, bar ? Color{0.55f, 0.55f, 0.55f, 1.0f} : GlassOf(lit, shade));
    }
  for (int y = w.bottom; y < w.bottom + w.sill; ++y)
    for (int x = w.left - 1; x < w.right + 1; ++x) image.SetPixel(x0 + x, y0 + y, {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace

Image FacadeImage(FacadeStyle style, uint64_t seed) {
  std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(style));
  Image image(kFacadeTexels, kFacadeTexels);
  for (int y = 0; y < kFacadeTexels; ++y)
    for (int x = 0; x < kFacadeTexels; ++x) image.SetPixel(x, y, WallOf(style, x, y, rng));
  if (style == FacadeStyle::Plain) return image;
  std::bernoulli_distribution lit(0.22);
  for (int cy = 0; cy < kFacadeFloors; ++cy)
    for (int cx = 0; cx < kFacadeBays; ++cx) PaintWindow(image, style, cx, cy, lit(rng));
  return image;
}

std::shared_ptr<Material> FacadeMaterial(FacadeStyle style, uint64_t seed) {
  std::string name = "Facade" + std::to_string(static_cast<int>(style)) + "-" + std::to_string(seed);
  return CityTextureMaterial(name, [style, seed] { return FacadeImage(style, seed); });
}

Vector2 FacadeRepeats(float width, float height) {
  float bays = std::max(1.0f, std::round(width / kFacadeBayMetres));
  float floors = std::max(1.0f, std::round(height / kFacadeFloorMetres));
  return {bays / kFacadeBays, floors / kFacadeFloors};
}

}  // namespace gc
