/*
 * Tests a relay component that turns enabling, disabling, destruction, a delay and trigger entry
 * into calls bound by method name. The bindings target a script that sums the amounts it receives,
 * so the total shows which events have fired. The fixture leaves the zone inactive; the relay
 * tests fill in the filters and bindings first and then activate it. One test leaves the zone
 * inactive and only checks that an interpolated body stays where the game puts it.
 */
#include "engine/physics/SceneEventRelay.h"

#include "engine/core/Reflection.h"
#include "tests/engine/physics/ComponentFixture.h"

namespace gc::test {
namespace {

// What the relay calls: a counter with a reflected method taking an int.
class Counter : public Script {
 public:
  int total = 0;
  int calls = 0;
  void Add(int amount) {
    total += amount;
    ++calls;
  }
};

}  // namespace
}  // namespace gc::test

namespace gc {
using test::Counter;
// The name given here must match the string that Bind passes, or the binding finds no method.
GC_REFLECT(Counter, Script) { type.Method("Add", &Counter::Add); }
}  // namespace gc

namespace gc::test {
namespace {

class SceneEventRelayTest : public PhysicsComponents {
 protected:
  SceneEventRelayTest() {
    GcRegister_Counter();
    counter = CreateWith<Counter>("Manager");
    zone = Create("Zone");
    // This comes before the relay is added: on an active object it would be enabled while its
    // lists are still empty.
    zone->SetActive(false);
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    relay = zone->AddComponent<SceneEventRelay>();
  }
  // The amount belongs to the binding, not to the event, so a test can give each event its own
  // number.
  void Bind(BindingList& list, int amount) { list.AddBinding(counter->gameObject(), "Add", MethodArg{amount}); }
  GameObject* Walker(const std::string& tag, Vector3 at) {
    GameObject* w = Ball("Walker", at);
    // Without gravity the ball stays where it was put, so an entry depends on its position alone.
    w->GetComponent<Rigidbody>()->SetUseGravity(false);
    w->SetTag(tag);
    return w;
  }
  Counter* counter;
  GameObject* zone;
  SceneEventRelay* relay;
};

TEST_F(SceneEventRelayTest, TriggerEntryFiltersByTagAndFiresOnce) {
  relay->triggerTag = "Player";
  relay->once = true;
  Bind(relay->onTriggerEnter, 5);
  zone->SetActive(true);
  GameObject* stranger = Walker("Untagged", {0, 0, 0});
  Frames(3);
  EXPECT_EQ(counter->calls, 0) << "wrong tag";
  Object::Destroy(stranger);
  GameObject* hero = Walker("Player", {0, 0, 0});
  Frames(3);
  EXPECT_EQ(counter->total, 5);
  // Leaving and coming back makes a second entry with the right tag, which the once flag has to
  // swallow.
  hero->transform()->SetPosition({20, 0, 0});
  Frames(3);
  hero->transform()->SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_EQ(counter->calls, 1) << "once";
}

TEST_F(SceneEventRelayTest, EnableDisableDestroyAndDelay) {
  // Each event adds a different power of ten, so the total reads as a record: 1011 means enable,
  // disable and delay have fired once each and destroy has not.
  Bind(relay->onEnable, 1);
  Bind(relay->onDisable, 10);
  Bind(relay->onDestroy, 100);
  Bind(relay->afterDelay, 1000);
  relay->delay = 0.5f;
  zone->SetActive(true);
  EXPECT_EQ(counter->total, 1);
  // The delay runs from activation: 0.4 s falls short of 0.5 s, and 0.2 s more makes 0.6 s.
  Seconds(0.4);
  EXPECT_EQ(counter->total, 1);
  Seconds(0.2);
  EXPECT_EQ(counter->total, 1001);
  zone->SetActive(false);
  // No frame runs between SetActive and this check, so the call has to be made within SetActive
  // itself.
  EXPECT_EQ(counter->total, 1011);
  // The zone is already inactive, so destroying it must not fire onDisable again: 1011 + 100 =
  // 1111.
  Object::Destroy(zone);
  Frames(1);
  EXPECT_EQ(counter->total, 1111);
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

// Frames shorter than the fixed step: most have no physics step, only interpolation.
TEST_F(SceneEventRelayTest, AnInterpolatedBodyMovedByTheGameStaysMovedBetweenSteps) {
  frameSeconds = 0.004;
  GameObject* ball = Ball("Ball", {0, 5, 0});
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  ball->GetComponent<Rigidbody>()->SetInterpolation(RigidbodyInterpolation::Interpolate);
  Frames(20);
  // Interpolation has to start afresh from the place the game set. Blending from the old pose
  // would show an x between 0 and 40 in the next frames.
  ball->transform()->SetPosition({40, 5, 0});
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    EXPECT_NEAR(ball->transform()->position().x, 40, 0.01f) << "frame " << i;
  }
}

TEST_F(SceneEventRelayTest, AHeroTeleportedIntoTheZoneEntersIt) {
  relay->triggerTag = "Player";
  Bind(relay->onTriggerEnter, 7);
  zone->SetActive(true);
  GameObject* hero = Create("Hero");
  hero->SetTag("Player");
  hero->transform()->SetPosition({30, 0, 0});
  auto* body = hero->AddComponent<Rigidbody>();
  body->SetFreezeRotation(true);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  auto* capsule = hero->AddComponent<CapsuleCollider>();
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.3f);
  Ground();
  Frames(5);
  // The hero jumps 30 units at once, so the entry has to come from the overlap at the new place,
  // not from crossing the zone's edge. A total of 7 is exactly one entry.
  hero->transform()->SetPosition({0, 0.2f, 0});
  Frames(5);
  EXPECT_EQ(counter->total, 7);
}

}  // namespace
}  // namespace gc::test

namespace gc::test {
namespace {

TEST_F(SceneEventRelayTest, ADestroyedTriggerObjectLetsNothingIn) {
  GameObject* awaited = Walker("Untagged", {30, 0, 0});
  relay->triggerObject = awaited;
  Bind(relay->onTriggerEnter, 1);
  zone->SetActive(true);
  // The relay's filter now refers to a destroyed object. That must not count as having no filter,
  // or the second walker would be let in.
  Object::Destroy(awaited);
  Walker("Untagged", {0, 0, 0});
  Frames(3);
  EXPECT_EQ(counter->calls, 0);
}

}  // namespace
}  // namespace gc::test
