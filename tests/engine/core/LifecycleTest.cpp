/*
 * Pins the order in which script hooks run as objects are created, activated, disabled and
 * destroyed, and how lookups and transforms follow the object hierarchy. Recorder scripts append
 * "id.Hook" lines to the fixture's log through the global journal pointer, and the tests compare
 * that log with the exact expected sequence. Updates are counted rather than logged. Time moves
 * only when a test calls Frames or Seconds, so hooks seen before such a call ran directly inside
 * the call that caused them.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

// Points to the running fixture's log without owning it; null between tests, when Say drops its
// lines.
std::vector<std::string>* journal = nullptr;

class Recorder : public Script {
 public:
  std::string id = "r";
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  // Counted but not journaled, so the expected logs do not depend on how many frames ran. The
  // callback runs after the increment, so a script that destroys or deactivates itself there has
  // already counted this update.
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate(this);
  }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
  int updates = 0;
  std::function<void(Recorder*)> onUpdate;

 private:
  void Say(const char* what) {
    if (journal) journal->push_back(id + "." + what);
  }
};

class Thrower : public Script {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public test::TestWorld {
 protected:
  LifecycleTest() { journal = &log; }
  // The destructor body runs before log is freed and before the TestWorld base is torn down, so a
  // hook called during that teardown finds null instead of a dead vector.
  ~LifecycleTest() override { journal = nullptr; }
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, AwakeEnableAtCreationStartBeforeFirstUpdate) {
  auto* r = CreateWith<Recorder>();
  EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable"}));
  EXPECT_EQ(r->updates, 0);
  Frames(1);
  EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.Start"}));
  EXPECT_EQ(r->updates, 1);
}

// Awake is held back until the object first becomes active and runs once. The second activation
// comes before any frame, so it adds an OnDisable and OnEnable pair, while Start still waits for
// the first frame.
TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* go = Create();
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start"}));
  EXPECT_EQ(r->updates, 1);
}

// Awake depends on the object being active, while OnEnable, Start and Update also need the script
// enabled. Activating the object therefore logs Awake alone, and enabling the script later
// supplies the rest.
TEST_F(LifecycleTest, DisabledScriptAwakesButDoesNotStartOrUpdate) {
  GameObject* go = Create();
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  go->SetActive(true);
  Frames(2);
  EXPECT_EQ(log, (Lines{"r.Awake"}));
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.Start"}));
  EXPECT_EQ(r->updates, 1);
}

// The first of the three frames switches the parent off from within the child's update, so the
// count stays at 1. The child's own flag is untouched; only its state in the hierarchy changes.
TEST_F(LifecycleTest, ParentDeactivatedByChildScriptStopsTheChild) {
  GameObject* parent = Create("parent");
  GameObject* child = Create("child", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->onUpdate = [parent](Recorder*) { parent->SetActive(false); };
  Frames(3);
  EXPECT_EQ(r->updates, 1);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(log.back(), "r.OnDisable");
}

// The object destroys itself inside its own Update, which must return safely, so the hooks run and
// the refs turn false only once the frame ends.
TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsTurnFalse) {
  auto* r = CreateWith<Recorder>();
  Ref<Recorder> ref(r);
  Ref<GameObject> go(r->gameObject());
  r->onUpdate = [](Recorder* self) { Object::Destroy(self->gameObject()); };
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(go);
  EXPECT_EQ(log, (Lines{"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnDestroy"}));
  // Going through a dead Ref throws instead of touching freed memory.
  EXPECT_THROW(ref->updates++, MissingReferenceException);
}

// The lambda holds a Ref, not the raw pointer, because it runs again in the second frame, when b
// is gone and the check must turn false.
TEST_F(LifecycleTest, ScriptDestroyingAnotherInUpdate) {
  auto* a = CreateWith<Recorder>("a");
  auto* b = CreateWith<Recorder>("b");
  Ref<Recorder> refB(b);
  a->onUpdate = [refB](Recorder*) {
    if (refB) Object::Destroy(refB->gameObject());
  };
  Frames(1);
  EXPECT_FALSE(refB);
  EXPECT_EQ(a->updates, 1);
  Frames(1);
  EXPECT_EQ(a->updates, 2);
}

// The two steps straddle the delay: still alive at 0.45 s, gone by 0.55 s.
TEST_F(LifecycleTest, DestroyAfterDelayInGameTime) {
  GameObject* go = Create();
  Ref<GameObject> ref(go);
  Object::Destroy(go, 0.5f);
  Seconds(0.45);
  EXPECT_TRUE(ref);
  Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
  GameObject* parent = Create("p");
  GameObject* child = Create("c", parent->transform());
  Ref<GameObject> childRef(child);
  Object::Destroy(parent);
  Frames(1);
  EXPECT_FALSE(childRef);
}

// The thrower is created first, and the recorder must still get both its updates. The error is
// logged in each of the two frames, with the object's name.
TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
  test::LogCapture logs;
  CreateWith<Thrower>("bad");
  auto* r = CreateWith<Recorder>();
  Frames(2);
  EXPECT_EQ(r->updates, 2);
  EXPECT_EQ(logs.Count("boom"), 2);
  EXPECT_TRUE(logs.Contains("Update on \"bad\""));
}

// Being disabled does not hide a component from these searches, but an inactive object does. After
// SetActive(false) only the overloads given true, which includes inactive objects, still find the
// recorder.
TEST_F(LifecycleTest, FindsAndSearches) {
  GameObject* root = Create("Root");
  GameObject* child = Create("Child", root->transform());
  auto* r = child->AddComponent<Recorder>();
  r->SetEnabled(false);
  EXPECT_EQ(GameObject::Find("Child"), child);
  EXPECT_EQ(GameObject::Find("Root/Child"), child);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
  EXPECT_EQ(FindObjectOfType<Recorder>(), r) << "finds disabled components on active objects";
  child->SetActive(false);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, TransformHierarchyAndWorldSpace) {
  GameObject* parent = Create("p");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* child = Create("c");
  child->transform()->SetPosition({10, 0, 5});
  // True keeps the world position, so the local one is recomputed. The child is 5 along world z
  // from the parent; the parent's 90 degree yaw turns its forward to world +x and its right to
  // world -z, which makes the local position (-5, 0, 0).
  child->transform()->SetParent(parent->transform(), true);
  Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  Vector3 local = child->transform()->localPosition();
  EXPECT_NEAR(local.z, 0, 1e-4);
  EXPECT_NEAR(local.x, -5, 1e-4);
  EXPECT_EQ(parent->transform()->GetChild(0), child->transform());
  EXPECT_EQ(child->transform()->root(), parent->transform());
  Vector3 f = parent->transform()->forward();
  EXPECT_NEAR(f.x, 1, 1e-4);
  // False keeps the local numbers instead, so local x of -5 becomes world x of -5 and the child
  // jumps.
  child->transform()->SetParent(nullptr, false);
  EXPECT_NEAR(child->transform()->position().x, -5, 1e-4);
}
