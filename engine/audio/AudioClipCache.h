#pragma once
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace gc {

// Clips by name, made once: content/audio/NAME.json is synthesised, else content/audio/NAME.wav is
// read. A clip whose file is bad is logged once and stands in as silence, so the game goes on.
class AudioClipCache {
 public:
  explicit AudioClipCache(std::string folder = DefaultFolder());

  // The content folder's audio/.
  static std::string DefaultFolder();
  // The game's cache, over the current content folder; scene files load "clip:NAME" through it.
  static AudioClipCache& Shared();

  // Null when there is no such clip (no file of that name, or a name that is not allowed).
  ClipPtr Find(const std::string& name);
  // Never null: a clip that does not exist is logged once and plays as silence.
  ClipPtr Get(const std::string& name);
  // A clip made in code, found by its name from now on.
  void Add(ClipPtr clip);
  bool Contains(const std::string& name) const { return clips_.count(name) > 0; }
  const std::string& folder() const { return folder_; }

 private:
  // Null when neither file exists; throws AudioContentError when a file is bad.
  ClipPtr Make(const std::string& name) const;
  ClipPtr MakeOrSilence(const std::string& name) const;

  std::string folder_;
  std::unordered_map<std::string, ClipPtr> clips_;
};

}  // namespace gc
