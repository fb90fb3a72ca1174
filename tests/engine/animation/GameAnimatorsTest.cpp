/*
 * Loads the graphs in the content folder through the shared library and plays some of them, so
 * editing a graph file can fail these tests without any code change. The first tests check that
 * the files load and declare the parameters listed here. The rest take a new AnimatorState from
 * Play, set parameters, let Events advance it at 60 frames a second, and then look at states,
 * events or sampled clips. Parameters act in the updates that follow, so time has to pass between
 * setting one and checking its effect.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorState.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

using Type = AnimatorParameterType;

AnimatorState Play(const char* controller) { return AnimatorState(AnimationLibrary::Shared().Controller(controller)); }

// Adding 0.5 before the cast rounds to the nearest frame: 0.2 s gives about 12.5, cut to 12. A
// product just below a whole number would otherwise lose a frame. Update adds to the list, so the
// names are gathered once, after the loop.
std::vector<std::string> Events(AnimatorState& a, float seconds) {
  std::vector<FiredAnimationEvent> fired;
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) a.Update(1.0f / 60.0f, &fired);
  std::vector<std::string> names;
  for (const FiredAnimationEvent& e : fired) names.push_back(e.event->method);
  return names;
}

}  // namespace

TEST(GameAnimators, EveryGraphAndClipInTheContentFolderLoads) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(AnimationLibrary::Shared().contentRoot()) / "animators";
  int graphs = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Passes over the clips folder, which is handled below. The stem is the name the library
    // takes: door.json is "door".
    if (entry.path().extension() != ".json") continue;
    EXPECT_NO_THROW(AnimationLibrary::Shared().Controller(entry.path().stem().string())) << entry.path();
    ++graphs;
  }
  // No extension filter here: each entry is loaded as a clip by its stem, so a stray file can fail
  // the test.
  for (const auto& entry : fs::directory_iterator(folder / "clips"))
    EXPECT_NO_THROW(AnimationLibrary::Shared().Clip(entry.path().stem().string())) << entry.path();
  // Without this, a folder with no graphs would pass.
  EXPECT_GT(graphs, 0);
}

// The parameter names game code sets; a misspelt name in a graph would make a character deaf to it.
TEST(GameAnimators, GraphsDeclareTheParametersTheGameSets) {
  struct Case {
    const char* controller;
    std::vector<std::pair<const char*, Type>> parameters;
  };
  // Names are matched letter for letter, spellings such as Electricuted and Riffle included;
  // renaming one means changing the graph, the code that sets it and this table together.
  const Case cases[] = {
      {"hero",
       {{"Punch", Type::Trigger},
        {"Kick", Type::Trigger},
        {"RollJump", Type::Trigger},
        {"ShootingMode", Type::Bool},
        {"Fire", Type::Bool},
        {"MiniGunFire", Type::Bool},
        {"flyMode", Type::Bool},
        {"OnGround", Type::Bool},
        {"Hovering", Type::Bool},
        {"Death", Type::Trigger},
        {"Speed", Type::Float},
        {"Jump", Type::Trigger}}},
      {"hero_preview",
       {{"Pistol", Type::Bool}, {"Riffle", Type::Bool}, {"HeavyGun", Type::Bool}, {"Idle", Type::Bool}}},
      {"civilian", {{"walk", Type::Bool}, {"isRun", Type::Bool}, {"Dead", Type::Trigger}}},
      {"robot",
       {{"StartWalk", Type::Bool},
        {"Shoot", Type::Bool},
        {"Reload", Type::Bool},
        {"Electricuted", Type::Bool},
        {"Move", Type::Float},
        {"Idle", Type::Float},
        {"Dead", Type::Trigger}}},
      {"gunman",
       {{"Shoot", Type::Bool},
        {"Reload", Type::Bool},
        {"Hide", Type::Bool},
        {"Walk", Type::Bool},
        {"Look", Type::Bool},
        {"Dead", Type::Trigger}}},
      {"runner", {{"RunNow", Type::Bool}, {"Dead", Type::Trigger}}},
      {"passenger", {{"RunToCar", Type::Trigger}, {"ExitCar", Type::Trigger}}},
      {"boss", {{"BossWalk", Type::Bool}}},
      {"prisoner", {{"MemberRunFromJail", Type::Bool}}},
      {"jetpack", {{"jetPackOff", Type::Bool}}},
      {"gunshop_door_left", {{"DoorOpen", Type::Bool}, {"DoorOpen1", Type::Bool}}},
      {"gunshop_door_right", {{"DoorOpen", Type::Bool}, {"DoorOpen1", Type::Bool}}},
  };
  for (const Case& c : cases) {
    auto controller = AnimationLibrary::Shared().Controller(c.controller);
    for (const auto& [name, type] : c.parameters) {
      int index = controller->FindParameter(name);
      // A missing name gives a negative index, so this has to end the test before the index is
      // used below. Controllers later in the table then go unchecked.
      ASSERT_GE(index, 0) << c.controller << " lacks " << name;
      EXPECT_EQ(controller->parameters()[index].type, type) << c.controller << "." << name;
    }
  }
  auto soldier = AnimationLibrary::Shared().Controller("soldier");
  EXPECT_GE(soldier->FindState(0, "die"), 0);
}

TEST(GameAnimators, HeroMeleeAndShootingLayers) {
  // Has to exist before the hero is driven, because the last check expects no log lines from the
  // whole run.
  test::LogCapture log;
  AnimatorState hero = Play("hero");
  hero.SetTrigger("Punch");
  hero.Update(1.0f / 60.0f);
  // One frame in, the punch is still the target of a blend. Half a second later it is current and
  // has asked for its sound once.
  EXPECT_TRUE(hero.GetNextAnimatorStateInfo(1).IsName("CrossPunch"));
  EXPECT_EQ(Events(hero, 0.5f), std::vector<std::string>{"PlayMeleeAttackSound"});
  EXPECT_TRUE(hero.GetCurrentAnimatorStateInfo(1).IsName("CrossPunch"));
  EXPECT_FALSE(hero.GetCurrentAnimatorStateInfo(0).IsName("CrossPunch"));
  Events(hero, 1.0f);
  EXPECT_TRUE(hero.GetCurrentAnimatorStateInfo(1).IsName("Empty"));

  hero.SetTrigger("Kick");
  Events(hero, 0.2f);
  EXPECT_TRUE(hero.GetCurrentAnimatorStateInfo(1).IsName("Mma Kick"));

  hero.SetLayerWeight(2, 1.0f);
  hero.SetBool("MiniGunFire", true);
  Events(hero, 0.2f);
  EXPECT_TRUE(hero.GetCurrentAnimatorStateInfo(2).IsName("Rifle-Gunplay"));
  hero.SetBool("MiniGunFire", false);
  Events(hero, 0.2f);
  EXPECT_TRUE(hero.GetCurrentAnimatorStateInfo(2).IsName("RifleIdle"));

  hero.SetTrigger("Death");
  Events(hero, 0.5f);
  EXPECT_TRUE(hero.GetCurrentAnimatorStateInfo(0).IsName("Death"));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;
}

TEST(GameAnimators, CivilianStepsOncePerFootAndDies) {
  AnimatorState civilian = Play("civilian");
  civilian.SetBool("walk", true);
  Events(civilian, 0.2f);  // into Walk
  // With the walk already entered, two seconds give one step per foot each second.
  std::vector<std::string> steps = Events(civilian, 2.0f);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "LeftFoot"), 2);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "RightFoot"), 2);
  civilian.SetBool("isRun", false);
  civilian.SetTrigger("Dead");
  Events(civilian, 3.0f);
  EXPECT_TRUE(civilian.GetCurrentAnimatorStateInfo(0).IsName("Dead"));
}

TEST(GameAnimators, GunShopDoorSwingsOpenAndShut) {
  AnimatorState door = Play("gunshop_door_left");
  std::vector<AnimatorState::ActiveClip> clips;
  // DoorOpen1 swings the door open; DoorOpen, set further down, brings it to Closed.
  door.SetBool("DoorOpen1", true);
  Events(door, 1.5f);
  door.GetActiveClips(clips);
  ASSERT_EQ(clips.size(), 1u);
  // Turning the forward axis by the sampled rotation shows where the leaf points: -90 degrees puts
  // it on negative x.
  Vector3 leaf = clips[0].clip->SampleTrack(0, clips[0].time).rotation * Vector3::forward();
  EXPECT_NEAR(leaf.x, -1.0f, 1e-4f) << "held open at -90 degrees";

  door.SetBool("DoorOpen1", false);
  door.SetBool("DoorOpen", true);
  Events(door, 1.5f);
  EXPECT_TRUE(door.GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}
