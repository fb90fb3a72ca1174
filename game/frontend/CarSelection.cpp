/*
 * Runs the selection screen: choosing a character, buying the second one and leaving for another
 * scene. The choice buttons set the static Counter, and Update reads it with the saved cash and
 * ownership each frame to set the labels and buttons, so a purchase shows without any signal
 * between the two. Leaving goes through StartLoading, a delay and BeginLoad, after which
 * FixedUpdate moves the loading bar.
 */
#include "game/frontend/CarSelection.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/ClickSound.h"
#include "game/session/SavedKeys.h"

namespace gc {

namespace {
constexpr float kNoticeSeconds = 2.0f;
constexpr float kLoadDelaySeconds = 4.0f;

// Either of two saved keys counts as ownership, though a purchase here writes only kGangster2.
bool SecondOwned() {
  return PlayerPrefs::GetInt(SavedKeys::kGangster2) == 1 || PlayerPrefs::GetInt(SavedKeys::kOldGangster2) == 1;
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

Ref<CarSelection> CarSelection::instance;
int CarSelection::Counter = 0;

GC_REFLECT(CarSelection, Script) {
  type.Field("btnNext", &CarSelection::btnNext)
      .Field("btnBuy", &CarSelection::btnBuy)
      .Field("locked", &CarSelection::locked)
      .Field("rate_bar", &CarSelection::rate_bar)
      .Field("p1", &CarSelection::p1)
      .Field("p2", &CarSelection::p2)
      .Field("p3", &CarSelection::p3)
      .Field("unAableToPurchase", &CarSelection::unAableToPurchase)
      .Field("purchasesccessfully", &CarSelection::purchasesccessfully)
      .Field("TotalCoins", &CarSelection::TotalCoins)
      .Field("car_rates", &CarSelection::car_rates)
      .Field("clickSound", &CarSelection::clickSound)
      .Field("LoadingDailog", &CarSelection::LoadingDailog)
      .Field("LoadingFiller", &CarSelection::LoadingFiller)
      .Method("policeMan1", &CarSelection::policeMan1)
      .Method("policeMan2", &CarSelection::policeMan2)
      .Method("btn_buy", &CarSelection::btn_buy)
      .Method("back", &CarSelection::back)
      .Method("next", &CarSelection::next)
      .Method("HideNotices", &CarSelection::HideNotices)
      .Method("BeginLoad", &CarSelection::BeginLoad);
}

// Statics outlive the objects of a scene, so they have to be put back by hand.
void CarSelection::ResetClassValues() {
  instance = nullptr;
  Counter = 0;
}

void CarSelection::Awake() { instance = this; }

// The second police man is not marked owned here: he is bought with btn_buy.
void CarSelection::Start() {
  Time::SetTimeScale(1.0f);
  // Counter may still hold the choice from an earlier visit; 0 matches the first character, which
  // needs no purchase.
  Counter = 0;
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  myAudio = GetComponent<AudioSource>();
  Show(btnBuy, false);
  Show(locked, false);
  Show(btnNext, true);
}

void CarSelection::Update() {
  Total = PlayerPrefs::GetInt(SavedKeys::kCashReward);
  if (TotalCoins) TotalCoins->SetText(std::to_string(Total));
  if (Counter == 0) {
    Show(btnBuy, false);
    Show(locked, false);
    Show(rate_bar, false);
    Show(btnNext, true);
  } else if (Counter == 1) {
    if (car_rates) car_rates->SetText(std::to_string(kSecondPrice));
    // Ownership decides all four: price, lock and buy button show while it is missing, and the
    // next button takes their place once it is there.
    bool owned = SecondOwned();
    Show(btnBuy, !owned);
    Show(locked, !owned);
    Show(rate_bar, !owned);
    Show(btnNext, owned);
  }
}

void CarSelection::FixedUpdate() {
  // Nothing is loading until BeginLoad has run, so the bar stays still during the delay before it.
  if (!asyncLevelLoad) return;
  ui::Image* filler = LoadingFiller ? LoadingFiller->GetComponent<ui::Image>() : nullptr;
  if (filler)
    filler->SetFillAmount(asyncLevelLoad->progress);
  else
    Debug::Log("Async not loaded!");
}

void CarSelection::ShowOnly(const Ref<GameObject>& shown) {
  // No choice method passes p3, so a click on either character hides it.
  for (const auto* model : {&p1, &p2, &p3}) Show(*model, *model == shown);
}

void CarSelection::policeMan1() {
  PlayClick(myAudio, clickSound);
  ShowOnly(p1);
  Counter = 0;
}

void CarSelection::policeMan2() {
  PlayClick(myAudio, clickSound);
  ShowOnly(p2);
  Counter = 1;
}

void CarSelection::btn_buy() {
  PlayClick(myAudio, clickSound);
  // Guards against a buy call while the first character is chosen, and against paying twice.
  if (Counter != 1 || PlayerPrefs::GetInt(SavedKeys::kGangster2) == 1) return;
  // The cash is read afresh from the saved value, not from Total, which dates from the last
  // Update.
  int cash = PlayerPrefs::GetInt(SavedKeys::kCashReward);
  // Having exactly the price is enough and leaves 0.
  if (cash < kSecondPrice) {
    ShowNotice(unAableToPurchase);
    return;
  }
  // Paid and owned in one write, so a crash can never do one without the other.
  if (PlayerPrefs::SetInts({{SavedKeys::kCashReward, cash - kSecondPrice}, {SavedKeys::kGangster2, 1}}))
    ShowNotice(purchasesccessfully);
}

void CarSelection::ShowNotice(const Ref<GameObject>& notice) {
  Show(notice, true);
  // Restarts the countdown, so a new notice gets its full time. With one shown at 0 s and another
  // at 1.5 s, hiding comes at 3.5 s; the old timer would have cut the second off at 2 s.
  CancelInvoke("HideNotices");
  Invoke("HideNotices", kNoticeSeconds);
}

// Clears both notices, since the one timer serves whichever was shown.
void CarSelection::HideNotices() {
  Show(unAableToPurchase, false);
  Show(purchasesccessfully, false);
}

void CarSelection::back() {
  PlayClick(myAudio, clickSound);
  StartLoading("Menu");
}

void CarSelection::next() {
  PlayClick(myAudio, clickSound);
  StartLoading("GunSelection");
}

void CarSelection::StartLoading(std::string scene) {
  Show(LoadingDailog, true);
  // Invoke is given only a method name and a delay, so the scene name waits in this field for
  // BeginLoad. A second call during the delay would replace it.
  pendingScene_ = std::move(scene);
  // The dialog stays up for 4 s before the load even starts.
  Invoke("BeginLoad", kLoadDelaySeconds);
}

// Keeping the returned operation is what lets FixedUpdate begin to show progress.
void CarSelection::BeginLoad() { asyncLevelLoad = SceneManager::LoadSceneAsync(pendingScene_); }

}  // namespace gc
