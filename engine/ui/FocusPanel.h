#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gc::ui {

// A panel played with keys and a pad as well as by pointer: a briefing, the pause panel, a
// results panel, a menu screen. While it is open (active, on a shown canvas) and the last one
// opened, it has the keyboard and pad (see FocusNavigator): one of its buttons has the focus,
// starting with firstSelected, and cancelButton (if set) is pressed by the back keys.
class FocusPanel final : public Behaviour {
 public:
  // The button that has the focus when the panel opens; unset: its first interactable one.
  Ref<GameObject> firstSelected;
  // The button that B, Escape and Start press: resume, close, no. Unset: they do nothing.
  Ref<GameObject> cancelButton;

  // The order the open panels were opened in (higher = later), kept by the navigator.
  unsigned long long openOrder() const { return openOrder_; }

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  friend class FocusNavigator;
  unsigned long long openOrder_ = 0;
};

}  // namespace gc::ui
