/*
 * Forwards each call to the engine's Input under the same name and keeps no state of its own, so
 * the on-screen controls, the engine and game code all work on the same values.
 */
#include "kits/touchinput/VirtualInput.h"

#include "engine/input/Input.h"

namespace gc {

// Each registration needs its own unregistration; VirtualName keeps the two paired for the
// joystick and the touch pad.
void VirtualInput::RegisterVirtualAxis(std::string_view name) { Input::AddVirtualAxis(name); }
void VirtualInput::UnRegisterVirtualAxis(std::string_view name) { Input::RemoveVirtualAxis(name); }
void VirtualInput::RegisterVirtualButton(std::string_view name) { Input::AddVirtualButton(name); }
void VirtualInput::UnRegisterVirtualButton(std::string_view name) { Input::RemoveVirtualButton(name); }
bool VirtualInput::AxisExists(std::string_view name) { return Input::HasVirtualAxis(name); }
bool VirtualInput::ButtonExists(std::string_view name) { return Input::HasVirtualButton(name); }

float VirtualInput::GetAxis(std::string_view name) { return Input::GetAxis(name); }
float VirtualInput::GetAxisRaw(std::string_view name) { return Input::GetAxisRaw(name); }
bool VirtualInput::GetButton(std::string_view name) { return Input::GetButton(name); }
bool VirtualInput::GetButtonDown(std::string_view name) { return Input::GetButtonDown(name); }
bool VirtualInput::GetButtonUp(std::string_view name) { return Input::GetButtonUp(name); }

void VirtualInput::SetButtonDown(std::string_view name) { Input::PressVirtualButton(name); }
void VirtualInput::SetButtonUp(std::string_view name) { Input::ReleaseVirtualButton(name); }
// The value is not limited here. Joystick keeps its own within [-1, 1], but TouchPad sends pixels
// times sensitivity, so a swipe of 12 pixels at sensitivity 1 writes 12.
void VirtualInput::SetAxis(std::string_view name, float value) { Input::SetVirtualAxis(name, value); }

}  // namespace gc
