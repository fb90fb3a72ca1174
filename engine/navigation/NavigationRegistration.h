#pragma once

namespace gc {

// Registers navigation agents, after the modules this one builds on. Calling it again does nothing.
void RegisterNavigationTypes();

}  // namespace gc
