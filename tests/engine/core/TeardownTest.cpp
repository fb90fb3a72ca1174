// Calls made from inside OnDisable and OnDestroy while objects are being destroyed: destroying,
// reparenting and creating objects there. Run under the asan preset too: most faults here are
// freed memory written or read after the hook returns.
#include <gtest/gtest.h>

#include "tests/support/HookScript.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

using Hooked = test::HookScript;

// Points the shared HookScript journal at this fixture's log for the length of a test. The pointer
// is cleared before the log is freed and before the base class tears the world down.
class TeardownTest : public test::TestWorld {
 protected:
  TeardownTest() { Hooked::journal = &log; }
  ~TeardownTest() override { Hooked::journal = nullptr; }
  static int Count(const std::string& line) { return Hooked::Count(line); }
  std::vector<std::string> log;
};

// The two ways an object can die: at the end of the frame through Object::Destroy, or inside the
// call through the world's DestroyImmediate. Cases run through both because the hooks must behave
// alike in each.
enum class Path { Deferred, Immediate };

void DestroyBy(Path path, Object* target) {
  if (path == Path::Deferred)
    Object::Destroy(target);
  else
    World::current().DestroyImmediate(target);
}

}  // namespace

TEST_F(TeardownTest, OnDestroyThatDestroysItsOwnObjectNowRunsOnceAndFreesNothingInUse) {
  // How the script's own destruction began: its object, or the script alone.
  for (bool scriptAlone : {false, true}) {
    for (Path path : {Path::Deferred, Path::Immediate}) {
      SCOPED_TRACE(testing::Message() << (scriptAlone ? "script" : "object") << " destroyed "
                                      << (path == Path::Deferred ? "at the end of the frame" : "now"));
      log.clear();
      GameObject* go = Create("wreck");
      auto* a = go->AddComponent<Hooked>();
      auto* b = go->AddComponent<Hooked>();
      // Asks for the immediate destruction of an object that is already being destroyed, or, when
      // only the script was the target, starts it from within the script's own OnDestroy.
      a->onDestroy = [](Hooked* self) { World::current().DestroyImmediate(self->gameObject()); };
      Ref<GameObject> goRef(go);
      Ref<Hooked> aRef(a), bRef(b);
      // The cast gives both branches the common type Object*, which the conditional operator
      // cannot work out from two unrelated derived pointers.
      DestroyBy(path, scriptAlone ? static_cast<Object*>(a) : go);
      // The deferred path needs this frame to take effect; on the immediate path it shows that
      // nothing is left over to be destroyed twice.
      Frames(1);
      EXPECT_FALSE(goRef);
      EXPECT_FALSE(aRef);
      EXPECT_FALSE(bRef);
      // Lines carry the object's name, not the script's, so the two scripts write the same text
      // and one call each adds up to 2.
      EXPECT_EQ(Count("wreck.OnDestroy"), 2) << "once for each script";
      EXPECT_EQ(Count("wreck.OnDisable"), 2);
    }
  }
}

// The car's hook moves the camera to the rig while the car is dying. The camera must survive
// together with the lens below it, which the hook never mentions, in both hooks and on both paths.
TEST_F(TeardownTest, AChildMovedToALivingParentInAHookLivesOn) {
  struct Case {
    const char* what;
    bool inOnDisable;  // else in OnDestroy
    Path path;
  };
  for (const Case& c :
       {Case{"OnDisable, deferred", true, Path::Deferred}, Case{"OnDisable, now", true, Path::Immediate},
        Case{"OnDestroy, deferred", false, Path::Deferred}, Case{"OnDestroy, now", false, Path::Immediate}}) {
    SCOPED_TRACE(c.what);
    log.clear();
    GameObject* rig = Create("rig");
    GameObject* car = Create("car");
    GameObject* camera = Create("camera", car->transform());
    GameObject* lens = Create("lens", camera->transform());
    auto* carScript = car->AddComponent<Hooked>();
    auto* cameraScript = camera->AddComponent<Hooked>();
    Ref<GameObject> cameraRef(camera), lensRef(lens), carRef(car);
    auto detach = [rig, camera](Hooked*) { camera->transform()->SetParent(rig->transform()); };
    (c.inOnDisable ? carScript->onDisable : carScript->onDestroy) = detach;
    // Gives the scripts one ordinary frame first, so the hooks interrupt objects that are already
    // running.
    Frames(1);
    DestroyBy(c.path, car);
    Frames(1);
    EXPECT_FALSE(carRef);
    ASSERT_TRUE(cameraRef);
    EXPECT_TRUE(lensRef);
    EXPECT_EQ(camera->transform()->parent(), rig->transform());
    EXPECT_EQ(rig->transform()->childCount(), 1);
    EXPECT_EQ(Count("camera.OnDestroy"), 0);
    // Either the camera was never disabled (1 enable, 0 disables) or each disable was followed by
    // an enable (2 and 1); both leave it enabled.
    EXPECT_EQ(Count("camera.OnEnable"), Count("camera.OnDisable") + 1) << "live again after any OnDisable";
    int updates = cameraScript->updates;
    Frames(1);
    // Exactly one more update shows that the camera is still scheduled, and not scheduled twice
    // after the move.
    EXPECT_EQ(cameraScript->updates, updates + 1);
    camera->transform()->SetParent(nullptr);  // the rig's list of children holds nothing freed
    EXPECT_EQ(rig->transform()->childCount(), 0);
    // Each case builds its own objects under the same names, so the survivors are removed here.
    Object::Destroy(rig);
    Object::Destroy(camera);
    Frames(1);
  }
}

// Four ways to end up under the dying car: debris created in its OnDisable, a bystander moved in
// and a spark created below the seat in its OnDestroy, and the seat, which tries to leave from its
// own OnDestroy. None may survive, or it would be left with a freed parent.
TEST_F(TeardownTest, WhatAHookPutsUnderADyingObjectOrMovesAfterItsOwnOnDestroyDiesWithIt) {
  GameObject* rig = Create("rig");
  GameObject* car = Create("car");
  GameObject* seat = Create("seat", car->transform());
  GameObject* bystander = Create("bystander");
  auto* carScript = car->AddComponent<Hooked>();
  auto* seatScript = seat->AddComponent<Hooked>();
  bystander->AddComponent<Hooked>();
  Ref<GameObject> debris, spark;
  carScript->onDisable = [&](Hooked*) { debris = Create("debris", car->transform()); };
  carScript->onDestroy = [&](Hooked*) {
    bystander->transform()->SetParent(car->transform());
    spark = Create("spark", seat->transform());
    spark->AddComponent<Hooked>();
  };
  // The seat's own OnDestroy tries to leave: too late, it is destroyed.
  seatScript->onDestroy = [&](Hooked* self) { self->transform()->SetParent(rig->transform()); };
  Ref<GameObject> seatRef(seat), bystanderRef(bystander);
  Object::Destroy(car);
  Frames(1);
  EXPECT_FALSE(debris);
  EXPECT_FALSE(spark);
  EXPECT_FALSE(seatRef);
  EXPECT_FALSE(bystanderRef);
  // The seat's late move must not leave it in the rig's list of children, where it would dangle
  // once freed.
  EXPECT_EQ(rig->transform()->childCount(), 0);
  EXPECT_EQ(Count("spark.Awake"), 0) << "made under a dying object, it never wakes";
  // Unlike the spark, the bystander was awake before it was moved, so it gets its full set of
  // farewell hooks, once each.
  EXPECT_EQ(Count("bystander.OnDisable"), 1);
  EXPECT_EQ(Count("bystander.OnDestroy"), 1);
  // Only the rig is left.
  EXPECT_EQ(world().objectCount(), 1u);
}

// Immediate destruction takes just its own target and does not flush the queue, so the earlier
// request still waits for the frame to end.
TEST_F(TeardownTest, DestroyNowLeavesOtherRequestsForTheEndOfTheFrame) {
  Ref<GameObject> later(Create("later"));
  Ref<GameObject> now(Create("now"));
  Object::Destroy(later.get());
  world().DestroyImmediate(now.get());
  EXPECT_FALSE(now);
  EXPECT_TRUE(later);
  Frames(1);
  EXPECT_FALSE(later);
}
