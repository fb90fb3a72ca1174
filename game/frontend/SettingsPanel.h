#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/frontend/PlayerSettings.h"

namespace gc {

class AudioSource;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// The settings panel of the menu: music and sound volume (a slider each, with - and + steps for
// keys and pads), fullscreen and the quality level. Every change takes effect at once and is
// saved at once.
class SettingsPanel : public Script {
 public:
  static constexpr int kVolumeStep = 10;

  Ref<GameObject> panel;
  Ref<ui::Slider> musicSlider, soundSlider;
  Ref<ui::Text> musicValue, soundValue, fullScreenText, qualityText;
  ClipPtr clickSound;
  Ref<AudioSource> myAudio;

  void Start() override;

  void Open();
  void Close();
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  void StepMusic(int step);
  void StepSound(int step);
  void ToggleFullScreen();
  void NextQuality(int step);

 private:
  void Changed();
  void Show();

  PlayerSettings settings_;
};

}  // namespace gc
