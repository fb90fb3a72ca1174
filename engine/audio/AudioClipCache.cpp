#include "engine/audio/AudioClipCache.h"

#include <cctype>
#include <filesystem>

#include "engine/audio/AudioContentError.h"
#include "engine/audio/SoundRecipeReader.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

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

std::string AudioClipCache::DefaultFolder() { return std::string(GC_SOURCE_DIR) + "/content/audio"; }

ClipPtr AudioClipCache::Get(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  ClipPtr clip;
  try {
    clip = Make(name);
  } catch (const AudioContentError& e) {
    Debug::LogError(std::string("Audio clip '") + name + "' plays as silence: " + e.what());
    clip = AudioClip::Silent(name);
  }
  clips_.emplace(name, clip);
  return clip;
}

void AudioClipCache::Add(ClipPtr clip) { clips_[clip->name()] = std::move(clip); }

ClipPtr AudioClipCache::Make(const std::string& name) const {
  if (!IsValidName(name)) throw AudioContentError("not a valid clip name (letters, digits, _ - and / only)");
  std::string base = folder_ + "/" + name;
  if (std::filesystem::exists(base + ".json")) return SoundSynth::Render(SoundRecipeReader::Load(base + ".json", name));
  if (std::filesystem::exists(base + ".wav")) return WavReader::Load(base + ".wav", name);
  throw AudioContentError("neither " + base + ".json nor " + base + ".wav exists");
}

}  // namespace gc
