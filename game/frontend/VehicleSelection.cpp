/*
 * Runs a front page and a character page, and turns button presses into changes of one shared
 * index, vehicleCount. Start opens the front page and ShowScreens swaps the pages; a step moves
 * the index, shows the model there and refreshes its price, arrows and buy or select button. Cash,
 * unlock flags and the chosen character live in PlayerPrefs, so buying and selecting write there
 * and the labels are read back from there. Selecting stores the index, then starts loading the
 * level selection scene.
 */
#include "game/frontend/VehicleSelection.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/ClickSound.h"
#include "game/frontend/DailyBonus.h"
#include "game/frontend/LevelRange.h"
#include "game/frontend/VehicleStats.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(VehicleSelection, Script) {
  type.Field("vehicles", &VehicleSelection::vehicles)
      .Field("loadingDialog", &VehicleSelection::loadingDialog)
      .Field("vehicleCount", &VehicleSelection::vehicleCount)
      .Field("pointsTxt", &VehicleSelection::pointsTxt)
      .Field("priceTxt", &VehicleSelection::priceTxt)
      .Field("NextVehicleBtn", &VehicleSelection::NextVehicleBtn)
      .Field("PrevVehicleBtn", &VehicleSelection::PrevVehicleBtn)
      .Field("BuyBtn", &VehicleSelection::BuyBtn)
      .Field("SelectBtn", &VehicleSelection::SelectBtn)
      .Field("lockedTxt", &VehicleSelection::lockedTxt)
      .Field("notEnoughPointsTxt", &VehicleSelection::notEnoughPointsTxt)
      .Field("clickSound", &VehicleSelection::clickSound)
      .Field("mainMenuScreen", &VehicleSelection::mainMenuScreen)
      .Field("playerSelectionScreen", &VehicleSelection::playerSelectionScreen)
      .Field("dailyBonus", &VehicleSelection::dailyBonus)
      .Field("rateUsLink", &VehicleSelection::rateUsLink)
      .Field("moreGamesLink", &VehicleSelection::moreGamesLink)
      .Method("ShowScreens", &VehicleSelection::ShowScreens)
      .Method("NextVehicle", &VehicleSelection::NextVehicle)
      .Method("PrevVehicle", &VehicleSelection::PrevVehicle)
      .Method("BuyVehicleViaPoints", &VehicleSelection::BuyVehicleViaPoints)
      .Method("SelectVehicle", &VehicleSelection::SelectVehicle)
      .Method("BackToMain", &VehicleSelection::BackToMain)
      .Method("RateUs", &VehicleSelection::RateUs)
      .Method("MoreGames", &VehicleSelection::MoreGames)
      .Method("PlayClickSound", &VehicleSelection::PlayClickSound)
      .Method("DisableTxt", &VehicleSelection::DisableTxt);
}

void VehicleSelection::Start() {
  myAudio = GetComponent<AudioSource>();
  ShowScreens("mainmenu");
}

void VehicleSelection::ShowCash() { pointsTxt->SetText(std::to_string(PlayerPrefs::GetInt(SavedKeys::kCashReward))); }

// The match is exact. A request that is neither of the two names only refreshes the cash label and
// leaves both pages as they are.
void VehicleSelection::ShowScreens(std::string request) {
  ShowCash();
  if (request == "mainmenu") {
    mainMenuScreen->SetActive(true);
    playerSelectionScreen->SetActive(false);
  } else if (request == "playerselection") {
    mainMenuScreen->SetActive(false);
    playerSelectionScreen->SetActive(true);
    NextVehicle();
    UpdateVehicleData();
  }
}

// Every model goes off before one goes on, so a step needs no memory of the previous index. When
// IsIndexIn refuses the index, no model stays visible.
void VehicleSelection::ShowOnlyVehicle() {
  for (auto& v : vehicles) v->gameObject()->SetActive(false);
  if (IsIndexIn(vehicleCount, vehicles.size(), "VehicleSelection", "character"))
    vehicles[vehicleCount]->gameObject()->SetActive(true);
}

void VehicleSelection::NextVehicle() {
  PlayClick(myAudio, clickSound);
  // Stops at the end without wrapping: with 4 characters, 2 becomes 3 and 3 stays 3. An empty list
  // makes lastVehicle() -1, so index 0 is not raised either.
  if (vehicleCount < lastVehicle()) ++vehicleCount;
  ShowOnlyVehicle();
  UpdateVehicleData();
}

void VehicleSelection::PrevVehicle() {
  PlayClick(myAudio, clickSound);
  if (vehicleCount > 0) --vehicleCount;
  ShowOnlyVehicle();
  UpdateVehicleData();
}

void VehicleSelection::UpdateVehicleData() {
  // Written before the flag is read further down, so on a fresh save character 0 already shows
  // select instead of buy.
  if (PlayerPrefs::GetInt(SavedKeys::VehicleUnlocked(0)) == 0) PlayerPrefs::SetInt(SavedKeys::VehicleUnlocked(0), 1);
  ShowCash();
  if (!IsIndexIn(vehicleCount, vehicles.size(), "VehicleSelection", "character")) return;
  priceTxt->SetText(std::to_string(vehicles[vehicleCount]->pointsPrice));
  // With 4 characters, index 0 leaves only PrevVehicleBtn usable, index 3 only NextVehicleBtn, and
  // 1 or 2 both. A single character leaves neither.
  PrevVehicleBtn->SetInteractable(vehicleCount != lastVehicle());
  NextVehicleBtn->SetInteractable(vehicleCount != 0);
  bool unlocked = PlayerPrefs::GetInt(SavedKeys::VehicleUnlocked(vehicleCount)) != 0;
  BuyBtn->SetActive(!unlocked);
  SelectBtn->SetActive(unlocked);
  lockedTxt->SetActive(!unlocked);
}

void VehicleSelection::BuyVehicleViaPoints() {
  PlayClick(myAudio, clickSound);
  if (!IsIndexIn(vehicleCount, vehicles.size(), "VehicleSelection.BuyVehicleViaPoints", "character")) return;
  int cash = PlayerPrefs::GetInt(SavedKeys::kCashReward);
  int price = vehicles[vehicleCount]->pointsPrice;
  // Cash equal to the price is enough: 300 against a price of 300 buys and leaves 0. A refusal
  // returns before anything is written.
  if (cash < price) {
    notEnoughPointsTxt->SetActive(true);
    // The string must match the Method entry in the reflection table, so rename the two together.
    Invoke("DisableTxt", 1.0f);
    return;
  }
  // Unlocked and paid in one write, so a crash can never do one without the other.
  PlayerPrefs::SetInts({{SavedKeys::VehicleUnlocked(vehicleCount), 1}, {SavedKeys::kCashReward, cash - price}});
  // Saved before the page is redrawn; the redraw reads the stored flag back and swaps buy for
  // select.
  PlayerPrefs::Save();
  UpdateVehicleData();
}

void VehicleSelection::DisableTxt() { notEnoughPointsTxt->SetActive(false); }

void VehicleSelection::SelectVehicle() {
  PlayClick(myAudio, clickSound);
  // Stored before the load starts, so the next scene finds the new choice.
  PlayerPrefs::SetInt(SavedKeys::kPlayerSelected, vehicleCount);
  loadingDialog->SetActive(true);
  asyncScene = SceneManager::LoadSceneAsync("LevelSelection");
}

void VehicleSelection::BackToMain() {
  PlayClick(myAudio, clickSound);
  ShowScreens("mainmenu");
}

void VehicleSelection::RateUs() {
  PlayClick(myAudio, clickSound);
  Application::OpenURL(rateUsLink);
}

void VehicleSelection::MoreGames() {
  PlayClick(myAudio, clickSound);
  Application::OpenURL(moreGamesLink);
}

void VehicleSelection::PlayClickSound() {
  if (myAudio) myAudio->Play();
}

}  // namespace gc
