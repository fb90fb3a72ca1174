#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AudioSource;
namespace ui {
class Text;
}

// The mission list: one button per level, playable up to the player's progress ("LevelsDone"),
// each handing its level to the gameplay scene and opening the loading screen. The first child of
// each button is its lock mark.
class LevelSelection : public Script {
 public:
  static LevelSelection* Instance();
  static inline Ref<LevelSelection> instance;

  ClipPtr nextButtonSound;
  ClipPtr backButtonSound;
  Ref<AudioSource> audioSource;
  Ref<ui::Text> cashText;
  std::vector<Ref<GameObject>> LevelButtons;
  Ref<GameObject> LoadingScreen;
  int LevelOpen = 0;
  // The page of story chapters over this list (LevelSelectionManager), opened from here.
  Ref<GameObject> chapterPage;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void SelectLevel(int Index);
  void PlayButton();
  void BackButton();
  void crossParmotion(std::string packageName);
  void ShowChapters(bool show);
};

}  // namespace gc
