#pragma once
#include <string_view>

namespace gc {

// The registry of named virtual axes and buttons the on-screen controls write and game code
// reads. A name is one value whoever writes it: "Horizontal" written by an on-screen stick is
// the engine's "Horizontal" too, and reading "Jump" here also sees the Space key.
//
// Button presses and releases show from the next frame and last exactly one frame (once to
// Update, once to fixed steps). Axis writes show at once and hold until written again.
// Writing a name that is not registered registers it; reading a name nobody registered or
// bound reads 0 or false and is reported in the log once.
class VirtualInput {
 public:
  // Registration counts users: a name goes when the last of them unregisters it.
  static void RegisterVirtualAxis(std::string_view name);
  static void UnRegisterVirtualAxis(std::string_view name);
  static void RegisterVirtualButton(std::string_view name);
  static void UnRegisterVirtualButton(std::string_view name);
  static bool AxisExists(std::string_view name);
  static bool ButtonExists(std::string_view name);

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static void SetButtonDown(std::string_view name);
  static void SetButtonUp(std::string_view name);
  static void SetAxis(std::string_view name, float value);
  static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
  static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
  static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
};

}  // namespace gc
