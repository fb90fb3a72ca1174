/*
 * Turns SDL scan codes into the game's key names. FromScancode computes names for the runs of
 * letters, digits, function keys and keypad digits, looks up other keys in a fixed table, and
 * falls back on SDL's own name. Scan codes stand for positions on the keyboard, so a key keeps its
 * name whatever layout the player uses.
 */
#include "engine/render/context/KeyNames.h"

#include <SDL2/SDL.h>

#include <unordered_map>

namespace gc {

namespace {
// Built on the first call and kept for the rest of the program, so later lookups reuse it.
const std::unordered_map<int, const char*>& Table() {
  static const std::unordered_map<int, const char*> table = {
      {SDL_SCANCODE_SPACE, "Space"},
      {SDL_SCANCODE_ESCAPE, "Escape"},
      {SDL_SCANCODE_RETURN, "Return"},
      {SDL_SCANCODE_BACKSPACE, "Backspace"},
      {SDL_SCANCODE_TAB, "Tab"},
      {SDL_SCANCODE_CAPSLOCK, "CapsLock"},
      {SDL_SCANCODE_LSHIFT, "LeftShift"},
      {SDL_SCANCODE_RSHIFT, "RightShift"},
      {SDL_SCANCODE_LCTRL, "LeftControl"},
      {SDL_SCANCODE_RCTRL, "RightControl"},
      {SDL_SCANCODE_LALT, "LeftAlt"},
      {SDL_SCANCODE_RALT, "RightAlt"},
      {SDL_SCANCODE_UP, "UpArrow"},
      {SDL_SCANCODE_DOWN, "DownArrow"},
      {SDL_SCANCODE_LEFT, "LeftArrow"},
      {SDL_SCANCODE_RIGHT, "RightArrow"},
      {SDL_SCANCODE_INSERT, "Insert"},
      {SDL_SCANCODE_DELETE, "Delete"},
      {SDL_SCANCODE_HOME, "Home"},
      {SDL_SCANCODE_END, "End"},
      {SDL_SCANCODE_PAGEUP, "PageUp"},
      {SDL_SCANCODE_PAGEDOWN, "PageDown"},
      {SDL_SCANCODE_MINUS, "Minus"},
      {SDL_SCANCODE_EQUALS, "Equals"},
      {SDL_SCANCODE_LEFTBRACKET, "LeftBracket"},
      {SDL_SCANCODE_RIGHTBRACKET, "RightBracket"},
      {SDL_SCANCODE_SEMICOLON, "Semicolon"},
      {SDL_SCANCODE_APOSTROPHE, "Quote"},
      {SDL_SCANCODE_COMMA, "Comma"},
      {SDL_SCANCODE_PERIOD, "Period"},
      {SDL_SCANCODE_SLASH, "Slash"},
      {SDL_SCANCODE_BACKSLASH, "Backslash"},
      {SDL_SCANCODE_GRAVE, "BackQuote"},
      {SDL_SCANCODE_KP_PERIOD, "KeypadPeriod"},
      {SDL_SCANCODE_KP_DIVIDE, "KeypadDivide"},
      {SDL_SCANCODE_KP_MULTIPLY, "KeypadMultiply"},
      {SDL_SCANCODE_KP_MINUS, "KeypadMinus"},
      {SDL_SCANCODE_KP_PLUS, "KeypadPlus"},
      {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
  };
  return table;
}
// "F" and 11 make "F11".
std::string Numbered(const char* prefix, int number) {
  std::string name = prefix;
  name += std::to_string(number);
  return name;
}
}  // namespace

std::string KeyNames::FromScancode(int scancode) {
  // SDL numbers A to Z in one run, so the offset from A gives the letter: C is 2 past A, and 'A' +
  // 2 is 'C'.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return std::string(1, static_cast<char>('A' + (scancode - SDL_SCANCODE_A)));
  // SDL places 0 after 9, so 0 has its own test and the rest count from 1: SDL_SCANCODE_3 is 2
  // past SDL_SCANCODE_1, which gives Alpha3.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return Numbered("Alpha", scancode - SDL_SCANCODE_1 + 1);
  if (scancode == SDL_SCANCODE_0) return "Alpha0";
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return Numbered("F", scancode - SDL_SCANCODE_F1 + 1);
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return Numbered("Keypad", scancode - SDL_SCANCODE_KP_1 + 1);
  if (scancode == SDL_SCANCODE_KP_0) return "Keypad0";
  auto found = Table().find(scancode);
  if (found != Table().end()) return found->second;
  // SDL returns an empty string, not null, for a code it has no name for, so the std::string can
  // be built from it. F13 and above also end here.
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

}  // namespace gc
