#include <gtest/gtest.h>

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/BulletScript.h"
#include "game/combat/MeleeCombat.h"
#include "tests/game/combat/Targets.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

class MeleeTest : public TestWorld {
 protected:
  MeleeTest() {
    GameObject* hero = Create("Hero");
    voice = hero->AddComponent<AudioSource>();
    GameObject* fist = Create("Punch", hero->transform());
    // The fist hangs under the hero, whose AudioSource is the one in this setup, and its own
    // collider is a trigger.
    fist->AddComponent<BoxCollider>()->SetIsTrigger(true);
    melee = fist->AddComponent<MeleeCombat>();
    melee->meleeAttackDamageAmt = 25.0f;
    // Long enough that every thud of a test still sounds at its end.
    melee->kickHit_SFX = AudioClip::FromFloat("thud", 1, 8000, std::vector<float>(80000, 0.0f));
  }
  // Builds a target with a collider already in place, because Strike passes on the collider it
  // finds beside the returned component.
  template <class T>
  T* Body(const char* name, const char* tag, int layer, bool trigger = false) {
    GameObject* go = Create(name);
    go->SetTag(tag);
    go->SetLayer(layer);
    go->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
    return go->AddComponent<T>();
  }
  // Counts one-shots the server still holds. The clip has 80000 samples at 8000 a second, so it
  // lasts 10 s and stays in the count.
  int thuds() { return AudioSystem::Of(world()).server().oneShotCount(); }
  void Strike(Component* target) { melee->OnTriggerEnter(target->GetComponent<Collider>()); }

  AudioSource* voice = nullptr;
  MeleeCombat* melee = nullptr;
};

// The crate has a robot's layer and component but not the Flesh tag, so it is neither hurt nor
// heard: three strikes give two thuds.
TEST_F(MeleeTest, ABlowHurtsRobotsByTagAndCiviliansByLayer) {
  auto* robot = Body<RobotStandIn>("Robot", "Flesh", 16);
  auto* civilian = Body<CivilianStandIn>("Walker", "Untagged", 19);
  auto* other = Body<RobotStandIn>("Crate", "Untagged", 16);  // a robot's layer without its tag
  Strike(robot);
  Strike(civilian);
  Strike(other);
  EXPECT_EQ(robot->taken, std::vector<float>{25.0f});
  EXPECT_EQ(civilian->taken, std::vector<float>{25.0f});
  EXPECT_TRUE(other->taken.empty());
  EXPECT_EQ(thuds(), 2);
}

// The Flesh tag makes the fist look for a robot even on a charge's layer. The lookup fails with
// one log line, yet the sound still plays.
TEST_F(MeleeTest, APunchedChargeTakesNothingButStillThuds) {
  LogCapture logs;
  auto* charge = Body<BlastStandIn>("Tnt", "Flesh", 10);
  Strike(charge);
  EXPECT_TRUE(charge->taken.empty());
  EXPECT_EQ(logs.Count("\"Tnt\" on layer 10 was hit as a robot but is none"), 1);
  EXPECT_EQ(thuds(), 1);
}

// Tag, layer and component are all right for a hit here, so the collider's trigger flag alone must
// stop both the damage and the thud.
TEST_F(MeleeTest, ATriggerOfTheTargetCountsForNothing) {
  GameObject* robot = Create("Robot");
  robot->SetTag("Flesh");
  robot->SetLayer(16);
  auto* sphere = robot->AddComponent<SphereCollider>();
  sphere->SetIsTrigger(true);
  auto* health = robot->AddComponent<RobotStandIn>();
  melee->OnTriggerEnter(sphere);
  EXPECT_TRUE(health->taken.empty());
  EXPECT_EQ(thuds(), 0);
}

class BulletTest : public TestWorld {
 protected:
  BulletScript* Fire(GameObject* vehicle) {
    GameObject* go = Create("Bullet");
    // Without gravity the velocity read later comes from the bullet's own push.
    go->AddComponent<Rigidbody>()->SetUseGravity(false);
    go->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* bullet = go->AddComponent<BulletScript>();
    bullet->shooter = vehicle;
    bullet->lifeCycle = 1.0f;
    return bullet;
  }
};

// The car sits on layer 10 with a blast component, which the vehicle rules would hurt for 20;
// being the shooter is what spares it. The robot and the tank are both hurt by the same bullet, so
// the first hit must not end it.
TEST_F(BulletTest, HurtsByTheVehicleRulesAndFliesOn) {
  GameObject* car = Create("Car");
  car->SetLayer(10);
  car->AddComponent<BoxCollider>();
  auto* ownCar = car->AddComponent<BlastStandIn>();
  auto* robot = Create("Robot")->AddComponent<RobotStandIn>();
  robot->gameObject()->SetLayer(16);
  robot->gameObject()->AddComponent<BoxCollider>();
  auto* tank = Create("Tank")->AddComponent<Blast2StandIn>();
  tank->gameObject()->SetLayer(23);
  tank->gameObject()->AddComponent<BoxCollider>();

  BulletScript* bullet = Fire(car);
  Frames(1);
  auto* body = bullet->GetComponent<Rigidbody>();
  EXPECT_NEAR(body->velocity().z, 80.0f, 1.0f);  // its push along its nose
  bullet->OnTriggerEnter(car->GetComponent<Collider>());
  bullet->OnTriggerEnter(robot->GetComponent<Collider>());
  bullet->OnTriggerEnter(tank->GetComponent<Collider>());
  EXPECT_TRUE(ownCar->taken.empty());  // the car that fired it
  EXPECT_EQ(robot->taken, std::vector<float>{20.0f});
  EXPECT_EQ(tank->taken, std::vector<float>{10.0f});
  // A Ref turns false once its object is destroyed, so it can still be asked after the bullet is
  // gone.
  Ref<GameObject> alive = bullet->gameObject();
  EXPECT_TRUE(alive);
  // Together with the first frame this passes the bullet's lifeCycle of 1 s.
  Seconds(1.1);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace gc::test
