/*
 * Covers the two effects of water: the hero drowning when he touches it, and the scene's sky and
 * fog changing while the camera is below the surface. The drowning test calls the trigger handler
 * directly with tagged zones and changes which object is controlled between calls. The camera
 * tests move the view, let frames pass, and compare the render settings with the values set up in
 * the fixture.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/components/RenderSettings.h"
#include "game/session/FootWaterDetector.h"
#include "game/session/UnderwaterView.h"
#include "tests/game/session/MissionFixture.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

// A zone of the harbour: a trigger box tagged as the scene tags its water.
BoxCollider* Zone(GameObject* go, const std::string& tag, Vector3 centre, Vector3 size) {
  go->SetTag(tag);
  go->transform()->SetPosition(centre);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
  return box;
}

class FootWaterTest : public MissionFixture {
 protected:
  void SetUp() override {
    detector = hero->AddComponent<FootWaterDetector>();
    StartAt(0);
    Seconds(0.3);  // the hero is placed and is the controlled object
    ASSERT_EQ(manager->activePlayer(), hero);
  }
  BoxCollider* ZoneTagged(const std::string& tag) {
    // The box is 3 high around -1.5, so it reaches from y = -3 to y = 0.
    return Zone(Create(tag + "Zone"), tag, {0, -1.5f, 0}, {20, 3, 20});
  }

  FootWaterDetector* detector = nullptr;
};

TEST_F(FootWaterTest, OnlyWaterDrownsAndOnlyTheHeroInControl) {
  detector->OnTriggerEnter(ZoneTagged("Message"));
  EXPECT_FALSE(manager->dead) << "a zone that is not water";
  manager->SetActivePlayer(Create("DrivenCar"));
  detector->OnTriggerEnter(ZoneTagged("Water"));
  EXPECT_FALSE(manager->dead) << "his body left behind while he drives";
  EXPECT_EQ(manager->playerHealth, 100.0f);

  // The same kind of zone that did nothing a moment ago now kills, because the hero is the
  // controlled object again.
  manager->SetActivePlayer(hero);
  detector->OnTriggerEnter(ZoneTagged("Water"));
  EXPECT_TRUE(manager->dead);
  EXPECT_EQ(manager->playerHealth, 0.0f);
  Seconds(0.3);
  EXPECT_TRUE(ui->gameLoseScreen->activeSelf());
  EXPECT_FALSE(hero->activeSelf());
}

class UnderwaterViewTest : public TestWorld {
 protected:
  UnderwaterViewTest() {
    scene = CreateWith<RenderSettings>("Render Settings");
    // These values differ from the underwater ones, so a setting that is not put back shows up in
    // the comparisons.
    scene->skyColor = Color::white();
    scene->fogMode = FogMode::Exponential;
    scene->fogColor = Color::red();
    scene->fogStartDistance = 120.0f;
    scene->fogEndDistance = 520.0f;
    // The harbour's zone reaches up to the quay; its drawn surface is lower.
    Zone(Create("Harbour"), "Water", {0, -1.5f, -40}, {100, 3, 78});
    camera = CreateWith<UnderwaterView>("Camera");
    // The zone's top is at y = 0 but the surface is at -1.5, so the upper half of the box is above
    // water. A camera must be inside the box and below this height to count as under.
    camera->surfaceHeight = -1.5f;
  }
  void CameraAt(Vector3 at) {
    camera->transform()->SetPosition(at);
    Frames(2);
  }

  RenderSettings* scene = nullptr;
  UnderwaterView* camera = nullptr;
};

TEST_F(UnderwaterViewTest, BelowTheSurfaceTheSceneIsDrawnAsWaterAndAboveItAsBefore) {
  // The box spans z from -79 to -1 and y from -3 to 0. At y = -1 the camera is inside it but above
  // the surface, and at z = 30 it is deep enough but outside. At (0, -2.5, -40) both conditions
  // hold.
  struct Case {
    const char* where;
    Vector3 at;
    bool under;
  } cases[] = {{"high above the harbour", {0, 5, -40}, false},
               {"in the zone, above the drawn surface", {0, -1, -40}, false},
               {"as deep, but under the city, not the harbour", {0, -2.5f, 30}, false},
               {"under the surface", {0, -2.5f, -40}, true},
               {"on the sea bed", {10, -2.9f, -60}, true}};
  for (const Case& c : cases) {
    CameraAt(c.at);
    EXPECT_EQ(camera->underwater(), c.under) << c.where;
    EXPECT_EQ(scene->skyColor == camera->waterColor, c.under) << c.where << ": the sky";
    EXPECT_EQ(scene->fogMode == FogMode::Linear && scene->fogEndDistance == camera->visibility, c.under)
        << c.where << ": the fog";
  }
  // The last two rows were both under water. If the look were saved again while already under, the
  // water's own colours would come back here instead of the originals.
  CameraAt({0, 5, -40});
  EXPECT_EQ(scene->skyColor, Color::white());
  EXPECT_EQ(scene->fogMode, FogMode::Exponential);
  EXPECT_EQ(scene->fogColor, Color::red());
  EXPECT_EQ(scene->fogStartDistance, 120.0f);
  EXPECT_EQ(scene->fogEndDistance, 520.0f);
}

TEST_F(UnderwaterViewTest, SwitchedOffUnderWaterItGivesTheSceneItsLookBack) {
  CameraAt({0, -2.5f, -40});
  ASSERT_TRUE(camera->underwater());
  // The look must return as the component is switched off: no frame passes before the checks.
  camera->SetEnabled(false);
  EXPECT_EQ(scene->skyColor, Color::white());
  EXPECT_EQ(scene->fogEndDistance, 520.0f);
}

}  // namespace
}  // namespace gc::test
