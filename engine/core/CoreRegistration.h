#pragma once

namespace gc {

// Registers the component bases, after the modules this one builds on. Calling it again does
// nothing.
void RegisterCoreTypes();

}  // namespace gc
