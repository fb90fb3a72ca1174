#pragma once
#include <array>

#include "engine/input/Gamepad.h"

union SDL_Event;
struct _SDL_GameController;

namespace gc {

// Turns SDL's events into InputEvents calls: keys by physical position (so WASD stays where it
// is on any layout), mouse and touch positions flipped to bottom-left origin, sticks with +Y up,
// game controllers opened as they are plugged in. The window owns one and hands it every event.
class SdlInput {
 public:
  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // windowWidth and windowHeight are the window's size in the mouse's pixel units.
  void Handle(const SDL_Event& event, int windowWidth, int windowHeight);

 private:
  int PadOf(int instanceId) const;
  void OpenController(int deviceIndex);
  void CloseController(int instanceId);

  struct Slot {
    _SDL_GameController* controller = nullptr;
    int instanceId = -1;
  };
  std::array<Slot, kMaxGamepads> slots_{};
};

}  // namespace gc
