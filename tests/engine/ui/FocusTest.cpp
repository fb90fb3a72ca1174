// Keyboard and pad play of panels: the focus, its moves, presses and the back keys.
#include <string>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusPanel.h"
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {
namespace {

// A pause button on the screen and a pause panel over everything with RESUME, RESTART and
// MAIN MENU in a column, RESUME its main and cancel button.
class FocusTest : public UiTest {
 protected:
  // The buttons share one x and sit 90 pixels apart, and y grows upwards, so Resume at 420 is the
  // top of the column and Menu at 240 its end.
  FocusTest() {
    canvas = MakeCanvas();
    pause = Named(MakeButton("Pause", canvas->gameObject(), {1180, 620, 80, 80}));
    panelObject = Place("PausePanel", canvas->gameObject(), {0, 0, 1280, 720});
    // Off before the FocusPanel is added, so every test starts with no panel open until it opens
    // one itself.
    panelObject->SetActive(false);
    panelObject->AddComponent<Image>();
    resume = Named(MakeButton("Resume", panelObject, {540, 420, 200, 60}));
    restart = Named(MakeButton("Restart", panelObject, {540, 330, 200, 60}));
    menu = Named(MakeButton("Menu", panelObject, {540, 240, 200, 60}));
    panel = panelObject->AddComponent<FocusPanel>();
    panel->firstSelected = resume->gameObject();
    panel->cancelButton = resume->gameObject();
    Frames(1);
  }
  // Returns the button it was given, so it can wrap MakeButton. The listener records the name when
  // the click comes, not when it is added.
  Button* Named(Button* b) {
    b->onClick.AddListener([this, b] { clicks.push_back(b->gameObject()->name()); });
    return b;
  }
  void Open() {
    panelObject->SetActive(true);
    Frames(1);
  }
  // Leaves a frame between down and up, so that the press and the release are seen in different
  // frames. It hides the pointer Tap of UiTest inside this class.
  void Tap(KeyCode key) {
    InputEvents::KeyDown(key);
    Frames(1);
    InputEvents::KeyUp(key);
    Frames(1);
  }
  // Gives a missing focus the name "none", so tests can compare it as text like a button's.
  std::string Focused() const {
    GameObject* go = FocusNavigator::current().focused();
    return go ? go->name() : "none";
  }

  Canvas* canvas = nullptr;
  GameObject* panelObject = nullptr;
  FocusPanel* panel = nullptr;
  Button *pause = nullptr, *resume = nullptr, *restart = nullptr, *menu = nullptr;
  // Names of the clicked buttons in click order; comparing the whole list also catches a second
  // click.
  std::vector<std::string> clicks;
};

TEST_F(FocusTest, AnOpenedPanelFocusesItsMainButtonAndTheKeysMoveIt) {
  EXPECT_EQ(Focused(), "none") << "no panel open, no focus";
  Open();
  EXPECT_EQ(Focused(), "Resume");
  EXPECT_TRUE(resume->isFocused());
  Tap(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "Restart");
  EXPECT_FALSE(resume->isFocused());
  Tap(KeyCode::GamepadDPadDown);
  EXPECT_EQ(Focused(), "Menu");
  Tap(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "Menu") << "nothing further down: the focus stays";
  // All three buttons are in one column, so there is nothing to the right either.
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "Menu");
  // The stick moves once per push, however long it is held.
  InputEvents::GamepadConnected(0);
  // A positive LeftY moves up. Ten held frames must give one step, Menu to Restart; a step per
  // frame would already have reached Resume.
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftY, 0.9f);
  Frames(10);
  EXPECT_EQ(Focused(), "Restart");
  // The stick has to come back to the centre before a second push counts.
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftY, 0.0f);
  Frames(1);
  InputEvents::GamepadAxisMoved(0, GamepadAxis::LeftY, 0.9f);
  Frames(1);
  EXPECT_EQ(Focused(), "Resume");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, EachSubmitKeyPressesTheFocusedButtonOnceOnItsRelease) {
  Open();
  // Moves off Resume, so that a recorded "Restart" proves the key went to the focused button and
  // not to the panel's main one.
  Tap(KeyCode::DownArrow);
  for (KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space, KeyCode::GamepadA}) {
    clicks.clear();
    InputEvents::KeyDown(key);
    // Three frames of holding would show a click made on the way down or repeated while held.
    Frames(3);
    EXPECT_TRUE(restart->isPressed()) << KeyCodeName(key);
    EXPECT_TRUE(clicks.empty()) << "held, not yet clicked: " << KeyCodeName(key);
    InputEvents::KeyUp(key);
    Frames(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Restart"}) << KeyCodeName(key);
    EXPECT_FALSE(restart->isPressed());
  }
}

TEST_F(FocusTest, TheBackKeysPressTheCancelButtonAndNothingWithoutOne) {
  Open();
  // With the focus on Restart, a click on Resume can only come through cancelButton.
  Tap(KeyCode::DownArrow);
  // Resume's listener only records the click, so the panel stays open and each key finds the same
  // state.
  for (KeyCode key : {KeyCode::Escape, KeyCode::GamepadB, KeyCode::GamepadStart}) {
    clicks.clear();
    Tap(key);
    EXPECT_EQ(clicks, std::vector<std::string>{"Resume"}) << KeyCodeName(key);
  }
  panel->cancelButton = nullptr;
  clicks.clear();
  Tap(KeyCode::Escape);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, TheKeyThatOpensAPanelDoesNotActInIt) {
  // Down in the frame the panel opens (a shortcut opened it), up later.
  InputEvents::KeyDown(KeyCode::Escape);
  // No frame runs between the key going down and this line, so both fall in the same frame.
  // Without the rule, the release below would click Resume through cancelButton.
  panelObject->SetActive(true);
  Frames(2);
  InputEvents::KeyUp(KeyCode::Escape);
  Frames(2);
  // Held from before the panel opened.
  InputEvents::KeyDown(KeyCode::Return);
  // The panel is still open here, so Return goes down on the focused Resume. Closing must drop
  // that press, and reopening under the held key must not start a new one.
  Frames(1);
  panelObject->SetActive(false);
  Frames(1);
  panelObject->SetActive(true);
  Frames(2);
  InputEvents::KeyUp(KeyCode::Return);
  Frames(2);
  // The list is not cleared in between, so this covers both the Escape and the Return part.
  EXPECT_TRUE(clicks.empty());
  Tap(KeyCode::Return);
  EXPECT_EQ(clicks, std::vector<std::string>{"Resume"}) << "a fresh press acts";
}

TEST_F(FocusTest, TheLatestOpenPanelHasTheKeysAndBlocksTheRest) {
  Open();
  // Pause lies outside the open panel and Menu inside it, which is what decides whether a button
  // is blocked.
  EXPECT_TRUE(FocusNavigator::current().Blocks(pause->gameObject()));
  EXPECT_FALSE(FocusNavigator::current().Blocks(menu->gameObject()));
  GameObject* dialog = Place("Dialog", canvas->gameObject(), {440, 200, 400, 300});
  dialog->SetActive(false);
  Button* yes = Named(MakeButton("Yes", dialog, {460, 220, 150, 60}));
  Named(MakeButton("No", dialog, {660, 220, 150, 60}));
  dialog->AddComponent<FocusPanel>();
  dialog->SetActive(true);
  Frames(1);
  EXPECT_EQ(Focused(), "Yes") << "no main button set: the first one";
  Tap(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "No");
  // Menu was free while its own panel was on top; the dialog opened later, so now it is blocked as
  // well.
  EXPECT_TRUE(FocusNavigator::current().Blocks(menu->gameObject()));
  yes->SetInteractable(false);
  dialog->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "Resume") << "back to the panel beneath, at its main button";
  panelObject->SetActive(false);
  Frames(1);
  EXPECT_EQ(Focused(), "none");
  EXPECT_FALSE(FocusNavigator::current().Blocks(pause->gameObject()));
  EXPECT_FALSE(resume->isFocused());
}

TEST_F(FocusTest, TheFocusedButtonIsFramed) {
  auto frames = [] {
    UiDrawList list;
    CanvasSystem::current().BuildDrawList(list, nullptr);
    int n = 0;
    // A true comparison adds 1, so n counts the rectangles of exactly this colour.
    for (const UiDrawCommand& c : list.commands())
      n += c.kind == UiDrawKind::Rect && c.color == Color{1.0f, 0.88f, 0.4f, 1.0f};
    return n;
  };
  EXPECT_EQ(frames(), 0);
  Open();
  // One focused button adds four such rectangles, so a second frame left on another button would
  // raise the count.
  EXPECT_EQ(frames(), 4);
}

}  // namespace
}  // namespace gc::ui::test
