/*
 * Checks the generated facade images, how often they repeat over a wall, and which buildings of a
 * generated city wear them. The image tests build pictures from a style and a seed, then compare
 * their pixels or their mip levels. The wall test is plain arithmetic on metres, and the last test
 * searches the boxes of a default city.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/resources/Texture.h"
#include "kits/city/CityLayout.h"
#include "kits/city/FacadeTexture.h"

using namespace gc;

namespace {
constexpr FacadeStyle kWindowed[] = {FacadeStyle::Offices, FacadeStyle::Brick, FacadeStyle::Tenement};
}

TEST(FacadeTexture, SameStyleAndSeedGiveTheSamePixelsAndAnotherSeedOthers) {
  for (FacadeStyle style : kWindowed) {
    SCOPED_TRACE(static_cast<int>(style));
    Image a = FacadeImage(style, 1947), b = FacadeImage(style, 1947), c = FacadeImage(style, 1948);
    EXPECT_EQ(a.pixels(), b.pixels());
    EXPECT_NE(a.pixels(), c.pixels());
  }
  EXPECT_NE(FacadeImage(FacadeStyle::Offices, 5).pixels(), FacadeImage(FacadeStyle::Brick, 5).pixels());
}

TEST(FacadeTexture, MipChainBlursToTheAverageColourOnlyAtItsLastLevel) {
  for (FacadeStyle style : kWindowed) {
    SCOPED_TRACE(static_cast<int>(style));
    Texture texture("facade", FacadeImage(style, 7));
    double sum[4] = {};
    for (int y = 0; y < texture.height(); ++y)
      for (int x = 0; x < texture.width(); ++x) {
        Color c = texture.image().GetPixel(x, y);
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
      }
    double n = static_cast<double>(texture.width()) * texture.height();
    const Texture::FlatLevel& flat = texture.flatLevel();
    // A window grid is one colour nowhere before the 1x1 level, and that level is the average.
    EXPECT_EQ(flat.level, static_cast<int>(std::log2(kFacadeTexels)));
    EXPECT_NEAR(flat.color.r, sum[0] / n, 0.01);
    EXPECT_NEAR(flat.color.g, sum[1] / n, 0.01);
    EXPECT_NEAR(flat.color.b, sum[2] / n, 0.01);
    EXPECT_NEAR(flat.color.a, 1.0, 0.001);
  }
}

TEST(FacadeTexture, WallsShowWholeBaysAndFloors) {
  struct Case {
    float width, height;
    Vector2 repeats;
  } cases[] = {
      {14.0f, 14.0f, {1.0f, 1.0f}},  // one tile
      {7.0f, 35.0f, {0.5f, 2.5f}},   // two bays, ten floors
      {8.2f, 9.0f, {0.5f, 0.75f}},   // rounded to the nearest whole bay and floor
      {1.0f, 1.0f, {0.25f, 0.25f}},  // never less than one window
  };
  for (const Case& c : cases) {
    // The cases fit a tile of four bays by four floors, 3.5 m each. 8.2 / 3.5 = 2.34 rounds to 2
    // bays, 0.5 of a tile; 9 / 3.5 = 2.57 rounds to 3 floors, 0.75. A 1 m wall would round to 0
    // and is held at one bay, 0.25.
    Vector2 r = FacadeRepeats(c.width, c.height);
    EXPECT_FLOAT_EQ(r.x, c.repeats.x) << c.width;
    EXPECT_FLOAT_EQ(r.y, c.repeats.y) << c.height;
  }
}

TEST(FacadeTexture, CityBuildingsWearTheirDistrictsFacadeUnderARoof) {
  CityLayout city = CityLayout::Generate(CityDescription{});
  int windowed = 0, quayBrick = 0;
  for (const CityBox& b : city.boxes) {
    if (b.kind != CityPartKind::Building || b.facade == FacadeStyle::Plain) continue;
    ++windowed;
    if (b.center.z < 60.0f) quayBrick += b.facade == FacadeStyle::Brick;
    float top = b.center.y + b.size.y / 2;
    bool roofed = false;
    // A roof matches when its centre agrees with the building's in X and Z within 1 cm, its
    // underside rests on the building's top and it overhangs in X.
    for (const CityBox& r : city.boxes)
      roofed |= r.kind == CityPartKind::Roof && std::fabs(r.center.x - b.center.x) < 0.01f &&
                std::fabs(r.center.z - b.center.z) < 0.01f && std::fabs(r.center.y - r.size.y / 2 - top) < 0.01f &&
                r.size.x > b.size.x;
    EXPECT_TRUE(roofed) << "building at " << b.center.x << "," << b.center.z;
  }
  EXPECT_GT(windowed, 150);
  EXPECT_GT(quayBrick, 10);  // the quay's warehouses are brick
}
