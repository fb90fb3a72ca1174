/*
 * Checks input as scripts see it while TestWorld runs the player loop, with Update and FixedUpdate
 * reading the same Input calls on their own clocks. Events are fed between calls to Frames(), and
 * the counts a script gathers are compared afterwards.
 */
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

// Counts what each clock's reads see of the Space key and the "Jump" button.
class PressCounter : public Script {
 public:
  // Each read adds 0 or 1, so a press seen in two frames shows up as a count that is too high, and
  // a missed one as too low.
  void Update() override {
    updateDowns += Input::GetKeyDown(KeyCode::Space);
    updateJumps += Input::GetButtonDown("Jump");
  }
  void FixedUpdate() override {
    ++fixedSteps;
    fixedDowns += Input::GetKeyDown(KeyCode::Space);
    fixedJumps += Input::GetButtonDown("Jump");
    fixedUps += Input::GetKeyUp(KeyCode::Space);
  }
  int updateDowns = 0, updateJumps = 0, fixedDowns = 0, fixedJumps = 0, fixedUps = 0, fixedSteps = 0;
};

class InputLoopTest : public TestWorld {};

TEST_F(InputLoopTest, APressIsSeenOnceByEachClockWhateverTheFrameRate) {
  // 60 fps has frames without a fixed step (the first one among them); 30 fps has frames with two.
  for (double frame : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 144.0}) {
    frameSeconds = frame;
    auto* counter = CreateWith<PressCounter>("Counter");
    Frames(1);
    for (int press = 0; press < 5; ++press) {
      InputEvents::KeyDown(KeyCode::Space);
      Frames(3);
      InputEvents::KeyUp(KeyCode::Space);
      Frames(7);
    }
    EXPECT_EQ(counter->updateDowns, 5) << frame;
    EXPECT_EQ(counter->updateJumps, 5) << frame;
    EXPECT_EQ(counter->fixedDowns, 5) << frame;
    EXPECT_EQ(counter->fixedJumps, 5) << frame;
    EXPECT_EQ(counter->fixedUps, 5) << frame;
    // Each frame rate gets a fresh counter, so the old one is destroyed and a frame run before the
    // next is made.
    Object::Destroy(counter->gameObject());
    Frames(1);
  }
}

// The axis ramps up instead of jumping: ten frames after the press it is halfway to 1.
TEST_F(InputLoopTest, TheLoopEasesKeyboardAxesByFrameTime) {
  InputEvents::KeyDown(KeyCode::D);
  Frames(10);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
}

TEST_F(InputLoopTest, ANewWorldStartsWithEveryDeviceAtRest) {
  InputEvents::KeyDown(KeyCode::W);
  Frames(1);
  ASSERT_TRUE(Input::GetKey(KeyCode::W));
  // Constructing the world is enough to clear the held key; no frame runs in between.
  World next;
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

}  // namespace
}  // namespace gc::test
