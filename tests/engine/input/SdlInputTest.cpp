/*
 * Hands SdlInput hand-built SDL events and checks that they arrive in Input as the right keys,
 * buttons and positions. Handle translates each event as it is sent, and the result can be read
 * after the next Frame().
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "tests/engine/input/InputFixture.h"

namespace gc::test {
namespace {

class SdlInputTest : public InputTest {
 protected:
  // The window size matters to positions: the height flips y, and both sides scale finger
  // coordinates.
  void Send(SDL_Event e) { sdl.Handle(e, 800, 600); }
  SdlInput sdl;
};

// Only the scancode is filled in and the key symbol stays zero, so a translation by symbol would
// not find these keys.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

TEST_F(SdlInputTest, KeysComeByPhysicalPosition) {
  const std::pair<SDL_Scancode, KeyCode> rows[] = {
      {SDL_SCANCODE_W, KeyCode::W},           {SDL_SCANCODE_Z, KeyCode::Z},
      {SDL_SCANCODE_0, KeyCode::Alpha0},      {SDL_SCANCODE_9, KeyCode::Alpha9},
      {SDL_SCANCODE_KP_6, KeyCode::Keypad6},  {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
      {SDL_SCANCODE_F12, KeyCode::F12},       {SDL_SCANCODE_HOME, KeyCode::Home},
      {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_UP, KeyCode::UpArrow},
  };
  for (auto [code, key] : rows) {
    Send(Key(SDL_KEYDOWN, code));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(key)) << KeyCodeName(key);
    Send(Key(SDL_KEYUP, code));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(key)) << KeyCodeName(key);
  }
}

// SDL counts y from the top, so 50 becomes 600 - 50 = 550. Finger coordinates run from 0 to 1: x
// is 0.25 * 800 = 200 and y is 600 - 0.25 * 600 = 450. SDL's right button arrives as button 1.
TEST_F(SdlInputTest, PointerPositionsAreFlippedToTheBottomLeft) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 50;
  Send(move);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  click.button.x = 100;
  click.button.y = 50;
  Send(click);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 4;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 550, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 450));
}

// The repeat follows the release, so taking it for a press would leave Space held. SDL marks mouse
// events it makes from touches with SDL_TOUCH_MOUSEID; counting them would report one finger
// twice, as a touch and as a click.
TEST_F(SdlInputTest, KeyRepeatAndTouchCopiesOfTheMouseAreIgnored) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  Frame();
  Send(Key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.which = SDL_TOUCH_MOUSEID;
  Send(click);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// No key-up event is sent; the window event alone must release D.
TEST_F(SdlInputTest, FocusLossReleasesHeldKeys) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
  Frame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
}

}  // namespace
}  // namespace gc::test
