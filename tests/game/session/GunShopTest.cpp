/*
 * Takes the gun shop through its front, its doorway and its exit, with real door graphs and scene
 * files in a content folder of the test's own. Calls on the manager, or a trigger passed to the
 * car's detector, start a delayed step; the tests then read the door animators, the swung leaves
 * and the active scene. The graph files must be in place before the doors are built, because the
 * doors load them by name.
 */
#include <filesystem>
#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/session/SavedKeys.h"
#include "game/session/TagDetector.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

// The gun shop's two doors with the game's own door graphs, each swinging its "Leaf".
class GunShopTest : public MissionFixture {
 protected:
  GunShopTest() {
    std::filesystem::create_directories(Root() / "animators");
    for (const char* graph : {"gunshop_door_left", "gunshop_door_right"})
      std::filesystem::copy_file(
          std::filesystem::path(GC_SOURCE_DIR) / "content/animators" / (graph + std::string(".json")),
          Root() / "animators" / (graph + std::string(".json")));
    manager->door1 = Door("DoorLeft", "gunshop_door_left");
    manager->door2 = Door("DoorRight", "gunshop_door_right");
    StartAt(1);
  }
  static std::filesystem::path Root() { return Content::Root(); }
  // The leaf is the door's first child, which is where LeafYaw looks for it.
  GameObject* Door(const char* name, const char* graph) {
    GameObject* door = Create(name);
    door->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>(graph));
    Create("Leaf", door->transform());
    return door;
  }
  // DoorOpen1 is the flag that opens and DoorOpen the one that shuts. Both are tested, so a door
  // with neither flag set counts as neither opening nor closing.
  static bool Opening(const Ref<GameObject>& door) {
    auto* anim = door->GetComponent<Animator>();
    return anim->GetBool("DoorOpen1") && !anim->GetBool("DoorOpen");
  }
  static bool Closing(const Ref<GameObject>& door) {
    auto* anim = door->GetComponent<Animator>();
    return anim->GetBool("DoorOpen") && !anim->GetBool("DoorOpen1");
  }
  static float LeafYaw(const Ref<GameObject>& door) {
    float yaw = door->transform()->GetChild(0)->localEulerAngles().y;
    // Angles above 180 are brought below zero, so a left door swung to 270 degrees reads as -90.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
  }
  // The gun screen in this world's build list.
  static void AddGunScreen() {
    // This replaces the whole build list. An output stream makes files but no folders, so the
    // scenes folder must already exist.
    std::ofstream(Root() / "build.json") << R"({"scenes": ["Menu", "GunSelection", "GamePlay"]})";
    std::ofstream(Root() / "scenes/GunSelection.json") << R"({"objects": [{"name": "StoreRoot"}]})";
  }
};

TEST_F(GunShopTest, TheDoorsSwingOpenATenthOfASecondAfterTheFrontIsReachedAndShutAfterLeaving) {
  manager->GunShop();
  Frames(1);
  EXPECT_FALSE(Opening(manager->door1));
  Seconds(0.1);
  EXPECT_TRUE(Opening(manager->door1));
  EXPECT_TRUE(Opening(manager->door2));
  // Time for the opening clip to finish, since the flags change at once but the leaves turn with
  // the clip.
  Seconds(1.2);
  EXPECT_NEAR(LeafYaw(manager->door1), -90.0f, 1.0f);
  EXPECT_NEAR(LeafYaw(manager->door2), 90.0f, 1.0f);

  manager->GunShopOut();
  Seconds(0.1);
  EXPECT_TRUE(Closing(manager->door1));
  EXPECT_TRUE(Closing(manager->door2));
  Seconds(1.2);
  // The graph leaves the closing clip at its end: the last frame's pose stays.
  EXPECT_NEAR(LeafYaw(manager->door1), 0.0f, 2.0f);
  EXPECT_NEAR(LeafYaw(manager->door2), 0.0f, 2.0f);
}

TEST_F(GunShopTest, TheDoorwayRemembersTheShopAndOpensTheGunScreenHalfASecondLater) {
  AddGunScreen();
  manager->GunShopInPoint();
  // The key is saved at the call itself, half a second before the scene changes.
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kEnterFromStore), 1);
  Seconds(0.4);
  EXPECT_NE(SceneManager::GetActiveScene().name, "GunSelection");
  Seconds(0.2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "GunSelection");
}

TEST_F(GunShopTest, WithoutTheGunScreenInTheBuildTheShopSaysSoAndTheMissionGoesOn) {
  LogCapture logs;
  std::string before = SceneManager::GetActiveScene().name;
  manager->GunShopInPoint();
  // Twice the half-second delay, so the scene change has been tried and refused by now.
  Seconds(1.0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, before);
  EXPECT_TRUE(logs.Contains("\"GunSelection\" is not in the build"));
}

TEST_F(GunShopTest, TheDrivenCarAtTheFrontPutsTheHeroOutAndOpensTheDoors) {
  auto* exit = CreateWith<VehicleExitStandIn>("Dispatcher");
  GameObject* car = Create("Car");
  auto* detector = car->AddComponent<TagDetector>();
  // The car has to be the active player for its arrival to count as the hero driving up.
  manager->SetActivePlayer(car);
  GameObject* front = Create("ShopFront");
  front->SetTag("GunShop");
  auto* box = front->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  // The detector is called directly, so no physics step or real overlap is needed; the collider's
  // tag tells it what was reached.
  detector->OnTriggerEnter(box);
  Seconds(0.15);
  // The hero is put out exactly once, while the doors follow the same 0.1 s delay as on foot.
  EXPECT_EQ(exit->exits, 1);
  EXPECT_TRUE(Opening(manager->door1));
  detector->OnTriggerExit(box);
  Seconds(0.15);
  EXPECT_TRUE(Closing(manager->door1));
}

}  // namespace
}  // namespace gc::test
