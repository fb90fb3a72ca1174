#pragma once
#include <string>

#include "engine/render/context/WindowEvent.h"

namespace gc::app {

// Hands what the window saw to the engine: input devices, the pause and focus notices, quitting,
// and the window's own keys (F12 takes a screenshot).
class WindowEventRouter {
 public:
  void Route(const WindowEvent& e);
  // True once after F12 was pressed.
  bool TakeScreenshotRequest();

 private:
  bool screenshotRequested_ = false;
};

}  // namespace gc::app
