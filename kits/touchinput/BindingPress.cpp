/*
 * Latches a key on its down edge and clears the latch when it is up or unset.
 */
#include "kits/touchinput/BindingPress.h"

#include "engine/input/Input.h"

namespace gc {

bool BindingPress::Poll(KeyCode key) {
  if (key == KeyCode::None || !Input::GetKey(key)) {
    held_ = false;
  } else if (Input::GetKeyDown(key)) {
    held_ = true;
  }
  return held_;
}

}  // namespace gc
