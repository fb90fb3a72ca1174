/*
 * Checks when trigger enter and exit are reported as objects move, are switched off, change size
 * or are destroyed. Recorders log callbacks as receiver, event and other object, and the tests
 * count those entries after letting some frames run. Counts add up over a whole test, so an
 * expected 2 means the first entry and one more.
 */
#include "tests/engine/physics/ComponentFixture.h"

namespace gc::test {
namespace {

class Triggers : public PhysicsComponents {
 protected:
  // A static trigger zone with a kinematic visitor standing inside it.
  void SetUp() override {
    zone = Create("Zone");
    // The box reaches 2 units each way from the origin, so the visitor starts at its centre and is
    // clear of it at x = 10.
    zone->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Record(zone);
    visitor = Create("Visitor");
    visitor->AddComponent<CapsuleCollider>();
    visitor->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Record(visitor);
    // These frames deliver the first enter to both sides, so the tests on this fixture begin with
    // one enter already counted.
    Frames(3);
  }
  GameObject* zone = nullptr;
  GameObject* visitor = nullptr;
};

TEST_F(Triggers, KinematicVisitorEntersAStaticZoneOnceAndBothSidesHearIt) {
  EXPECT_EQ(Count("Zone:TriggerEnter:Visitor"), 1);
  EXPECT_EQ(Count("Visitor:TriggerEnter:Zone"), 1);
  visitor->transform()->SetPosition({10, 0, 0});
  Frames(3);
  EXPECT_EQ(Count("Zone:TriggerExit:Visitor"), 1);
  EXPECT_EQ(Count("Visitor:TriggerExit:Zone"), 1);
}

TEST_F(Triggers, DeactivatingMidOverlapReportsExitToTheOtherSideOnly) {
  // The visitor does not move, so the overlap ends only because it went inactive. It still stands
  // inside the zone, which is why activating it makes a second enter.
  visitor->SetActive(false);
  Frames(2);
  EXPECT_EQ(Count("Zone:TriggerExit:Visitor"), 1);
  EXPECT_EQ(Count("Visitor:TriggerExit:Zone"), 0) << "an inactive object hears nothing";
  visitor->SetActive(true);
  Frames(2);
  EXPECT_EQ(Count("Zone:TriggerEnter:Visitor"), 2) << "coming back inside enters again";
}

TEST_F(Triggers, DestroyingMidOverlapReportsExit) {
  Object::Destroy(visitor);
  Frames(3);
  // The entry names the visitor, so the exit has to reach the zone while the destroyed object can
  // still be identified.
  EXPECT_EQ(Count("Zone:TriggerExit:Visitor"), 1);
  EXPECT_EQ(Count("Zone:TriggerEnter:Visitor"), 1);
}

TEST_F(Triggers, DisablingTheColliderReportsExitAndEnablingReportsEnter) {
  // Only the collider is switched off; the object and its body stay active.
  visitor->GetComponent<CapsuleCollider>()->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Count("Zone:TriggerExit:Visitor"), 1);
  visitor->GetComponent<CapsuleCollider>()->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(Count("Zone:TriggerEnter:Visitor"), 2);
  EXPECT_EQ(Count("Zone:TriggerExit:Visitor"), 1);
}

TEST_F(Triggers, DisabledScriptsStillHearEvents) {
  // This disables the script but leaves its object active, and it is the object's state that
  // decides whether events arrive.
  zone->GetComponent<EventRecorder>()->SetEnabled(false);
  visitor->transform()->SetPosition({10, 0, 0});
  Frames(2);
  EXPECT_EQ(Count("Zone:TriggerExit:Visitor"), 1);
}

// A script that destroys the visitor and deactivates the zone from its callback: nothing
// is delivered to the zone after it went inactive, and nothing crashes.
TEST_F(PhysicsComponents, CallbackThatDestroysAndDeactivatesIsSafe) {
  GameObject* zone = Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({4, 4, 4});
  box->SetIsTrigger(true);
  EventRecorder* first = Record(zone);
  // Both recorders log under the zone's name, so an event heard by both would count 2.
  Record(zone);
  GameObject* a = Create("A");
  a->AddComponent<SphereCollider>();
  a->AddComponent<Rigidbody>()->SetIsKinematic(true);
  // This runs while the enter event is still being handed out, and removes both the object that
  // entered and the receiver. It captures zone by reference, which holds because the frames that
  // call it run inside this test.
  first->onTriggerEnter = [&](Collider* other) {
    Object::Destroy(other->gameObject());
    zone->SetActive(false);
  };
  Frames(3);
  EXPECT_EQ(Count("Zone:TriggerEnter:A"), 1) << "the second script never heard it";
  // The zone returns to the same place, so a second enter would mean that A's collider had
  // outlived Destroy.
  zone->SetActive(true);
  Frames(3);
  EXPECT_EQ(Count("Zone:TriggerEnter:A"), 1) << "A is gone";
}

TEST_F(PhysicsComponents, GrowingSphereTriggerFindsWhatItNowReaches) {
  GameObject* robot = Create("Robot");
  auto* sense = robot->AddComponent<SphereCollider>();
  sense->SetIsTrigger(true);
  sense->SetRadius(1.0f);
  robot->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Record(robot);
  GameObject* hero = Create("Hero");
  hero->transform()->SetPosition({5, 0, 0});
  // The hero has no Rigidbody; the kinematic one on the robot is enough for the pair to be
  // reported.
  hero->AddComponent<CapsuleCollider>();
  Frames(3);
  EXPECT_EQ(Count("Robot:TriggerEnter:Hero"), 0);
  // Nothing moves here. The hero at x = 5 is out of reach of radius 1 and within radius 100, so
  // the enter comes from the size change alone.
  sense->SetRadius(100.0f);
  Frames(2);
  EXPECT_EQ(Count("Robot:TriggerEnter:Hero"), 1);
}

}  // namespace
}  // namespace gc::test
