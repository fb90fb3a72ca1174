#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/context/GraphicsError.h"
#include "engine/render/frame/NullRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace gc::test {
namespace {

class ContextTest : public RenderFixture {};

// The suite's context, counting the frames it is asked to show.
class CountingContext final : public GraphicsContext {
 public:
  explicit CountingContext(GraphicsContext& inner) : inner_(inner) { CheckVersion("counting test context"); }
  int width() const override { return inner_.width(); }
  int height() const override { return inner_.height(); }
  bool isOffscreen() const override { return inner_.isOffscreen(); }
  void PollEvents(const EventHandler&) override {}
  void SwapBuffers() override { ++shown; }
  unsigned framebuffer() const override { return inner_.framebuffer(); }
  int shown = 0;

 private:
  GraphicsContext& inner_;
};

TEST_F(ContextTest, OffscreenContextIsOpenGl33OrLater) {
  EXPECT_TRUE(context_->isOffscreen());
  EXPECT_EQ(context_->width(), kWidth);
  int major = 0, minor = 0;
  ASSERT_EQ(std::sscanf(context_->glVersion().c_str(), "%d.%d", &major, &minor), 2) << context_->glVersion();
  EXPECT_GE(major * 10 + minor, 33);
}

// The window loop leaves showing frames to the renderer: each frame is shown as the next is
// drawn, with or without a camera, and the frame just drawn is still there to be read.
TEST_F(ContextTest, EachFrameIsShownWhenTheNextIsDrawn) {
  CountingContext counting(*context_);
  GLRenderer renderer(counting);
  AddSun({50, 30, 0});
  Material white;
  Add(PrimitiveType::Cube, white, Vector3::zero(), {3, 3, 3});
  renderer.Render(scene);
  EXPECT_EQ(counting.shown, 0);
  renderer.Render(scene);
  renderer.Render(scene);
  EXPECT_EQ(counting.shown, 2);
  scene.cameras.clear();
  scene.overlay.DrawRect({0, 0, 20, 20}, Color::red());
  renderer.Render(scene);
  EXPECT_EQ(counting.shown, 3);
  EXPECT_EQ(At(renderer.ReadPixels(), 5, 5), Color::red());
}

TEST_F(ContextTest, ScreenshotIsAPngOfTheFrame) {
  scene.cameras[0].backgroundColor = {0, 0, 1, 1};
  scene.overlay.DrawRect({0, kHeight - 20, 20, 20}, Color::red());  // top-left corner
  Image frame = Draw();
  std::string path = (std::filesystem::temp_directory_path() / "gc_render_shot.png").string();
  frame.SavePng(path);
  Image read = Image::Load(path);
  std::filesystem::remove(path);
  ASSERT_EQ(read.width(), kWidth);
  ASSERT_EQ(read.height(), kHeight);
  EXPECT_EQ(read.GetPixel(5, 5), Color::red());  // PNG rows run from the top
  EXPECT_EQ(read.GetPixel(kWidth - 5, kHeight - 5), Color::blue());
}

TEST_F(ContextTest, ScreenshotToAnUnwritablePlaceNamesThePath) {
  try {
    Draw().SavePng("/no/such/folder/shot.png");
    FAIL() << "wrote nowhere";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/folder/shot.png"), std::string::npos);
  }
}

TEST(WindowContextTest, DisplayWithoutOpenGlIsRefusedWithAMessage) {
  // SDL's dummy video driver opens windows but has no OpenGL at all.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  try {
    GraphicsContext::CreateWindow({});
    FAIL() << "a window without OpenGL was accepted";
  } catch (const GraphicsError& e) {
    EXPECT_NE(std::string(e.what()).find("OpenGL"), std::string::npos) << e.what();
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(NullRendererTest, TakesFramesAndDrawsNothing) {
  NullRenderer renderer(640, 360);
  RenderScene scene;
  scene.cameras.emplace_back();
  scene.items.push_back({PrimitiveMesh::Get(PrimitiveType::Cube).get(), nullptr, Matrix4x4::identity()});
  renderer.Render(scene);
  EXPECT_TRUE(renderer.isNull());
  EXPECT_TRUE(renderer.ReadPixels().empty());
  EXPECT_EQ(renderer.stats().drawCalls, 0);
}

}  // namespace
}  // namespace gc::test
