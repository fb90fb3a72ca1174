// Keys and pad buttons for the interface's plain buttons and hold buttons, the hint that shows
// them, and the panels that hold the controls beneath them still.
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FocusPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/touchinput/BindingHint.h"
#include "kits/touchinput/ButtonHandler.h"
#include "kits/touchinput/ButtonShortcut.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

// Widgets on one shared canvas, with each click or trigger written to calls in order, so a test
// can check both how often and in what sequence things fired.
class ButtonShortcutTest : public ControlsTest {
 protected:
  // The canvas must exist before any Widget call, since Widget falls back to it when no parent is
  // given.
  ButtonShortcutTest() { canvas = MakeCanvas(); }
  // Hides the base version of the same name, so the base has to be called with its class name or
  // this would call itself.
  GameObject* Widget(const std::string& name, Rect r, GameObject* parent = nullptr) {
    return ControlsTest::Widget(name, r, parent ? parent : canvas);
  }
  // The bindings are set after the component is added, so tests call this before running the frame
  // that should see them.
  ButtonShortcut* Shortcut(GameObject* go, KeyCode key, KeyCode pad = KeyCode::None) {
    auto* s = go->AddComponent<ButtonShortcut>();
    s->keyBinding = key;
    s->gamepadBinding = pad;
    return s;
  }
  ui::Button* PlainButton(const std::string& name, Rect r, GameObject* parent = nullptr) {
    auto* b = Widget(name, r, parent)->AddComponent<ui::Button>();
    // The name is captured by value because the parameter is gone by the time the button is
    // clicked.
    b->onClick.AddListener([this, name] { calls.push_back(name); });
    return b;
  }
  // Presses a key for some frames and lets it go. The last frame is needed because a shortcut
  // clicks on release, and the release has to be polled before the caller looks at calls.
  void Tap(KeyCode key, int frames = 1) {
    InputEvents::KeyDown(key);
    Frames(frames);
    InputEvents::KeyUp(key);
    Frames(1);
  }

  GameObject* canvas = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ButtonShortcutTest, AKeyOrPadButtonClicksAButtonOnceOnItsRelease) {
  ui::Button* pause = PlainButton("Pause", {900, 400, 80, 80});
  Shortcut(pause->gameObject(), KeyCode::Escape, KeyCode::GamepadStart);
  InputEvents::KeyDown(KeyCode::Escape);
  // Several frames with the key down show that holding presses the button without clicking or
  // repeating.
  Frames(5);
  EXPECT_TRUE(pause->isPressed());
  EXPECT_TRUE(calls.empty());
  InputEvents::KeyUp(KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"Pause"});
  // The same shortcut answers to its pad binding too, and adds one more click to the one from the
  // key.
  InputEvents::GamepadConnected(0);
  InputEvents::GamepadButtonDown(0, GamepadButton::Start);
  Frames(1);
  InputEvents::GamepadButtonUp(0, GamepadButton::Start);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Pause", "Pause"}));
}

TEST_F(ButtonShortcutTest, AHoldButtonHoldsWhileItsKeyIsDownAndLetsGoWhenHidden) {
  GameObject* gas = Widget("Accelerate", {900, 50, 80, 80});
  auto* trigger = gas->AddComponent<ui::EventTrigger>();
  // The first pair is spelled out so that the list's element type can be deduced; the second then
  // converts to it.
  for (auto [type, what] :
       {std::pair{ui::EventTriggerType::PointerDown, "down"}, {ui::EventTriggerType::PointerUp, "up"}}) {
    ui::EventTriggerEntry entry;
    entry.eventID = type;
    // Copies the text into a string owned by the listener, which outlives this loop's variables.
    entry.callback.AddListener([this, what = std::string(what)] { calls.push_back(what); });
    trigger->triggers.push_back(entry);
  }
  Shortcut(gas, KeyCode::W);
  InputEvents::KeyDown(KeyCode::W);
  Frames(3);
  EXPECT_EQ(calls, std::vector<std::string>{"down"});
  // Hidden with W still down: the trigger must still get its "up", or whatever it drives would
  // stay held.
  gas->SetActive(false);
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  // Shown again under the held key: it waits for the next press.
  gas->SetActive(true);
  Frames(3);
  EXPECT_EQ(calls.size(), 2u);
  // The held key has to come up first; only then does the next Tap count as a new press and add
  // one "down" and one "up".
  InputEvents::KeyUp(KeyCode::W);
  Frames(1);
  Tap(KeyCode::W);
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(ButtonShortcutTest, APanelWithTheKeysHoldsTheControlsBeneathStill) {
  ui::Button* pause = PlainButton("Pause", {900, 400, 80, 80});
  Shortcut(pause->gameObject(), KeyCode::Escape);
  GameObject* jump = Widget("Jump", {800, 50, 80, 80});
  // Switched off while the handler is added, so that its name and key are set before it first
  // comes on.
  jump->SetActive(false);
  auto* handler = jump->AddComponent<ButtonHandler>();
  handler->buttonName = "Jump";
  handler->keyBinding = KeyCode::Space;
  jump->SetActive(true);
  GameObject* panel = Widget("Briefing", {0, 0, 1000, 500});
  // Built while hidden, so the button inside is already there when the focus panel comes on.
  panel->SetActive(false);
  ui::Button* go = PlainButton("Go", {400, 200, 200, 60}, panel);
  Shortcut(go->gameObject(), KeyCode::G);
  panel->AddComponent<ui::FocusPanel>();
  panel->SetActive(true);
  // One frame with the panel up before any key goes down, so the presses below meet a panel that
  // already has the keys.
  Frames(1);
  InputEvents::KeyDown(KeyCode::Space);  // the panel's own press (its focused Go), not a jump
  Frames(2);
  EXPECT_FALSE(handler->isHeld());
  InputEvents::KeyUp(KeyCode::Space);
  Frames(1);
  Tap(KeyCode::Escape);
  Tap(KeyCode::G);
  // One "Go" comes from Space on the focused button and one from its own key G; Escape between
  // them adds nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"Go", "Go"})) << "the pause shortcut is held still";
  // With the panel gone, the same two keys reach the pause shortcut and the jump handler again.
  panel->SetActive(false);
  Frames(1);
  Tap(KeyCode::Escape);
  InputEvents::KeyDown(KeyCode::Space);
  Frames(2);
  EXPECT_TRUE(handler->isHeld());
  EXPECT_EQ(calls.back(), "Pause");
}

TEST_F(ButtonShortcutTest, TheHintShowsTheKeyOrThePadButtonOfTheDeviceLastUsed) {
  GameObject* getIn = Widget("GetIn", {900, 50, 80, 80});
  // The hint sits on a child of this object and takes its two labels from this shortcut: F for the
  // keyboard, Y for the pad.
  Shortcut(getIn, KeyCode::F, KeyCode::GamepadY);
  getIn->AddComponent<ui::Button>();
  GameObject* label = Create("Hint", getIn->transform());
  auto* text = label->AddComponent<ui::Text>();
  label->AddComponent<BindingHint>();
  Frames(1);
  EXPECT_EQ(text->text(), "F");
  InputEvents::GamepadConnected(1);
  Frames(1);
  EXPECT_EQ(text->text(), "Y") << "a pad just plugged in";
  // Z is bound to nothing here: any key press, not just the bound one, is enough to turn the hint
  // back to the keyboard.
  Tap(KeyCode::Z);
  EXPECT_EQ(text->text(), "F") << "back on the keyboard";
  InputEvents::GamepadAxisMoved(1, GamepadAxis::LeftX, 0.2f);
  Frames(1);
  EXPECT_EQ(text->text(), "F") << "a stick resting off centre is not a press";
  InputEvents::GamepadButtonDown(1, GamepadButton::A);
  Frames(1);
  EXPECT_EQ(text->text(), "Y");
  // The pad was the device last used, so its removal alone must bring the key label back.
  InputEvents::GamepadDisconnected(1);
  Frames(1);
  EXPECT_EQ(text->text(), "F") << "no pad left";
  EXPECT_TRUE(text->enabled());
  // The platform is global state, so it is set back to a desktop one below, before the test ends.
  // The hint switches the text component off on a phone and leaves its object active.
  Application::SetPlatform(RuntimePlatform::Android);
  Frames(1);
  EXPECT_FALSE(text->enabled()) << "a phone shows no key hints";
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(BindingHint::Label(KeyCode::Escape), "Esc");
  EXPECT_EQ(BindingHint::Label(KeyCode::GamepadRightShoulder), "RB");
  EXPECT_EQ(BindingHint::Label(KeyCode::Alpha1), "1");
}

}  // namespace
}  // namespace gc::test
