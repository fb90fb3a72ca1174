#pragma once
#include <string>

namespace gc {

// The game's name for a physical key, from the window system's scan code.
class KeyNames {
 public:
  static std::string FromScancode(int scancode);
};

}  // namespace gc
