#pragma once
#include <optional>
#include <string_view>

namespace gc {

// Every key and button the game can ask about by code. Mouse buttons and the buttons of any
// connected gamepad are keys too, so a binding can name either.
// The formatter would stair-step this list; it stays a few keys a line.
// clang-format off
#define GC_KEYCODES(KEY)                                                                              \
  KEY(None)                                                                                           \
  KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)                                 \
  KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                                 \
  KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4) KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9) \
  KEY(Keypad0) KEY(Keypad1) KEY(Keypad2) KEY(Keypad3) KEY(Keypad4)                                            \
  KEY(Keypad5) KEY(Keypad6) KEY(Keypad7) KEY(Keypad8) KEY(Keypad9)                                            \
  KEY(KeypadPeriod) KEY(KeypadDivide) KEY(KeypadMultiply) KEY(KeypadMinus) KEY(KeypadPlus) KEY(KeypadEnter)     \
  KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                                                \
  KEY(Space) KEY(Escape) KEY(Return) KEY(Backspace) KEY(Tab) KEY(CapsLock)                                      \
  KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)                  \
  KEY(Insert) KEY(Delete) KEY(Home) KEY(End) KEY(PageUp) KEY(PageDown)                                          \
  KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)                        \
  KEY(Minus) KEY(Equals) KEY(LeftBracket) KEY(RightBracket) KEY(Semicolon) KEY(Quote)                           \
  KEY(Comma) KEY(Period) KEY(Slash) KEY(Backslash) KEY(BackQuote)                                             \
  KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) KEY(Mouse3) KEY(Mouse4)                                                 \
  KEY(GamepadA) KEY(GamepadB) KEY(GamepadX) KEY(GamepadY) KEY(GamepadBack) KEY(GamepadGuide) KEY(GamepadStart)   \
  KEY(GamepadLeftStick) KEY(GamepadRightStick) KEY(GamepadLeftShoulder) KEY(GamepadRightShoulder)           \
  KEY(GamepadDPadUp) KEY(GamepadDPadDown) KEY(GamepadDPadLeft) KEY(GamepadDPadRight)

enum class KeyCode : int {
#define GC_KEYCODE_ENUM(name) name,
  GC_KEYCODES(GC_KEYCODE_ENUM)
#undef GC_KEYCODE_ENUM
  Count
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);
inline constexpr int kMouseButtonCount = 5;

// The name a scene or a binding table writes for the key ("W", "Space", "Mouse0", "GamepadA").
std::string_view KeyCodeName(KeyCode key);
// Reads a key name, ignoring case; nothing when no key has that name.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

inline KeyCode MouseButtonKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

}  // namespace gc
