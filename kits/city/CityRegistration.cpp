// City: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "kits/city/CityRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/render/RenderRegistration.h"

namespace gc {

void RegisterCityTypes() {
  RegisterNavigationTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  GC_REGISTER(CityGenerator);
}

}  // namespace gc
