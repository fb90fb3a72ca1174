#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AsyncOperation;
class AudioSource;
namespace ui {
class Text;
}  // namespace ui

// The older crew screen: a choice between two police men, the second of whom costs 1000 cash.
// Counter is the one shown (0 or 1); it outlives the scene until the screen starts again.
class CarSelection : public Script {
 public:
  static constexpr int kSecondPrice = 1000;

  static Ref<CarSelection> instance;
  static int Counter;

  Ref<GameObject> btnNext, btnBuy, locked, rate_bar;
  Ref<GameObject> p1, p2, p3;
  Ref<GameObject> unAableToPurchase, purchasesccessfully;
  Ref<ui::Text> TotalCoins, car_rates;
  ClipPtr clickSound;
  Ref<AudioSource> myAudio;
  Ref<GameObject> LoadingDailog, LoadingFiller;
  std::shared_ptr<AsyncOperation> asyncLevelLoad;
  int Total = 0;

  static void ResetClassValues();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void policeMan1();
  void policeMan2();
  void btn_buy();
  void back();
  void next();
  // Scheduled by name: the end of a notice's two seconds, and the start of the delayed load.
  void HideNotices();
  void BeginLoad();

 private:
  void ShowOnly(const Ref<GameObject>& shown);
  void StartLoading(std::string scene);
  void ShowNotice(const Ref<GameObject>& notice);
  std::string pendingScene_;
};

}  // namespace gc
