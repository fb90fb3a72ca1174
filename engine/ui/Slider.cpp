/*
 * Holds a number within a range and mirrors it in the anchors of a fill and a handle. Changes to
 * the value, the limits or the whole-number rule all end in Set, which constrains, stores, redraws
 * and then notifies. Pointer input is turned into a fraction of the track and enters by the same
 * path through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEnums.h"

namespace gc::ui {

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// An empty or inverted range gives 0 and avoids dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { Set(min_ + (max_ - min_) * Mathf::Clamp01(t), true); }

float Slider::Constrain(float v) const {
  // Rounding comes before the limits so that it cannot push the value out of range: with a maximum
  // of 2.5, 2.7 rounds to 3 and ends at 2.5. The minimum is applied last and wins if the limits
  // are crossed.
  if (wholeNumbers_) v = std::round(v);
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  return v;
}

void Slider::Set(float v, bool notify) {
  // NaN fails both limit comparisons in Constrain, so it would be stored if let through.
  if (std::isnan(v)) return;
  float constrained = Constrain(v);
  bool changed = constrained != value_;
  value_ = constrained;
  // Runs even when the value stays the same, because a new minimum or maximum moves the fill and
  // handle too. It also comes before the event, so listeners find the slider up to date.
  UpdateVisuals();
  if (changed && notify && isAwake()) {
    MethodArg arg = value_;
    onValueChanged.Invoke("Slider \"" + gameObject()->path() + "\"", &arg);
  }
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  auto along = [&](float lo, float hi) {
    return vertical ? std::pair{Vector2{0, lo}, Vector2{1, hi}} : std::pair{Vector2{lo, 0}, Vector2{hi, 1}};
  };
  if (RectTransform* fill = fillRect.get()) {
    // At t 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    auto [lo, hi] = reverse ? along(1 - t, 1) : along(0, t);
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reverse ? 1 - t : t;
    auto [lo, hi] = along(at, at);
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  // Anchors are fractions of the parent, so the pointer is measured against the parent of the
  // handle, or else of the fill. With that area at x 100 and 200 wide, a press at 150 gives 0.25,
  // or 0.75 from right to left.
  RectTransform* area = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
  if (!area) area = gameObject()->GetComponent<RectTransform>();
  if (!area) return;
  Rect r = area->screenRect();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  float extent = vertical ? r.height : r.width;
  if (extent <= 0.0f) return;
  float t = vertical ? (screenPoint.y - r.y) / extent : (screenPoint.x - r.x) / extent;
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::InternalEnable() {
  Selectable::InternalEnable();
  // direction and the two rectangles are plain fields whose assignment redraws nothing, so their
  // effect is brought in here.
  UpdateVisuals();
}

GC_REFLECT(Slider, Selectable) {
  // Writing the "value" property stays silent, while the "SetValue" method notifies listeners.
  type.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Property<float>("minValue", &Slider::minValue, &Slider::SetMinValue)
      .Property<float>("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
      .Property<bool>("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
      .Property<float>("value", &Slider::value, &Slider::SetValueWithoutNotify)
      .Method("SetValue", &Slider::SetValue);
}

}  // namespace gc::ui
