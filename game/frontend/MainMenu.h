#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AudioSource;

// The hub: play opens the loading screen towards the store, exit asks first, and the links open
// the game's store page and the maker's other games. The device's back key (Escape) quits at once.
class MainMenu : public Script {
 public:
  static MainMenu* Instance();
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<MainMenu> instance;

  ClipPtr clickSound;
  Ref<AudioSource> myAudio;
  Ref<GameObject> exitPanel;
  Ref<GameObject> LoadingDailog;
  Ref<GameObject> player;
  // Our settings panel: while it is open the back key closes it rather than quitting.
  Ref<GameObject> settingsPanel;
  // The store-page addresses.
  std::string rateUsLink;
  std::string moreGamesLink;

  void Start() override;
  void Update() override;

  void PlayButton();
  void ExitButton();
  void Yes();
  void NO();
  void RateUsButton();
  void MoreGamesButton();
  void crossParmotion(std::string packageName);
};

}  // namespace gc
