#pragma once
#include <string>

namespace gc {

// The player's own settings, kept as saved keys of their own beside the game's progress: music
// and sound volume (0..100), fullscreen, and a quality level (shadows and the 3D view's
// resolution). Apply hands them to the engine, which uses them from the next frame.
struct PlayerSettings {
  enum Quality { kLow = 0, kMedium = 1, kHigh = 2 };
  static constexpr int kMaxVolume = 100;
  static constexpr const char* kMusicVolumeKey = "SettingsMusicVolume";
  static constexpr const char* kSoundVolumeKey = "SettingsSoundVolume";
  static constexpr const char* kFullScreenKey = "SettingsFullScreen";
  static constexpr const char* kQualityKey = "SettingsQuality";

  int musicVolume = kMaxVolume;
  int soundVolume = kMaxVolume;
  bool fullScreen = false;
  int quality = kHigh;

  // The saved settings; absent keys keep the defaults, and a saved value out of its range is
  // logged with its key and clamped.
  static PlayerSettings Load();
  // All four in one write; false when the store refused it (the store has said why).
  bool Save() const;
  void Apply() const;

  static std::string QualityName(int quality);
};

}  // namespace gc
