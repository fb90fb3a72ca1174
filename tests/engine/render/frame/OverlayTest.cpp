/*
 * Checks the 2D overlay both as recorded triangles and commands, without a renderer, and as pixels
 * drawn with a scene. Shapes recorded one after another share a command while texture and clip
 * stay the same, and later shapes cover earlier ones. Coordinates start at the bottom left, with y
 * growing upwards.
 */
#include "engine/render/frame/Overlay.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace gc::test {
namespace {

// Adds up the triangles, each as half the cross product of two of its edges. The absolute value
// makes winding irrelevant. Overlapping triangles would count twice, so the sum equals the covered
// area only where they do not overlap.
float Area(const Overlay& overlay) {
  float area = 0.0f;
  const auto& v = overlay.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    Vector2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
    area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

TEST(OverlayTest, FilledImagesCoverTheirAmountOfTheRectangle) {
  // Linear fills at any amount; radial fills turn evenly, so each eighth covers an eighth.
  const Rect rect{10, 20, 100, 60};
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
    for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f}) {
      Overlay overlay;
      ImageFill fill;
      fill.method = method;
      fill.amount = amount;
      overlay.DrawFilledImage(rect, nullptr, Color::white(), fill);
      // The whole rectangle is 6000 square units, so an amount of 0.125 must cover 750, within 1
      // for rounding.
      EXPECT_NEAR(Area(overlay), rect.width * rect.height * amount, 1.0f)
          << "method " << static_cast<int>(method) << " amount " << amount;
    }
}

TEST(OverlayTest, RadialFillStartsAtItsOriginAndTurnsItsWay) {
  // A quarter from the bottom, clockwise, covers the bottom-left quarter of the square.
  Overlay overlay;
  // Origin 0 is the bottom and true means clockwise, so the sweep goes from the middle of the
  // bottom edge towards the left. The square's centre is at 50, and the extra 0.01 below allows
  // for rounding.
  ImageFill fill{FillMethod::Radial360, 0.25f, 0, true};
  overlay.DrawFilledImage({0, 0, 100, 100}, nullptr, Color::white(), fill);
  for (const OverlayVertex& v : overlay.vertices()) {
    EXPECT_LE(v.position.x, 50.01f);
    EXPECT_LE(v.position.y, 50.01f);
  }
}

TEST(OverlayTest, ClipsNestByIntersectionAndSplitCommands) {
  Overlay overlay;
  overlay.DrawRect({0, 0, 10, 10}, Color::white());
  overlay.DrawRect({20, 0, 10, 10}, Color::white());  // same texture, no clip: same command
  overlay.PushClip({0, 0, 100, 50});
  overlay.PushClip({50, 20, 100, 100});
  overlay.DrawRect({0, 0, 200, 200}, Color::white());
  overlay.PopClip();
  overlay.DrawRect({0, 0, 200, 200}, Color::white());
  overlay.PopClip();
  ASSERT_EQ(overlay.commands().size(), 3u);
  // Two rectangles of two triangles each make 2 * 6 = 12 vertices in the shared command.
  EXPECT_EQ(overlay.commands()[0].vertexCount, 12u);
  // The inner clip is cut to what both allow: x from 50 to 100 and y from 20 to 50, so 50 wide and
  // 30 high. Popping it brings back the outer clip for the last rectangle.
  EXPECT_EQ(overlay.commands()[1].clip, (Rect{50, 20, 50, 30}));
  EXPECT_EQ(overlay.commands()[2].clip, (Rect{0, 0, 100, 50}));
}

class OverlayPixelTest : public RenderFixture {};

TEST_F(OverlayPixelTest, ClipRectangleHidesWhatIsOutsideIt) {
  scene.overlay.PushClip({0, 0, 80, 120});
  scene.overlay.DrawRect({0, 0, kWidth, kHeight}, Color::green());
  scene.overlay.PopClip();
  Image frame = Draw();
  EXPECT_EQ(At(frame, 40, 60), Color::green());
  EXPECT_EQ(At(frame, 120, 60), Color::black());
  EXPECT_EQ(renderer_->stats().overlayDrawCalls, 1);
}

TEST_F(OverlayPixelTest, PlainPanelsPicturesAndSeeThroughPanelsLayerInOrder) {
  auto blue = Texture::CreateSolid("blue", Color::blue());
  scene.overlay.DrawRect({0, 0, 100, kHeight}, Color::red());            // opaque, plain
  scene.overlay.DrawImage({50, 0, 100, kHeight}, blue.get());            // a picture over half of it
  scene.overlay.DrawRect({0, 0, kWidth, kHeight / 2}, {1, 1, 1, 0.5f});  // see-through over all
  scene.overlay.DrawRect({10, 100, 20, 20}, Color::green());             // opaque again, on top
  Image frame = Draw();
  int top = 90, bottom = 20;  // above and under the see-through panel
  auto expectBlend = [&](int x, Color want) {
    Color got = At(frame, x, bottom);
    EXPECT_NEAR(got.r, want.r, 0.02f) << x;
    EXPECT_NEAR(got.g, want.g, 0.02f) << x;
    EXPECT_NEAR(got.b, want.b, 0.02f) << x;
  };
  EXPECT_EQ(At(frame, 20, top), Color::red());
  EXPECT_EQ(At(frame, 120, top), Color::blue());
  EXPECT_EQ(At(frame, 155, top), Color::black());
  // Half white over each colour gives 0.5 + 0.5 * colour, so red (1, 0, 0) becomes (1, 0.5, 0.5).
  // The picture ends at x = 150, so x = 155 shows the black background turned to mid grey.
  expectBlend(20, {1, 0.5f, 0.5f, 1});
  expectBlend(120, {0.5f, 0.5f, 1, 1});
  expectBlend(155, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(At(frame, 20, 110), Color::green());
}

}  // namespace
}  // namespace gc::test
