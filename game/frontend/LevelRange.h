#pragma once
#include <cstddef>
#include <string_view>

namespace gc {

// The missions are numbered 0..kLastLevel.
inline constexpr int kLastLevel = 14;

// A level number from saved progress, clamped to the missions there are; a value outside is logged
// once with the key it came from.
int ClampLevel(int level, std::string_view fromKey);

// Whether index is a position in a list of `count` entries. An index from a binding, a counter or
// a saved key that is not is logged with who asked and what it indexes, and the caller does
// nothing.
bool IsIndexIn(int index, std::size_t count, std::string_view who, std::string_view what);

}  // namespace gc
