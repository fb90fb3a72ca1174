#pragma once
#include <cstdint>

namespace gc {

// A handle to one voice of the AudioServer; it goes stale when the voice is destroyed, and a stale
// handle is ignored by every call.
struct VoiceId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = no voice

  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

}  // namespace gc
