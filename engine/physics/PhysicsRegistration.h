#pragma once

namespace gc {

// Registers bodies, colliders and the scene event relay, after the modules this one builds on.
// Calling it again does nothing.
void RegisterPhysicsTypes();

}  // namespace gc
