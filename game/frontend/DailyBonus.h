#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

namespace ui {
class Button;
class Text;
}  // namespace ui

// The daily bonus: a player who comes back one whole day after his last recorded visit gets the
// bonus dialog with the button of his streak's day; any other gap restarts the streak, except a
// second visit on the same day, which changes nothing. One claim per day: a claim locks every day
// button until the next day's check. The last visit is saved as an ISO 8601 UTC time.
class DailyBonus : public Script {
 public:
  std::string stringLastDate;
  Ref<ui::Text> claimedTxt;
  Ref<GameObject> bonusDialog;
  Ref<GameObject> claimedDialog;
  std::vector<Ref<ui::Button>> days7Reward;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void CheckDailyBonus();
  void Coins();
  void rpg();
  void minigun();
  void jetPack();
  void m16();
  void ar15();
  void CloseClaimedDialog();

 private:
  void SaveVisit();
  // Makes only the button of `streak` pressable (the last one for a streak beyond the week).
  void OpenDayButton(int streak);
  void Claimed(const std::string& text);
};

}  // namespace gc
