#pragma once
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace gc {

// Clips by name, made once: content/audio/NAME.json is synthesised, else content/audio/NAME.wav is
// read. A clip that cannot be made is logged once and stands in as silence, so the game goes on.
class AudioClipCache {
 public:
  explicit AudioClipCache(std::string folder = DefaultFolder());

  static std::string DefaultFolder();

  // Never null.
  ClipPtr Get(const std::string& name);
  // A clip made in code, found by its name from now on.
  void Add(ClipPtr clip);
  bool Contains(const std::string& name) const { return clips_.count(name) > 0; }
  const std::string& folder() const { return folder_; }

 private:
  ClipPtr Make(const std::string& name) const;

  std::string folder_;
  std::unordered_map<std::string, ClipPtr> clips_;
};

}  // namespace gc
