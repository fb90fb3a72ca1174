/*
 * Turns an image's sprite, colour and fill settings into at most one draw command.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/ui/UiEnums.h"

namespace gc::ui {

// NaN is tested first because comparisons with it are false, so clamping could let it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

void Image::Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const {
  // Without a sprite, Simple and Sliced become a plain rectangle; Filled goes on, so a bar with no
  // sprite still shows only its filled part, with white as the sprite colour.
  if (!sprite) {
    if (type != ImageType::Filled) {
      out.Add(UiDrawKind::Rect, screenRect, drawColor(), state);
      return;
    }
  }
  UiDrawKind kind = type == ImageType::Filled   ? UiDrawKind::FilledSprite
                    : type == ImageType::Sliced ? UiDrawKind::SlicedSprite
                                                : UiDrawKind::Sprite;
  // An empty fill adds no command.
  if (kind == UiDrawKind::FilledSprite && fillAmount_ <= 0.0f) return;
  UiDrawCommand& c = out.Add(kind, screenRect, drawColor() * (sprite ? sprite->color : Color::white()), state);
  c.sprite = sprite;
  c.fill = {fillMethod, fillAmount_, fillOrigin, fillClockwise};
}

GC_REFLECT(Image, Graphic) {
  type.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Property<float>("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

}  // namespace gc::ui
