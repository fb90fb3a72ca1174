#pragma once
#include "engine/input/KeyCode.h"

namespace gc {

// One desktop binding of an on-screen control, held from a press seen while the control takes
// input until the key comes up. A key that was already down when the control began to look
// (it was hidden, or a panel had the keys) does not count until it is pressed again.
class BindingPress {
 public:
  // Once a frame while the control takes input; true while the press it saw is held.
  bool Poll(KeyCode key);
  // The control stopped taking input: a held press is forgotten.
  void Reset() { held_ = false; }
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace gc
