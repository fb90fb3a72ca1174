#pragma once

namespace gc {

// Registers the city generator, after the modules this one builds on. Calling it again does
// nothing.
void RegisterCityTypes();

}  // namespace gc
