#pragma once
#include <string>

#include "engine/core/Script.h"
#include "engine/input/KeyCode.h"

namespace gc {

// On a label inside an on-screen control: shows the control's key ("F", "Esc") or, when the
// player last pressed a pad (or plugged one in), its pad button ("Y", "Start"), so a desktop
// player sees what to press on what is in his hands. On a
// phone, or for a control with no such binding and no label of its own, the label is hidden.
class BindingHint : public Script {
 public:
  // Shown instead of the binding's own name, for a control worked by a stick or a trigger
  // ("RT", "L stick"); empty: the binding's name.
  std::string keyLabel;
  std::string padLabel;

  void Update() override;

  // The short name a hint shows for a key or pad button ("Esc", "Ctrl", "RB", "D-pad up").
  static std::string Label(KeyCode key);
};

}  // namespace gc
