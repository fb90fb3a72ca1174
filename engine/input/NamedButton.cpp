#include "engine/input/NamedButton.h"

#include "engine/input/InputDevices.h"

namespace gc {

bool NamedButton::RemoveVirtual() {
  if (virtualUsers_ > 0) --virtualUsers_;
  if (virtualUsers_ > 0) return false;
  virtual_.Release();
  return true;
}

void NamedButton::PressVirtual() {
  if (virtualUsers_ == 0) virtualUsers_ = 1;  // a press declares the name
  virtual_.Press();
}

void NamedButton::ReleaseVirtual() { virtual_.Release(); }

void NamedButton::BeginFrame(const InputDevices& devices) {
  virtual_.BeginFrame();
  bool held = virtual_.held();
  // Let go and pressed again between two frames: the combined button must show that too.
  bool pressedAgain = virtual_.down(false) && virtual_.up(false);
  for (KeyCode k : keys_) {
    const ButtonState& s = devices.key(k);
    held = held || s.held();
    pressedAgain = pressedAgain || (s.down(false) && s.up(false));
  }
  if (pressedAgain) state_.Release();
  if (held) {
    state_.Press();
  } else {
    state_.Release();
  }
  state_.BeginFrame();
}

}  // namespace gc
