/*
 * Moves the player's settings between saved keys, memory and the engine. Load starts from the
 * defaults and passes each key through Read, Save writes the same four keys together, and Apply
 * turns the values into group volumes, window mode and render quality.
 */
#include "game/frontend/PlayerSettings.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/frame/RenderQuality.h"

namespace gc {
namespace {

// A missing key gives the fallback silently; a saved 140 in the range 0..100 gives 100 and a
// warning. The stored value itself is left as it was.
int Read(const char* key, int fallback, int lo, int hi) {
  if (!PlayerPrefs::HasKey(key)) return fallback;
  int saved = PlayerPrefs::GetInt(key, fallback);
  int clean = std::clamp(saved, lo, hi);
  if (clean != saved)
    Debug::LogWarning("saved \"" + std::string(key) + "\" = " + std::to_string(saved) + " is outside " +
                      std::to_string(lo) + ".." + std::to_string(hi) + "; using " + std::to_string(clean));
  return clean;
}

// What each quality level draws: the sun's shadows, and the share of the window's pixels.
struct QualityLevel {
  const char* name;
  bool shadows;
  float resolutionScale;
};
// Indexed by PlayerSettings::Quality, so the rows must stay in the order kLow, kMedium, kHigh.
constexpr QualityLevel kLevels[] = {{"LOW", false, 0.5f}, {"MEDIUM", true, 0.75f}, {"HIGH", true, 1.0f}};

}  // namespace

PlayerSettings PlayerSettings::Load() {
  PlayerSettings s;
  s.musicVolume = Read(kMusicVolumeKey, s.musicVolume, 0, kMaxVolume);
  s.soundVolume = Read(kSoundVolumeKey, s.soundVolume, 0, kMaxVolume);
  s.fullScreen = Read(kFullScreenKey, s.fullScreen ? 1 : 0, 0, 1) == 1;
  s.quality = Read(kQualityKey, s.quality, kLow, kHigh);
  return s;
}

bool PlayerSettings::Save() const {
  return PlayerPrefs::SetInts({{kMusicVolumeKey, musicVolume},
                               {kSoundVolumeKey, soundVolume},
                               {kFullScreenKey, fullScreen ? 1 : 0},
                               {kQualityKey, quality}});
}

void PlayerSettings::Apply() const {
  // The cast comes before the division: 70 / 100 gives 0.7, where whole numbers would give 0.
  AudioListener::SetGroupVolume(AudioGroup::Music, static_cast<float>(musicVolume) / kMaxVolume);
  AudioListener::SetGroupVolume(AudioGroup::Sound, static_cast<float>(soundVolume) / kMaxVolume);
  // The settings panel applies after each change, even of a volume, so the window mode is touched
  // only when it differs.
  if (fullScreen != Screen::fullScreen()) Screen::SetFullScreen(fullScreen);
  const QualityLevel& level = kLevels[std::clamp(quality, static_cast<int>(kLow), static_cast<int>(kHigh))];
  RenderQuality::current().shadows = level.shadows;
  RenderQuality::current().resolutionScale = level.resolutionScale;
}

std::string PlayerSettings::QualityName(int quality) {
  return kLevels[std::clamp(quality, static_cast<int>(kLow), static_cast<int>(kHigh))].name;
}

}  // namespace gc
