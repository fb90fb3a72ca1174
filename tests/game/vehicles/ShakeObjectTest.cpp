/*
 * Checks how long and how far a camera shake moves its object by comparing positions frame by
 * frame. The shake starts only on request, and the object must come to rest when it ends.
 */
#include "game/vehicles/ShakeObject.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

class Shake : public TestWorld {
 protected:
  Shake() { shake = CreateWith<ShakeObject>("Camera"); }
  // Frames in which the object moved, over `frames` frames.
  int MovingFrames(int frames) {
    int moved = 0;
    for (int i = 0; i < frames; ++i) {
      Vector3 before = shake->transform()->position();
      Frames(1);
      Vector3 after = shake->transform()->position();
      if (after != before) ++moved;
      EXPECT_EQ(after.z, before.z) << "the shake keeps to x and y";
      EXPECT_LE((after - before).magnitude(), shake->shakeAmount + 1e-4f);
    }
    return moved;
  }
  ShakeObject* shake = nullptr;
};

TEST_F(Shake, ShakesForItsDurationThenStops) {
  Frames(1);
  shake->ShakeCamera(0.5f, 1.0f);
  // The shake has to end inside these 70 frames, since the next 30 must show no movement.
  EXPECT_GE(MovingFrames(70), 59);
  EXPECT_EQ(MovingFrames(30), 0);
}

TEST_F(Shake, AZeroDurationShakesOneFrame) {
  Frames(1);
  shake->ShakeCamera(0.5f, 0.0f);
  EXPECT_EQ(MovingFrames(10), 1);
}

TEST_F(Shake, StillUntilAsked) { EXPECT_EQ(MovingFrames(10), 0); }

}  // namespace
}  // namespace gc::test
