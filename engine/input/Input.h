#pragma once
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace gc {

class InputSystem;
struct GamepadChange;

// What scripts ask of the player's hands. Every read is of the current frame's snapshot.
// "Down" and "Up" reads answer for the clock they are made in: inside a fixed step they say
// whether the edge is new to fixed steps, elsewhere whether it is new to this frame, so each
// press is seen once by FixedUpdate and once by Update.
class Input {
 public:
  // Keys, and mouse buttons by number (0 left, 1 right, 2 middle).
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool anyKey();
  static bool anyKeyDown();
  // Pixels from the bottom-left corner of the window; z is 0.
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  // How far the mouse moved this frame, in pixels.
  static Vector2 mousePositionDelta();

  // Named axes and buttons (defaults in docs/controls.md; on-screen controls add their own).
  // An unknown name reads 0 or false and is reported in the log once.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool HasAxis(std::string_view name);
  static bool HasButton(std::string_view name);

  // Touches of this frame, in the order the fingers landed.
  static int touchCount();
  static Touch GetTouch(int index);

  // Gamepads; kAnyGamepad reads the button on every pad, or the stick pushed furthest.
  static bool IsGamepadConnected(int pad);
  // The last pad plugged in or pulled out (its serial changes with every such change).
  static const GamepadChange& lastGamepadChange();
  // The player's last press was on a pad (or one was just plugged in), not the keyboard or mouse.
  static bool padLastUsed();
  static float GetGamepadAxis(GamepadAxis axis, int pad = kAnyGamepad);
  static bool GetGamepadButton(GamepadButton button, int pad = kAnyGamepad);
  static bool GetGamepadButtonDown(GamepadButton button, int pad = kAnyGamepad);
  static bool GetGamepadButtonUp(GamepadButton button, int pad = kAnyGamepad);

  // Virtual sources: on-screen controls and scripted steps. Adding a name counts a user; the
  // name's virtual part goes when its last user removes it. Writing a name that is not there
  // adds it. Axis writes are seen at once; presses and releases from the next frame, like keys.
  static void AddVirtualAxis(std::string_view name);
  static void RemoveVirtualAxis(std::string_view name);
  static void SetVirtualAxis(std::string_view name, float value);
  static bool HasVirtualAxis(std::string_view name);
  static void AddVirtualButton(std::string_view name);
  static void RemoveVirtualButton(std::string_view name);
  static void PressVirtualButton(std::string_view name);
  static void ReleaseVirtualButton(std::string_view name);
  static bool HasVirtualButton(std::string_view name);

  // Frame boundaries: BeginFrame once a frame before any script runs, with the frame's
  // unscaled time; Begin/EndFixedStep around the scripts and physics of each fixed step.
  // A world's player loop does this itself (InputService); call them by hand only without one.
  static void BeginFrame(float unscaledDeltaTime);
  static void BeginFixedStep();
  static void EndFixedStep();
  static bool inFixedStep();

  // Every device at rest, default bindings only, no virtual names (a new test or session).
  static void Reset();

  // The server behind these calls, attached to the current world's loop (see InputService).
  static InputSystem& system();
};

}  // namespace gc
