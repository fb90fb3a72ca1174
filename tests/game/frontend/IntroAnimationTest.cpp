/*
 * Plays the opening cut-scene against bare objects and checks what is switched on at chosen times.
 * Start builds the objects, wires them to the script and wakes it; saved keys and launch options
 * must be set before that, as they decide whether the scene plays, can be skipped or is passed
 * over. On and GameplayOn then read the outcome. The three tests cover the full timetable, a skip
 * partway through, and the two starts that go straight to gameplay.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "game/frontend/IntroAnimation.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

// A probe the gameplay switch turns on and off, as it does the canvas, interface and controls.
class ProbeBehaviour : public Script {};

// The cut-scene over bare objects: each field is an empty object named after it.
class IntroAnimationTest : public test::TestWorld {
 protected:
  IntroAnimationTest() {
    PlayerPrefs::slot().Use(prefs.get());
    // Launch options are shared across tests, so the ordinary start is set explicitly.
    LaunchOptions::current().straightToMission = false;
  }
  // Detaches the store before the prefs member frees it.
  ~IntroAnimationTest() override { PlayerPrefs::slot().Use(nullptr); }

  // As the scene has them: the captions, cameras and later shots wait switched off.
  const std::set<std::string> startsActive = {
      "Aicontroller", "CanvasForStartInstruction", "MainCamera",  "GameManager1",
      "ShootData",    "WalkDataInShoot",           "introCanvas", "wholeData"};

  // Returns with the script awake, so the tests can check its first decisions without running a
  // frame.
  IntroAnimation* Start() {
    GameObject* go = Create("IntroProbe");
    go->SetActive(false);  // the fields are set before it wakes, as the scene loader does
    intro = go->AddComponent<IntroAnimation>();
    for (const char* name : {"Text1",
                             "Text2",
                             "Text3",
                             "Text4",
                             "Aicontroller",
                             "CanvasForStartInstruction",
                             "MainCamera",
                             "GameManager1",
                             "ShootData",
                             "WalkDataInShoot",
                             "TerifiedDataInShoot",
                             "isWalkPoliceManCam",
                             "isShootCam",
                             "isTerifiedCam",
                             "ComingData",
                             "DriveData",
                             "isCarBackCam",
                             "isCarCamingCam",
                             "walkData",
                             "isWalkCamera",
                             "TalkData",
                             "isTalkCamera",
                             "btnSkip",
                             "introCanvas",
                             "wholeData"}) {
      GameObject* o = Create(name);
      o->SetActive(startsActive.count(name) > 0);
      // The map lets tests look an object up by the name of its field.
      objects[name] = o;
    }
    intro->Text1 = objects["Text1"], intro->Text2 = objects["Text2"], intro->Text3 = objects["Text3"];
    intro->Text4 = objects["Text4"], intro->Aicontroller = objects["Aicontroller"];
    intro->CanvasForStartInstruction = objects["CanvasForStartInstruction"];
    intro->MainCamera = objects["MainCamera"], intro->GameManager1 = objects["GameManager1"];
    intro->ShootData = objects["ShootData"], intro->WalkDataInShoot = objects["WalkDataInShoot"];
    intro->TerifiedDataInShoot = objects["TerifiedDataInShoot"];
    intro->isWalkPoliceManCam = objects["isWalkPoliceManCam"], intro->isShootCam = objects["isShootCam"];
    intro->isTerifiedCam = objects["isTerifiedCam"], intro->ComingData = objects["ComingData"];
    intro->DriveData = objects["DriveData"], intro->isCarBackCam = objects["isCarBackCam"];
    intro->isCarCamingCam = objects["isCarCamingCam"], intro->walkData = objects["walkData"];
    intro->isWalkCamera = objects["isWalkCamera"], intro->TalkData = objects["TalkData"];
    intro->isTalkCamera = objects["isTalkCamera"], intro->btnSkip = objects["btnSkip"];
    intro->introCanvas = objects["introCanvas"], intro->wholeData = objects["wholeData"];
    // The canvas and the tyre carry a probe because the script switches the components on them,
    // not the objects; the tests therefore read enabled() for these two.
    controls = CreateWith<ProbeBehaviour>("Canvas");
    intro->Canvas = controls->gameObject();
    tyre = CreateWith<ProbeBehaviour>("tyre1");
    intro->tyre1 = tyre->gameObject();
    // Stands for the vehicles that the opening puts away and gives back at the handover.
    parkedCar = Create("ParkedCar");
    intro->_vehicleForDisable = {parkedCar};
    go->SetActive(true);
    return intro;
  }

  // The name must be one that Start created: the map would add a null entry for any other.
  bool On(const char* name) { return objects[name]->activeSelf(); }
  // True only when all four parts are on, so a false result alone does not show that every part is
  // off.
  bool GameplayOn() {
    return On("MainCamera") && On("GameManager1") && On("CanvasForStartInstruction") && controls->enabled();
  }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  IntroAnimation* intro = nullptr;
  std::map<std::string, GameObject*> objects;
  ProbeBehaviour* controls = nullptr;
  ProbeBehaviour* tyre = nullptr;
  GameObject* parkedCar = nullptr;
};

TEST_F(IntroAnimationTest, TheFirstViewingRunsTheTimetableWithoutSkipAndHandsOverAt38Seconds) {
  Start();
  // Waking the scene already records the viewing, before any of it has played; the skip button
  // still stays hidden this time.
  EXPECT_EQ(PlayerPrefs::GetInt("IntroAnimation"), 1);
  EXPECT_FALSE(On("btnSkip"));
  EXPECT_FALSE(GameplayOn());
  EXPECT_FALSE(On("Aicontroller"));
  EXPECT_FALSE(parkedCar->activeSelf());
  // What each camera and caption shows across the cut-scene, at moments inside each step.
  struct Moment {
    double at;
    const char* shown;
    const char* caption;
  };
  // Times count from the start of the scene. A null caption means that no caption may show, as at
  // 1 s.
  const Moment moments[] = {{1, "isWalkPoliceManCam", nullptr}, {4, "isShootCam", "Text1"},
                            {7, "isTerifiedCam", "Text1"},      {10, "ComingData", "Text2"},
                            {13, "isCarBackCam", "Text2"},      {19, "isCarCamingCam", "Text2"},
                            {24, "isWalkCamera", "Text3"},      {31, "isTalkCamera", "Text4"}};
  // ComingData is listed with the cameras because it is what marks the step at 10 s.
  const char* cameras[] = {"isWalkPoliceManCam", "isShootCam",     "isTerifiedCam", "ComingData",
                           "isCarBackCam",       "isCarCamingCam", "isWalkCamera",  "isTalkCamera"};
  double now = 0;
  for (const Moment& m : moments) {
    // Runs only the gap since the previous moment, for example 3 s to get from 1 to 4.
    Seconds(m.at - now);
    now = m.at;
    // Exactly one entry may be on at a time, so a camera left on from an earlier step fails here
    // too.
    for (const char* camera : cameras)
      EXPECT_EQ(On(camera), std::string(camera) == m.shown) << camera << " at " << m.at;
    // The null check comes first because the comparison needs a real string.
    for (const char* caption : {"Text1", "Text2", "Text3", "Text4"})
      EXPECT_EQ(On(caption), m.caption && std::string(caption) == m.caption) << caption << " at " << m.at;
  }
  EXPECT_FALSE(On("ShootData"));
  EXPECT_TRUE(On("TerifiedDataInShoot"));
  EXPECT_FALSE(tyre->enabled());  // the car stopped at 22 s
  EXPECT_FALSE(GameplayOn());
  // From 31 s this runs to 37.9 s; the 0.2 s after it reaches 38.1 s, so the handover is caught
  // between the two checks.
  Seconds(37.9 - now);
  EXPECT_FALSE(GameplayOn());
  Seconds(0.2);
  EXPECT_TRUE(GameplayOn());
  EXPECT_TRUE(On("Aicontroller"));
  EXPECT_TRUE(parkedCar->activeSelf());
  EXPECT_FALSE(On("introCanvas"));
  EXPECT_FALSE(On("DriveData"));
}

TEST_F(IntroAnimationTest, FromTheSecondViewingSkipHandsOverAtOnceAndNoStepRunsAfter) {
  // A viewing already on record is what makes the skip button appear.
  PlayerPrefs::SetInt("IntroAnimation", 1);
  Start();
  EXPECT_TRUE(On("btnSkip"));
  Seconds(4);
  // No frame passes between the skip and the checks, so the handover must be finished when the
  // call returns.
  intro->Skip();
  EXPECT_TRUE(GameplayOn());
  EXPECT_TRUE(On("Aicontroller"));
  EXPECT_TRUE(parkedCar->activeSelf());
  EXPECT_FALSE(On("wholeData"));
  EXPECT_FALSE(On("introCanvas"));
  // This runs to 44 s in all, well past the usual handover at 38 s, so a timetable still running
  // would have changed the captions.
  Seconds(40);
  EXPECT_TRUE(On("Text1"));  // left as Skip found it: the stopped timetable never reached step 3
  EXPECT_FALSE(On("Text2"));
  EXPECT_TRUE(GameplayOn());
}

TEST_F(IntroAnimationTest, BackFromTheGunShopOrStraightIntoAMissionThereIsNoCutScene) {
  // Each pass gives exactly one of the two reasons to leave out the cut-scene, so neither can hide
  // a failure of the other.
  for (bool fromStore : {true, false}) {
    SCOPED_TRACE(fromStore ? "back from the gun shop" : "--level on the command line");
    // Written in both passes, so the second does not inherit the 1 of the first.
    PlayerPrefs::SetInt("EnterFromStore", fromStore ? 1 : 0);
    LaunchOptions::current().straightToMission = !fromStore;
    Start();
    EXPECT_TRUE(GameplayOn());
    EXPECT_FALSE(On("wholeData"));
    EXPECT_FALSE(On("introCanvas"));
    EXPECT_TRUE(On("Aicontroller"));
    // The gun shop's way keeps the opening's traffic away; a development start leaves it be.
    EXPECT_EQ(parkedCar->activeSelf(), !fromStore);
    // Leaving the cut-scene out must not count as a viewing, or the first real one would already
    // offer the skip.
    EXPECT_EQ(PlayerPrefs::GetInt("IntroAnimation"), 0);
    // Long enough for the whole timetable, to show that it never began.
    Seconds(39);
    EXPECT_FALSE(On("Text1"));
    // Only the lookup is emptied here; the next Start fills it with its own objects.
    objects.clear();
  }
  // The options outlive this test, and the last pass left the flag on.
  LaunchOptions::current().straightToMission = false;
}

}  // namespace
}  // namespace gc
