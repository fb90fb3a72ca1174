#include "game/session/ZoneReactions.h"

#include "engine/core/World.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/GameManager.h"
#include "game/session/TagDetector.h"
#include "game/session/UIManager.h"
#include "game/session/VehicleExit.h"
#include "game/session/ZoneMessage.h"
#include "kits/driving/MapMarker.h"

namespace gc {
namespace {

void LeaveVehicle() {
  if (auto* exit = FindObjectOfType<VehicleExit>()) exit->GetOutVehicle();
}

// The driven car at the gun shop's front: he gets out and the doors open for him.
void ArriveAtGunShop(const ZoneVisit& v) {
  LeaveVehicle();
  v.game.GunShop();
}

// Every marker in the zone's tree comes off the map, so a used zone points nowhere.
void RemoveMarkers(GameObject* zone) {
  for (MapMarker* marker : zone->GetComponentsInChildren<MapMarker>(true)) MapMarker::RemoveFrom(marker->gameObject());
}

void SetNearClip(const ZoneVisit& v, float distance) {
  if (Camera* camera = v.game.CameraScript ? v.game.CameraScript->GetComponent<Camera>() : nullptr)
    camera->nearClipPlane = distance;
}

// The panel's first child holds its words; a zone with words of its own puts them there.
void ShowMessage(const ZoneVisit& v, bool shown) {
  ui::Image* panel = UIManager::instance ? UIManager::instance->messageScreen.get() : nullptr;
  if (!panel) return;
  auto* words = v.zone->GetComponent<ZoneMessage>();
  ui::Text* text =
      panel->transform()->childCount() > 0 ? panel->transform()->GetChild(0)->GetComponent<ui::Text>() : nullptr;
  if (shown && words && text) text->SetText(words->text);
  panel->gameObject()->SetActive(shown);
}

// A cash drop is paid once: the first of the car's colliders to reach it takes it off at once,
// and the others find it gone.
void PickCash(const ZoneVisit& v) {
  if (!v.zone->activeInHierarchy()) return;
  v.zone->SetActive(false);
  Object::Destroy(v.zone);
  UIManager::instance->AddCivilianKillCashPickup(v.detector.deadCashAmt);
}

// Level 4's stolen car reached: the drop point's marker shows the way on.
void PickCar(const ZoneVisit& v) {
  ConsumeZone(v.zone);
  if (!v.game.levelObjectives.empty() && v.game.levelObjectives[0])
    for (MapMarker* marker : v.game.levelObjectives[0]->GetComponentsInChildren<MapMarker>(true)) {
      marker->gameObject()->SetActive(true);
      marker->SetEnabled(true);
    }
  v.game.PickVehicle();
}

const ZoneReaction kReactions[] = {
    {"Water", [](const ZoneVisit& v) { v.game.ReducePlayerHealthForWater(TagDetector::kWaterDamage, false); }, nullptr},
    {"CashPick", PickCash, nullptr},
    {"Message", [](const ZoneVisit& v) { ShowMessage(v, true); }, [](const ZoneVisit& v) { ShowMessage(v, false); }},
    {"GunShop", ArriveAtGunShop, [](const ZoneVisit& v) { v.game.GunShopOut(); }},
    {"GunShopIn", [](const ZoneVisit& v) { v.game.GunShopInPoint(); }, nullptr},
    {"JetPackPick", [](const ZoneVisit& v) { v.game.jetPackPick(); }, nullptr},
    {"ClipPlane1", [](const ZoneVisit& v) { SetNearClip(v, 2.0f); }, nullptr},
    {"ClipPlane2", [](const ZoneVisit& v) { SetNearClip(v, 0.1f); }, nullptr},
    {"Follow", [](const ZoneVisit& v) { Object::Destroy(v.zone); }, nullptr},
    {"SafeCivilianIn",
     [](const ZoneVisit& v) {
       ConsumeZone(v.zone);
       v.game.Level0GangFightCall();
     },
     nullptr},
    {"DragVanIn",
     [](const ZoneVisit& v) {
       ConsumeZone(v.zone);
       v.game.PoliceVanIn();
     },
     nullptr},
    {"PickCarLV4", PickCar, nullptr},
    // The army camp's gate: driving out of it on level 5 puts its objective away.
    {"MiltaryBaceCamEntrance", nullptr,
     [](const ZoneVisit& v) {
       if (v.game.levelNum == 5) v.game.SetObjective(0, false);
     }},
    {"PrisonersIn",
     [](const ZoneVisit& v) {
       ConsumeZone(v.zone);
       v.game.Level9JailBroke();
     },
     nullptr},
    {"PickBoss",
     [](const ZoneVisit& v) {
       ConsumeZone(v.zone);
       v.game.Level10PickBoos();
     },
     nullptr},
    {"DropBoss",
     [](const ZoneVisit& v) {
       ConsumeZone(v.zone);
       v.game.Level10DropBoos();
     },
     nullptr},
    // Level 8's key and jail door are driven over: the car goes on.
    {"JailKeyPick",
     [](const ZoneVisit& v) {
       PassZone(v.zone);
       v.game.SetObjective(7, true);
     },
     nullptr},
    {"JailDoorPoint",
     [](const ZoneVisit& v) {
       PassZone(v.zone);
       v.game.jailDoorPointCamOn();
     },
     nullptr},
};

}  // namespace

const ZoneReaction* FindZoneReaction(const std::string& tag) {
  for (const ZoneReaction& row : kReactions)
    if (tag == row.tag) return &row;
  return nullptr;
}

void PassZone(GameObject* zone) {
  RemoveMarkers(zone);
  zone->SetActive(false);
}

void ConsumeZone(GameObject* zone) {
  LeaveVehicle();
  PassZone(zone);
}

}  // namespace gc
