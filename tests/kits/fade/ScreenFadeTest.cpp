/*
 * Runs fades frame by frame and checks each stage twice: against the alpha the fade reports and
 * against the black rectangle that reaches the canvas draw list. A clear screen must draw no
 * rectangle at all, not a transparent one. The tests move time on with Frames and Seconds, and
 * each wait ends well inside a stage or just past it, so a tolerance is needed only in mid-fade.
 */
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "kits/fade/ScreenFade.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

using Fading = TestWorld;

// The alpha of the full-screen black rectangle drawn this frame, or -1 when none is drawn.
float DrawnBlack() {
  ui::UiDrawList list;
  ui::CanvasSystem::current().BuildDrawList(list, nullptr);
  for (const ui::UiDrawCommand& c : list.commands())
    if (c.kind == ui::UiDrawKind::Rect && c.color.r == 0 && c.color.g == 0 && c.color.b == 0) return c.color.a;
  return -1.0f;
}

TEST_F(Fading, GoesToBlackOverItsTimeAndBack) {
  ScreenFade* fade = CreateWith<ScreenFade>("Fade");
  Frames(1);
  EXPECT_EQ(ScreenFade::instance(), fade);
  EXPECT_EQ(DrawnBlack(), -1.0f) << "nothing drawn while clear";

  fade->FadeOut(1.0f);
  Seconds(0.5);
  EXPECT_NEAR(fade->alpha(), 0.5f, 0.05f);
  EXPECT_NEAR(DrawnBlack(), 0.5f, 0.05f);
  // 0.5 + 0.55 = 1.05 s, just past the 1 s fade, so the end value can be compared exactly.
  Seconds(0.55);
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(DrawnBlack(), 1.0f);
  EXPECT_TRUE(fade->overlay->raycastTarget) << "a dark screen swallows touches";

  fade->FadeIn(0.4f);
  Seconds(0.2);
  EXPECT_NEAR(fade->alpha(), 0.5f, 0.06f);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
  EXPECT_EQ(DrawnBlack(), -1.0f);
  EXPECT_FALSE(fade->isFading());
}

TEST_F(Fading, OutHoldAndInRunsInOrder) {
  EXPECT_EQ(ScreenFade::instance(), nullptr);
  ScreenFade* fade = &ScreenFade::Ensure();  // a scene without one gets one
  EXPECT_EQ(&ScreenFade::Ensure(), fade);
  fade->FadeOutAndIn(0.5f, 1.0f, 0.5f);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
  // Now at 1.4 s; the hold runs from 0.5 s to 1.5 s.
  Seconds(0.8);
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f) << "still holding";
  // Now at 1.8 s, 0.3 s into the 0.5 s fade back, so alpha lies strictly between its ends.
  Seconds(0.4);
  EXPECT_GT(fade->alpha(), 0.0f);
  EXPECT_LT(fade->alpha(), 1.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
}

TEST_F(Fading, FreezesWithGameTimeUnlessToldToUseRealTime) {
  ScreenFade* fade = CreateWith<ScreenFade>("Fade");
  Time::SetTimeScale(0.0f);
  fade->FadeOut(0.5f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
  // Set while the fade is still pending: the same fade goes on in real time without a second
  // FadeOut.
  fade->useRealTime = true;
  Seconds(0.6);
  EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace gc::test
