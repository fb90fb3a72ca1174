#pragma once
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace gc {

// One OpenAL buffer per clip, uploaded on first use and kept (with the clip) until the cache dies.
// Needs the owning device's context to be current.
class AlBufferCache {
 public:
  explicit AlBufferCache(bool supportsFloat) : supportsFloat_(supportsFloat) {}
  ~AlBufferCache();
  AlBufferCache(const AlBufferCache&) = delete;
  AlBufferCache& operator=(const AlBufferCache&) = delete;

  // 0 for an empty clip.
  unsigned Get(const ClipPtr& clip);

 private:
  unsigned Upload(const AudioClip& clip) const;

  bool supportsFloat_;
  std::unordered_map<const AudioClip*, std::pair<ClipPtr, unsigned>> buffers_;
};

}  // namespace gc
