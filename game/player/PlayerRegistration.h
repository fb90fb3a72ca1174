#pragma once

namespace gc {

// Registers the hero controller, the control dispatcher and guns, after the modules this one builds
// on. Calling it again does nothing.
void RegisterPlayerTypes();

}  // namespace gc
