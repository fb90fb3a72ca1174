#pragma once

namespace gc {

// Registers the mission controller, level data, loading and the in-game interface, after the
// modules this one builds on. Calling it again does nothing.
void RegisterSessionTypes();

}  // namespace gc
