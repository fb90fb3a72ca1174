/*
 * Checks level numbers and list positions, and logs a warning for those out of range.
 */
#include "game/frontend/LevelRange.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace gc {

int ClampLevel(int level, std::string_view fromKey) {
  // A saved 20 becomes 14 and a saved -3 becomes 0.
  int clamped = std::clamp(level, 0, kLastLevel);
  if (clamped != level)
    Debug::LogWarning("saved \"" + std::string(fromKey) + "\" = " + std::to_string(level) + " is not a mission (0.." +
                      std::to_string(kLastLevel) + "); playing " + std::to_string(clamped));
  return clamped;
}

bool IsIndexIn(int index, std::size_t count, std::string_view who, std::string_view what) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
  // The count is made signed before 1 is taken off, so an empty list is logged as 0..-1 and not as
  // a huge number.
  Debug::LogWarning(std::string(who) + ": " + std::string(what) + " " + std::to_string(index) +
                    " is out of range (0.." + std::to_string(static_cast<long long>(count) - 1) + "); nothing done");
  return false;
}

}  // namespace gc
