#pragma once

namespace gc {

// Registers the reporting bridge's starter and the network check, after the modules this one
// builds on. Calling it again does nothing.
void RegisterServicesTypes();

}  // namespace gc
