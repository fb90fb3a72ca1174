#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"

namespace gc {

class Animator;
class AudioSource;
class CharacterModel;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui

// The store: guns, hats, shirts and masks bought with mission cash. A preview hero wears or holds
// the item under the cursor; owning an item is a saved key ("Gun7", "Hat2"), and the owned items
// are handed to the gameplay scene through the session holder. Categories 0..3 are gun groups,
// 4 hats, 5 shirts, 6 masks.
class StoreManager : public Script {
 public:
  static inline Ref<StoreManager> instance;

  Ref<Animator> playerAnimator;
  std::vector<Ref<GameObject>> allList;
  Ref<ui::ScrollRect> scrollRect;
  Ref<GameObject> btnBuy, locked, rate_bar;
  std::vector<Ref<GameObject>> Guns, Hats;
  // The preview hero's shirt: a shirt is shown by giving him its colour.
  Ref<CharacterModel> defaultShirt;
  std::vector<Color> Shirts;
  std::vector<Ref<GameObject>> Masks;
  std::vector<int> pistolPrices, hatPrices, shirtPrices, maskPrices;
  Ref<GameObject> unAableToPurchase, purchasesccessfully;
  Ref<ui::Text> TotalCoins, car_rates;
  ClipPtr clickSound;
  Ref<AudioSource> myAudio;
  Ref<GameObject> LoadingDailog;

  int GunCounter = 0, hatCounter = 0, shirtCounter = 0, maskCounter = 0;
  int Total = 0;
  int currCatagory = 0;
  bool isChangeCatagory = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void SelectCatagory(int index);
  void SelectWeapon(int index);
  void SelectHats(int index);
  void SelectShirt(int index);
  void SelectMask(int index);
  void btn_buy(int isButtonPress);
  void Reset();
  void back();
  void next();
  void crossParmotion(std::string packageName);

  void GunInventorySaved();
  void HatInventorySaved();
  void ShirtInventorySaved();
  void MasksInventorySaved();

 private:
  enum class Kind { Gun, Hat, Shirt, Mask };

  void RebuildInventories();
  void BoughtThings();
  void Animations();
  void purchasingGunStatus();
  void purchasingHatStatus();
  void purchasingShirtStatus();
  void purchasingMaskStatus();
  void SelectedShirt();
  void SelectedHat();
  void SelectedMask();
  // The price bar and buy control of a priced item: shown while it is not owned.
  void ShowPriced(const std::string& key, const std::vector<int>& prices, int index);
  void ShowFree();
  // The pressed item button's first child marks it as chosen.
  void MarkPressedButton();
  void ShowOnly(const std::vector<Ref<GameObject>>& list, int index);
  void WearShirt(int index);
  Routine my_method();
};

}  // namespace gc
