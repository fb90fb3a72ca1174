#pragma once
#include "engine/core/Script.h"
#include "engine/input/KeyCode.h"
#include "kits/touchinput/BindingPress.h"
#include "kits/touchinput/DesktopBinding.h"

namespace gc {

// A key and a pad button for an interface button on the same object (a Button, or a pointer
// trigger that holds while pressed): the key going down presses it as a finger would, its
// release lets go and clicks. It acts only while the button is shown and no panel outside it
// has the keys, and only for a press made then.
class ButtonShortcut : public Script, public DesktopBinding {
 public:
  KeyCode keyBinding = KeyCode::None;
  // A pad button by its key name ("GamepadStart", "GamepadY").
  KeyCode gamepadBinding = KeyCode::None;

  bool isHeld() const { return held_; }
  KeyCode desktopKey() const override { return keyBinding; }
  KeyCode desktopPadButton() const override { return gamepadBinding; }

  void Update() override;
  void OnDisable() override;

 private:
  void LetGo(bool click);

  BindingPress key_, pad_;
  bool held_ = false;
  bool tried_ = false;  // this press was offered to the button (taken or refused)
};

}  // namespace gc
