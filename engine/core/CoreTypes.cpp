#include "engine/core/Reflection.h"
#include "engine/core/Script.h"

namespace gc {

// The abstract bases, so that fields and methods registered on them are found from subclasses.
GC_REFLECT(Component, Object) {}
GC_REFLECT(Behaviour, Component) { type.Property<bool>("enabled", &Behaviour::enabled, &Behaviour::SetEnabled); }
GC_REFLECT(Script, Behaviour) {}

}  // namespace gc
