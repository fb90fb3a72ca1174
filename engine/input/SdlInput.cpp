/*
 * Translates SDL events into InputEvents calls and owns the game controllers that SDL opens for
 * it. Handle is the entry point: it switches on the event type, converts codes, positions and
 * stick values with the helpers above it, and passes the result on at once. Controllers need state
 * between events, so each open one sits in a slot whose index is the pad number the game sees. SDL
 * names a pad by instance id after it is opened, and PadOf turns that id back into the slot index;
 * events from pads without a slot are dropped.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/InputEvents.h"

namespace gc {

namespace {

// Maps runs of scancodes by offset and the rest one by one. The offsets work only while KeyCode
// lists A to Z, Alpha1 to Alpha9, Keypad1 to Keypad9 and F1 to F12 without gaps and in SDL's
// order: SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, so it becomes KeyCode::A + 2, which is C.
// Reordering the key list would break this silently.
KeyCode FromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
  }
  // SDL places 0 after 9, while KeyCode places Alpha0 before Alpha1, so zero cannot join this run
  // and is handled in the switch; the keypad's zero is the same.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (code - SDL_SCANCODE_KP_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
  }
  switch (code) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    default: return KeyCode::None;
  }
}

// SDL numbers mouse buttons 1 left, 2 middle, 3 right; the game uses 0 left, 1 right, 2 middle.
int FromSdlMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// Scales SDL's signed 16-bit range to about -1 to 1. Full positive travel, 32767, gives exactly 1,
// but -32768 gives slightly less than -1, and slightly more than 1 once a vertical axis is
// negated.
float FromSdlAxis(Uint8 axis, Sint16 value) {
  float v = value / 32767.0f;
  bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
  return vertical ? -v : v;  // SDL's sticks have +Y down
}

}  // namespace

SdlInput::~SdlInput() {
  for (Slot& s : slots_) {
    if (s.controller != nullptr) SDL_GameControllerClose(s.controller);
  }
}

// Empty slots are skipped by their null controller, so a cleared slot cannot match. Returns -1
// when the instance id has no slot.
int SdlInput::PadOf(int instanceId) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].controller != nullptr && slots_[i].instanceId == instanceId) return static_cast<int>(i);
  }
  return -1;
}

// Takes the lowest free slot, so a pad plugged in after another was removed can reuse the earlier
// number. The slot is filled only once the controller has opened and proved not to be a duplicate.
void SdlInput::OpenController(int deviceIndex) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].controller != nullptr) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
      Debug::LogWarning(std::string("Input: could not open game controller: ") + SDL_GetError());
      return;
    }
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (PadOf(id) >= 0) {  // SDL reports pads present at start twice
      // SDL counts opens of the same controller, so this close gives back only the extra open made
      // above, and the slot that already holds the pad keeps working.
      SDL_GameControllerClose(controller);
      return;
    }
    slots_[i] = Slot{controller, id};
    InputEvents::GamepadConnected(static_cast<int>(i));
    return;
  }
  Debug::LogWarning("Input: more game controllers than the game reads; ignoring the new one");
}

void SdlInput::CloseController(int instanceId) {
  int pad = PadOf(instanceId);
  if (pad < 0) return;
  SDL_GameControllerClose(slots_[pad].controller);
  // Emptying the slot frees its number for the next pad. The other slots do not shift, so the
  // remaining pads keep their numbers.
  slots_[pad] = Slot{};
  InputEvents::GamepadDisconnected(pad);
}

void SdlInput::Handle(const SDL_Event& e, int windowWidth, int windowHeight) {
  // Turns SDL's downward y into an upward one: in a window 600 high, y = 150 becomes 450.
  auto flip = [windowHeight](float y) { return static_cast<float>(windowHeight) - y; };
  switch (e.type) {
    case SDL_KEYDOWN:
      // SDL repeats the key-down event while a key is held; only the first one is a press.
      if (e.key.repeat == 0) InputEvents::KeyDown(FromScancode(e.key.keysym.scancode));
      break;
    case SDL_KEYUP: InputEvents::KeyUp(FromScancode(e.key.keysym.scancode)); break;
    case SDL_MOUSEMOTION:
      // Touches come as touches; SDL's mouse copies of them would count twice.
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        InputEvents::MouseMove({static_cast<float>(e.motion.x), flip(static_cast<float>(e.motion.y))});
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int button = FromSdlMouseButton(e.button.button);
      // The position goes first, so that the pointer is already where the click happened when the
      // button event arrives.
      InputEvents::MouseMove({static_cast<float>(e.button.x), flip(static_cast<float>(e.button.y))});
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        InputEvents::MouseButtonDown(button);
      } else {
        InputEvents::MouseButtonUp(button);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      // SDL negates wheel values when the system's scrolling is flipped; multiplying by -1 undoes
      // that, so one wheel movement gives the same sign under both settings.
      float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputEvents::MouseWheel({sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to pixels before
      // the flip. In an 800 by 600 window, (0.25, 0.25) becomes x = 200 and y = 600 - 150 = 450.
      Vector2 p{e.tfinger.x * static_cast<float>(windowWidth), flip(e.tfinger.y * static_cast<float>(windowHeight))};
      int finger = static_cast<int>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        InputEvents::TouchBegin(finger, p);
      } else if (e.type == SDL_FINGERMOTION) {
        InputEvents::TouchMove(finger, p);
      } else {
        InputEvents::TouchEnd(finger, p);
      }
      break;
    }
    // The which field changes meaning between these two events: it is a device index when a pad is
    // added, but an instance id when one is removed.
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      int pad = PadOf(e.cbutton.which);
      // Buttons beyond the game's own count are ignored. Those that pass are cast directly, so
      // GamepadButton must keep SDL's numbering; the same holds for GamepadAxis below.
      if (pad < 0 || e.cbutton.button >= kGamepadButtonCount) break;
      auto button = static_cast<GamepadButton>(e.cbutton.button);
      if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        InputEvents::GamepadButtonDown(pad, button);
      } else {
        InputEvents::GamepadButtonUp(pad, button);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      int pad = PadOf(e.caxis.which);
      if (pad < 0 || e.caxis.axis >= kGamepadAxisCount) break;
      InputEvents::GamepadAxisMoved(pad, static_cast<GamepadAxis>(e.caxis.axis), FromSdlAxis(e.caxis.axis, e.caxis.value));
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputEvents::FocusLost();
      break;
    default: break;
  }
}

}  // namespace gc
