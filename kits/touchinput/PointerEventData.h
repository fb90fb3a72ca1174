#pragma once
#include "engine/math/Vector2.h"

namespace gc {

// One pointer (a finger, or the mouse's left button) as an on-screen control receives it.
// Positions are pixels from the bottom-left corner.
struct PointerEventData {
  static constexpr int kMousePointer = -1;

  int pointerId = kMousePointer;
  Vector2 position;
  Vector2 delta;          // movement since the previous frame
  Vector2 pressPosition;  // where the pointer went down
};

}  // namespace gc
