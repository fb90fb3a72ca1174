/*
 * Drives the settings panel through its public calls and checks each change in the panel's own
 * texts and slider, in the live audio, screen and render values, and in the saved keys. The
 * fixture puts a file-backed store into the PlayerPrefs slot before a test body runs, and
 * OpenStore can do so again to play a restart. Screen, RenderQuality and the prefs slot are
 * reached statically and outlive a test, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/frame/RenderQuality.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/SettingsPanel.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

// The settings panel over a saved-keys file, so a restart can be played: close the file, open
// it again in a new world, and read the settings back as the game does at its start.
class SettingsPanelTest : public test::TestWorld {
 protected:
  SettingsPanelTest() { OpenStore(); }
  ~SettingsPanelTest() override {
    // The slot was given a raw pointer to the store in prefs, which is destroyed after this body,
    // so it has to be emptied first.
    PlayerPrefs::slot().Use(nullptr);
    Screen::Reset();
    RenderQuality::current() = {};
  }

  void OpenStore() {
    // Emptied before the assignment below releases the former store, so the slot does not point at
    // a destroyed one in between.
    PlayerPrefs::slot().Use(nullptr);
    prefs = PrefsStore::Open(folder / "prefs.db");
    PlayerPrefs::slot().Use(prefs.get());
  }

  SettingsPanel* MakePanel() {
    auto* settings = CreateWith<SettingsPanel>("Settings");
    settings->panel = Create("Panel");
    settings->panel->SetActive(false);
    auto* slider = Create("MusicSlider")->AddComponent<ui::Slider>();
    // The slider counts in the same 0 to 100 units as the saved volume: 80 here is 0.8 in the
    // audio group.
    slider->SetMaxValue(100);
    settings->musicSlider = slider;
    settings->qualityText = Create("Quality")->AddComponent<ui::Text>();
    settings->fullScreenText = Create("FullScreen")->AddComponent<ui::Text>();
    Frames(1);
    return settings;
  }

  // Declared before prefs and so destroyed after it: the store goes before the folder its file
  // lies in.
  test::TempFolder folder;
  std::unique_ptr<PrefsStore> prefs;
};

TEST_F(SettingsPanelTest, EachChangeTakesEffectAtOnceAndSurvivesARestart) {
  SettingsPanel* settings = MakePanel();
  settings->Open();
  EXPECT_TRUE(settings->panel->activeSelf());
  EXPECT_EQ(settings->qualityText->text(), "QUALITY: HIGH");
  settings->StepMusic(-SettingsPanel::kVolumeStep);
  settings->StepMusic(-SettingsPanel::kVolumeStep);
  // The fraction is dropped before the value is used: 35.4 is heard as 0.35 and saved as 35.
  settings->SetSoundVolume(35.4f);
  settings->ToggleFullScreen();
  settings->NextQuality(1);  // from the highest round to the lowest
  EXPECT_FLOAT_EQ(AudioListener::groupVolume(AudioGroup::Music), 0.8f);
  EXPECT_FLOAT_EQ(AudioListener::groupVolume(AudioGroup::Sound), 0.35f);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_FALSE(RenderQuality::current().shadows);
  EXPECT_FLOAT_EQ(RenderQuality::current().resolutionScale, 0.5f);
  EXPECT_FLOAT_EQ(settings->musicSlider->value(), 80.0f);
  EXPECT_EQ(settings->qualityText->text(), "QUALITY: LOW");
  EXPECT_EQ(settings->fullScreenText->text(), "FULLSCREEN: ON");

  // A restart: the file closed and opened again, a new world, everything else as a fresh start.
  Screen::Reset();
  RenderQuality::current() = {};
  OpenStore();
  PlayerSettings saved = PlayerSettings::Load();
  EXPECT_EQ(saved.musicVolume, 80);
  EXPECT_EQ(saved.soundVolume, 35);
  EXPECT_TRUE(saved.fullScreen);
  EXPECT_EQ(saved.quality, PlayerSettings::kLow);
  saved.Apply();
  EXPECT_FLOAT_EQ(AudioListener::groupVolume(AudioGroup::Music), 0.8f);
  // Apply leaves a request to be taken instead of only setting a state; the optional tells "full
  // screen asked for" from "nothing asked for".
  EXPECT_EQ(Screen::TakeFullScreenRequest(), std::optional<bool>(true));
  EXPECT_FALSE(RenderQuality::current().shadows);
}

TEST_F(SettingsPanelTest, AFreshInstallPlaysAtFullVolumeWindowedAndHighAndABadSavedValueIsClamped) {
  PlayerSettings fresh = PlayerSettings::Load();
  EXPECT_EQ(fresh.musicVolume, 100);
  EXPECT_EQ(fresh.soundVolume, 100);
  EXPECT_FALSE(fresh.fullScreen);
  EXPECT_EQ(fresh.quality, PlayerSettings::kHigh);

  test::LogCapture log;
  PlayerPrefs::SetInt(PlayerSettings::kMusicVolumeKey, 250);
  // A bad value goes to the nearest end of its range, not back to the default: -3 becomes 0, which
  // is low, although a fresh install has high.
  PlayerPrefs::SetInt(PlayerSettings::kQualityKey, -3);
  PlayerSettings damaged = PlayerSettings::Load();
  EXPECT_EQ(damaged.musicVolume, 100);
  EXPECT_EQ(damaged.quality, PlayerSettings::kLow);
  EXPECT_TRUE(log.Contains("saved \"SettingsMusicVolume\" = 250 is outside 0..100; using 100"));
  EXPECT_TRUE(log.Contains("saved \"SettingsQuality\" = -3 is outside 0..2; using 0"));
}

TEST_F(SettingsPanelTest, TheWindowsOwnFullscreenToggleIsWhatThePanelShowsAndKeeps) {
  SettingsPanel* settings = MakePanel();
  Screen::ShowFullScreen(true);  // F11 pressed before the panel was opened
  settings->Open();
  EXPECT_EQ(settings->fullScreenText->text(), "FULLSCREEN: ON");
  // Changing the music saves the full-screen state too, so the state the window had on opening
  // must not be overwritten by an older one.
  settings->StepMusic(-SettingsPanel::kVolumeStep);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerSettings::kFullScreenKey), 1);
}

}  // namespace
}  // namespace gc
