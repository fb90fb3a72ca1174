/*
 * Exercises the hero's movement on foot: jumping, running relative to a camera, driving his
 * animator and keeping still while the game flies him. Input arrives through the dispatcher's
 * flags, the virtual stick axes and key events, and the results are read from his position, his
 * body and the animator's state. Each test starts from the same settled hero on flat ground.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/physics/Rigidbody.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

class OnFoot : public DrivingWorld {
 protected:
  void SetUp() override {
    Ground();
    hero = Hero({0, 0.05f, 0});
    control = hero->GetComponent<ThirdPersonControl>();
    body = hero->GetComponent<Rigidbody>();
    // He starts 5 cm up, so this gives him time to land; the jump test needs him grounded from its
    // first line.
    Seconds(0.5);
  }
  float Height() const { return hero->transform()->position().y; }

  Driver* hero = nullptr;
  ThirdPersonControl* control = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(OnFoot, TouchJumpFlagIsConsumedOnceForOneJump) {
  ASSERT_TRUE(control->isGrounded());
  dispatcher.jump = true;
  Frames(2);
  EXPECT_FALSE(dispatcher.jump) << "the kit clears the flag as it takes it";
  float peak = 0.0f;
  // The height is sampled frame by frame because the whole jump, landing included, fits in this
  // loop, and a single reading at the end would miss the peak.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    peak = std::max(peak, Height());
  }
  EXPECT_GT(peak, 0.8f);
  EXPECT_TRUE(control->isGrounded());
  Seconds(1.0);
  EXPECT_LT(Height(), 0.1f) << "no second jump without a second request";
}

TEST_F(OnFoot, SimpleModeJumpsOnTheJumpButtonAndLeavesTheFlag) {
  dispatcher.mode = DrivingControlMode::simple;
  // In this mode the touch flag must neither lift him nor be cleared; only the key pressed below
  // makes him jump.
  dispatcher.jump = true;
  Seconds(0.5);
  EXPECT_TRUE(dispatcher.jump);
  EXPECT_LT(Height(), 0.1f);
  InputEvents::KeyDown(KeyCode::Space);
  // The key is held for one frame so that the press is seen before it is released.
  Frames(1);
  InputEvents::KeyUp(KeyCode::Space);
  Seconds(0.3);
  EXPECT_GT(Height(), 0.5f);
}

TEST_F(OnFoot, RunsTheWayTheCameraLooks) {
  GameObject* camera = Create("Camera");
  // The yaw of 90 turns forward into +x. The downward tilt must not slow him or push him into the
  // ground, so the full run speed is expected along x.
  camera->transform()->SetRotation(Quaternion::Euler(20, 90, 0));  // looking east, a little down
  control->cameraTransform = camera->transform();
  Input::SetVirtualAxis("VerticalJoystick", 1.0f);
  Seconds(2.0);
  Vector3 v = body->velocity();
  EXPECT_NEAR(v.x, control->runSpeed, 0.3f);
  EXPECT_NEAR(v.z, 0.0f, 0.3f);
  EXPECT_GT(hero->transform()->forward().x, 0.95f) << "he turns to face the way he runs";
  Input::SetVirtualAxis("VerticalJoystick", 0.5f);
  Seconds(1.0);
  EXPECT_LT(body->velocity().magnitude(), control->walkSpeed + 0.1f) << "half a push walks";
  Input::SetVirtualAxis("VerticalJoystick", 0.0f);
  Seconds(1.0);
  EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

TEST_F(OnFoot, DrivesTheHerosAnimatorThroughAJumpAndARun) {
  auto* animator = hero->gameObject()->AddComponent<Animator>();
  animator->SetController(Assets::Load<AnimatorController>("hero"));
  control->animator = animator;
  Frames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
  dispatcher.jump = true;
  // The result is latched, since the Jump state may have come and gone before the loop ends.
  bool jumped = false;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    jumped = jumped || animator->GetCurrentAnimatorStateInfo(0).IsName("Jump");
  }
  EXPECT_TRUE(jumped);
  Seconds(1.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
  // Off a ledge he falls, whatever the jetpack's own ground flag says, and lands again.
  hero->transform()->SetPosition({0, 4, 0});
  bool fell = false;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    fell = fell || animator->GetCurrentAnimatorStateInfo(0).IsName("Airborne");
  }
  EXPECT_TRUE(fell);
  Seconds(1.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
  Input::SetVirtualAxis("VerticalJoystick", 1.0f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f) << "full stick runs";
  EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(OnFoot, StandsAsideWhileTheGameFliesHim) {
  dispatcher.flying = true;
  // Gravity, drag and velocity are set here as a flight would leave them. With the stick pushed
  // and a jump requested, the control must still change none of them, or he would drift or drop
  // from 5 m.
  body->SetUseGravity(false);
  body->SetDrag(60.0f);
  body->SetVelocity(Vector3::zero());
  hero->transform()->SetPosition({0, 5, 0});
  Input::SetVirtualAxis("VerticalJoystick", 1.0f);
  dispatcher.jump = true;
  Seconds(1.0);
  EXPECT_NEAR(hero->transform()->position().y, 5.0f, 0.05f);
  EXPECT_LT(body->velocity().magnitude(), 0.05f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_FLOAT_EQ(body->drag(), 60.0f);
  EXPECT_TRUE(dispatcher.jump) << "the jump waits for him to be on foot";
}

}  // namespace
}  // namespace gc::test
