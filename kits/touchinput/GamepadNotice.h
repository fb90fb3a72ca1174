#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

namespace ui {
class Text;
}

// Tells the player for a few seconds that a pad was plugged in or pulled out ("Controller
// connected: NAME"), and, when one is pulled out, presses pauseButton as the player would, so
// a game played with the pad waits for it (nothing happens while a panel covers the button).
// The notice keeps real time: it fades on a paused game too.
class GamepadNotice : public Script {
 public:
  Ref<ui::Text> text;
  // Shown while the notice lasts; unset: the text's own object.
  Ref<GameObject> panel;
  Ref<GameObject> pauseButton;
  float seconds = 3.0f;

  void Start() override;
  void Update() override;

 private:
  GameObject* Shown() const;

  int seenSerial_ = 0;
  double hideAt_ = 0.0;
};

}  // namespace gc
