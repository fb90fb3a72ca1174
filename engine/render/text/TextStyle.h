#pragma once
#include "engine/math/Color.h"

namespace gc {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  int fontSize = 14;  // pixels
  Color color = Color::black();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // break lines at spaces to stay inside the box
  float lineSpacing = 1.0f;
};

}  // namespace gc
