/*
 * Checks the rectangles that anchors, pivots, offsets and scales give, in screen pixels from the
 * lower left. The tests change a transform, a parent or the window and read the rectangle at once,
 * with no frame in between, so the layout has to be current whenever it is asked for. Expected
 * values are worked out by hand from the 1280 x 720 screen that the fixture sets.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {
namespace {

struct AnchorCase {
  const char* preset;
  Vector2 anchoredPosition, sizeDelta;
  Rect at720p, at1080p;
};

// Allows a hundredth of a pixel for float rounding, and names the case in each failure.
void ExpectRect(Rect got, Rect want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.width, want.width, 0.01f) << what;
  EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsHoldTheirCornersAtTwoWindowSizes) {
  // For "top-left" the y is 720 - 20 - 40 = 660, and 1080p multiplies everything by 1.5, giving
  // 990. For "stretch" the size is added to the parent's: 1280 - 40 = 1240, with 20 left on each
  // side.
  const AnchorCase cases[] = {
      {"top-left", {20, -20}, {100, 40}, {20, 660, 100, 40}, {30, 990, 150, 60}},
      {"bottom-right", {-10, 10}, {50, 50}, {1220, 10, 50, 50}, {1830, 15, 75, 75}},
      {"center", {0, 0}, {200, 100}, {540, 310, 200, 100}, {810, 465, 300, 150}},
      {"stretch", {0, 0}, {-40, -40}, {20, 20, 1240, 680}, {30, 30, 1860, 1020}},
      {"stretch-top", {0, 0}, {0, 80}, {0, 640, 1280, 80}, {0, 960, 1920, 120}},
  };
  auto* canvas = Create("Canvas")->AddComponent<Canvas>();  // scales with the screen from 1280 x 720
  for (const AnchorCase& c : cases) {
    auto* rt = RectTransform::Of(Create(c.preset, canvas->transform()));
    rt->SetAnchorPreset(c.preset);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    Screen::SetSize(1280, 720);
    ExpectRect(rt->screenRect(), c.at720p, std::string(c.preset) + " at 1280 x 720");
    Screen::SetSize(1920, 1080);
    ExpectRect(rt->screenRect(), c.at1080p, std::string(c.preset) + " at 1920 x 1080");
    // Moving and resizing must not change which preset the anchors are recognised as.
    EXPECT_EQ(rt->anchorPreset(), c.preset);
  }
}

TEST_F(RectTransformTest, ScaleMatchesWidthHeightOrBetween) {
  auto* canvas = Create("Canvas")->AddComponent<Canvas>();
  Screen::SetSize(2560, 720);
  // The window is twice the reference width and just its height, so the two ends give 2 and 1.
  // Halfway is the geometric mean, the root of 2 x 1, and not 1.5.
  const std::pair<float, float> cases[] = {{0.0f, 2.0f}, {1.0f, 1.0f}, {0.5f, std::sqrt(2.0f)}};
  for (auto [match, scale] : cases) {
    canvas->SetMatchWidthOrHeight(match);
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-4f) << "match " << match;
    EXPECT_NEAR(RectTransform::Of(canvas->gameObject())->canvasRect().width, 2560 / scale, 0.01f);
  }
}

TEST_F(RectTransformTest, LocalScaleScalesTheWidgetAndItsChildrenAboutThePivot) {
  auto* canvas = MakeCanvas();
  auto* panel = RectTransform::Of(Create("Panel", canvas->transform()));
  panel->SetSizeDelta({200, 100});  // centred: 540, 310 .. 740, 410
  auto* child = RectTransform::Of(Create("Child", panel->transform()));
  child->SetAnchorPreset("bottom-left");
  child->SetSizeDelta({20, 10});
  ExpectRect(child->screenRect(), {540, 310, 20, 10}, "unscaled");
  // The pivot at the centre, 640, 360, stays put while the size doubles, so the lower left corner
  // moves out to 440, 260.
  panel->transform()->SetLocalScale({2, 2, 1});
  ExpectRect(panel->screenRect(), {440, 260, 400, 200}, "scaled panel");
  ExpectRect(child->screenRect(), {440, 260, 40, 20}, "child of the scaled panel");
}

TEST_F(RectTransformTest, LayoutFollowsChangesOfParentsAndReparenting) {
  auto* canvas = MakeCanvas();
  auto* a = RectTransform::Of(Create("A", canvas->transform()));
  a->SetAnchorPreset("bottom-left");
  a->SetSizeDelta({100, 100});
  auto* b = RectTransform::Of(Create("B", canvas->transform()));
  b->SetAnchorPreset("top-right");
  b->SetSizeDelta({100, 100});
  auto* child = RectTransform::Of(Create("Child", a->transform()));
  child->SetAnchorPreset("stretch");
  child->SetSizeDelta({0, 0});
  ExpectRect(child->screenRect(), {0, 0, 100, 100}, "in A");
  a->SetAnchoredPosition({50, 0});
  ExpectRect(child->screenRect(), {50, 0, 100, 100}, "after A moved");
  // The child keeps its stretch anchors and so fills its new parent, whose corner is at 1280 - 100
  // and 720 - 100.
  child->transform()->SetParent(b->transform(), false);
  ExpectRect(child->screenRect(), {1180, 620, 100, 100}, "moved under B");
}

TEST_F(RectTransformTest, OffsetsAndPresetNames) {
  auto* rt = RectTransform::Of(Create("Panel", MakeCanvas()->transform()));
  rt->SetAnchorPreset("stretch");
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // The width is 1280 - 10 - 30 and the height 720 - 20 - 40.
  ExpectRect(rt->screenRect(), {10, 20, 1240, 660}, "inset by offsets");
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
  rt->SetPivot({0.2f, 0.2f});
  EXPECT_EQ(rt->anchorPreset(), "custom");
  // The name that anchorPreset returns for unmatched anchors can be set again without an error.
  EXPECT_NO_THROW(rt->SetAnchorPreset("custom"));
  try {
    rt->SetAnchorPreset("upper-left");
    FAIL() << "an unknown anchor name was taken";
  } catch (const FieldError& e) {
    // The message has to name the refused preset.
    EXPECT_NE(std::string(e.what()).find("upper-left"), std::string::npos);
  }
}

}  // namespace
}  // namespace gc::ui::test
