#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AsyncOperation;
class AudioSource;

// The chapter list: one button per chapter (chapter n plays level n - 1), open up to the
// player's progress ("LevelsDone"); a chapter starts the gameplay scene under a loading dialog,
// back returns to the crew screen. The first child of each button is its lock mark.
class LevelSelectionManager : public Script {
 public:
  std::shared_ptr<AsyncOperation> ScenetoLoad;
  Ref<GameObject> LoadingDialog;
  std::vector<ClipPtr> _audioClip;
  std::vector<Ref<AudioSource>> _audioSource;
  int unlockedlevel = 0;
  std::vector<Ref<GameObject>> levelbtns;

  void Awake() override;
  void Start() override;

  void SelectChapter(int chapterNum);
  void GoBack();
  void PlayClip(int Clipno);

 private:
  void LoadScene(const char* scene);
};

}  // namespace gc
