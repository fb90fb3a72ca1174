/*
 * Draws a small interface through the real renderer and reads the picture back, so layout, fills
 * and text are checked as colours at chosen points. The fixture hands its renderer to the render
 * service; Draw runs a frame and stores the picture that At samples, so a change shows only after
 * another Draw.
 */
#include <gtest/gtest.h>

#include "engine/render/components/Camera.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/context/GraphicsContext.h"
#include "engine/render/components/RenderService.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {
namespace {

// The interface drawn for real into an offscreen picture.
class PixelTest : public UiTest {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;
  PixelTest() {
    Screen::SetSize(kWidth, kHeight);
    context = GraphicsContext::CreateOffscreen(kWidth, kHeight);
    renderer = std::make_unique<GLRenderer>(*context);
    auto* camera = Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    RenderService::current().SetServer(renderer.get());
  }
  // Runs before the members are destroyed, so the service drops its pointer while the renderer
  // still exists.
  ~PixelTest() override { RenderService::current().SetServer(nullptr); }
  // Rows are stored top first: of 120 rows, y 110 is row 9.
  Color At(int x, int y) { return frame.GetPixel(x, frame.height() - 1 - y); }  // from the bottom left
  void Draw() {
    Frames(1);
    frame = renderer->ReadPixels();
  }

  // Declared before the renderer, which is built on it and so must be destroyed first.
  std::unique_ptr<GraphicsContext> context;
  std::unique_ptr<GLRenderer> renderer;
  gc::Image frame;
};

TEST_F(PixelTest, PanelsFillsAndTextLandWhereTheLayoutPutsThem) {
  Canvas* canvas = MakeCanvas();
  MakeImage("Red", canvas->gameObject(), {0, 0, 80, 120})->color = {1, 0, 0, 1};
  ui::Image* bar = MakeImage("Bar", canvas->gameObject(), {80, 100, 80, 20});
  bar->color = {0, 1, 0, 1};
  bar->type = ImageType::Filled;
  // Half of 80 pixels from x 80 ends at 120: 100 is filled, 150 is not.
  bar->SetFillAmount(0.5f);
  auto* label = Place("Label", canvas->gameObject(), {90, 10, 70, 60})->AddComponent<Text>();
  label->SetText("OK");
  label->fontSize = 40;
  label->color = Color::white();
  Draw();
  ASSERT_FALSE(frame.empty());
  EXPECT_GT(At(40, 60).r, 0.9f);
  EXPECT_LT(At(40, 60).g, 0.1f);
  EXPECT_GT(At(100, 110).g, 0.9f) << "the filled half of the bar";
  EXPECT_LT(At(150, 110).g, 0.1f) << "the empty half";
  float brightest = 0;
  // Searches the whole label, since the place of each stroke depends on the font.
  for (int y = 10; y < 70; ++y)
    for (int x = 90; x < 160; ++x) brightest = std::max(brightest, At(x, y).r);
  EXPECT_GT(brightest, 0.8f) << "the label's glyphs";

  canvas->SetEnabled(false);
  Draw();
  EXPECT_LT(At(40, 60).r, 0.1f) << "a hidden canvas draws nothing";
}

}  // namespace
}  // namespace gc::ui::test
