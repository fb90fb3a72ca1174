#pragma once
#include <cstdint>

namespace gc {

// What a piece of level geometry means to walkers. The values are stored in built meshes and
// cache files, so they never change meaning.
enum class NavArea : uint8_t {
  NotWalkable = 0,  // buildings, walls, props: they block and are never stood on
  Ground = 1,
  Road = 2,
  Sidewalk = 3,
};

inline constexpr int kNavAreaCount = 4;

// Polygon flag of an area: one bit per walkable area, so filters can include or skip areas.
inline constexpr uint16_t NavAreaFlag(NavArea area) { return static_cast<uint16_t>(1u << static_cast<unsigned>(area)); }

// Every walkable area at once.
inline constexpr uint16_t kAllWalkableNavFlags =
    NavAreaFlag(NavArea::Ground) | NavAreaFlag(NavArea::Road) | NavAreaFlag(NavArea::Sidewalk);

}  // namespace gc
