#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

namespace gc::ui {

class Canvas;
class RectTransform;
class Selectable;

// The base of every visible widget: a colour, and whether presses stop at it. Needs a
// RectTransform (one is added when the widget wakes without one). Only widgets on an active
// object with the component enabled are drawn and hit by pointers.
class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  // Whether the widget catches pointers: a panel image that catches them blocks what is beneath.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // The colour drawn: color times the state tint of the Selectable that drives it.
  Color drawColor() const;
  // Whether a screen point falls on the widget (after RectTransform::CheckScreen).
  virtual bool HitTest(Vector2 screenPoint) const;
  // Adds the widget's draw commands for its rectangle in pixels.
  virtual void Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const = 0;

  // A Selectable that tints this graphic by its state (normal, pressed, disabled).
  void SetTintSource(Selectable* source);
  Selectable* tintSource() const { return tintSource_.get(); }

 protected:
  void InternalAwake() override;
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  friend class CanvasSystem;
  Ref<Selectable> tintSource_;
  mutable Ref<RectTransform> rect_;
  size_t registryIndex_ = static_cast<size_t>(-1);
};

}  // namespace gc::ui
