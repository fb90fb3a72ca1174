#pragma once

namespace gc {

class InputSystem;

// The axes and buttons every scene can read without declaring them: "Horizontal", "Vertical",
// "Up/Down", "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Jump", "Fire1".."Fire3", "Submit",
// "Cancel". The full table is in docs/controls.md.
void InstallDefaultBindings(InputSystem& input);

}  // namespace gc
