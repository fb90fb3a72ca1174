// The mission controller's jetpack: the one-time pick-up in the city, and the end of a flight
// whenever the hero boards something.
#include "engine/platform/PlayerPrefs.h"
#include "game/session/GameManager.h"
#include "game/session/HeroControls.h"
#include "game/session/SavedKeys.h"
#include "kits/driving/MapMarker.h"

namespace gc {
namespace {

constexpr int kPickUpMarkerChild = 1;  // the pick-up's beacon on the minimap

void PutAwayPickUp(const Ref<GameObject>& pickUp) {
  if (!pickUp) return;
  Transform* t = pickUp->transform();
  if (t->childCount() > kPickUpMarkerChild) MapMarker::RemoveFrom(t->GetChild(kPickUpMarkerChild)->gameObject());
  pickUp->SetActive(false);
}

bool JetPackTaken() { return PlayerPrefs::GetInt(SavedKeys::kJetPackPick1) == 1; }

}  // namespace

void GameManager::jetPackPick() {
  // Saved, so the pick-up happens once in the whole game, not once a mission.
  if (JetPackTaken()) return;
  PutAwayPickUp(jetPack1);
  PutAwayPickUp(jetPack2);
  PlayerPrefs::SetInt(SavedKeys::kJetPackPick1, 1);
}

void GameManager::HideTakenJetPacks() {
  if (!JetPackTaken()) return;
  PutAwayPickUp(jetPack1);
  PutAwayPickUp(jetPack2);
}

void GameManager::EndJetpackFlight() {
  if (!mainPlayers) return;
  if (auto* hero = mainPlayers->GetComponent<HeroControls>()) hero->EndFlight();
}

}  // namespace gc
