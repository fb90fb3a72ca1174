#pragma once
#include <array>

#include "engine/render/character/CharacterRig.h"

namespace gc {

// How finely a character is drawn: every part with its hair, visor and glasses up close;
// straight limbs and one trunk once it stands a few dozen pixels tall; a trunk, two legs
// and a head when it is a speck in the distance.
enum class FigureDetail : uint8_t { Full, Middle, Far };

struct FigureBox {
  Matrix4x4 box;  // unit cube to character space
  BodySlot slot;
};

// The boxes a posed rig is drawn with.
class CharacterFigure {
 public:
  static constexpr int kMaxBoxes = 18;
  using Boxes = std::array<FigureBox, kMaxBoxes>;

  // Screen heights in pixels below which a figure is drawn coarser.
  static constexpr float kMiddleBelowPixels = 40.0f;
  static constexpr float kFarBelowPixels = 14.0f;
  static FigureDetail DetailFor(float pixelsTall);

  // Fills `out` from the front and returns how many boxes it holds.
  static int Build(const CharacterRig::Result& rig, FigureDetail detail, Boxes& out);
};

}  // namespace gc
