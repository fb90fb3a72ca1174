/*
 * Builds a repeating paving texture from a seeded generator, wraps it in a material named after
 * the seed, and works out how many tiles cover a given stretch.
 */
#include "kits/city/PavingTexture.h"

#include <random>
#include <string>

#include "kits/city/CityMaterials.h"

namespace gc {

Image PavingImage(uint64_t seed) {
  std::mt19937_64 rng(seed * 0xD1B54A32D192ED03ull + 17);
  std::uniform_real_distribution<float> slabShade(0.90f, 1.0f), grain(-0.02f, 0.02f);
  constexpr int kSlab = kPavingTexels / kPavingSlabs;
  float shades[kPavingSlabs][kPavingSlabs];
  for (auto& row : shades)
    for (float& s : row) s = slabShade(rng);
  Image image(kPavingTexels, kPavingTexels);
  for (int y = 0; y < kPavingTexels; ++y)
    for (int x = 0; x < kPavingTexels; ++x) {
      bool joint = x % kSlab == 0 || y % kSlab == 0;
      // Joint texels skip the grain draw, so changing the joint test shifts every later random
      // value and alters the whole image for a seed.
      float v = joint ? 0.62f : shades[y / kSlab][x / kSlab] + grain(rng);
      image.SetPixel(x, y, {v, v, v * 0.97f, 1.0f});
    }
  return image;
}

std::shared_ptr<Material> PavingMaterial(uint64_t seed) {
  return CityTextureMaterial("Paving-" + std::to_string(seed), [seed] { return PavingImage(seed); });
}

Vector2 PavingRepeats(float width, float depth) {
  // The tile is 4 * 0.75 = 3 metres, so a 6 by 1.5 stretch gives repeats of 2 and 0.5.
  constexpr float kTile = kPavingSlabs * kPavingSlabMetres;
  return {width / kTile, depth / kTile};
}

}  // namespace gc
