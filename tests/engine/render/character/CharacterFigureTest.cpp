/*
 * Checks the boxes that make up a character on screen, using only their matrices and slots. A
 * BodyShape is evaluated partway through a walk into a rig result, Build turns that into boxes and
 * returns how many it used, and the helpers measure or count that leading part of the array. Tests
 * reuse one array for several builds, so each measurement has to be taken before the next build.
 */
#include "engine/render/character/CharacterFigure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gc::test {
namespace {

CharacterRig::Result Walking(const BodyShape& shape, float time = 0.3f) {
  CharacterPose pose;
  pose.layers.push_back({"Walk", time, 1.0f});
  return CharacterRig::Evaluate(pose, shape);
}

// The starting values are inverted so that the first corner replaces both low and high. The widest
// value is a distance from x = 0, so it is about half the figure's breadth.
struct Extent {
  float low = 1e9f, high = -1e9f, widest = 0.0f;
};

// How low, how high and how wide (across x) the boxes reach.
Extent ExtentOf(const CharacterFigure::Boxes& boxes, int count) {
  Extent e;
  for (int i = 0; i < count; ++i)
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits of corner pick the signs of x, y and z on a unit cube: corner 5, binary
      // 101, gives (0.5, -0.5, 0.5).
      Vector3 c{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
      Vector3 p = boxes[static_cast<size_t>(i)].box.MultiplyPoint3x4(c);
      e.low = std::min(e.low, p.y);
      e.high = std::max(e.high, p.y);
      e.widest = std::max(e.widest, std::fabs(p.x));
    }
  return e;
}

// Entries from count onwards are ignored, as they may be left from an earlier build with more
// boxes.
int CountSlot(const CharacterFigure::Boxes& boxes, int count, BodySlot slot) {
  return static_cast<int>(
      std::count_if(boxes.begin(), boxes.begin() + count, [&](const FigureBox& b) { return b.slot == slot; }));
}

TEST(CharacterFigureTest, CoarserFiguresUseFewerBoxesButStandAsTallAndAsWide) {
  CharacterRig::Result rig = Walking({});
  CharacterFigure::Boxes boxes;
  int full = CharacterFigure::Build(rig, FigureDetail::Full, boxes);
  Extent fine = ExtentOf(boxes, full);
  // Carried through the loop so that each level must use fewer boxes than the one before;
  // afterwards it holds the count for Far.
  int previous = full;
  for (FigureDetail detail : {FigureDetail::Middle, FigureDetail::Far}) {
    int n = CharacterFigure::Build(rig, detail, boxes);
    EXPECT_LT(n, previous) << static_cast<int>(detail);
    previous = n;
    Extent coarse = ExtentOf(boxes, n);
    // No jump when a walker crosses the distance where it changes: feet on the ground, the same
    // head, about the same breadth.
    EXPECT_NEAR(coarse.low, fine.low, 0.06f) << static_cast<int>(detail);
    EXPECT_NEAR(coarse.high, fine.high, 0.06f) << static_cast<int>(detail);
    EXPECT_NEAR(coarse.widest, fine.widest, 0.12f) << static_cast<int>(detail);
  }
  EXPECT_LE(previous, 4);
}

TEST(CharacterFigureTest, DetailFallsWithTheFiguresHeightOnScreen) {
  EXPECT_EQ(CharacterFigure::DetailFor(200.0f), FigureDetail::Full);
  // The threshold itself still counts as full detail; only a height below it drops a level.
  EXPECT_EQ(CharacterFigure::DetailFor(CharacterFigure::kMiddleBelowPixels), FigureDetail::Full);
  EXPECT_EQ(CharacterFigure::DetailFor(CharacterFigure::kMiddleBelowPixels - 1), FigureDetail::Middle);
  EXPECT_EQ(CharacterFigure::DetailFor(CharacterFigure::kFarBelowPixels - 1), FigureDetail::Far);
}

TEST(CharacterFigureTest, ShapesTellPeopleApart) {
  CharacterFigure::Boxes boxes;
  auto extent = [&](const BodyShape& shape) {
    // The array is passed by reference, so Build has filled it by the time ExtentOf reads it.
    return ExtentOf(boxes, CharacterFigure::Build(Walking(shape), FigureDetail::Full, boxes));
  };
  Extent average = extent({});
  EXPECT_NEAR(average.low, 0.0f, 0.05f);
  EXPECT_NEAR(average.high, 1.8f, 0.1f);
  Extent tall = extent({2.0f, 1.0f});
  // Comparing ratios cancels the slack in the average height: 2.0 / 1.8 is about 1.11.
  EXPECT_NEAR(tall.high / average.high, 2.0f / 1.8f, 0.02f);
  EXPECT_NEAR(tall.low, 0.0f, 0.05f) << "a tall person still stands on the ground";
  CharacterRig::Result lean = Walking({1.8f, 0.8f}), heavy = Walking({1.8f, 1.4f});
  auto torsoWidth = [](const CharacterRig::Result& r) {
    // MultiplyVector leaves out the translation and the length ignores rotation, so only the
    // torso's scale across x remains.
    return r.parts[CharacterRig::Torso].MultiplyVector(Vector3::right()).magnitude();
  };
  // The builds differ by 1.4 / 0.8 = 1.75, but the torso need only be 1.2 times as wide.
  EXPECT_GT(torsoWidth(heavy), torsoWidth(lean) * 1.2f);
  EXPECT_NEAR(heavy.parts[CharacterRig::Head].MultiplyPoint3x4(Vector3::zero()).y,
              lean.parts[CharacterRig::Head].MultiplyPoint3x4(Vector3::zero()).y, 1e-4f)
      << "build widens, it does not raise the head";
}

TEST(CharacterFigureTest, ARobotHasAVisorAndALightButNoSkinOrHair) {
  BodyShape robot;
  robot.style = BodyStyle::Robot;
  CharacterFigure::Boxes boxes;
  int n = CharacterFigure::Build(Walking(robot), FigureDetail::Full, boxes);
  EXPECT_EQ(CountSlot(boxes, n, BodySlot::Glow), 2);
  EXPECT_EQ(CountSlot(boxes, n, BodySlot::Hair), 0);
  n = CharacterFigure::Build(Walking(robot), FigureDetail::Middle, boxes);
  EXPECT_EQ(CountSlot(boxes, n, BodySlot::Glow), 1) << "the visor still shows from across the street";

  BodyShape gunman;
  gunman.hair = HairStyle::Long;
  gunman.sunglasses = true;
  n = CharacterFigure::Build(Walking(gunman), FigureDetail::Full, boxes);
  EXPECT_EQ(CountSlot(boxes, n, BodySlot::Lens), 1);
  EXPECT_EQ(CountSlot(boxes, n, BodySlot::Hair), 2);
  EXPECT_EQ(CountSlot(boxes, n, BodySlot::Glow), 0);
}

}  // namespace
}  // namespace gc::test
