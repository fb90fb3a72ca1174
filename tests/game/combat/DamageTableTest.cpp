#include "game/combat/DamageTable.h"

#include <gtest/gtest.h>

#include "tests/game/combat/Targets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

using DamageTableTest = TestWorld;

struct RuleCase {
  ShotKind kind;
  int layer;
  Receiver receiver;
  float amount;
};

// Every layer of the three tables; the guns' bullet damage is 7 here.
TEST(DamageRules, EachLayerOfEachWeaponKind) {
  // Among the gun rows, only layers 16 and 17 expect the 7 passed to DamageFor; the other hits
  // expect a fixed amount, such as 10 on layer 19. A layer that a kind does not hurt must give
  // None together with 0.
  const RuleCase cases[] = {
      {ShotKind::Gun, 10, Receiver::Blast, 10},
      {ShotKind::Gun, 16, Receiver::Robot, 7},
      {ShotKind::Gun, 17, Receiver::Runner, 7},
      {ShotKind::Gun, 19, Receiver::Civilian, 10},
      {ShotKind::Gun, 23, Receiver::Blast2, 10},
      {ShotKind::Gun, 12, Receiver::None, 0},
      {ShotKind::Gun, 0, Receiver::None, 0},
      {ShotKind::Bazooka, 10, Receiver::Blast, 500},
      {ShotKind::Bazooka, 16, Receiver::Robot, 500},
      {ShotKind::Bazooka, 17, Receiver::Runner, 500},
      {ShotKind::Bazooka, 19, Receiver::Civilian, 500},
      {ShotKind::Bazooka, 23, Receiver::None, 0},
      {ShotKind::Bazooka, 15, Receiver::None, 0},
      {ShotKind::VehicleBullet, 10, Receiver::Blast, 20},
      {ShotKind::VehicleBullet, 16, Receiver::Robot, 20},
      {ShotKind::VehicleBullet, 19, Receiver::Civilian, 20},
      {ShotKind::VehicleBullet, 23, Receiver::Blast2, 10},
      {ShotKind::VehicleBullet, 17, Receiver::None, 0},
  };
  for (const RuleCase& c : cases) {
    DamageRule rule = DamageFor(c.kind, c.layer, 7.0f);
    EXPECT_EQ(rule.receiver, c.receiver) << "kind " << int(c.kind) << " layer " << c.layer;
    EXPECT_FLOAT_EQ(rule.amount, c.amount) << "kind " << int(c.kind) << " layer " << c.layer;
  }
}

TEST_F(DamageTableTest, AShotReachesTheComponentOfItsLayer) {
  GameObject* charge = Create("Charge");
  charge->SetLayer(10);
  auto* blast = charge->AddComponent<BlastStandIn>();
  // The 5 passed in does not count here, as layer 10 takes a fixed 10 from a gun; the robot below
  // on layer 16 takes the 5 itself.
  ApplyShot(ShotKind::Gun, charge, 5.0f);
  ASSERT_EQ(blast->taken, std::vector<float>{10.0f});
  EXPECT_EQ(blast->hitObject, charge);

  GameObject* robot = Create("Robot");
  robot->SetLayer(16);
  auto* health = robot->AddComponent<RobotStandIn>();
  ApplyShot(ShotKind::Gun, robot, 5.0f);
  EXPECT_EQ(health->taken, std::vector<float>{5.0f});
}

TEST_F(DamageTableTest, ATargetWithoutItsComponentIsSkippedWithOneLine) {
  LogCapture logs;
  GameObject* box = Create("Box");
  box->SetLayer(19);
  // The layer decides which component is looked for, so a robot's component on a civilian's layer
  // must stay unhurt.
  auto* wrongKind = box->AddComponent<RobotStandIn>();
  ApplyShot(ShotKind::Gun, box, 5.0f);
  EXPECT_TRUE(wrongKind->taken.empty());
  EXPECT_EQ(logs.Count("\"Box\" on layer 19 was hit as a civilian but is none"), 1);
  // Hurt reports failure by its result when the object lacks the receiver asked for.
  EXPECT_FALSE(Hurt(Receiver::Robot, Create("Tnt"), 5.0f));
}

}  // namespace
}  // namespace gc::test
