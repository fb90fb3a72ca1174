#pragma once
#include <memory>

#include "engine/render/frame/Overlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace gc::ui {

// Simple: the sprite stretched over the rectangle. Sliced: its borders kept, its middle
// stretched. Filled: only the fillAmount part shown, by fillMethod from fillOrigin
// (progress bars, the loading wheel, health bars).
enum class ImageType { Simple, Sliced, Filled };

// A sprite (or a plain rectangle when there is none) tinted by its colour.
class Image final : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number counts as 0.
  void SetFillAmount(float amount);

  void Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace gc::ui
