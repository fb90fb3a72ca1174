#pragma once
#include <cstdint>

namespace gc {

// Names one agent of a NavCrowd. The slot is reused after removal, the generation is not, so
// a stale id never reaches the slot's next agent.
struct NavAgentId {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;

  explicit operator bool() const { return slot != UINT32_MAX; }
  bool operator==(const NavAgentId&) const = default;
};

}  // namespace gc
