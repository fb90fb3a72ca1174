/*
 * Runs the store screen, from choosing an item to previewing, pricing and buying it. A Select
 * method stores the item's index in that kind's counter, then the matching purchasing...Status
 * method updates the shared price bar and the preview. btn_buy reads the counter of the open
 * category, so the counter must be set before it. Ownership and the worn items live in
 * PlayerPrefs, while the lists in DataHolderScript are filled from those keys in Awake and again
 * after a purchase. Indices count from 0 but item keys from 1, so most lookups add one.
 */
#include "game/frontend/StoreManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/components/CharacterModel.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frontend/ClickSound.h"
#include "game/frontend/LevelRange.h"
#include "game/frontend/StoreItems.h"
#include "game/session/DataHolderScript.h"
#include "game/session/SavedKeys.h"

namespace gc {

GC_REFLECT(StoreManager, Script) {
  type.Field("playerAnimator", &StoreManager::playerAnimator)
      .Field("allList", &StoreManager::allList)
      .Field("scrollRect", &StoreManager::scrollRect)
      .Field("btnBuy", &StoreManager::btnBuy)
      .Field("locked", &StoreManager::locked)
      .Field("rate_bar", &StoreManager::rate_bar)
      .Field("Guns", &StoreManager::Guns)
      .Field("Hats", &StoreManager::Hats)
      .Field("defaultShirt", &StoreManager::defaultShirt)
      .Field("Shirts", &StoreManager::Shirts)
      .Field("Masks", &StoreManager::Masks)
      .Field("pistolPrices", &StoreManager::pistolPrices)
      .Field("hatPrices", &StoreManager::hatPrices)
      .Field("shirtPrices", &StoreManager::shirtPrices)
      .Field("maskPrices", &StoreManager::maskPrices)
      .Field("unAableToPurchase", &StoreManager::unAableToPurchase)
      .Field("purchasesccessfully", &StoreManager::purchasesccessfully)
      .Field("TotalCoins", &StoreManager::TotalCoins)
      .Field("car_rates", &StoreManager::car_rates)
      .Field("clickSound", &StoreManager::clickSound)
      .Field("LoadingDailog", &StoreManager::LoadingDailog)
      .Field("GunCounter", &StoreManager::GunCounter)
      .Field("hatCounter", &StoreManager::hatCounter)
      .Field("shirtCounter", &StoreManager::shirtCounter)
      .Field("maskCounter", &StoreManager::maskCounter)
      .Field("Total", &StoreManager::Total)
      .Field("currCatagory", &StoreManager::currCatagory)
      .Field("isChangeCatagory", &StoreManager::isChangeCatagory)
      .Method("SelectCatagory", &StoreManager::SelectCatagory)
      .Method("SelectWeapon", &StoreManager::SelectWeapon)
      .Method("SelectHats", &StoreManager::SelectHats)
      .Method("SelectShirt", &StoreManager::SelectShirt)
      .Method("SelectMask", &StoreManager::SelectMask)
      .Method("btn_buy", &StoreManager::btn_buy)
      .Method("Reset", &StoreManager::Reset)
      .Method("back", &StoreManager::back)
      .Method("next", &StoreManager::next)
      .Method("crossParmotion", &StoreManager::crossParmotion);
}

namespace {

// The first gun a gun category opens on, and the preview pose it sets.
struct GunGroup {
  int firstGun;
  const char* pose;
};
// The row number is the category number, so these are categories 0..3, and Animations takes any
// higher category as one without a gun pose.
constexpr GunGroup kGunGroups[] = {{0, "Pistol"}, {4, "Riffle"}, {9, "Riffle"}, {12, "HeavyGun"}};
constexpr int kHatCategory = 4, kShirtCategory = 5, kMaskCategory = 6;
// An index into Guns, not a key number; its saved key is number 5.
constexpr int kAlwaysOwnedGun = 4;

int Count(const std::vector<Ref<GameObject>>& list) { return static_cast<int>(list.size()); }

}  // namespace

void StoreManager::Awake() {
  instance = this;
  RebuildInventories();
}

// Can be run again at any time: AddOnce skips what a list already holds. It only adds, so an item
// whose key is cleared stays listed.
void StoreManager::RebuildInventories() {
  GunInventorySaved();
  HatInventorySaved();
  ShirtInventorySaved();
  MasksInventorySaved();
}

void StoreManager::GunInventorySaved() {
  auto& owned = DataHolderScript::Instance()->weaonHolder;
  AddOnce(owned, 0);  // the hero's weapon switch treats the first entry as his default weapon
  // Comes after gun 0 is added, so that a list that began empty has gun 0 in front.
  AddOwned(owned, "Gun", 0, Count(Guns));
}

void StoreManager::HatInventorySaved() { AddOwned(DataHolderScript::Instance()->hatHolder, "Hat", 0, Count(Hats)); }

void StoreManager::ShirtInventorySaved() {
  // Starts at 1 because shirt 0 is the free default and has no ownership check.
  AddOwned(DataHolderScript::Instance()->shirtHolder, "Shirt", 1, static_cast<int>(Shirts.size()));
}

void StoreManager::MasksInventorySaved() {
  AddOwned(DataHolderScript::Instance()->masksHolder, "Mask", 0, Count(Masks));
}

void StoreManager::Start() {
  Time::SetTimeScale(1.0f);
  myAudio = GetComponent<AudioSource>();
  PlayerPrefs::SetInt(SavedKeys::Gun(kAlwaysOwnedGun + 1), 1);
  if (GunCounter == 0) {
    ShowOnly(Guns, 0);
    btnBuy->SetActive(false);
    locked->SetActive(false);
  }
  // The category can be set from outside through its field, so a bad value falls back to 0 before
  // it is used as an index. The list needs at least one panel.
  if (!IsIndexIn(currCatagory, allList.size(), "StoreManager", "category")) currCatagory = 0;
  for (auto& panel : allList) panel->SetActive(false);
  allList[currCatagory]->SetActive(true);
  scrollRect->content = allList[currCatagory]->GetComponent<ui::RectTransform>();
  BoughtThings();
  // In a gun category this selects the group's first gun through SelectWeapon, which replaces the
  // GunCounter value the scene started with.
  Animations();
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Store");
}

void StoreManager::FixedUpdate() {
  // Read afresh on each physics step, so a purchase needs no call of its own to update the shown
  // total.
  Total = PlayerPrefs::GetInt(SavedKeys::kCashReward);
  TotalCoins->SetText(std::to_string(Total));
}

// Restores the worn items from their saved choices. Hats and masks are saved as index + 1 with 0
// for none, so a saved hat 3 gives index 2 and a saved 0 is held at index 0; the shirt is saved as
// its plain index. The counters must be set before the Selected methods, which read them.
void StoreManager::BoughtThings() {
  shirtCounter = PlayerPrefs::GetInt(SavedKeys::kSelectedShirt);
  hatCounter = std::max(PlayerPrefs::GetInt(SavedKeys::kSelectedHat) - 1, 0);
  maskCounter = std::max(PlayerPrefs::GetInt(SavedKeys::kSelectedMask) - 1, 0);
  SelectedShirt();
  SelectedHat();
  SelectedMask();
}

void StoreManager::Animations() {
  // The old gun pose has to be cleared, or two pose flags would be set at once after moving from
  // pistols to heavy guns.
  for (const char* pose : {"Pistol", "Riffle", "HeavyGun"}) playerAnimator->SetBool(pose, false);
  if (currCatagory >= 0 && currCatagory < static_cast<int>(std::size(kGunGroups))) {
    SelectWeapon(kGunGroups[currCatagory].firstGun);
    playerAnimator->SetBool(kGunGroups[currCatagory].pose, true);
  } else {
    playerAnimator->SetBool("Idle", true);
  }
}

void StoreManager::SelectCatagory(int index) {
  PlayClick(myAudio, clickSound);
  if (!IsIndexIn(index, allList.size(), "StoreManager.SelectCatagory", "category")) return;
  currCatagory = index;
  for (auto& panel : allList) panel->SetActive(false);
  allList[index]->SetActive(true);
  Transform* viewport = scrollRect->viewport ? scrollRect->viewport->transform() : scrollRect->transform();
  // The viewport's children must be in the same order as allList, because the same index picks the
  // panel and the scrolled content. With too few children the content stays as it was.
  if (index < viewport->childCount())
    scrollRect->content = viewport->GetChild(index)->gameObject()->GetComponent<ui::RectTransform>();
  Animations();
  // Makes SelectedShirt put the saved shirt back on. With shirt 1 saved and an unowned shirt 3
  // tried on, changing category returns the hero to shirt 1, though shirtCounter stays 3.
  isChangeCatagory = true;
  purchasingShirtStatus();
}

void StoreManager::SelectWeapon(int index) {
  PlayClick(myAudio, clickSound);
  // A bad index is turned away before GunCounter changes, so the last valid gun stays selected.
  if (!IsIndexIn(index, Guns.size(), "StoreManager.SelectWeapon", "gun")) return;
  ShowOnly(Guns, index);
  GunCounter = index;
  purchasingGunStatus();
}

void StoreManager::SelectHats(int index) {
  PlayClick(myAudio, clickSound);
  if (!IsIndexIn(index, Hats.size(), "StoreManager.SelectHats", "hat")) return;
  // The hat is shown before ownership is looked at, so an unowned hat can be tried on; SelectedHat
  // decides whether the choice is saved.
  ShowOnly(Hats, index);
  hatCounter = index;
  MarkPressedButton();
  purchasingHatStatus();
}

void StoreManager::SelectShirt(int index) {
  PlayClick(myAudio, clickSound);
  if (!IsIndexIn(index, Shirts.size(), "StoreManager.SelectShirt", "shirt")) return;
  // There is no object to show as with hats: purchasingShirtStatus reaches SelectedShirt, which
  // colours the preview hero.
  shirtCounter = index;
  MarkPressedButton();
  purchasingShirtStatus();
}

void StoreManager::SelectMask(int index) {
  PlayClick(myAudio, clickSound);
  if (!IsIndexIn(index, Masks.size(), "StoreManager.SelectMask", "mask")) return;
  ShowOnly(Masks, index);
  // Must be set before purchasingMaskStatus, which takes both the key and the price from it.
  maskCounter = index;
  MarkPressedButton();
  purchasingMaskStatus();
}

// Finds the button through the event system, because the Select methods receive only an item
// index. Nothing happens when no control is selected or the button has no child.
void StoreManager::MarkPressedButton() {
  GameObject* pressed = ui::EventSystem::current().currentSelectedGameObject();
  if (pressed && pressed->transform()->childCount() > 0)
    pressed->transform()->GetChild(0)->gameObject()->SetActive(true);
}

// An index outside the list hides everything, so -1 means show none.
void StoreManager::ShowOnly(const std::vector<Ref<GameObject>>& list, int index) {
  for (auto& item : list) item->SetActive(false);
  if (index >= 0 && index < Count(list)) list[index]->SetActive(true);
}

void StoreManager::ShowFree() {
  btnBuy->SetActive(false);
  locked->SetActive(false);
  // Free items keep the bar visible to show the word, whereas ShowPriced hides it for an owned
  // item.
  rate_bar->SetActive(true);
  car_rates->SetText("Free");
}

void StoreManager::ShowPriced(const std::string& key, const std::vector<int>& prices, int index) {
  bool owned = PlayerPrefs::GetInt(key) == 1;
  btnBuy->SetActive(!owned);
  locked->SetActive(!owned);
  rate_bar->SetActive(!owned);
  // The text is set even while the bar is hidden. Prices run parallel to the items: index 2 of
  // {100, 200, 300} shows "$ 300". An index with no price is logged and leaves the text alone.
  if (IsIndexIn(index, prices.size(), "StoreManager", "price of " + key))
    car_rates->SetText("$ " + std::to_string(prices[index]));
}

void StoreManager::purchasingGunStatus() {
  // Guns 0 and 4 are free and skip the ownership key and the price list.
  if (GunCounter == 0 || GunCounter == kAlwaysOwnedGun)
    ShowFree();
  else
    ShowPriced(SavedKeys::Gun(GunCounter + 1), pistolPrices, GunCounter);
  ShowOnly(Guns, GunCounter);
}

void StoreManager::purchasingShirtStatus() {
  // Shirt 0 is the free default; shirt 2 would be looked up under key number 3.
  if (shirtCounter == 0)
    ShowFree();
  else
    ShowPriced(SavedKeys::Shirt(shirtCounter + 1), shirtPrices, shirtCounter);
  SelectedShirt();
}

void StoreManager::purchasingHatStatus() {
  ShowPriced(SavedKeys::Hat(hatCounter + 1), hatPrices, hatCounter);
  SelectedHat();
}

void StoreManager::purchasingMaskStatus() {
  ShowPriced(SavedKeys::Mask(maskCounter + 1), maskPrices, maskCounter);
  SelectedMask();
}

void StoreManager::WearShirt(int index) {
  if (IsIndexIn(index, Shirts.size(), "StoreManager", "shirt")) defaultShirt->shirtColor = Shirts[index];
}

// Saves the current shirt as the worn one if it is shirt 0 or owned, and colours the preview hero
// either way.
void StoreManager::SelectedShirt() {
  if (shirtCounter == 0) {
    PlayerPrefs::SetInt(SavedKeys::kSelectedShirt, 0);
    WearShirt(0);
  } else {
    if (PlayerPrefs::GetInt(SavedKeys::Shirt(shirtCounter + 1)) == 1)
      PlayerPrefs::SetInt(SavedKeys::kSelectedShirt, shirtCounter);
    WearShirt(shirtCounter);  // a shirt not owned is only tried on
  }
  // Runs last so that the saved shirt wins over one just tried on. The flag is then cleared, or
  // the next shirt tried on would be replaced at once.
  if (isChangeCatagory) WearShirt(PlayerPrefs::GetInt(SavedKeys::kSelectedShirt));
  isChangeCatagory = false;
}

// An owned hat becomes the saved choice, stored as index + 1 so that 0 can mean none. For an
// unowned hat the saved choice and the preview are left as they are.
void StoreManager::SelectedHat() {
  if (PlayerPrefs::GetInt(SavedKeys::Hat(hatCounter + 1)) == 1) {
    PlayerPrefs::SetInt(SavedKeys::kSelectedHat, hatCounter + 1);
    ShowOnly(Hats, PlayerPrefs::GetInt(SavedKeys::kSelectedHat) - 1);
  }
  isChangeCatagory = false;
}

// Follows the same rule as SelectedHat: an owned mask at index 2 is checked under key number 3 and
// saved as 3.
void StoreManager::SelectedMask() {
  if (PlayerPrefs::GetInt(SavedKeys::Mask(maskCounter + 1)) == 1) {
    PlayerPrefs::SetInt(SavedKeys::kSelectedMask, maskCounter + 1);
    ShowOnly(Masks, PlayerPrefs::GetInt(SavedKeys::kSelectedMask) - 1);
  }
  isChangeCatagory = false;
}

// Clears no counter or saved key; it runs the four refreshes again for the items currently
// selected.
void StoreManager::Reset() {
  PlayClick(myAudio, clickSound);
  purchasingShirtStatus();
  purchasingGunStatus();
  purchasingHatStatus();
  purchasingMaskStatus();
}

// Buys the selected item of the open category. The branches choose the index, key, price list and
// refresh method, and one shared step then does the payment. An owned item is not charged again,
// and the refresh runs whether or not anything was bought.
void StoreManager::btn_buy(int isButtonPress) {
  PlayClick(myAudio, clickSound);
  int index = 0;
  std::string key;
  const std::vector<int>* prices = nullptr;
  void (StoreManager::*refresh)() = nullptr;
  bool buyable = false;
  if (currCatagory >= 0 && currCatagory <= 3) {
    index = GunCounter;
    // Gun 0 is the hero's own; the last gun is the last one there is.
    buyable = index >= 1 && index < Count(Guns);
    key = SavedKeys::Gun(index + 1), prices = &pistolPrices, refresh = &StoreManager::purchasingGunStatus;
  } else if (currCatagory == kHatCategory) {
    index = hatCounter;
    buyable = index >= 0 && index < Count(Hats);
    key = SavedKeys::Hat(index + 1), prices = &hatPrices, refresh = &StoreManager::purchasingHatStatus;
  } else if (currCatagory == kShirtCategory) {
    index = shirtCounter;
    // Starts at 1 because the default shirt is not for sale; hats and masks are sold from index 0.
    buyable = index >= 1 && index < static_cast<int>(Shirts.size());
    key = SavedKeys::Shirt(index + 1), prices = &shirtPrices, refresh = &StoreManager::purchasingShirtStatus;
  } else if (currCatagory == kMaskCategory) {
    index = maskCounter;
    buyable = index >= 0 && index < Count(Masks);
    key = SavedKeys::Mask(index + 1), prices = &maskPrices, refresh = &StoreManager::purchasingMaskStatus;
  } else {
    return;
  }
  // An item without a price cannot be bought. Testing buyable first keeps items that are not for
  // sale from being logged as missing a price.
  if (buyable && !IsIndexIn(index, prices->size(), "StoreManager.btn_buy", "price of " + key)) buyable = false;
  if (buyable && PlayerPrefs::GetInt(key) != 1) {
    int cash = PlayerPrefs::GetInt(SavedKeys::kCashReward);
    int price = (*prices)[index];
    // Exact cash is enough: 300 buys an item at 300 and leaves 0.
    if (cash >= price) {
      // Paid and owned in one write, so a crash can never take the cash without the item.
      PlayerPrefs::SetInts({{SavedKeys::kCashReward, cash - price}, {key, 1}});
      StartCoroutine(my_method());
    } else if (isButtonPress == 0) {
      StartCoroutine(ShowFor(unAableToPurchase, 1.0f));
    }
  }
  (this->*refresh)();
}

Routine StoreManager::my_method() {
  purchasesccessfully->SetActive(true);
  // Puts the new item in the session lists at once, since they are otherwise filled only in Awake.
  RebuildInventories();
  co_await WaitForSeconds{2.0f};
  purchasesccessfully->SetActive(false);
}

void StoreManager::back() {
  PlayClick(myAudio, clickSound);
  // Purchases and worn items were written when they were made, so nothing is saved on leaving.
  SceneManager::LoadScene("Menu");
}

void StoreManager::next() {
  PlayClick(myAudio, clickSound);
  // Drops a shirt that was only tried on before the loading screen opens.
  isChangeCatagory = true;
  purchasingShirtStatus();
  // SelectedShirt has just cleared the flag; setting it again makes the next shirt refresh restore
  // the saved shirt too.
  isChangeCatagory = true;
  LoadingDailog->SetActive(true);
}

// The text is opened as an address just as the button supplies it.
void StoreManager::crossParmotion(std::string packageName) {
  PlayClick(myAudio, clickSound);
  Application::OpenURL(packageName);
}

}  // namespace gc
