/*
 * Tests GameManager's jetpack pick-up along three routes: a direct call, a pick saved before the
 * mission starts, and a car entering a tagged zone through TagDetector. Place builds both
 * pick-ups, hands them to the manager and only then runs the first frame, so whatever a test saves
 * beforehand is seen at the start.
 */
#include "engine/physics/BoxCollider.h"
#include "game/session/SavedKeys.h"
#include "game/session/TagDetector.h"
#include "kits/driving/MapMarker.h"
#include "tests/game/session/MissionFixture.h"

namespace gc::test {
namespace {

// The two jetpack pick-ups of the city, each with its model as child 0 and its minimap marker
// as child 1.
class JetpackPick : public MissionFixture {
 protected:
  GameObject* PickUp(const char* name) {
    GameObject* go = Create(name);
    Create("Model", go->transform());
    // Kept in creation order, so index 0 belongs to jetPack1 and index 1 to jetPack2 in OnTheMap.
    marker.push_back(Create("Marker", go->transform())->AddComponent<MapMarker>());
    return go;
  }
  void Place() {
    manager->jetPack1 = PickUp("JetPack1");
    manager->jetPack2 = PickUp("JetPack2");
    StartAt(1);
  }
  bool OnTheMap(int i) const {
    const auto& shown = MapMarker::shown();
    return std::find(shown.begin(), shown.end(), marker[static_cast<size_t>(i)]) != shown.end();
  }
  std::vector<MapMarker*> marker;
};

TEST_F(JetpackPick, TheFirstPickUpTakesBothAwayForGood) {
  Place();
  ASSERT_TRUE(OnTheMap(0) && OnTheMap(1));
  manager->jetPackPick();
  EXPECT_FALSE(manager->jetPack1->activeSelf());
  EXPECT_FALSE(manager->jetPack2->activeSelf());
  EXPECT_FALSE(OnTheMap(0));
  EXPECT_FALSE(OnTheMap(1));
  EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::kJetPackPick1), 1);
}

// Saved, so in a later mission the pick-ups are gone from the start and a zone does nothing.
TEST_F(JetpackPick, OnceSavedThePickUpsAreGoneInLaterMissions) {
  PlayerPrefs::SetInt(SavedKeys::kJetPackPick1, 1);
  Place();
  EXPECT_FALSE(manager->jetPack1->activeSelf());
  EXPECT_FALSE(manager->jetPack2->activeSelf());
  EXPECT_FALSE(OnTheMap(0));
  // Switched on again by hand, so that a jetPackPick which still acted after the saved pick would
  // show by hiding it.
  manager->jetPack1->SetActive(true);
  manager->jetPackPick();
  EXPECT_TRUE(manager->jetPack1->activeSelf());
}

TEST_F(JetpackPick, TheDrivenCarPicksItUpInItsZone) {
  Place();
  GameObject* car = Create("Car");
  auto* detector = car->AddComponent<TagDetector>();
  GameObject* zone = Create("Zone");
  zone->SetTag("JetPackPick");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  // Called directly, with no physics step; this first entry comes before SetActivePlayer and must
  // change nothing.
  detector->OnTriggerEnter(box);
  EXPECT_TRUE(manager->jetPack1->activeSelf()) << "a parked car is nobody's";
  manager->SetActivePlayer(car);
  detector->OnTriggerEnter(box);
  EXPECT_FALSE(manager->jetPack1->activeSelf());
}

}  // namespace
}  // namespace gc::test
