/*
 * Checks how a driven car reacts to each kind of tagged zone. Most tests call the detector's
 * trigger methods directly, and the cash test goes through the physics step. Drive starts a level
 * and then gives control to the car, which must come first because the detector ignores zones
 * while another object is controlled. A table pairs each tag and level with its own checks, and
 * separate tests cover zone messages, an undriven car, repeated collider entries and level 4's
 * drop point.
 */
#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/session/CashBalance.h"
#include "game/session/Level4.h"
#include "game/session/TagDetector.h"
#include "game/session/ZoneMessage.h"
#include "kits/driving/MapMarker.h"
#include "tests/game/session/MissionFixture.h"

using namespace gc;

namespace {

// The driven car's detector in each kind of zone, called as physics calls it.
class ZoneReactionsTest : public test::MissionFixture {
 public:
  // The case table below reads the scene through these.
  using MissionFixture::gameplayView;
  using MissionFixture::manager;
  using MissionFixture::Objective;
  using MissionFixture::Seconds;
  using MissionFixture::ui;
  using TestWorld::Frames;

  ZoneReactionsTest() {
    exit = CreateWith<test::VehicleExitStandIn>("Dispatcher");
    car = Create("Car");
    detector = car->AddComponent<TagDetector>();
  }
  void Drive(int level) {
    StartAt(level);
    // The level runs for 8 s with the hero before the car takes over, so later waits in the tests
    // count from this point.
    Seconds(8.0);
    manager->SetActivePlayer(car);
  }
  // A zone with a trigger and a map marker on a child, as the levels place them.
  Collider* Zone(const std::string& tag, Transform* parent = nullptr) {
    GameObject* zone = Create(tag + "Zone", parent);
    zone->SetTag(tag);
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Each call replaces zoneMarker, so a test that makes several zones can check just the newest
    // marker through it.
    zoneMarker = Create("Marker", zone->transform())->AddComponent<MapMarker>();
    return box;
  }
  bool Won() const { return ui->gameWinScreen->activeSelf(); }
  // A consumed zone is switched off, its marker is disabled and the driver is put out exactly
  // once. The marker is checked separately because enabled() is its own flag, which switching off
  // the parent object does not clear.
  bool Consumed(Collider* zone) const {
    return !zone->gameObject()->activeSelf() && exit->exits == 1 && !zoneMarker->enabled();
  }

  test::VehicleExitStandIn* exit = nullptr;
  GameObject* car = nullptr;
  TagDetector* detector = nullptr;
  MapMarker* zoneMarker = nullptr;  // of the last zone made
};

// One row of the table. The check runs right after the zone has been entered and receives the
// fixture and the zone, so it can also trigger the exit or let time pass.
struct ZoneCase {
  const char* tag;
  int level;
  std::function<void(ZoneReactionsTest&, Collider*)> expect;
};

const ZoneCase kZoneCases[] = {
    {"Water", 0,
     [](ZoneReactionsTest& t, Collider*) {
       EXPECT_TRUE(t.manager->dead);
       EXPECT_FLOAT_EQ(t.manager->playerHealth, 0.0f);
     }},
    {"Message", 7,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.ui->messageScreen->gameObject()->activeSelf());
       // The message stays up while the car is in the zone and goes away on leaving.
       t.detector->OnTriggerExit(zone);
       EXPECT_FALSE(t.ui->messageScreen->gameObject()->activeSelf());
     }},
    {"ClipPlane1", 0, [](ZoneReactionsTest& t, Collider*) { EXPECT_FLOAT_EQ(t.gameplayView->nearClipPlane, 2.0f); }},
    {"ClipPlane2", 0, [](ZoneReactionsTest& t, Collider*) { EXPECT_FLOAT_EQ(t.gameplayView->nearClipPlane, 0.1f); }},
    {"Follow", 0,
     [](ZoneReactionsTest& t, Collider* zone) {
       // The zone is destroyed rather than switched off, so the check holds a Ref and looks after
       // one frame.
       Ref<GameObject> held = zone->gameObject();
       t.Frames(1);
       EXPECT_FALSE(held);
     }},
    {"SafeCivilianIn", 0,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Consumed(zone));
       // The win panel follows after a delay, so the zone is checked at once and the win 2.1 s
       // later.
       t.Seconds(2.1);
       EXPECT_TRUE(t.Won());
     }},
    {"DragVanIn", 2,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Consumed(zone));
       t.Seconds(2.1);
       EXPECT_TRUE(t.Won());
     }},
    {"PickCarLV4", 4,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Consumed(zone));
       EXPECT_TRUE(t.Objective(4, 1)->activeSelf()) << "the drop point opens";
       // The table test adds this marker disabled, so finding it enabled shows that picking up the
       // car switched it on.
       EXPECT_TRUE(t.Objective(4, 0)->GetComponentInChildren<MapMarker>(true)->isActiveAndEnabled());
     }},
    {"MiltaryBaceCamEntrance", 5,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Objective(5, 0)->activeSelf()) << "entering does nothing";
       // Leaving is what switches the objective off. The row for level 6 below repeats the exit
       // with the same tag and expects no change.
       t.detector->OnTriggerExit(zone);
       EXPECT_FALSE(t.Objective(5, 0)->activeSelf());
     }},
    {"MiltaryBaceCamEntrance", 6,
     [](ZoneReactionsTest& t, Collider* zone) {
       t.detector->OnTriggerExit(zone);
       EXPECT_TRUE(t.Objective(6, 0)->activeSelf()) << "only level 5's camp";
     }},
    {"JailKeyPick", 8,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_FALSE(zone->gameObject()->activeSelf());
       EXPECT_FALSE(t.zoneMarker->enabled());
       EXPECT_EQ(t.exit->exits, 0) << "the car drives on over the key";
       // The key opens its follow-up point immediately, unlike the boss and prisoner rows, which
       // wait before checking theirs.
       EXPECT_TRUE(t.Objective(8, 7)->activeSelf()) << "the jail door point opens";
     }},
    {"JailDoorPoint", 8,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_FALSE(zone->gameObject()->activeSelf());
       EXPECT_EQ(t.exit->exits, 0);
       EXPECT_TRUE(t.Objective(8, 6)->activeSelf()) << "the door shot";
       t.Seconds(6.1);
       EXPECT_TRUE(t.Won());
     }},
    {"PrisonersIn", 9,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Consumed(zone));
       t.Seconds(2.6);
       EXPECT_TRUE(t.Objective(9, 10)->activeSelf()) << "the prisoners are at the hideout";
     }},
    {"PickBoss", 10,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Consumed(zone));
       t.Seconds(1.1);
       EXPECT_TRUE(t.Objective(10, 2)->activeSelf()) << "the boss shot";
     }},
    {"DropBoss", 10,
     [](ZoneReactionsTest& t, Collider* zone) {
       EXPECT_TRUE(t.Consumed(zone));
       t.Seconds(1.1);
       EXPECT_TRUE(t.Objective(10, 5)->activeSelf()) << "the boss steps out";
     }},
    {"NoSuchTag", 0,
     [](ZoneReactionsTest& t, Collider* zone) {
       // An unknown tag must leave the zone, the driver and the player's health state as they
       // were.
       EXPECT_TRUE(zone->gameObject()->activeSelf());
       EXPECT_EQ(t.exit->exits, 0);
       EXPECT_FALSE(t.manager->dead);
     }},
};

// Combines the fixture with a table row, so each row runs as a test of its own in a newly built
// world.
class ZoneTable : public ZoneReactionsTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneTable, EachTagDoesItsOneThing) {
  const ZoneCase& c = GetParam();
  Drive(c.level);
  GameObject* objective0 = Objective(c.level, 0);
  // The first objective is made active and given a disabled marker before the zone is entered. The
  // camp rows need it active to notice it being switched off, and the level 4 row needs the marker
  // off to notice it being switched on.
  objective0->SetActive(true);
  Create("Marker", objective0->transform())->AddComponent<MapMarker>()->SetEnabled(false);
  Collider* zone = Zone(c.tag);
  detector->OnTriggerEnter(zone);
  c.expect(*this, zone);
}

// The level is part of the name because one tag appears twice in the table, and GoogleTest
// requires unique names made of letters, digits and underscores.
std::string ZoneCaseName(const ::testing::TestParamInfo<ZoneCase>& info) {
  return std::string(info.param.tag) + "OnLevel" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(EveryTag, ZoneTable, ::testing::ValuesIn(kZoneCases), ZoneCaseName);

TEST_F(ZoneReactionsTest, AMessageZoneShowsItsOwnWords) {
  Drive(0);
  Collider* zone = Zone("Message");
  // The zone carries its own text, so the message screen must show these words and not the
  // level's.
  zone->gameObject()->AddComponent<ZoneMessage>()->text = "Only a car gets you over the bridge.";
  detector->OnTriggerEnter(zone);
  EXPECT_TRUE(ui->messageScreen->gameObject()->activeSelf());
  EXPECT_EQ(ui->messageScreen->transform()->GetChild(0)->GetComponent<ui::Text>()->text(),
            "Only a car gets you over the bridge.");
}

TEST_F(ZoneReactionsTest, ACarNobodyDrivesAnswersNoZone) {
  Drive(0);
  // Control goes back to the hero, so the same detector must now ignore zones it would otherwise
  // answer.
  manager->SetActivePlayer(hero);
  for (const char* tag : {"Water", "SafeCivilianIn", "Message"}) detector->OnTriggerEnter(Zone(tag));
  // SafeCivilianIn wins within 2.1 s when the car is driven, so 3 s would be enough for a wrongly
  // started win to appear.
  Seconds(3.0);
  EXPECT_FALSE(manager->dead);
  EXPECT_FALSE(Won());
  EXPECT_FALSE(ui->messageScreen->gameObject()->activeSelf());
}

// Through the physics step: the car's two colliders both reach the cash in the same step.
TEST_F(ZoneReactionsTest, ACashDropIsPaidOnceHoweverManyOfTheCarsCollidersEnterIt) {
  Drive(0);
  auto* body = car->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  // Two child colliders share the car's body, so one arrival can produce two enter calls for the
  // same cash.
  for (float x : {-0.5f, 0.5f}) {
    GameObject* part = Create("Part", car->transform());
    part->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    part->AddComponent<BoxCollider>();
  }
  car->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  Collider* cash = Zone("CashPick");
  cash->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // The zone is 4 wide around the origin, so it covers both parts, centred at x = -0.5 and x =
  // 0.5, in the same step.
  static_cast<BoxCollider*>(cash)->SetSize({4.0f, 2.0f, 4.0f});
  Ref<GameObject> drop = cash->gameObject();
  int before = CashBalance::Get();
  // The car spends two frames 10 units away first, so that moving it to the origin counts as
  // entering the zone.
  Frames(2);
  car->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  Frames(3);
  EXPECT_FALSE(drop);
  // One drop is worth 100. Paying once per collider would add 200, since the zone can still
  // receive the second call in the step that destroys it.
  EXPECT_EQ(CashBalance::Get(), before + 100);
}

TEST_F(ZoneReactionsTest, LevelFoursDropPointTakesOnlyTheCarTaggedForIt) {
  Drive(4);
  GameObject* dropPoint = Objective(4, 1);
  dropPoint->SetActive(true);
  dropPoint->AddComponent<BoxCollider>()->SetIsTrigger(true);
  auto* marker = Create("Marker", dropPoint->transform())->AddComponent<MapMarker>();
  auto* level4 = dropPoint->AddComponent<Level4>();
  // This car has no matching tag, so its entry must leave the drop point open and put nobody out.
  auto* otherCar = Create("OtherCar")->AddComponent<BoxCollider>();
  level4->OnTriggerEnter(otherCar);
  EXPECT_TRUE(dropPoint->activeSelf());
  EXPECT_EQ(exit->exits, 0);

  car->SetTag("DropCarLV4");
  auto* carBody = car->AddComponent<Rigidbody>();
  carBody->SetIsKinematic(true);
  GameObject* part = Create("Bodywork", car->transform());
  // The tag is on the car, but the collider that enters belongs to an untagged child. The match
  // must therefore lead from the part to the car it belongs to.
  level4->OnTriggerEnter(part->AddComponent<BoxCollider>());
  EXPECT_FALSE(dropPoint->activeSelf());
  EXPECT_EQ(exit->exits, 1);
  EXPECT_FALSE(marker->enabled());
  // The win comes about 1 s after the drop: not yet at 0.95 s, but shown by 1.05 s.
  Seconds(0.95);
  EXPECT_FALSE(Won());
  Seconds(0.1);
  EXPECT_TRUE(Won());
}

}  // namespace
