// A street crowd's worth of capsules pressing on each other, the city's walls, route markers and
// wide sensing spheres, for many steps: the notices must stay one per touching pair and side, in
// order, and the bookkeeping must not grow with time or with bodies coming and going.
#include <map>
#include <set>

#include "tests/engine/physics/ComponentFixture.h"

namespace gc::test {
namespace {

// Keeps what its object touches now, from the notices alone, and every notice out of order.
class PairLedger : public Script {
 public:
  std::set<const Collider*> touching;  // by collider: one object may touch with two
  int stays = 0;                       // Stay notices since the last Reset
  int misorders = 0;                   // an enter for a pair already in, an exit or stay for one not in
  void OnTriggerEnter(Collider* other) override { Enter(other); }
  void OnTriggerStay(Collider* other) override { Stay(other); }
  void OnTriggerExit(Collider* other) override { Exit(other); }
  void OnCollisionEnter(const Collision& c) override { Enter(c.collider); }
  void OnCollisionStay(const Collision& c) override { Stay(c.collider); }
  void OnCollisionExit(const Collision& c) override { Exit(c.collider); }

 private:
  void Enter(const Collider* o) { misorders += touching.insert(o).second ? 0 : 1; }
  void Stay(const Collider* o) {
    ++stays;
    misorders += touching.count(o) ? 0 : 1;
  }
  void Exit(const Collider* o) { misorders += touching.erase(o) ? 0 : 1; }
};

// Walks to and fro across its street, through the others coming the other way.
class Pacer : public Script {
 public:
  Vector3 from, to;
  float period = 4.0f;
  void FixedUpdate() override {
    float t = Mathf::PingPong(Time::time() / period, 1.0f);
    transform()->SetPosition(Vector3::Lerp(from, to, t));
  }
};

class CrowdEvents : public PhysicsComponents {
 protected:
  static constexpr int kWalkers = 115;
  static constexpr int kPushed = 20;  // dynamic ones the walkers shove about

  void SetUp() override {
    Ground();
    for (int i = 0; i < 12; ++i) {  // buildings along both sides of the street
      GameObject* b = Create("Building");
      b->transform()->SetPosition({i % 2 ? 9.0f : -9.0f, 5, -30.0f + 5.5f * float(i / 2)});
      b->AddComponent<BoxCollider>()->SetSize({6, 10, 5});
    }
    for (int i = 0; i < 8; ++i) {  // route markers on the sidewalks
      GameObject* w = Create("Waypoint");
      w->transform()->SetPosition({i % 2 ? 4.0f : -4.0f, 1, -28.0f + 8.0f * float(i / 2)});
      auto* box = w->AddComponent<BoxCollider>();
      box->SetSize({2, 2, 2});
      box->SetIsTrigger(true);
      ledgers.push_back(w->AddComponent<PairLedger>());
    }
    for (int i = 0; i < 4; ++i) {  // sentries whose sensing reaches the whole street
      GameObject* r = Create("Sentry");
      // Only the sphere: a ledger keyed by the other collider cannot tell two of its own apart.
      r->transform()->SetPosition({i % 2 ? 6.0f : -6.0f, 1, i < 2 ? -20.0f : 20.0f});
      auto* sense = r->AddComponent<SphereCollider>();
      sense->SetIsTrigger(true);
      sense->SetRadius(100.0f);
      r->AddComponent<Rigidbody>()->SetIsKinematic(true);
      ledgers.push_back(r->AddComponent<PairLedger>());
    }
    for (int i = 0; i < kWalkers; ++i) walkers.push_back(Walker(i));
    for (int i = 0; i < kPushed; ++i) {
      GameObject* p = Create("Pushed");
      p->transform()->SetPosition({-3.0f + 0.3f * float(i % 20), 1, -2.0f + 0.1f * float(i)});
      p->AddComponent<CapsuleCollider>();
      p->AddComponent<Rigidbody>()->SetFreezeRotation(true);
      ledgers.push_back(p->AddComponent<PairLedger>());
    }
  }

  // Packed 0.35 m apart across the street, half of them walking each way.
  GameObject* Walker(int i) {
    GameObject* w = Create("Walker");
    float x = -5.0f + 0.35f * float(i % 29);
    float z = -25.0f + 12.0f * float(i / 29);
    bool north = i % 2 == 0;
    w->transform()->SetPosition({x, 1, z});
    w->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
    w->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* pace = w->AddComponent<Pacer>();
    pace->from = {x, 1, north ? z : z + 10.0f};
    pace->to = {x, 1, north ? z + 10.0f : z};
    pace->period = 3.0f + 0.01f * float(i);
    ledgers.push_back(w->AddComponent<PairLedger>());
    return w;
  }

  int Misorders() const {
    int n = 0;
    for (const PairLedger* l : ledgers)
      if (l) n += l->misorders;
    return n;
  }
  // Per step: each side of every pair still touching hears one stay.
  void ExpectOneStayPerTouch(const char* when) {
    for (PairLedger* l : ledgers) l->stays = 0;
    std::map<const PairLedger*, size_t> before;
    for (const PairLedger* l : ledgers) before[l] = l->touching.size();
    Frames(1);  // 1/60 s frames, one fixed step each
    for (const PairLedger* l : ledgers) {
      ASSERT_LE(size_t(l->stays), before[l]) << when << ": " << l->gameObject()->name();
    }
  }

  std::vector<GameObject*> walkers;
  std::vector<PairLedger*> ledgers;
};

TEST_F(CrowdEvents, NoticesStayOnePerTouchingPairThroughMinutesOfPushing) {
  Frames(10);
  size_t firstTouches = 0;
  for (const PairLedger* l : ledgers) firstTouches += l->touching.size();
  ASSERT_GT(firstTouches, size_t(kWalkers * 4)) << "the walkers are packed: they touch markers, sensors, each other";
  size_t most = 0;
  for (int minute = 0; minute < 3; ++minute) {
    Seconds(60.0);
    ExpectOneStayPerTouch("after minutes of walking");
    size_t touches = 0;
    for (const PairLedger* l : ledgers) touches += l->touching.size();
    most = std::max(most, touches);
  }
  EXPECT_EQ(Misorders(), 0);
  // The sentries feel every walker at all times; the rest only come and go.
  for (const PairLedger* l : ledgers) {
    if (l->gameObject()->name() == "Sentry") {
      EXPECT_GE(l->touching.size(), size_t(kWalkers));
    }
  }
  EXPECT_LT(most, firstTouches * 3) << "the touching set does not pile up over time";
}

TEST_F(CrowdEvents, WalkersComingAndGoingLeaveNoPairBehind) {
  Frames(10);
  for (int round = 0; round < 5; ++round) {
    std::set<const Collider*> gone;
    for (GameObject*& w : walkers) {
      gone.insert(w->GetComponent<CapsuleCollider>());
      Object::Destroy(w);
      w = nullptr;
    }
    std::erase_if(ledgers, [](PairLedger* l) { return l->gameObject()->isDestroyRequested(); });
    Frames(2);
    for (const PairLedger* l : ledgers)
      for (const Collider* o : l->touching)
        ASSERT_FALSE(gone.count(o)) << "round " << round << ": " << l->gameObject()->name()
                                    << " still touches a walker that is gone";
    for (int i = 0; i < kWalkers; ++i) walkers[size_t(i)] = Walker(i);
    Seconds(2.0);
  }
  ExpectOneStayPerTouch("after walkers were replaced five times");
  EXPECT_EQ(Misorders(), 0);
}

}  // namespace
}  // namespace gc::test
