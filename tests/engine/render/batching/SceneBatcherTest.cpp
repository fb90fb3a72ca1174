#include "engine/render/batching/SceneBatcher.h"

#include <gtest/gtest.h>

#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/frame/RenderCamera.h"
#include "tests/engine/render/RenderFixture.h"

namespace gc::test {
namespace {

// A camera at the origin looking along +Z, and items placed in front of it or behind it.
class SceneBatcherTest : public ::testing::Test {
 protected:
  // A bare view of what the camera sees, without the details a real camera adds.
  template <class V = SceneBatcher::CameraView>
  V CameraView(uint32_t mask = 0xffffffffu) const {
    RenderCamera camera;
    V view;
    view.viewProjection = camera.ViewProjection(160, 90);
    view.eye = camera.position;
    view.cullingMask = mask;
    return view;
  }
  void Add(PrimitiveType type, const Material* material, Vector3 position, int layer = 0) {
    items.push_back({PrimitiveMesh::Get(type).get(), material, Matrix4x4::Translate(position), layer});
  }
  ViewBatches Build(const SceneBatcher::CameraView& view, const std::vector<RenderLight>& lights = {}) {
    ViewBatches out;
    batcher.BeginFrame(items);
    batcher.Build(view, lights, out);
    return out;
  }
  ViewBatches Build(const SceneBatcher::ShadowView& view) {
    ViewBatches out;
    batcher.BeginFrame(items);
    batcher.Build(view, out);
    return out;
  }

  std::vector<DrawItem> items;
  SceneBatcher batcher;
  Material plain;
};

TEST_F(SceneBatcherTest, ItemsOutsideTheViewAreDropped) {
  Add(PrimitiveType::Cube, &plain, {0, 0, 10});     // ahead
  Add(PrimitiveType::Cube, &plain, {0, 0, -10});    // behind
  Add(PrimitiveType::Cube, &plain, {500, 0, 10});   // far off to the side
  Add(PrimitiveType::Cube, &plain, {0, 0, 5000});   // past the far plane
  Add(PrimitiveType::Cube, &plain, {0, 0, 10}, 5);  // on a layer the camera does not draw
  ViewBatches view = Build(CameraView(~(1u << 5)));
  EXPECT_EQ(view.visibleItems, 1);
  EXPECT_TRUE(batcher.WasSeen(0));
  for (size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(batcher.WasSeen(i)) << i;
}

TEST_F(SceneBatcherTest, DetailsSmallerThanAPixelAreLeftOut) {
  RenderCamera camera;
  camera.fieldOfView = 60;
  items.push_back(
      {PrimitiveMesh::Get(PrimitiveType::Cube).get(), &plain, Matrix4x4::TRS({0, 0, 10}, {}, {0.2f, 0.2f, 0.2f})});
  items.push_back(
      {PrimitiveMesh::Get(PrimitiveType::Cube).get(), &plain, Matrix4x4::TRS({0, 0, 400}, {}, {0.2f, 0.2f, 0.2f})});
  items.push_back({PrimitiveMesh::Get(PrimitiveType::Cube).get(), &plain, Matrix4x4::TRS({0, 0, 400}, {}, {6, 6, 6})});
  ViewBatches view = Build(SceneBatcher::CameraView(camera, 1280, 720));
  EXPECT_TRUE(batcher.WasSeen(0));   // a hand 10 m away: a few pixels
  EXPECT_FALSE(batcher.WasSeen(1));  // the same hand 400 m away: a fraction of a pixel
  EXPECT_TRUE(batcher.WasSeen(2));   // a building there
  EXPECT_EQ(view.visibleItems, 2);

  RenderLight sun;
  sun.type = LightType::Directional;
  sun.rotation = Quaternion::Euler(60, 0, 0);
  RenderEnvironment env;
  auto handCasts = [&] {
    ViewBatches shadow = Build(SceneBatcher::ShadowView(camera, 1280, 720, sun, env));
    for (const InstanceData& d : shadow.instances)
      if (d.model[14] == 10.0f) return true;
    return false;
  };
  EXPECT_TRUE(handCasts());
  env.shadowMapSize = 64;  // texels of over a metre: the hand casts nothing
  EXPECT_FALSE(handCasts());
}

TEST_F(SceneBatcherTest, OneBatchPerMeshTextureAndBlend) {
  Material other = plain, textured = plain, glass = plain;
  other.color = Color::red();  // colour alone rides on the instance
  textured.mainTexture = Texture::CreatePlaceholder("wall");
  glass.color.a = 0.5f;
  for (int i = 0; i < 20; ++i) {
    Add(PrimitiveType::Cube, i % 2 ? &plain : &other, {float(i % 5), float(i / 5), 20});
    Add(PrimitiveType::Cube, &textured, {float(i % 5), float(i / 5), 25});
    Add(PrimitiveType::Sphere, &plain, {float(i % 5), float(i / 5), 30});
  }
  Add(PrimitiveType::Cube, &glass, {0, 0, 15});
  ViewBatches view = Build(CameraView());
  EXPECT_EQ(view.opaque.size(), 3u);
  EXPECT_EQ(view.transparent.size(), 1u);
  EXPECT_EQ(view.instances.size(), 61u);
  for (const RenderBatch& b : view.opaque) EXPECT_EQ(b.instanceCount, 20u);
}

TEST_F(SceneBatcherTest, SurfacesSoFarThatTheirTextureBlursToOneColourAreDrawnInIt) {
  // Windows every 8 texels: four texels a pixel already blur them into one wall colour.
  Image image(32, 32, Color::white());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x % 8 >= 2 && x % 8 < 6 && y % 8 >= 2 && y % 8 < 6) image.SetPixel(x, y, Color::black());
  Material windows = plain;
  windows.color = Color::red();
  windows.mainTexture = std::make_shared<Texture>("windows", std::move(image));
  RenderCamera camera;
  camera.fieldOfView = 60;
  // A 1 m quad takes the 32 texels a side; at 1280x720 a pixel spans 1.6 mm per metre of depth.
  Add(PrimitiveType::Quad, &windows, {0, 0, 40});   // 2.6 texels a pixel
  Add(PrimitiveType::Quad, &windows, {0, 0, 120});  // 7.7
  ViewBatches out = Build(SceneBatcher::CameraView(camera, 1280, 720));
  ASSERT_EQ(out.opaque.size(), 2u);
  for (const RenderBatch& b : out.opaque) {
    const InstanceData& d = out.instances[b.firstInstance];
    bool far = d.model[14] > 100.0f;
    EXPECT_EQ(b.texture, far ? nullptr : windows.mainTexture.get());
    EXPECT_NEAR(d.color[0], far ? 0.75f : 1.0f, 0.01f);  // a quarter of the wall is black window
    EXPECT_NEAR(d.color[1], 0.0f, 0.01f);
  }
}

TEST_F(SceneBatcherTest, SmallOnScreenMeshesAreDrawnAndCastAsTheirStandIns) {
  RenderCamera camera;
  camera.fieldOfView = 60;
  const Mesh& sphere = *PrimitiveMesh::Get(PrimitiveType::Sphere);
  // A 2 m ball's box: a pixel spans 1.6 mm per metre of depth, so 216 px across at 10 m, 36 at 60 m.
  for (float z : {10.0f, 60.0f}) items.push_back({&sphere, &plain, Matrix4x4::TRS({0, 0, z}, {}, {2, 2, 2})});
  ViewBatches view = Build(SceneBatcher::CameraView(camera, 1280, 720));
  ASSERT_EQ(view.opaque.size(), 2u);
  for (const RenderBatch& b : view.opaque)
    EXPECT_EQ(b.mesh, view.instances[b.firstInstance].model[14] < 30 ? &sphere : sphere.DetailFor(36))
        << b.mesh->triangleCount();
  EXPECT_EQ(view.triangles, sphere.triangleCount() + sphere.DetailFor(36)->triangleCount());

  RenderLight sun;
  sun.type = LightType::Directional;
  sun.rotation = Quaternion::Euler(60, 0, 0);
  ViewBatches shadow = Build(SceneBatcher::ShadowView(camera, 1280, 720, sun, RenderEnvironment{}));
  ASSERT_EQ(shadow.opaque.size(), 2u);
  for (const RenderBatch& b : shadow.opaque)
    EXPECT_EQ(b.mesh, shadow.instances[b.firstInstance].model[14] < 30 ? &sphere : sphere.DetailFor(36));
}

TEST_F(SceneBatcherTest, OnlySurfacesWithinTheShadowReachSampleTheShadowMap) {
  Add(PrimitiveType::Cube, &plain, {0, 0, 20});     // well inside a reach of 50 m
  Add(PrimitiveType::Cube, &plain, {0, 0, 50.4f});  // its near face is inside
  Add(PrimitiveType::Cube, &plain, {0, 0, 80});     // wholly past it
  Add(PrimitiveType::Cube, &plain, {1, 0, 20});
  items.back().receiveShadows = false;
  SceneBatcher::CameraView view = CameraView();
  view.shadowReach = 50.0f;
  ViewBatches out = Build(view);
  ASSERT_EQ(out.opaque.size(), 2u);
  for (const RenderBatch& b : out.opaque) {
    EXPECT_EQ(b.instanceCount, 2u);
    float z0 = out.instances[b.firstInstance].model[14], z1 = out.instances[b.firstInstance + 1].model[14];
    EXPECT_EQ(b.shadowed(), z0 + z1 < 71.0f) << "instances at " << z0 << " and " << z1;
  }
  // The map is fitted round the surfaces that take its shadow, not the far one.
  EXPECT_EQ(out.receiverCount, 2);
  EXPECT_LT(out.receivers.max().z, 51.0f);

  view.shadowReach = 0.0f;  // the sun casts none
  for (const RenderBatch& b : Build(view).opaque) EXPECT_FALSE(b.shadowed());
}

TEST_F(SceneBatcherTest, OnlySurfacesReachingWhereTheFogBeginsMixItIn) {
  Add(PrimitiveType::Cube, &plain, {0, 0, 20});     // wholly nearer than a start of 50 m
  Add(PrimitiveType::Cube, &plain, {0, 0, 49.7f});  // its far face is past it
  Add(PrimitiveType::Cube, &plain, {0, 0, 80});
  SceneBatcher::CameraView view = CameraView();
  RenderEnvironment fog;
  fog.fogMode = FogMode::Linear;
  fog.fogStartDistance = 50.0f;
  fog.fogEndDistance = 300.0f;
  view.fogFreeDepth = SceneBatcher::FogFreeDepth(fog);
  ViewBatches out = Build(view);
  ASSERT_EQ(out.opaque.size(), 2u);
  for (const RenderBatch& b : out.opaque) {
    float z = out.instances[b.firstInstance].model[14];
    EXPECT_EQ(b.fogged(), z > 21.0f) << "first instance at " << z;
    EXPECT_EQ(b.instanceCount, z > 21.0f ? 2u : 1u);
  }
}

TEST(FogFreeDepthTest, LinearFogIsClearUpToWhereItBeginsAndOtherFogsNowhere) {
  struct Case {
    FogMode mode;
    float start, end, clearTo;
  } cases[] = {
      {FogMode::Linear, 40, 300, 40},
      {FogMode::Linear, 300, 40, 40},  // ending nearer than it starts: thick from the end on
      {FogMode::Exponential, 40, 300, -std::numeric_limits<float>::infinity()},
      {FogMode::ExponentialSquared, 40, 300, -std::numeric_limits<float>::infinity()},
      {FogMode::Off, 40, 300, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    RenderEnvironment env;
    env.fogMode = c.mode;
    env.fogStartDistance = c.start;
    env.fogEndDistance = c.end;
    EXPECT_EQ(SceneBatcher::FogFreeDepth(env), c.clearTo) << static_cast<int>(c.mode) << " " << c.start;
  }
}

// A tower with the sun behind it: the ground in its shadow samples the map, the ground in the
// open beside it does not and is left out of the receivers the map is fitted round.
TEST_F(SceneBatcherTest, OnlySurfacesACastersShadowCanReachSampleTheShadowMap) {
  items.push_back({PrimitiveMesh::Get(PrimitiveType::Cube).get(), &plain, Matrix4x4::TRS({0, 0, 20}, {}, {2, 10, 2})});
  for (float x : {0.0f, 12.0f}) {
    items.push_back(
        {PrimitiveMesh::Get(PrimitiveType::Plane).get(), &plain, Matrix4x4::TRS({x, -5, 26}, {}, {0.8f, 1, 0.8f})});
    items.back().castShadows = false;
  }
  RenderLight sun;
  sun.type = LightType::Directional;
  sun.rotation = Quaternion::Euler(45, 0, 0);
  ShadowCoverage coverage;
  SceneBatcher::CameraView view = CameraView();
  view.shadowReach = 50.0f;
  view.shadowCoverage = &coverage;
  batcher.BeginFrame(items);
  batcher.CoverShadows(sun, 0xffffffffu, 0.5f, coverage);
  ViewBatches out;
  batcher.Build(view, {}, out);
  ASSERT_EQ(out.visibleItems, 3);
  for (const RenderBatch& b : out.opaque) {
    float x = out.instances[b.firstInstance].model[12];
    EXPECT_EQ(b.shadowed(), x == 0.0f) << (b.mesh->name()) << " at x " << x;
  }
  EXPECT_EQ(out.receiverCount, 2);
  EXPECT_LT(out.receivers.max().x, 5.0f);
}

TEST_F(SceneBatcherTest, OpaqueRunsNearToFarAndTransparentFarToNear) {
  Material glass = plain;
  glass.renderMode = RenderMode::Transparent;
  for (float z : {30.0f, 10.0f, 20.0f}) {
    Add(PrimitiveType::Cube, &plain, {0, 0, z});
    Add(PrimitiveType::Sphere, &glass, {0, 0, z});
  }
  ViewBatches view = Build(CameraView());
  auto z = [&](size_t i) { return view.instances[i].model[14]; };
  ASSERT_EQ(view.opaque.size(), 1u);
  EXPECT_LT(z(0), z(1));
  EXPECT_LT(z(1), z(2));
  EXPECT_GT(z(3), z(4));
  EXPECT_GT(z(4), z(5));
}

TEST_F(SceneBatcherTest, FlatSurfacesBelowTheEyeComeAfterWhatStandsOnThem) {
  const Mesh* plane = PrimitiveMesh::Get(PrimitiveType::Plane).get();
  items.push_back({plane, &plain, Matrix4x4::TRS({0, -1, 12}, {}, {3, 1, 3})});  // the ground
  // Turned to face down, the ceiling is placed mirrored, which keeps it in a batch of its own.
  items.push_back({plane, &plain, Matrix4x4::TRS({0, 3, 12}, {}, {3, -1, 3})});
  Add(PrimitiveType::Cube, &plain, {0, 0, 20});  // a house
  // A road shares the house's mesh and look, and is still drawn apart from it, after it.
  items.push_back(
      {PrimitiveMesh::Get(PrimitiveType::Cube).get(), &plain, Matrix4x4::TRS({0, -0.9f, 12}, {}, {2, 0.04f, 30})});
  ViewBatches view = Build(CameraView());
  ASSERT_EQ(view.opaque.size(), 4u);
  // The ceiling above the eye may hide what is over it: it keeps its place near to far.
  EXPECT_EQ(view.opaque[0].mesh, plane);
  EXPECT_GT(view.opaque[0].bounds.center.y, 0.0f);
  EXPECT_EQ(view.opaque[1].mesh, PrimitiveMesh::Get(PrimitiveType::Cube).get());
  EXPECT_EQ(view.opaque[1].bounds.extents.y, 0.5f);
  // The ground and the road, both nearer than the house, come last, near to far among themselves.
  for (size_t k : {2u, 3u}) EXPECT_LT(view.opaque[k].bounds.center.y, -0.5f) << k;
  EXPECT_LE(view.opaque[2].nearestDepth, view.opaque[3].nearestDepth);
}

TEST_F(SceneBatcherTest, EachInstanceGetsTheStrongestLightsThatReachIt) {
  Add(PrimitiveType::Cube, &plain, {0, 0, 10});
  std::vector<RenderLight> lights;
  auto lamp = [&](Vector3 at, float intensity, float range) {
    RenderLight l;
    l.position = at;
    l.intensity = intensity;
    l.range = range;
    lights.push_back(l);
  };
  // All 1.5 m from the box but one.
  lamp({0, 0, 12}, 1, 5);
  lamp({0, 0, 30}, 9, 5);  // bright but out of reach
  lamp({2, 0, 10}, 3, 5);
  lamp({0, 2, 10}, 2, 5);
  lamp({-2, 0, 10}, 0.5f, 5);
  lamp({0, -2, 10}, 0.2f, 5);
  ViewBatches view = Build(CameraView(), lights);
  ASSERT_EQ(view.opaque.size(), 1u);
  EXPECT_EQ(view.opaque[0].pointLights, 4);  // its pixels add up all four
  const float* picked = view.instances[0].lights;
  // Strongest first; the faintest of the five in reach is left out.
  for (int k = 0; k < 4; ++k) {
    ASSERT_GE(picked[k], 0.0f);
    const RenderLight& l = view.lights[static_cast<size_t>(picked[k])];
    EXPECT_LE(Vector3::Distance(l.position, {0, 0, 10}), 2.0f);
    EXPECT_NE(l.intensity, 0.2f);
    if (k > 0) {
      EXPECT_GE(view.lights[static_cast<size_t>(picked[k - 1])].intensity, l.intensity);
    }
  }
}

TEST_F(SceneBatcherTest, OnlySurfacesALightReachesAddLightsUp) {
  Material glowing = plain;
  glowing.unlit = true;
  Add(PrimitiveType::Cube, &plain, {0, 0, 10});    // beside the lamp
  Add(PrimitiveType::Cube, &plain, {0, 0, 40});    // far out of its reach
  Add(PrimitiveType::Cube, &glowing, {1, 0, 10});  // reached, but takes no light
  RenderLight lamp;
  lamp.position = {0, 2, 10};
  lamp.range = 5;
  ViewBatches view = Build(CameraView(), {lamp});
  ASSERT_EQ(view.opaque.size(), 3u);
  for (const RenderBatch& b : view.opaque) {
    const InstanceData& d = view.instances[b.firstInstance];
    bool reached = d.model[14] == 10.0f && d.model[12] == 0.0f;
    EXPECT_EQ(b.pointLights, reached ? 1 : 0) << "cube at x " << d.model[12] << ", z " << d.model[14];
    EXPECT_EQ(d.lights[0] >= 0.0f, reached);
  }
}

TEST_F(SceneBatcherTest, ShadowViewTakesOpaqueCastersGroupedByMeshAlone) {
  Material textured = plain, glass = plain;
  textured.mainTexture = Texture::CreatePlaceholder("wall");
  glass.color.a = 0.3f;
  Add(PrimitiveType::Cube, &plain, {0, 0, 10});
  Add(PrimitiveType::Cube, &textured, {1, 0, 10});
  Add(PrimitiveType::Cube, &glass, {2, 0, 10});
  Add(PrimitiveType::Cube, &plain, {3, 0, 10});
  items.back().castShadows = false;
  ViewBatches shadow = Build(CameraView<SceneBatcher::ShadowView>());
  ASSERT_EQ(shadow.opaque.size(), 1u);
  EXPECT_EQ(shadow.opaque[0].instanceCount, 2u);
  EXPECT_TRUE(shadow.transparent.empty());
}

// The same counts on the GPU: one instanced draw per batch, and casters share the shadow pass.
class DrawCallTest : public RenderFixture {};

TEST_F(DrawCallTest, RepeatedMeshesAreDrawnOncePerBatch) {
  Material brick, glass;
  glass.color.a = 0.5f;
  for (int i = 0; i < 200; ++i) Add(PrimitiveType::Cube, brick, {float(i % 20) - 10, float(i / 20) - 5, 30});
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().instances, 200);

  Add(PrimitiveType::Sphere, glass, {0, 0, 5});
  AddSun({50, 30, 0});
  Draw();
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 1);
  EXPECT_EQ(renderer_->stats().drawCalls, 3);
}

}  // namespace
}  // namespace gc::test
