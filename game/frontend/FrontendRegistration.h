#pragma once

namespace gc {

// Registers the splash, consent and menu screens, after the modules this one builds on. Calling it again does nothing.
void RegisterFrontendTypes();

}  // namespace gc
