#include "engine/audio/AudioClipCache.h"

#include <cctype>
#include <filesystem>

#include "engine/audio/AudioContentError.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioRegistration.h"

namespace gc {
namespace {

// Names come from scene files: keep them inside the audio folder.
bool IsValidName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return false;
  return true;
}

}  // namespace

AudioClipCache::AudioClipCache(std::string folder) : folder_(std::move(folder)) {}

std::string AudioClipCache::DefaultFolder() { return Content::Path("audio"); }

AudioClipCache& AudioClipCache::Shared() {
  static AudioClipCache cache;
  // Tests and tools may point the game at another content folder.
  if (cache.folder() != DefaultFolder()) cache = AudioClipCache();
  return cache;
}

ClipPtr AudioClipCache::Find(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  if (!IsValidName(name)) return nullptr;
  ClipPtr clip = MakeOrSilence(name);
  if (clip) clips_.emplace(name, clip);
  return clip;
}

ClipPtr AudioClipCache::Get(const std::string& name) {
  if (ClipPtr clip = Find(name)) return clip;
  Debug::LogError("Audio clip '" + name + "' plays as silence: " +
                  (IsValidName(name) ? "neither " + folder_ + "/" + name + ".json nor .wav exists"
                                     : std::string("not a valid clip name (letters, digits, _ - and / only)")));
  ClipPtr silent = AudioClip::Silent(name);
  clips_.emplace(name, silent);
  return silent;
}

void AudioClipCache::Add(ClipPtr clip) { clips_[clip->name()] = std::move(clip); }

ClipPtr AudioClipCache::MakeOrSilence(const std::string& name) const {
  try {
    return Make(name);
  } catch (const AudioContentError& e) {
    Debug::LogError(std::string("Audio clip '") + name + "' plays as silence: " + e.what());
    return AudioClip::Silent(name);
  }
}

ClipPtr AudioClipCache::Make(const std::string& name) const {
  std::string base = folder_ + "/" + name;
  if (std::filesystem::exists(base + ".json")) return SoundSynth::Render(SoundRecipeReader::Load(base + ".json", name));
  if (std::filesystem::exists(base + ".wav")) return WavReader::Load(base + ".wav", name);
  return nullptr;
}

}  // namespace gc

namespace gc {

// "clip:NAME" in scene files. A name with no file behind it is a scene error (a typo should not
// pass quietly); a file that is there but bad only plays as silence.
void RegisterAudioClipAssets() {
  Assets::RegisterLoader<AudioClip>("clip", [](const std::string& name) {
    if (ClipPtr clip = AudioClipCache::Shared().Find(name)) return clip;
    throw AssetError("no audio clip '" + name + "' (" + AudioClipCache::DefaultFolder() + "/" + name +
                     ".json or .wav)");
  });
}

}  // namespace gc
