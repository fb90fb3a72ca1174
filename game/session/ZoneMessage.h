#pragma once
#include <string>

#include "engine/core/Script.h"

namespace gc {

// The words a "Message" zone puts on the interface's message panel while the car is in it.
// A zone without one shows the panel with the level's own message.
class ZoneMessage : public Script {
 public:
  std::string text;
};

}  // namespace gc
