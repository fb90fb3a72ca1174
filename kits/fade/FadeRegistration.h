#pragma once

namespace gc {

// Registers the screen fade, after the modules this one builds on. Calling it again does nothing.
void RegisterFadeTypes();

}  // namespace gc
