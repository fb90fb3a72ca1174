#pragma once
#include "engine/input/KeyCode.h"

namespace gc {

// An on-screen control that a key and a pad button also work, for the hint shown on it.
class DesktopBinding {
 public:
  virtual ~DesktopBinding() = default;
  virtual KeyCode desktopKey() const = 0;
  virtual KeyCode desktopPadButton() const = 0;
};

}  // namespace gc
