#include "engine/render/batching/DistantTexture.h"

#include <gtest/gtest.h>

#include "engine/render/resources/PrimitiveMesh.h"

namespace gc::test {
namespace {

Image Noise(int width, int height) {
  Image image(width, height);
  uint32_t seed = 7;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      float v = static_cast<float>(seed >> 24) / 255.0f;
      image.SetPixel(x, y, {v, 1.0f - v, 0.5f, 1.0f});
    }
  return image;
}

// A wall of 8 texel bays, a 4 texel window in each: every 4x4 block holds the same share of window.
Image Windows(int size) {
  Image image(size, size, Color::white());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (x % 8 >= 2 && x % 8 < 6 && y % 8 >= 2 && y % 8 < 6) image.SetPixel(x, y, Color::black());
  return image;
}

TEST(DistantTextureTest, FlatLevelIsTheFirstMipWhoseTexelsAllMatch) {
  struct Case {
    const char* name;
    Image image;
    bool mipmaps;
    int level;
    float red;  // of the flat colour, where there is a level
  } cases[] = {
      {"solid", Image(4, 4, {0.2f, 0.4f, 0.6f, 1}), true, 0, 0.2f},
      {"solid without mipmaps", Image(3, 5, {0.2f, 0.4f, 0.6f, 1}), false, 0, 0.2f},
      {"windows", Windows(32), true, 2, 0.75f},
      {"noise", Noise(8, 8), true, 3, -1},
      {"wide noise", Noise(8, 2), true, 3, -1},
      {"noise without mipmaps", Noise(8, 8), false, -1, -1},
      {"noise of odd size", Noise(6, 6), true, -1, -1},
  };
  for (Case& c : cases) {
    Texture texture(c.name, c.image);
    texture.mipmaps = c.mipmaps;
    EXPECT_EQ(texture.flatLevel().level, c.level) << c.name;
    if (c.red >= 0) {
      EXPECT_NEAR(texture.flatLevel().color.r, c.red, 1e-3f) << c.name;
    }
  }
  // Painting over the picture is seen once it is marked changed.
  Texture edited("edited", Image(4, 4, Color::white()));
  EXPECT_EQ(edited.flatLevel().level, 0);
  edited.mutableImage().SetPixel(1, 1, Color::black());
  edited.MarkChanged();
  EXPECT_EQ(edited.flatLevel().level, 2);
  EXPECT_NEAR(edited.flatLevel().color.r, 15.0f / 16.0f, 1e-3f);
}

TEST(DistantTextureTest, OneColourOnceEveryPixelSpansTheTexelsOfTheFlatLevel) {
  Texture windows("windows", Windows(32));  // flat from level 2: 4 texels a pixel
  Texture noise("noise", Noise(32, 32));    // flat only at 1x1: 32 texels a pixel
  Texture solid("solid", Image(2, 2, Color::gray()));
  const Mesh& quad = *PrimitiveMesh::Get(PrimitiveType::Quad);  // 1 m, 32 texels a metre
  struct Case {
    const Texture& texture;
    Vector2 scale;
    Matrix4x4 place;
    float metresPerPixel;
    bool oneColour;
  } cases[] = {
      {windows, Vector2::one(), Matrix4x4::identity(), 0.10f, false},
      {windows, Vector2::one(), Matrix4x4::identity(), 0.13f, true},
      {windows, Vector2::one(), Matrix4x4::Scale({2, 2, 1}), 0.13f, false},  // stretched: half the texels
      {windows, Vector2::one(), Matrix4x4::Scale({2, 1, 1}), 0.13f, false},  // stretched one way only
      {windows, {2, 2}, Matrix4x4::identity(), 0.10f, true},                 // tiled twice over
      {noise, Vector2::one(), Matrix4x4::identity(), 0.9f, false},
      {noise, Vector2::one(), Matrix4x4::identity(), 1.1f, true},
      {solid, Vector2::one(), Matrix4x4::identity(), 0.0f, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextureShowsOneColour(c.texture, c.scale, quad, c.place, c.metresPerPixel), c.oneColour)
        << c.texture.name() << " at " << c.metresPerPixel << " m a pixel";
}

}  // namespace
}  // namespace gc::test
