#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace gc::ui {

class Graphic;

// A widget the player operates (buttons, sliders). Its target graphic (its own Graphic unless
// set) is tinted by its state. A selectable that is not interactable, or that sits below a
// CanvasGroup that is not, ignores presses but still blocks them from what lies beneath. The
// one that has the keyboard and pad focus (FocusNavigator) is tinted as highlighted and drawn
// with a frame of focusColor round it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Color focusColor{1.0f, 0.88f, 0.4f, 1.0f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and every canvas group above it; false also while inactive or disabled.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHighlighted() const { return hovered_ || focused_; }
  bool isFocused() const { return focused_; }
  void SetFocused(bool focused) { focused_ = focused; }
  // The tint for the current state.
  Color stateColor() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool focused_ = false;
};

}  // namespace gc::ui
