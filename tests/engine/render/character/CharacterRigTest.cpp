/*
 * Checks how state names and layered poses become a body. Names are first sorted into a motion and
 * an optional weapon hold; the other tests evaluate poses and compare where parts and attachment
 * points end up, with y as up and z as forward. They mostly use differences and generous margins,
 * so a pose can be retouched without breaking them as long as its overall shape survives.
 */
#include "engine/render/character/CharacterRig.h"

#include <gtest/gtest.h>

#include "engine/render/character/RigPoseLibrary.h"

namespace gc::test {
namespace {

// Parts are unit boxes centred on their own origin, so the origin's image is the middle of the
// part.
Vector3 Centre(const Matrix4x4& part) { return part.MultiplyPoint3x4(Vector3::zero()); }

// The optional upper state goes in as a second layer after the base motion, at the same time and
// at full weight.
CharacterRig::Result Posed(const std::string& state, float time, const std::string& upper = "") {
  CharacterPose pose;
  pose.layers.push_back({state, time, 1.0f});
  if (!upper.empty()) pose.layers.push_back({upper, time, 1.0f});
  return CharacterRig::Evaluate(pose);
}

// The lowest point of the body's boxes.
float Lowest(const CharacterRig::Result& rig) {
  // Starts well above any figure here, so the first corner always replaces it.
  float y = 100.0f;
  for (const Matrix4x4& part : rig.parts)
    for (int corner = 0; corner < 8; ++corner) {
      Vector3 c{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
      y = std::min(y, part.MultiplyPoint3x4(c).y);
    }
  return y;
}

TEST(CharacterRigTest, StateNamesAreReadByTheirWords) {
  struct Case {
    const char* name;
    RigState motion;
    // Stays empty when the name holds no weapon word, and also when the hold is itself the motion,
    // as with "HeavyGun".
    std::optional<RigState> hold;
  } cases[] = {
      {"Idle", RigState::Idle, {}},
      {"run", RigState::Run, {}},
      {"Walking", RigState::Walk, {}},
      {"Death", RigState::Die, {}},
      {"SoldierIdle", RigState::Idle, {}},  // "soldier" is no death
      {"Kick2", RigState::Kick, {}},
      {"Punch_Left", RigState::Punch, {}},
      {"JetpackFly", RigState::Fly, {}},
      {"Roll", RigState::Roll, {}},
      {"Shoot", RigState::Shoot, {}},
      {"Jump", RigState::Jump, {}},
      {"RifleIdle", RigState::Idle, RigState::HoldRifle},
      {"PistolRun", RigState::Run, RigState::HoldPistol},
      {"AK47Walk", RigState::Walk, RigState::HoldRifle},
      {"HeavyGun", RigState::HoldHeavy, {}},
      {"RifleCrouch", RigState::Crouch, RigState::HoldRifle},
      {"Something", RigState::Idle, {}},
  };
  for (const Case& c : cases) {
    RigStateName n = RigPoseLibrary::Classify(c.name);
    EXPECT_EQ(n.motion, c.motion) << c.name;
    EXPECT_EQ(n.hold, c.hold) << c.name;
  }
}

TEST(CharacterRigTest, StandingFigureIsOnTheGroundAndAboutPersonHigh) {
  CharacterRig::Result rig = Posed("Idle", 0.0f);
  EXPECT_NEAR(Lowest(rig), 0.0f, 0.03f);
  EXPECT_NEAR(rig.point(CharacterRig::HatPoint).MultiplyPoint3x4(Vector3::zero()).y, 1.8f, 0.08f);
  // The mask sits ahead of the head's centre, which fixes +z as the way the figure faces.
  EXPECT_GT(rig.point(CharacterRig::MaskPoint).MultiplyPoint3x4(Vector3::zero()).z,
            Centre(rig.parts[CharacterRig::Head]).z);
}

TEST(CharacterRigTest, CrouchingFigureKeepsItsFeetDownAndItsHeadBelowCoverHeight) {
  CharacterRig::Result rig = Posed("RifleCrouch", 0.0f);
  EXPECT_NEAR(Lowest(rig), 0.0f, 0.12f);
  // The standing test puts the same point at 1.72 or higher, so crouching must lower it by more
  // than 0.4.
  EXPECT_LT(rig.point(CharacterRig::HatPoint).MultiplyPoint3x4(Vector3::zero()).y, 1.3f);
}

TEST(CharacterRigTest, WalkingLegsSwingInTurnAndArmsAgainstThem) {
  // The two times lie half a cycle apart, so the leg that leads in one must trail in the other.
  CharacterRig::Result quarter = Posed("Walk", 0.25f), threeQuarters = Posed("Walk", 0.75f);
  float leftFoot = Centre(quarter.parts[CharacterRig::LeftFoot]).z;
  float rightFoot = Centre(quarter.parts[CharacterRig::RightFoot]).z;
  EXPECT_GT(leftFoot, rightFoot + 0.2f);
  EXPECT_LT(Centre(threeQuarters.parts[CharacterRig::LeftFoot]).z,
            Centre(threeQuarters.parts[CharacterRig::RightFoot]).z - 0.2f);
  // At a quarter the left foot leads, so the left forearm must be behind the right one.
  EXPECT_LT(Centre(quarter.parts[CharacterRig::LeftForearm]).z, Centre(quarter.parts[CharacterRig::RightForearm]).z);
}

TEST(CharacterRigTest, MovesReachWhereAPlayerWouldLook) {
  // The idle hand is the baseline for both the punch and the raised rifle below.
  Vector3 restHand = Posed("Idle", 0).point(CharacterRig::RightHand).MultiplyPoint3x4(Vector3::zero());
  Vector3 punchHand = Posed("Punch", 0.4f).point(CharacterRig::RightHand).MultiplyPoint3x4(Vector3::zero());
  EXPECT_GT(punchHand.z, restHand.z + 0.4f);
  EXPECT_GT(Centre(Posed("Kick", 0.45f).parts[CharacterRig::RightFoot]).y, 0.6f);
  // Dead: lying on the ground, head low.
  EXPECT_LT(Centre(Posed("Die", 1.0f).parts[CharacterRig::Head]).y, 0.45f);
  // Flying: body along the ground plane, head ahead.
  CharacterRig::Result fly = Posed("Fly", 0.0f);
  EXPECT_GT(Centre(fly.parts[CharacterRig::Head]).z, Centre(fly.parts[CharacterRig::Pelvis]).z + 0.4f);
  // A rifle held while running: legs run, the gun hand comes up in front.
  CharacterRig::Result rifleRun = Posed("Run", 0.25f, "RifleIdle");
  EXPECT_GT(rifleRun.point(CharacterRig::RightHand).MultiplyPoint3x4(Vector3::zero()).z, restHand.z + 0.2f);
  // The rifle layer has full weight too, yet the legs must keep the stride of the run beneath it.
  EXPECT_GT(Centre(rifleRun.parts[CharacterRig::LeftFoot]).z, Centre(rifleRun.parts[CharacterRig::RightFoot]).z + 0.3f);
}

TEST(CharacterRigTest, LayerWeightBlendsBetweenPoses) {
  CharacterPose pose;
  // Die is laid over Idle at half weight, with its time at 1, where the body already lies down.
  pose.layers = {{"Idle", 0, 1}, {"Die", 1.0f, 0.5f}};
  float half = Centre(CharacterRig::Evaluate(pose).parts[CharacterRig::Head]).y;
  float standing = Centre(Posed("Idle", 0).parts[CharacterRig::Head]).y;
  float dead = Centre(Posed("Die", 1).parts[CharacterRig::Head]).y;
  // The head need not be exactly halfway, only 0.2 clear of both ends. That also requires standing
  // and lying heads to be more than 0.4 apart.
  EXPECT_LT(half, standing - 0.2f);
  EXPECT_GT(half, dead + 0.2f);
}

}  // namespace
}  // namespace gc::test
