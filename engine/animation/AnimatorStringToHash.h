#pragma once
#include <cstdint>
#include <string_view>

namespace gc {

// A stable id for a state or parameter name (32-bit FNV-1a), so hot code can compare ints.
constexpr int AnimatorStringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace gc
