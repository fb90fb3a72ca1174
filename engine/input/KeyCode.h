#pragma once
#include <optional>
#include <string_view>

namespace gc {

// Every key and button the game can ask about by code. Mouse buttons and the buttons of any
// connected gamepad are keys too, so a binding can name either.
#define GC_KEYCODES(X)                                                                              \
  X(None)                                                                                           \
  X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M)                                 \
  X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                 \
  X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) \
  X(Keypad0) X(Keypad1) X(Keypad2) X(Keypad3) X(Keypad4)                                            \
  X(Keypad5) X(Keypad6) X(Keypad7) X(Keypad8) X(Keypad9)                                            \
  X(KeypadPeriod) X(KeypadDivide) X(KeypadMultiply) X(KeypadMinus) X(KeypadPlus) X(KeypadEnter)     \
  X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                                \
  X(Space) X(Escape) X(Return) X(Backspace) X(Tab) X(CapsLock)                                      \
  X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)                  \
  X(Insert) X(Delete) X(Home) X(End) X(PageUp) X(PageDown)                                          \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                        \
  X(Minus) X(Equals) X(LeftBracket) X(RightBracket) X(Semicolon) X(Quote)                           \
  X(Comma) X(Period) X(Slash) X(Backslash) X(BackQuote)                                             \
  X(Mouse0) X(Mouse1) X(Mouse2) X(Mouse3) X(Mouse4)                                                 \
  X(GamepadA) X(GamepadB) X(GamepadX) X(GamepadY) X(GamepadBack) X(GamepadGuide) X(GamepadStart)   \
  X(GamepadLeftStick) X(GamepadRightStick) X(GamepadLeftShoulder) X(GamepadRightShoulder)           \
  X(GamepadDPadUp) X(GamepadDPadDown) X(GamepadDPadLeft) X(GamepadDPadRight)

enum class KeyCode : int {
#define GC_KEYCODE_ENUM(name) name,
  GC_KEYCODES(GC_KEYCODE_ENUM)
#undef GC_KEYCODE_ENUM
  Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);
inline constexpr int kMouseButtonCount = 5;

// The name a scene or a binding table writes for the key ("W", "Space", "Mouse0", "GamepadA").
std::string_view KeyCodeName(KeyCode key);
// Reads a key name, ignoring case; nothing when no key has that name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

inline KeyCode MouseButtonKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace gc
