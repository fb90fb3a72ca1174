#pragma once

namespace gc {

// Registers the helicopter and its parts, after the modules this one builds on. Calling it again does nothing.
void RegisterVehicleTypes();

}  // namespace gc
