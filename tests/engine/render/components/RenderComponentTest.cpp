/*
 * Checks that what is set on render components in a running world shows in the next frame drawn.
 * The usual pattern is to place objects before the test camera, change a field, call Frame and
 * read a pixel, with black meaning that nothing was drawn there. An Image keeps the frame it was
 * taken from, so a change needs another Frame before it can be seen.
 */
#include "engine/render/components/CharacterModel.h"
#include "engine/render/components/RenderSettings.h"
#include "tests/engine/render/RenderWorld.h"

namespace gc::test {
namespace {

class RenderComponentTest : public RenderWorld {};

TEST_F(RenderComponentTest, EnabledRenderersOnActiveObjectsAreDrawn) {
  MakeCamera();
  MakeSun();
  MeshRenderer* box = MakePrimitive(PrimitiveType::Cube, Color::red(), Vector3::zero(), {3, 3, 3});
  EXPECT_GT(Centre(Frame()).r, 0.8f);
  box->SetEnabled(false);
  EXPECT_EQ(Centre(Frame()), Color::black());
  // The renderer is switched on again first, so the second black frame can only come from the
  // inactive object.
  box->SetEnabled(true);
  box->gameObject()->SetActive(false);
  EXPECT_EQ(Centre(Frame()), Color::black());
}

TEST_F(RenderComponentTest, CamerasSwitchedOnAndOffAndMainCameraFollows) {
  Camera* gameplay = MakeCamera("CameraScript");
  Camera* cutscene = MakeCamera("CameraAnim", "Untagged");
  gameplay->backgroundColor = Color::red();
  cutscene->backgroundColor = Color::blue();
  // Cameras are drawn in order of rising depth, so this one paints over the gameplay camera, which
  // keeps its default.
  cutscene->depth = 1;
  EXPECT_EQ(Camera::main(), gameplay);
  EXPECT_EQ(Centre(Frame()), Color::blue());  // the cut-scene camera covers the gameplay one
  cutscene->SetEnabled(false);
  EXPECT_EQ(Centre(Frame()), Color::red());
  // With its tagged camera disabled, Camera::main() gives null and not the disabled camera, so
  // callers have to allow for null.
  gameplay->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Frame();
  EXPECT_EQ(renderer_->stats().camerasDrawn, 0);
}

TEST_F(RenderComponentTest, NearClipPlaneCutsAwayWhatIsCloserThanIt) {
  // A box 1.5 m in front of the camera: seen at 0.1, clipped at 2 (the clip-plane triggers).
  Camera* camera = MakeCamera();
  MakeSun();
  // The unit cube spans z from -9 to -8, which is 1 to 2 units from the camera. A near plane at 2
  // therefore passes its front face and reaches its back.
  MakePrimitive(PrimitiveType::Cube, Color::red(), {0, 0, -8.5f});
  camera->nearClipPlane = 0.1f;
  EXPECT_GT(Centre(Frame()).r, 0.5f);
  camera->nearClipPlane = 2.0f;
  EXPECT_EQ(Centre(Frame()), Color::black());
}

TEST_F(RenderComponentTest, MaterialIsCopiedForItsRendererOnFirstUse) {
  MakeCamera();
  MakeSun();
  MeshRenderer* left = MakePrimitive(PrimitiveType::Cube, Color::white(), {-2, 0, 0}, {2, 2, 2});
  MeshRenderer* right = MakePrimitive(PrimitiveType::Cube, Color::white(), {2, 0, 0}, {2, 2, 2});
  auto shared = std::make_shared<Material>("car paint");
  shared->color = Color::green();
  left->SetSharedMaterial(shared);
  right->SetSharedMaterial(shared);
  // Asking for material() gives this renderer its own copy before the colour is written, so the
  // shared material and the right-hand box stay green. Reading through sharedMaterial() afterwards
  // returns that copy.
  left->material()->color = Color::black();  // blackened by an explosion
  EXPECT_EQ(shared->color, Color::green());
  EXPECT_NE(left->sharedMaterial(), shared);
  EXPECT_EQ(right->sharedMaterial(), shared);
  EXPECT_EQ(left->material(), left->material());  // copied once only
  Image frame = Frame();
  // The cubes are 2 units deep, so z = -1 is the middle of the face turned to the camera.
  Vector3 l = Camera::main()->WorldToScreenPoint({-2, 0, -1}), r = Camera::main()->WorldToScreenPoint({2, 0, -1});
  EXPECT_LT(Brightness(At(frame, int(l.x), int(l.y))), 0.05f);
  EXPECT_GT(At(frame, int(r.x), int(r.y)).g, 0.5f);
  shared->color = Color::blue();  // the shared one still reaches the renderers that share it
  frame = Frame();
  EXPECT_GT(At(frame, int(r.x), int(r.y)).b, 0.5f);
}

TEST_F(RenderComponentTest, LightIntensityAndColourReachThePixels) {
  MakeCamera();
  Light* sun = MakeSun();
  GameObject* settings = Create("Settings");
  RenderSettings* env = settings->AddComponent<RenderSettings>();
  // Ambient light would add the same amount to both readings, and doubling the sun would then no
  // longer double the brightness. With it black, a half reading of 0.45 calls for a full one of
  // 0.87 to 0.93.
  env->ambientSkyColor = env->ambientGroundColor = Color::black();
  MakePrimitive(PrimitiveType::Cube, Color::white(), Vector3::zero(), {3, 3, 3});
  sun->intensity = 0.5f;
  float half = Brightness(Centre(Frame()));
  sun->intensity = 1.0f;
  float full = Brightness(Centre(Frame()));
  EXPECT_NEAR(full, 2 * half, 0.03f);
  sun->color = Color::red();
  Color red = Centre(Frame());
  EXPECT_GT(red.r, 0.9f);
  EXPECT_LT(red.g, 0.05f);
}

TEST_F(RenderComponentTest, BlackenedCharacterIsBlackAllOver) {
  MakeCamera();
  MakeSun();
  GameObject* hero = Create("Hero");
  // Lowering the hero by 0.9 brings its torso to the centre of the picture, and the half turn
  // makes it face the camera.
  hero->transform()->SetPosition({0, -0.9f, -6});
  hero->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  CharacterModel* model = hero->AddComponent<CharacterModel>();
  Image before = Frame();
  EXPECT_GT(Brightness(Centre(before)), 0.2f);  // the shirt, lit
  // The model is itself a Renderer on the hero, so this loop reaches it too. Its material colour
  // must darken the shirt and every other part at the centre pixel.
  for (Renderer* r : hero->GetComponentsInChildren<Renderer>()) r->material()->color = Color::black();
  EXPECT_LT(Brightness(Centre(Frame())), 0.02f);
  EXPECT_EQ(model->material()->color, Color::black());
}

TEST_F(RenderComponentTest, ScreenshotWritesTheFrameAndNeedsARenderer) {
  MakeCamera()->backgroundColor = Color::green();
  // A frame has to be drawn first, since the screenshot holds the pixels of the last one.
  Frames(1);
  std::string path = testing::TempDir() + "gc_component_shot.png";
  RenderService::Of(world()).SaveScreenshot(path);
  EXPECT_EQ(Image::Load(path).GetPixel(3, 3), Color::green());
  RenderService::Of(world()).SetServer(nullptr);
  // The file from the first call still exists, so the exception is the only sign that no new
  // picture was written.
  EXPECT_THROW(RenderService::Of(world()).SaveScreenshot(path), std::runtime_error);
}

}  // namespace
}  // namespace gc::test
