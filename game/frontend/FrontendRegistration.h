#pragma once

namespace gc {

// Registers the front end's screens (splash, consent, menu, store, crew, daily bonus, missions), after the modules this
// one builds on. Calling it again does nothing.
void RegisterFrontendTypes();

}  // namespace gc
