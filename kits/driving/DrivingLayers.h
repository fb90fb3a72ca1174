#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace gc {

// Layer masks by the names of the game's layer file; names it does not have are left out.
class DrivingLayers {
 public:
  // The default query layers without the named ones.
  static uint32_t DefaultWithout(std::initializer_list<const char*> names);
  static uint32_t Named(const std::vector<std::string>& names);
};

}  // namespace gc
