#include "engine/render/batching/MeshShape.h"
#include "engine/render/resources/MeshBuilder.h"
#include "engine/render/shadows/ShadowCasterCache.h"
#include "engine/render/resources/TextureLibrary.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

class RenderPixelTest : public RenderFixture {
 protected:
  Vector3 ScreenOf(Vector3 world) const { return scene.cameras[0].WorldToScreenPoint(world, kWidth, kHeight); }
  Color PixelOf(const Image& image, Vector3 world) const {
    Vector3 s = ScreenOf(world);
    return At(image, static_cast<int>(s.x), static_cast<int>(s.y));
  }
  // White ground 30 m square under a sun straight above, seen from 8 m up and 8 m back.
  void GroundUnderTheNoonSun() {
    AddSun({90, 0, 0});
    scene.cameras[0].position = {0, 8, -8};
    scene.cameras[0].rotation = Quaternion::Euler(45, 0, 0);
    Add(PrimitiveType::Plane, ground_, Vector3::zero(), {3, 1, 3});
  }

 private:
  Material ground_;  // drawn items point at their material
};

TEST_F(RenderPixelTest, RedBoxInTheCentreIsRedOnTheBackground) {
  AddSun({0, 0, 0});
  Material red;
  red.color = Color::red();
  Add(PrimitiveType::Cube, red, Vector3::zero(), {3, 3, 3});
  Image frame = Draw();
  Color centre = At(frame, kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_LT(centre.g, 0.05f);
  EXPECT_LT(centre.b, 0.05f);
  EXPECT_EQ(At(frame, 2, 2), Color::black());
}

TEST_F(RenderPixelTest, SideAwayFromTheSunIsDarkerAndACastShadowDarkensTheGround) {
  // The sun shines from the right; the box is turned so both side faces show.
  AddSun({30, -90, 0});
  Material white;
  Add(PrimitiveType::Cube, white, Vector3::zero(), {3, 3, 3}, Quaternion::Euler(0, 45, 0));
  Image frame = Draw();
  Vector3 mid = ScreenOf(Vector3::zero());
  float left = Brightness(At(frame, static_cast<int>(mid.x) - 12, static_cast<int>(mid.y)));
  float right = Brightness(At(frame, static_cast<int>(mid.x) + 12, static_cast<int>(mid.y)));
  EXPECT_GT(right, left + 0.3f);

  scene.items.clear();
  scene.lights.clear();
  AddSun({90, 0, 0});
  scene.cameras[0].position = {0, 8, -8};
  scene.cameras[0].rotation = Quaternion::Euler(45, 0, 0);
  Add(PrimitiveType::Plane, white, Vector3::zero(), {3, 1, 3});
  Add(PrimitiveType::Cube, white, {0, 2, 0});
  frame = Draw();
  float underBox = Brightness(PixelOf(frame, {0, 0, 0}));
  float inTheSun = Brightness(PixelOf(frame, {3, 0, 0}));
  EXPECT_LT(underBox, inTheSun * 0.6f);
}

// With the camera and the sun still, a box that stays put settles into the kept shadow map
// while another moves every frame: both shadows show, and the moving one leaves nothing behind.
TEST_F(RenderPixelTest, StillAndMovingCastersBothShadowWhileTheViewHolds) {
  GroundUnderTheNoonSun();
  Material white;
  Add(PrimitiveType::Cube, white, {-3, 2, 0});
  Add(PrimitiveType::Cube, white, {1, 2, 0});
  Image frame;
  float x = 1;
  for (int i = 0; i < ShadowCasterCache::kSettleFrames + 20; ++i, x += 0.15f) {
    scene.items.back().localToWorld = Matrix4x4::TRS({x, 2, 0}, Quaternion::identity(), Vector3::one());
    frame = Draw();
  }
  x -= 0.15f;
  float inTheSun = Brightness(PixelOf(frame, {0, 0, -3}));
  EXPECT_LT(Brightness(PixelOf(frame, {-3, 0, 0})), inTheSun * 0.6f);
  EXPECT_LT(Brightness(PixelOf(frame, {x, 0, 0})), inTheSun * 0.6f);
  // Where the moving box began, and all along its track behind it, also where it passed after
  // the still one settled.
  EXPECT_NEAR(Brightness(PixelOf(frame, {1, 0, 0})), inTheSun, 0.02f);
  for (float behind = 0.7f; behind < 2.5f; behind += 0.05f)
    EXPECT_NEAR(Brightness(PixelOf(frame, {x - behind, 0, 0})), inTheSun, 0.02f) << behind << " m behind";
}

// Two slabs hang still under a sun straight above, the small one over the edge of the large one,
// high enough for the camera to see the ground under them; a tower beside them stands taller
// than both, so the sun's view holds when the small one goes. Then the kept map is drawn again
// where it was: the ground it alone shaded is lit, and the large one's shadow under it stays.
TEST_F(RenderPixelTest, AStillCasterThatGoesTakesItsShadowAndNoOtherWithIt) {
  GroundUnderTheNoonSun();
  Material white;
  Add(PrimitiveType::Cube, white, {-3, 2.5f, 1}, {0.5f, 5, 0.5f});
  Add(PrimitiveType::Cube, white, {-0.5f, 1.5f, 0}, {2, 0.5f, 2});
  Add(PrimitiveType::Cube, white, {0.5f, 3, 0}, {1, 0.5f, 1});
  Image frame;
  for (int i = 0; i < ShadowCasterCache::kSettleFrames + 3; ++i) frame = Draw();
  float inTheSun = Brightness(PixelOf(frame, {0, 0, -2.5f}));
  EXPECT_LT(Brightness(PixelOf(frame, {0.8f, 0, 0})), inTheSun * 0.6f) << "under the small slab only";
  EXPECT_LT(Brightness(PixelOf(frame, {0.25f, 0, 0})), inTheSun * 0.6f) << "under both";

  scene.items.pop_back();
  for (int i = 0; i < 2; ++i) {  // both maps the frames take turns with
    frame = Draw();
    EXPECT_NEAR(Brightness(PixelOf(frame, {0.8f, 0, 0})), inTheSun, 0.02f) << "where the small slab was";
    EXPECT_LT(Brightness(PixelOf(frame, {0.25f, 0, 0})), inTheSun * 0.6f) << "under the large slab";
    EXPECT_LT(Brightness(PixelOf(frame, {-1.2f, 0, 0})), inTheSun * 0.6f) << "under the large slab";
  }
}

// Open ground runs from under the camera to a tower: only the rows where the tower's shadow can
// fall sample the map, and the lit ground looks the same on both sides of where that begins.
TEST_F(RenderPixelTest, GroundPastWhereShadowsFallIsLitAsTheGroundBesideThem) {
  AddSun({50, 90, 0});
  scene.cameras[0].position = {0, 6, -20};
  scene.cameras[0].rotation = Quaternion::Euler(25, 0, 0);
  Material grey;  // lit below white, so that a step in how it is lit would show
  grey.color = {0.5f, 0.5f, 0.5f, 1};
  Add(PrimitiveType::Plane, grey, Vector3::zero(), {20, 1, 20});
  Add(PrimitiveType::Cube, grey, {0, 2, 5}, {2, 4, 2});
  Image frame = Draw();
  const RenderStats& stats = renderer_->stats();
  EXPECT_EQ(stats.drawCalls - stats.shadowDrawCalls - stats.overlayDrawCalls, 4) << "the ground in three parts";
  Color lit = PixelOf(frame, {-5, 0, -14});
  for (float z = -14.0f; z < 20.0f; z += 0.5f) {
    Color c = PixelOf(frame, {-5, 0, z});
    EXPECT_NEAR(c.r, lit.r, 1.5f / 255.0f) << "ground at z " << z;
  }
  EXPECT_LT(Brightness(PixelOf(frame, {2.5f, 0, 5})), Brightness(lit) * 0.6f) << "the tower's shadow";
}

// A wall lit from its right and behind: its right face, turned to the sun, still takes the shadow
// of a ball between it and the sun, and its front, turned away, is as dark as that shadow; drawn
// by its groups of faces or by the faces the culling sends.
TEST_F(RenderPixelTest, FacesTurnedAwayFromTheSunAreLitAsTheShadowsOnTheOthers) {
  AddSun({40, 225, 0}).shadowStrength = 1.0f;
  scene.cameras[0].position = {6, 3, -8};
  scene.cameras[0].rotation = Quaternion::Euler(6.3f, -33.7f, 0);
  Material grey;
  grey.color = {0.6f, 0.6f, 0.6f, 1};
  // Storeys a centimetre apart, like a city block's houses: enough boxes for the mesh to group
  // its faces, each a box of its own for the culling.
  MeshBuilder storeys;
  for (int k = 0; k < 8; ++k)
    storeys.AddBox(
        Matrix4x4::TRS({0, 0.245f + 0.5f * static_cast<float>(k), 0}, Quaternion::identity(), {2, 0.49f, 2}));
  std::shared_ptr<Mesh> wall = storeys.Build("wall");
  ASSERT_EQ(MeshShape::Of(*wall).boxes.size(), 8u);
  scene.items.push_back({wall.get(), &grey, Matrix4x4::identity()});
  Add(PrimitiveType::Sphere, grey, {2.5f, 3.5f, 0.8f}, {0.7f, 0.7f, 0.7f});
  for (bool culling : {false, true}) {
    scene.cameras[0].useOcclusionCulling = culling;
    Image frame = Draw();
    const RenderStats& stats = renderer_->stats();
    EXPECT_EQ(stats.drawCalls - stats.shadowDrawCalls - stats.overlayDrawCalls, 3) << "the wall in two draws";
    float lit = Brightness(PixelOf(frame, {1, 3.3f, 0.6f}));
    float shadowed = Brightness(PixelOf(frame, {1, 1.75f, -0.7f}));
    float away = Brightness(PixelOf(frame, {0, 2.2f, -1}));
    EXPECT_LT(shadowed, lit * 0.6f) << "culling " << culling;
    EXPECT_NEAR(away, shadowed, 2.0f / 255.0f) << "culling " << culling;
  }
}

// A box placed mirrored is the same box: its outside still faces out and takes the light.
TEST_F(RenderPixelTest, AMirroredBoxLooksLikeThePlainOne) {
  AddSun({30, -60, 0});
  scene.cameras[0].position = {4, 3, -8};
  scene.cameras[0].rotation = Quaternion::Euler(15, -25, 0);
  Material grey;
  grey.color = {0.6f, 0.6f, 0.6f, 1};
  Add(PrimitiveType::Cube, grey, Vector3::zero(), {2, 2, 2});
  Image plain = Draw();
  scene.items.back().localToWorld = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), {-2, 2, 2});
  Image mirrored = Draw();
  EXPECT_GT(Brightness(Centre(plain)), 0.1f);
  EXPECT_EQ(mirrored.pixels(), plain.pixels());
}

TEST_F(RenderPixelTest, FogTintsWhatIsFarAndLeavesWhatIsNear) {
  Material white;
  white.unlit = true;
  Add(PrimitiveType::Cube, white, {-2, 0, -5});
  Add(PrimitiveType::Cube, white, {12, 0, 60}, {4, 4, 4});
  scene.environment.fogMode = FogMode::Linear;
  scene.environment.fogColor = Color::green();
  scene.environment.fogStartDistance = 10;
  scene.environment.fogEndDistance = 50;
  Image frame = Draw();
  Color near = PixelOf(frame, {-2, 0, -5.5f});
  Color far = PixelOf(frame, {12, 0, 58});
  EXPECT_GT(near.r, 0.95f);
  EXPECT_GT(near.b, 0.95f);
  EXPECT_LT(far.r, 0.05f);
  EXPECT_GT(far.g, 0.95f);
}

TEST_F(RenderPixelTest, CameraOfHigherDepthDrawsOverTheOther) {
  RenderCamera& full = scene.cameras[0];
  full.backgroundColor = Color::red();
  RenderCamera half = full;
  half.rect = {0.5f, 0, 0.5f, 1};
  half.backgroundColor = Color::blue();
  half.depth = 1;
  scene.cameras.push_back(half);
  Image frame = Draw();
  EXPECT_EQ(At(frame, 10, 60), Color::red());
  EXPECT_EQ(At(frame, 150, 60), Color::blue());

  EXPECT_EQ(renderer_->stats().camerasDrawn, 2);

  scene.cameras[0].depth = 2;  // the full-screen one now comes last and covers both halves
  frame = Draw();
  EXPECT_EQ(At(frame, 150, 60), Color::red());
  EXPECT_EQ(renderer_->stats().camerasDrawn, 1);  // the half one would be cleared over: not drawn
}

TEST_F(RenderPixelTest, MissingTextureShowsTheCheckerAndSaysSoOnce) {
  LogCapture log;
  Material a, b;
  a.mainTexture = TextureLibrary::shared().Load("/no/such/wall.png");
  b.mainTexture = TextureLibrary::shared().Load("/no/such/wall.png");
  EXPECT_EQ(log.Count("/no/such/wall.png"), 1);
  a.unlit = true;
  Add(PrimitiveType::Quad, a, Vector3::zero(), {12, 12, 1});
  Image frame = Draw();
  int magenta = 0, black = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Color c = At(frame, x, y);
      magenta += c.r > 0.9f && c.b > 0.9f && c.g < 0.1f;
      black += c == Color::black();
    }
  EXPECT_GT(magenta, kWidth * kHeight / 4);
  EXPECT_GT(black, kWidth * kHeight / 4);
}

TEST_F(RenderPixelTest, TextureOffsetScrollsThePicture) {
  Image picture(2, 1);
  picture.SetPixel(0, 0, Color::red());
  picture.SetPixel(1, 0, Color::blue());
  auto texture = std::make_shared<Texture>("halves", picture);
  texture->filterMode = FilterMode::Point;
  texture->mipmaps = false;
  Material m;
  m.unlit = true;
  m.mainTexture = texture;
  Add(PrimitiveType::Quad, m, Vector3::zero(), {12, 12, 1});
  Vector3 leftQuarter = ScreenOf({-3, 0, 0});
  EXPECT_EQ(At(Draw(), static_cast<int>(leftQuarter.x), static_cast<int>(leftQuarter.y)), Color::red());
  m.mainTextureOffset = {0.5f, 0};
  EXPECT_EQ(At(Draw(), static_cast<int>(leftQuarter.x), static_cast<int>(leftQuarter.y)), Color::blue());
}

TEST_F(RenderPixelTest, PointLightColoursWhatIsInItsRangeOnly) {
  scene.environment.ambientSkyColor = scene.environment.ambientGroundColor = Color::black();
  Material white;
  Add(PrimitiveType::Quad, white, Vector3::zero(), {20, 20, 1});
  RenderLight lamp;
  lamp.type = LightType::Point;
  lamp.position = {0, 0, -1};
  lamp.color = Color::red();
  lamp.intensity = 2;
  lamp.range = 3;
  scene.lights.push_back(lamp);
  Image frame = Draw();
  Color centre = PixelOf(frame, Vector3::zero());
  EXPECT_GT(centre.r, 0.5f);
  EXPECT_LT(centre.g, 0.05f);
  EXPECT_EQ(PixelOf(frame, {6, 4, 0}), Color::black());
}

TEST_F(RenderPixelTest, EveryLightThatReachesASurfaceColoursIt) {
  scene.environment.ambientSkyColor = scene.environment.ambientGroundColor = Color::black();
  Material white;
  Add(PrimitiveType::Quad, white, Vector3::zero(), {20, 20, 1});
  const Vector3 spots[3] = {{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}};
  const Color colours[3] = {Color::red(), Color::green(), Color::blue()};
  // One, two and three lamps on the same surface: each must show, however many share it.
  for (int lamps = 1; lamps <= 3; ++lamps) {
    scene.lights.clear();
    for (int i = 0; i < lamps; ++i) {
      RenderLight lamp;
      lamp.type = LightType::Point;
      lamp.position = spots[i] + Vector3{0, 0, -1};
      lamp.color = colours[i];
      lamp.intensity = 2;
      lamp.range = 2.5f;
      scene.lights.push_back(lamp);
    }
    Image frame = Draw();
    for (int i = 0; i < 3; ++i) {
      Color c = PixelOf(frame, spots[i]);
      float own = i == 0 ? c.r : i == 1 ? c.g : c.b;
      if (i < lamps)
        EXPECT_GT(own, 0.5f) << lamps << " lamps, lamp " << i;
      else
        EXPECT_EQ(c, Color::black()) << lamps << " lamps, spot " << i;
    }
  }
}

TEST_F(RenderPixelTest, SpotLightColoursOnlyWhatLiesInsideItsCone) {
  scene.environment.ambientSkyColor = scene.environment.ambientGroundColor = Color::black();
  Material white;
  Add(PrimitiveType::Quad, white, Vector3::zero(), {20, 20, 1});
  // A lamp 2 m in front of the wall with a 40 degree cone: about 0.7 m round where it points.
  // Every point checked is well within its range, so only the cone can leave one dark.
  struct Case {
    Vector3 aimedAt, lit, dark;
  };
  for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}, {1.5f, 0, 0}}, Case{{2, 0, 0}, {2, 0, 0}, {-2, 0, 0}},
                        Case{{0, -1.5f, 0}, {0, -1.5f, 0}, {0, 1.5f, 0}}}) {
    scene.lights.clear();
    RenderLight lamp;
    lamp.type = LightType::Spot;
    lamp.position = {0, 0, -2};
    lamp.rotation = Quaternion::LookRotation(c.aimedAt - lamp.position);
    lamp.spotAngle = 40;
    lamp.color = Color::green();
    lamp.intensity = 2;
    lamp.range = 8;
    scene.lights.push_back(lamp);
    Image frame = Draw();
    EXPECT_GT(PixelOf(frame, c.lit).g, 0.5f) << "aimed at " << c.aimedAt.x << ", " << c.aimedAt.y;
    EXPECT_EQ(PixelOf(frame, c.dark), Color::black()) << "aimed at " << c.aimedAt.x << ", " << c.aimedAt.y;
  }
}

TEST_F(RenderPixelTest, HalfTransparentSurfaceBlendsOverWhatIsBehind) {
  Material red, glass;
  red.color = Color::red();
  red.unlit = glass.unlit = true;
  glass.color = {1, 1, 1, 0.5f};
  Add(PrimitiveType::Cube, red, {0, 0, 2}, {4, 4, 1});
  Add(PrimitiveType::Quad, glass, {0, 0, -2}, {2, 2, 1});
  Color c = At(Draw(), kWidth / 2, kHeight / 2);
  EXPECT_NEAR(c.r, 1.0f, 0.02f);
  EXPECT_NEAR(c.g, 0.5f, 0.03f);
}

}  // namespace
}  // namespace gc::test
