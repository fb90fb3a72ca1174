/*
 * Collects axis writes in pending_ until BeginFrame copies them to axes_, so a reader sees one
 * steady value for the whole frame.
 */
#include "engine/input/GamepadState.h"

#include "engine/math/Mathf.h"

namespace gc {

void GamepadState::SetAxis(GamepadAxis axis, float value) {
  // Triggers have no negative side: -0.2 becomes 0 on a trigger but stays -0.2 on a stick.
  float lo = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger ? 0.0f : -1.0f;
  pending_[static_cast<int>(axis)] = Mathf::IsFinite(value) ? Mathf::Clamp(value, lo, 1.0f) : 0.0f;
}

void GamepadState::BeginFrame() {
  for (ButtonState& b : buttons_) b.BeginFrame();
  for (int i = 0; i < kGamepadAxisCount; ++i) {
    // Must come before the copy, after which the two values no longer differ.
    moved_[i] = pending_[i] != axes_[i];
    axes_[i] = pending_[i];
  }
}

void GamepadState::ReleaseAll() {
  for (ButtonState& b : buttons_) b.Release();
  pending_.fill(0.0f);
}

}  // namespace gc
