/*
 * Connects the settings controls to a PlayerSettings copy held in settings_. Open loads that copy
 * and shows it; the setters, steps and toggles then edit it and finish in Changed, which applies,
 * saves and redraws. Open has to come before any edit, because Changed saves all four values and
 * an unloaded copy holds only the defaults.
 */
#include "game/frontend/SettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/ClickSound.h"

namespace gc {

GC_REFLECT(SettingsPanel, Script) {
  type.Field("panel", &SettingsPanel::panel)
      .Field("musicSlider", &SettingsPanel::musicSlider)
      .Field("soundSlider", &SettingsPanel::soundSlider)
      .Field("musicValue", &SettingsPanel::musicValue)
      .Field("soundValue", &SettingsPanel::soundValue)
      .Field("fullScreenText", &SettingsPanel::fullScreenText)
      .Field("qualityText", &SettingsPanel::qualityText)
      .Field("clickSound", &SettingsPanel::clickSound)
      .Method("Open", &SettingsPanel::Open)
      .Method("Close", &SettingsPanel::Close)
      .Method("SetMusicVolume", &SettingsPanel::SetMusicVolume)
      .Method("SetSoundVolume", &SettingsPanel::SetSoundVolume)
      .Method("StepMusic", &SettingsPanel::StepMusic)
      .Method("StepSound", &SettingsPanel::StepSound)
      .Method("ToggleFullScreen", &SettingsPanel::ToggleFullScreen)
      .Method("NextQuality", &SettingsPanel::NextQuality);
}

namespace {
// Rounds a slider value to a whole volume in range: 49.6 gives 50, 130 gives 100. NaN is caught
// first because lround has no defined result for it.
int Volume(float value) {
  return std::isnan(value) ? 0 : std::clamp(static_cast<int>(std::lround(value)), 0, PlayerSettings::kMaxVolume);
}
}  // namespace

void SettingsPanel::Start() { myAudio = GetComponent<AudioSource>(); }

void SettingsPanel::Open() {
  PlayClick(myAudio, clickSound);
  // Reloading makes the setters compare against what is saved.
  settings_ = PlayerSettings::Load();
  // F11 may have changed the window since the setting was saved: show what the screen is.
  settings_.fullScreen = Screen::fullScreen();
  panel->SetActive(true);
  Show();
}

void SettingsPanel::Close() {
  PlayClick(myAudio, clickSound);
  panel->SetActive(false);
}

void SettingsPanel::SetMusicVolume(float volume) {
  // A drag that still rounds to the same volume stops here, which spares a save for each tiny
  // slider movement.
  if (Volume(volume) == settings_.musicVolume) return;
  settings_.musicVolume = Volume(volume);
  Changed();
}

void SettingsPanel::SetSoundVolume(float volume) {
  if (Volume(volume) == settings_.soundVolume) return;
  settings_.soundVolume = Volume(volume);
  Changed();
  PlayClick(myAudio, clickSound);  // heard at the new level
}

// The sum may leave the range, since SetMusicVolume clamps it: 95 + 10 becomes 100, and a further
// +10 changes nothing.
void SettingsPanel::StepMusic(int step) { SetMusicVolume(static_cast<float>(settings_.musicVolume + step)); }

void SettingsPanel::StepSound(int step) { SetSoundVolume(static_cast<float>(settings_.soundVolume + step)); }

void SettingsPanel::ToggleFullScreen() {
  PlayClick(myAudio, clickSound);
  settings_.fullScreen = !settings_.fullScreen;
  Changed();
}

void SettingsPanel::NextQuality(int step) {
  PlayClick(myAudio, clickSound);
  int levels = PlayerSettings::kHigh + 1;
  // Wraps both ways. From level 2 a step of 1 gives 0; from level 0 a step of -1 gives (-1 + 3) %
  // 3 = 2, the added levels being needed because % keeps the minus sign.
  settings_.quality = ((settings_.quality + step) % levels + levels) % levels;
  Changed();
}

// Applying does not wait on saving, so a change still takes effect when the store refuses the
// write.
void SettingsPanel::Changed() {
  settings_.Apply();
  settings_.Save();
  Show();
}

// Each control is optional; one that is not set is skipped.
void SettingsPanel::Show() {
  // The sliders are moved without calling back, so showing a value never changes it.
  if (musicSlider) musicSlider->SetValueWithoutNotify(static_cast<float>(settings_.musicVolume));
  if (soundSlider) soundSlider->SetValueWithoutNotify(static_cast<float>(settings_.soundVolume));
  if (musicValue) musicValue->SetText(std::to_string(settings_.musicVolume));
  if (soundValue) soundValue->SetText(std::to_string(settings_.soundVolume));
  if (fullScreenText) fullScreenText->SetText(settings_.fullScreen ? "FULLSCREEN: ON" : "FULLSCREEN: OFF");
  if (qualityText) qualityText->SetText("QUALITY: " + PlayerSettings::QualityName(settings_.quality));
}

}  // namespace gc
