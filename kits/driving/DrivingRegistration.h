#pragma once

namespace gc {

// Registers vehicles, traffic, the follow cameras, the hero control and the game panels, after the
// modules this one builds on. Calling it again does nothing.
void RegisterDrivingTypes();

}  // namespace gc
