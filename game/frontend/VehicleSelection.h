#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AsyncOperation;
class AudioSource;
class DailyBonus;
class VehicleStats;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The crew screen before level selection: a front page, and a character page where cash unlocks
// the playable characters (character 0 is always free) and select goes on to the missions. The
// arrow held in NextVehicleBtn steps back and the one in PrevVehicleBtn steps forward.
class VehicleSelection : public Script {
 public:
  std::shared_ptr<AsyncOperation> asyncScene;
  std::vector<Ref<VehicleStats>> vehicles;
  Ref<GameObject> loadingDialog;
  int vehicleCount = 0;
  Ref<ui::Text> pointsTxt, priceTxt;
  Ref<ui::Button> NextVehicleBtn, PrevVehicleBtn;
  Ref<GameObject> BuyBtn, SelectBtn, lockedTxt, notEnoughPointsTxt;
  ClipPtr clickSound;
  Ref<AudioSource> myAudio;
  Ref<GameObject> mainMenuScreen, playerSelectionScreen;
  Ref<DailyBonus> dailyBonus;
  std::string rateUsLink, moreGamesLink;

  void Start() override;

  void ShowScreens(std::string request);
  void NextVehicle();
  void PrevVehicle();
  void BuyVehicleViaPoints();
  void SelectVehicle();
  void BackToMain();
  void RateUs();
  void MoreGames();
  void PlayClickSound();
  void DisableTxt();

 private:
  void UpdateVehicleData();
  void ShowCash();
  void ShowOnlyVehicle();
  int lastVehicle() const { return static_cast<int>(vehicles.size()) - 1; }
};

}  // namespace gc
