/*
 * Compares the serial of the engine's latest pad change with the last one handled, once a frame. A
 * new serial fills the text, shows the notice object and sets the time to hide it; later frames
 * hide it once that time has passed. Start has to take the current serial first, since Update
 * treats a different one as news. Only the latest change is looked at, so two changes between
 * frames give one notice.
 */
#include "kits/touchinput/GamepadNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace gc {

GC_REFLECT(GamepadNotice, Script) {
  type.Field("text", &GamepadNotice::text)
      .Field("panel", &GamepadNotice::panel)
      .Field("pauseButton", &GamepadNotice::pauseButton)
      .Field("seconds", &GamepadNotice::seconds);
}

GameObject* GamepadNotice::Shown() const {
  if (panel) return panel.get();
  return text ? text->gameObject() : nullptr;
}

void GamepadNotice::Start() {
  // Changes before the scene began (the pad pulled out that paused the last one) are old news.
  seenSerial_ = Input::lastGamepadChange().serial;
  if (GameObject* shown = Shown()) shown->SetActive(false);
}

void GamepadNotice::Update() {
  const GamepadChange& change = Input::lastGamepadChange();
  double now = Time::unscaledTimeAsDouble();
  GameObject* shown = Shown();
  if (change.serial != seenSerial_) {
    seenSerial_ = change.serial;
    // A pad without a name goes by its index plus one: pad 0 reads "pad 1".
    std::string name = change.name.empty() ? "pad " + std::to_string(change.pad + 1) : change.name;
    if (text)
      text->SetText(std::string(change.connected ? "Controller connected: " : "Controller disconnected: ") + name);
    if (shown) shown->SetActive(true);
    // A change during a notice moves the end back: with 3 seconds, changes at 10.0 and 12.0 keep
    // it up until 15.0.
    hideAt_ = now + seconds;
    if (!change.connected && pauseButton) ui::EventSystem::current().Click(pauseButton.get());
  } else if (shown && shown->activeSelf() && now >= hideAt_) {
    shown->SetActive(false);
  }
}

}  // namespace gc
