/*
 * Checks what the driving interface shows, with the minimap read through its draw list and the
 * panels through their active flags. The minimap tests pick rectangles out of a freshly built draw
 * list by colour, so each marker is recognised by a colour of its own. The panel tests put a hero
 * in and out of a car and look at the panels straight after the call, with no frame between, so
 * the swap has to happen within boarding and leaving.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/driving/GameInterface.h"
#include "kits/driving/MapMarker.h"
#include "kits/driving/MiniMap.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

class MiniMapDrawing : public DrivingWorld {
 protected:
  void SetUp() override {
    GameObject* canvas = Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* mapObject = Create("MiniMap", canvas->transform());
    // Half of the 200 units matches the range of 100 set below, so one metre is one unit on the
    // map: a marker 50 m east belongs 50 units right of the centre.
    ui::RectTransform::Of(mapObject)->SetSizeDelta({200, 200});
    map = mapObject->AddComponent<MiniMap>();
    map->range = 100.0f;
    followed = Create("Player");
    map->target = followed->transform();
  }
  GameObject* Marked(const char* name, Vector3 at, Color color) {
    GameObject* go = Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<MapMarker>()->color = color;
    return go;
  }
  // The rectangles of this colour the interface draws now.
  std::vector<Rect> Drawn(Color color) {
    // The list is built anew on each call, so a change to a marker can be seen without running a
    // frame. The colours are compared exactly, so a marker's colour must be one that nothing else
    // on the canvas uses.
    ui::UiDrawList list;
    ui::CanvasSystem::current().BuildDrawList(list, nullptr);
    std::vector<Rect> out;
    for (const ui::UiDrawCommand& c : list.commands())
      if (c.kind == ui::UiDrawKind::Rect && c.color == color) out.push_back(c.rect);
    return out;
  }
  MiniMap* map = nullptr;
  GameObject* followed = nullptr;
};

TEST_F(MiniMapDrawing, MarkersShowAroundTheFollowedObjectUntilRemoved) {
  const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  // The pickup lies at half the range and is drawn to scale. The target is ten times the range
  // away, so it is held 6 units inside the lower edge instead of vanishing.
  GameObject* pickup = Marked("Pickup", {50, 0, 0}, green);
  GameObject* target = Marked("Target", {0, 0, -1000}, blue);
  Frames(1);
  std::vector<Rect> g = Drawn(green), b = Drawn(blue);
  ASSERT_EQ(g.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  Rect mapRect = map->rectTransform()->screenRect();
  EXPECT_NEAR(g[0].center().x - mapRect.center().x, 50.0f, 0.5f) << "half the range east is half the map east";
  EXPECT_NEAR(g[0].center().y, mapRect.center().y, 0.5f);
  EXPECT_NEAR(b[0].center().y, mapRect.yMin() + 6.0f, 0.5f) << "far away it waits on the rim, in its direction";

  // The followed object now stands on the pickup, so the offset falls from 50 to 0. The map itself
  // has not moved, which keeps the earlier mapRect valid.
  followed->transform()->SetPosition({50, 0, 0});
  Frames(1);
  EXPECT_NEAR(Drawn(green)[0].center().x, mapRect.center().x, 0.5f) << "the map follows its target";

  target->GetComponent<MapMarker>()->SetEnabled(false);
  EXPECT_TRUE(Drawn(blue).empty());
  target->GetComponent<MapMarker>()->SetEnabled(true);
  EXPECT_EQ(Drawn(blue).size(), 1u);

  // The drawing must stop at once, but the component is looked for only after a frame has passed.
  EXPECT_TRUE(MapMarker::RemoveFrom(pickup));
  EXPECT_TRUE(Drawn(green).empty()) << "a removed marker is no longer drawn, at once";
  Frames(1);
  EXPECT_EQ(pickup->GetComponent<MapMarker>(), nullptr);
  EXPECT_TRUE(Drawn(green).empty());
  EXPECT_FALSE(MapMarker::RemoveFrom(pickup)) << "an object without a marker is left alone";
  EXPECT_FALSE(MapMarker::RemoveFrom(nullptr));
}

class InterfacePanels : public DrivingWorld {
 protected:
  void SetUp() override {
    Ground();
    hero = Hero({-8, 0, 0});
    car = Car();
    GameObject* canvas = Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    interface = canvas->AddComponent<GameInterface>();
    interface->playerControl = Create("PlayerControl", canvas->transform());
    interface->carControl = Create("CarControl", canvas->transform());
    GameObject* speed = Create("Speed", interface->carControl->transform());
    interface->speedText = speed->AddComponent<ui::Text>();
    dispatcher.driving = true;
    Frames(2);
  }
  Driver* hero = nullptr;
  CarController* car = nullptr;
  GameInterface* interface = nullptr;
};

TEST_F(InterfacePanels, CarPanelReplacesTheHerosWhileHeDrives) {
  EXPECT_FALSE(interface->carControl->activeSelf());
  EXPECT_TRUE(interface->playerControl->activeSelf());
  ASSERT_TRUE(hero->GetIn(car, nullptr));
  EXPECT_TRUE(interface->carControl->activeSelf());
  EXPECT_FALSE(interface->playerControl->activeSelf());
  dispatcher.accelFwd = 1.0f;
  Seconds(3.0);
  // The text is rounded to the nearest whole number, not cut off: a speed of 47.6 reads "48 km/h".
  EXPECT_EQ(interface->speedText->text(), std::to_string(int(std::lround(car->speed))) + " km/h");
  EXPECT_GT(car->speed, 20.0f);
  hero->GetOut();
  EXPECT_FALSE(interface->carControl->activeSelf());
  EXPECT_TRUE(interface->playerControl->activeSelf());
}

TEST_F(InterfacePanels, AMiniMapToldToFollowTheDriverFollowsHisVehicle) {
  auto* map = Create("MiniMap", interface->transform())->AddComponent<MiniMap>();
  map->target = hero->transform();
  map->followDriver = true;
  ASSERT_TRUE(hero->GetIn(car, nullptr));
  // Boarding replaces the target in the same call, and getting out has to put the hero back.
  EXPECT_EQ(map->target.get(), car->transform());
  hero->GetOut();
  EXPECT_EQ(map->target.get(), hero->transform());
}

TEST_F(InterfacePanels, ADisabledInterfaceLeavesThePanelsAlone) {
  interface->SetEnabled(false);
  ASSERT_TRUE(hero->GetIn(car, nullptr));
  // The panels stay as SetUp left them, the hero's showing, although he now sits in the car.
  EXPECT_FALSE(interface->carControl->activeSelf());
  EXPECT_TRUE(interface->playerControl->activeSelf());
}

}  // namespace
}  // namespace gc::test
