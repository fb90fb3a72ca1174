// What a scene load does with calls made from the old scene's OnDisable and OnDestroy, and
// object references set through a getter/setter pair. Run under the asan preset too.
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/HookScript.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

// Keeps its object reference behind a setter, as components with side effects do.
class Holder : public Script {
 public:
  Ref<GameObject> held() const { return held_; }
  // Counts its calls, so a test can tell a reference that came through the setter from one written
  // straight to the field.
  void SetHeld(Ref<GameObject> go) {
    held_ = go;
    ++sets;
  }
  int sets = 0;

 private:
  Ref<GameObject> held_;
};

}  // namespace

GC_REFLECT(Holder, Script) { type.Property<Ref<GameObject>>("held", &Holder::held, &Holder::SetHeld); }

namespace {

using Hooked = test::HookScript;

class SceneUnloadTest : public test::TestWorld {
 protected:
  // Holder is registered and the scene files are written before the load at the end. Street is
  // then the old scene that the tests replace.
  SceneUnloadTest() {
    GcRegister_Holder();
    Hooked::journal = &log;
    content.Write("build.json", R"({"scenes": ["Street", "Garage", "Props"]})");
    content.Write("scenes/Street.json", R"({"objects": [
      {"name": "First"}, {"name": "Second"},
      {"name": "Car", "children": [{"name": "Camera"}, {"name": "Lid"}]}
    ]})");
    content.Write("scenes/Garage.json", R"({"objects": [{"name": "Other"}]})");
    content.Write("scenes/Props.json", R"({"objects": [
      {"name": "Keeper", "components": [{"type": "Holder", "held": "#target"}]},
      {"name": "Target", "id": "target"}
    ]})");
    EXPECT_TRUE(SceneManager::LoadSceneNow("Street"));
  }
  // The static journal points at this fixture's log, which is destroyed before the TestWorld base.
  // Clearing it here keeps a hook that runs during the base's teardown from writing to a dead
  // vector.
  ~SceneUnloadTest() override { Hooked::journal = nullptr; }
  static Hooked* HookOn(const char* path) { return GameObject::Find(path)->AddComponent<Hooked>(); }
  void Load(const char* scene) {
    // The switch happens in the frame that follows the request. A failed ASSERT below leaves just
    // this helper, not the test that called it.
    SceneManager::LoadScene(scene);
    Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
  }

  test::ContentFolder content{"scene_unload"};
  std::vector<std::string> log;
};

}  // namespace

TEST_F(SceneUnloadTest, AReferenceSetThroughASetterReachesTheSetter) {
  Load("Props");
  auto* holder = GameObject::Find("Keeper")->GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->held().get(), GameObject::Find("Target"));
  EXPECT_EQ(holder->sets, 1);
}

TEST_F(SceneUnloadTest, AnOnDestroyThatDestroysAnotherRootNow) {
  GameObject* second = GameObject::Find("Second");
  // Second is destroyed from inside First's hook while their scene is being unloaded. The unload
  // must cope with a root vanishing under it: one OnDestroy for Second, not two.
  HookOn("First")->onDestroy = [second](Hooked*) { World::current().DestroyImmediate(second); };
  HookOn("Second");
  Ref<GameObject> secondRef(second);
  Load("Garage");
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Hooked::Count("Second.OnDestroy"), 1);
  EXPECT_NE(GameObject::Find("Other"), nullptr);
}

TEST_F(SceneUnloadTest, WhatTheOldScenesHooksMakeOrMoveGoesWithItUnlessMovedToASurvivor) {
  GameObject* rig = Create("Rig");
  Object::DontDestroyOnLoad(rig);
  Ref<GameObject> smoke, ash, flag;
  Hooked* first = HookOn("First");
  first->onDisable = [&](Hooked*) { smoke = Create("Smoke"); };
  first->onDestroy = [&](Hooked*) {
    ash = Create("Ash");
    ash->AddComponent<Hooked>();
    flag = Create("Flag");
    flag->AddComponent<Hooked>();
    Object::DontDestroyOnLoad(flag.get());
  };
  Ref<GameObject> camera(GameObject::Find("Car/Camera")), lid(GameObject::Find("Car/Lid"));
  Hooked* car = HookOn("Car");
  // Lid becomes a root while its scene is going away. A change of parent to null does not change
  // its scene, so it is destroyed too.
  car->onDisable = [&](Hooked*) { lid->transform()->SetParent(nullptr); };
  // Camera leaves Car in the middle of Car's destruction. Under Rig it takes on Rig's scene, which
  // is what saves it.
  car->onDestroy = [&](Hooked*) { camera->transform()->SetParent(rig->transform()); };
  Load("Garage");
  EXPECT_FALSE(smoke);
  EXPECT_FALSE(ash);
  EXPECT_EQ(Hooked::Count("Ash.Awake"), 0) << "made with no scene, it never wakes";
  ASSERT_TRUE(flag) << "kept on purpose";
  EXPECT_EQ(Hooked::Count("Flag.Awake"), 1);
  EXPECT_FALSE(lid) << "moved to the top of the old scene, it is still of that scene";
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->transform()->parent(), rig->transform());
  EXPECT_EQ(camera->sceneHandle(), World::kDontDestroyOnLoadScene);
  // A second load shows that Camera really belongs to the surviving scene, and that objects made
  // between scenes, as Ash was, left no stray roots behind.
  Load("Street");
  EXPECT_TRUE(camera);
  EXPECT_EQ(world().RootObjectsOf(World::kNoScene).size(), 0u);
}
