#pragma once
#include <functional>
#include <unordered_map>

#include "engine/render/context/WindowEvent.h"

union SDL_Event;

namespace gc {

// SDL's game controllers in the game's terms: opens each pad SDL reports, numbers them from 0
// (a freed number is reused), and turns their events into window events: connected (with the
// pad's name and SDL's mapping for it), disconnected, buttons and axes. Needs SDL's game
// controller subsystem; no window.
class ControllerEvents {
 public:
  using Handler = std::function<void(const WindowEvent&)>;

  ControllerEvents() = default;
  ~ControllerEvents();
  ControllerEvents(const ControllerEvents&) = delete;
  ControllerEvents& operator=(const ControllerEvents&) = delete;

  // True when the event was a controller's (handled or ignored).
  bool Translate(const SDL_Event& e, const Handler& handler);
  // Closes every pad (before SDL's subsystem is shut down).
  void CloseAll();

 private:
  int FreeSlot() const;

  std::unordered_map<int, void*> controllers_;  // instance id to SDL_GameController
  std::unordered_map<int, int> slots_;          // instance id to the game's pad number
};

}  // namespace gc
